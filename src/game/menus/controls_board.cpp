/*
 * Builds its widgets once in Awake, then rewrites their texts from the current bindings through
 * Refresh. A cell press goes to Choose, which records the awaited action in listeningTo_ and hands
 * Controls a callback. The wait ends through that callback, the timeout in Update, a reset or the
 * board being disabled, and each of these sets listeningTo_ back to -1. Refresh reads that value
 * to decide between a prompt and the bound inputs, so it must be changed before Refresh is called.
 */
#include "game/menus/controls_board.h"

#include "game/menus/board_kit.h"
#include "platform/input.h"
#include "platform/time.h"

namespace kv {
namespace {

constexpr float kTop = 196, kStep = 44;
constexpr Vec2 kCell{330, 40};
constexpr float kKeyX = 10, kPadX = 360;
const Color kPlain{1, 1, 1, 1}, kWarning{1, 0.62f, 0.45f, 1};

std::string Joined(const std::vector<std::string>& labels) {
    // An action with nothing bound shows a dash, so its cell is not blank. At most three inputs
    // are listed: with A, B, C and D bound the cell reads "A, B, C".
    if (labels.empty()) return "-";
    std::string s;
    for (size_t i = 0; i < labels.size() && i < 3; ++i) s += (i ? ", " : "") + labels[i];
    return s;
}

}  // namespace

void ControlsBoard::Awake() {
    Build();
}

void ControlsBoard::OnEnable() {
    Refresh();
}

void ControlsBoard::OnDisable() {
    // Without the cancel, a wait begun here would go on after the board is hidden, and the next
    // input could still be bound.
    if (listeningTo_ >= 0) Controls::CancelListen();
    listeningTo_ = -1;
}

void ControlsBoard::Build() {
    // A second pass would add another full set of widgets and append more entries to keys_ and
    // pads_.
    if (built_) return;
    built_ = true;
    GameObject& root = *gameObject();
    board::Fill(root, "Shade")->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    GameObject* panel = board::Node(root, "Panel", {0, 0}, {1080, 700});
    panel->AddComponent<Image>()->sprite = "panel_9slice";
    board::Label(*panel, "Title", "Controls", {0, 300}, {600, 64}, 44, TextAnchor::MiddleCenter,
                 "display");
    board::Label(*panel, "KeyboardHeader", "Keyboard", {kKeyX, 246}, kCell, 26,
                 TextAnchor::MiddleCenter, "display");
    board::Label(*panel, "GamepadHeader", "Gamepad", {kPadX, 246}, kCell, 26,
                 TextAnchor::MiddleCenter, "display");
    // The callbacks hold this reference rather than a raw pointer, so one that runs after the
    // board is gone finds null and does nothing.
    Ref<ControlsBoard> self(this);
    for (int a = 0; a < kActionCount; ++a) {
        // Rows go down by kStep from kTop: action 0 sits at 196, action 3 at 196 - 3 * 44 = 64.
        const float y = kTop - a * kStep;
        const std::string name(Input::ActionName(static_cast<Action>(a)));
        board::Label(*panel, name, Controls::ActionLabel(static_cast<Action>(a)), {-330, y},
                     {300, 40}, 26);
        // One entry is added per action in order, so the index in keys_ and pads_ is the action's
        // number; Refresh depends on this.
        keys_.emplace_back(
            board::TextButton(*panel, name + "Key", "", {kKeyX, y}, kCell, 22, [self, a] {
                if (ControlsBoard* b = self.get()) b->Choose(a, Controls::Device::Keyboard);
            }));
        pads_.emplace_back(
            board::TextButton(*panel, name + "Pad", "", {kPadX, y}, kCell, 22, [self, a] {
                if (ControlsBoard* b = self.get()) b->Choose(a, Controls::Device::Gamepad);
            }));
    }
    status_ = board::Label(*panel, "ControlsStatus", "", {0, -252}, {1000, 40}, 24,
                           TextAnchor::MiddleCenter);
    board::TextButton(*panel, "ControlsReset", "Reset to defaults", {-190, -302}, {360, 70}, 28,
                      [self] {
                          if (ControlsBoard* b = self.get()) b->ResetDefaults();
                      });
    Button* back =
        board::TextButton(*panel, "ControlsBack", "Back", {190, -302}, {300, 70}, 30, [self] {
            if (ControlsBoard* b = self.get()) b->Close();
        });
    // The focus scope is optional. When present, it gets the Back button and the first keyboard
    // cell, so this must run after the rows are built.
    if (auto* scope = GetComponent<FocusScope>()) {
        scope->backButton = back->gameObject();
        scope->firstSelected = keys_.front()->gameObject();
    }
}

void ControlsBoard::Refresh() {
    // The size check makes a call before Build harmless, as the lists are then empty.
    for (int a = 0; a < kActionCount && a < static_cast<int>(keys_.size()); ++a) {
        const auto action = static_cast<Action>(a);
        const bool waitingKey = listeningTo_ == a && listeningOn_ == Controls::Device::Keyboard;
        const bool waitingPad = listeningTo_ == a && listeningOn_ == Controls::Device::Gamepad;
        if (Button* b = keys_[a].get())
            if (Text* t = board::ButtonText(*b))
                t->text = waitingKey
                              ? "Press a key..."
                              : Joined(Controls::BoundTo(action, Controls::Device::Keyboard));
        if (Button* b = pads_[a].get())
            if (Text* t = board::ButtonText(*b))
                t->text = waitingPad ? "Press a button..."
                                     : Joined(Controls::BoundTo(action, Controls::Device::Gamepad));
    }
    // While waiting, the status line holds the prompt from Choose, which a conflict must not
    // overwrite. Otherwise a conflict replaces whatever the caller has just said, since callers
    // use Say before Refresh.
    if (listeningTo_ >= 0) return;
    std::vector<std::string> conflicts = Controls::Conflicts(Controls::Device::Keyboard);
    for (auto& c : Controls::Conflicts(Controls::Device::Gamepad)) conflicts.push_back(c);
    // Only the first conflict fits on the line, and keyboard ones come before gamepad ones; the
    // next appears once that one is resolved.
    if (!conflicts.empty())
        Say("Conflict: " + conflicts.front() + " (choose a new input for one of them)", true);
}

void ControlsBoard::Say(const std::string& text, bool warning) {
    if (Text* t = status_.get()) {
        t->text = text;
        t->color = warning ? kWarning : kPlain;
    }
}

void ControlsBoard::Choose(int action, Controls::Device d) {
    if (!Controls::available()) {
        Say("Controls cannot be changed here", true);
        return;
    }
    listeningTo_ = action;
    listeningOn_ = d;
    // A deadline on the real-time clock: a wait begun at 10 s with the default 6 s ends at 16 s.
    listenUntil_ = Time::realtimeSinceStartup() + listenSeconds;
    const std::string what = Controls::ActionLabel(static_cast<Action>(action));
    Say(d == Controls::Device::Keyboard
            ? "Press the new key for " + what + " (Esc cancels)"
            : "Press the new pad button for " + what + " (Back cancels)");
    Ref<ControlsBoard> self(this);
    Controls::Listen(static_cast<Action>(action), d, [self, what](const Controls::Rebound& r) {
        ControlsBoard* b = self.get();
        if (!b) return;
        // Cleared before Refresh so that the cell shows its bindings again and conflicts can be
        // listed.
        b->listeningTo_ = -1;
        // A wait that bound nothing reads "Unchanged". A completed one shows the message from
        // Controls if there is one, or else the action's label and the new input.
        b->Say(!r.done ? "Unchanged" : r.message.empty() ? what + ": " + r.input : r.message);
        b->Refresh();
    });
    Refresh();
}

void ControlsBoard::Update() {
    // Does nothing unless a wait is open and its deadline has passed.
    if (listeningTo_ < 0 || Time::realtimeSinceStartup() < listenUntil_) return;
    Controls::CancelListen();
    listeningTo_ = -1;
    Say("Unchanged");
    Refresh();
}

void ControlsBoard::ResetDefaults() {
    // Reset before Refresh, or the awaited cell would keep its prompt instead of the default
    // binding.
    listeningTo_ = -1;
    Controls::ResetToDefaults();
    Say("The default controls are back");
    Refresh();
}

void ControlsBoard::Close() {
    // Deactivating the object also brings OnDisable, which drops an open wait.
    gameObject()->SetActive(false);
}

void ControlsBoard::Reflect(ClassBuilder& b) {
    b.field("listenSeconds", &ControlsBoard::listenSeconds)
        .handler("Close", &ControlsBoard::Close)
        .handler("ResetDefaults", &ControlsBoard::ResetDefaults);
}

KV_COMPONENT(ControlsBoard);

}  // namespace kv
