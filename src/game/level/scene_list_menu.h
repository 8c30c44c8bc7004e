#pragma once
// A plain menu that lists the playable scenes as buttons and starts the one
// chosen. Stands in for the level map until the real menu exists.
#include <string>
#include <vector>

#include "platform/reflect.h"

namespace kv {

class SceneListMenu : public Component {
public:
    /// Widget under which the buttons are laid out (a RectTransform).
    ObjectRef list;
    /// Scenes outside the scene list that are offered too (e.g. "lab").
    std::vector<std::string> extraScenes;
    /// Scenes of the list that are not offered (this menu, start-up scenes).
    std::vector<std::string> skipScenes{"Select", "Splash"};
    int columns = 6;
    Vec2 buttonSize{190, 64};
    Vec2 spacing{14, 10};

    /// The scenes offered, in list order, then the extra ones; only scenes
    /// that exist.
    std::vector<std::string> Playable() const;
    /// Names the level being played after the scene (levels only) and loads it.
    void StartScene(std::string name);

    void Start() override;
    static void Reflect(ClassBuilder& b);

private:
    void AddButton(const std::string& scene, int index);
};

}  // namespace kv
