#pragma once
// The controls screen inside the settings board: every action with what
// holds it on the keyboard and on a gamepad. Choosing a cell waits for the
// next key (or pad input) and binds it to that action alone; an action it
// took the input from is swapped onto the old one and the line below says
// so; conflicts in a hand-edited file are listed there too. "Reset" brings
// back the shipped layout. Saved at once (platform/controls.h).
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class ControlsBoard : public Component {
public:
    /// Seconds a wait for a new input lasts before it gives up.
    float listenSeconds = 6;

    void Close();
    void ResetDefaults();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    void Build();
    void Refresh();
    void Choose(int action, Controls::Device d);
    void Say(const std::string& text, bool warning = false);

    bool built_ = false;
    std::vector<Ref<Button>> keys_, pads_;
    Ref<Text> status_;
    int listeningTo_ = -1;
    Controls::Device listeningOn_ = Controls::Device::Keyboard;
    float listenUntil_ = 0;
};

}  // namespace kv
