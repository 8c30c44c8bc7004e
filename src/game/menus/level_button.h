#pragma once
// One level slot of a world page: locked or playable, selected by a first
// tap and started by a second.
#include <string>

#include "game/state/name_mode.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class mainlv;
class ScrollNumb;

class LevelButton : public Component {
public:
    NameMode modeName = NameMode::truc;
    int numberLevel = 1;
    std::string lvname, s;
    int lvValue = 0, lvScroll = 0;
    bool canPlay = false;
    /// 1 not selected, 2 selected (the next tap starts the level).
    int clickNum = 1;
    /// Set by a closed world gate: never playable.
    bool Checked = false;
    ObjectRef playButton, quangSang, iconLock, mainScript;
    Ref<Text> text_Number;
    /// The slot's own stars (its best scroll count).
    Ref<ScrollNumb> stars;
    Ref<mainlv> mailS;

    void Sellect();
    void DeSellect();
    void CheckFirstLevel();

    void Start() override;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    void Refresh();
};

}  // namespace kv
