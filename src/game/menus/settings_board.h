#pragma once
// The settings board, opened from the menu and from a level's settings
// board: the master, music and effect volumes, window or fullscreen, vsync,
// the frame cap, reduce flashing, screen shake, rumble, and the controls
// screen it holds. Every change is saved and applied at once. The rows are
// built here, so both scenes hold the same board from one template
// (SettingsBoard).
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class SettingsBoard : public Component {
public:
    /// Whether the board has a master volume row; a level's own settings
    /// board, under this one, already holds the master volume.
    bool showMaster = true;

    /// The controls screen the "Controls" button opens (built with the board).
    GameObject* controlsBoard() const { return controls_.get(); }

    void Open();
    void Close();
    void OpenControls();
    void MasterChanged(float v);
    void MusicChanged(float v);
    void EffectsChanged(float v);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

    /// A setting shown as a button that steps through its values.
    struct Choice {
        const char* name;   // object name of its button
        const char* label;  // row text
        const char* key;    // saved key
        std::vector<int> values;
        std::vector<const char*> texts;
        int absent;  // what an absent key means
    };
    static const std::vector<Choice>& Choices();

private:
    void Build();
    void Step(size_t choice);
    void Refresh();
    void RefreshChoices();

    bool built_ = false;
    Ref<Slider> master_, music_, effects_;
    Ref<Text> masterValue_, musicValue_, effectsValue_;
    ObjectRef controls_;
    std::vector<Ref<Button>> choiceButtons_;
};

}  // namespace kv
