/*
 * Builds the settings screen in code and keeps its controls in step with the save store. Build
 * creates the sliders, one button per entry of Choices and a closed controls screen; Refresh then
 * fills in the values, since the labels are created empty. Slider changes come back through
 * handlers found by name, and choice buttons call Step with their index. The handlers store and
 * save a value before showing it, so Prefs remains the one source for what the board displays.
 */
#include "game/menus/settings_board.h"

#include <algorithm>
#include <cmath>

#include "game/menus/board_kit.h"
#include "game/menus/controls_board.h"
#include "game/state/saved_keys.h"
#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace kv {
namespace {

// Nine rows run from 222 down to 222 - 8 * 52 = -194. A tenth would land at -246, only 40 units
// from the buttons at -286, so another entry in Choices needs a new layout.
constexpr float kRowTop = 222, kRowStep = 52;
constexpr float kLabelX = -190, kControlX = 190;
constexpr Vec2 kControlSize{320, 52};

// Rounds to the nearest whole percent: 0.556 shows as 56%, where plain truncation would give 55%.
std::string Percent(float v) {
    return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

// A stored value that is none of a choice's values shows as what absence means.
size_t IndexOf(const SettingsBoard::Choice& c, int stored) {
    // A stored frame cap of 75 is not in the list, so the search runs again for the absent value,
    // -1, and gives index 0, Standard.
    auto it = std::find(c.values.begin(), c.values.end(), stored);
    if (it == c.values.end()) it = std::find(c.values.begin(), c.values.end(), c.absent);
    return it == c.values.end() ? 0 : static_cast<size_t>(it - c.values.begin());
}

// The master volume as the game keeps it; nonsense shows as full.
float MasterVolume() {
    const float v = Prefs::GetFloat(keys::AudioValue, 1.0f);
    // NaN is caught first, because the comparisons inside std::clamp are false for it and would
    // let it through to the slider and the label.
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

int Stored(const SettingsBoard::Choice& c) {
    return Prefs::HasKey(c.key) ? Prefs::GetInt(c.key, c.absent) : c.absent;
}

}  // namespace

// Values and texts are parallel lists, so an edit to one needs the same edit to the other. The
// order of the values is the order in which Step cycles, and the order of the entries ties each
// one to its button in choiceButtons_. The absent value should be among the values, or a missing
// key shows the first text.
const std::vector<SettingsBoard::Choice>& SettingsBoard::Choices() {
    static const std::vector<Choice> choices = {
        {"Display", "Display", Settings::kFullscreen, {0, 1}, {"Windowed", "Fullscreen"}, 0},
        {"Vsync", "VSync", Settings::kVsync, {1, 0}, {"On", "Off"}, 1},
        // -1 (and an absent key) keeps the game's own frame rate.
        {"FrameCap",
         "Frame cap",
         Settings::kFrameCap,
         {-1, 30, 60, 120, 144, 0},
         {"Standard", "30 fps", "60 fps", "120 fps", "144 fps", "None"},
         -1},
        {"ReduceFlashing", "Reduce flashing", Settings::kReduceFlashing, {0, 1}, {"Off", "On"}, 0},
        {"ScreenShake", "Screen shake", Settings::kScreenShake, {1, 0}, {"On", "Off"}, 1},
        {"Rumble", "Pad rumble", Haptics::kRumbleSetting, {1, 0}, {"On", "Off"}, 1},
    };
    return choices;
}

void SettingsBoard::Awake() {
    Build();
}

void SettingsBoard::OnEnable() {
    Refresh();
}

void SettingsBoard::Build() {
    // A second pass would add a second panel and append further buttons to choiceButtons_, so only
    // the first call builds.
    if (built_) return;
    built_ = true;
    GameObject& root = *gameObject();
    // The shade catches pointers, so nothing under the board is pressed through it.
    board::Fill(root, "Shade")->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    GameObject* panel = board::Node(root, "Panel", {0, 0}, {860, 700});
    panel->AddComponent<Image>()->sprite = "panel_9slice";
    board::Label(*panel, "Title", "Settings", {0, 296}, {600, 64}, 44, TextAnchor::MiddleCenter,
                 "display");

    // Without the master row, starting half a step lower keeps the block centred: nine rows span
    // 222 to -194 and eight span 196 to -168, both with their middle at 14.
    float y = showMaster ? kRowTop : kRowTop - kRowStep / 2;
    auto row = [&](const char* name, const char* text) {
        board::Label(*panel, std::string(name) + "Label", text, {kLabelX, y}, {380, 48}, 28);
        // Returns the y of the row just labelled and moves on to the next, so the order of the
        // calls below is the order on screen.
        const float at = y;
        y -= kRowStep;
        return at;
    };
    // The handler is passed as a string and has to match a name registered in Reflect.
    auto slider = [&](const char* name, const char* text, const char* handler, Ref<Slider>& out,
                      Ref<Text>& value) {
        const float at = row(name, text);
        Slider* s =
            board::ValueSlider(*panel, name, {kControlX - 40, at}, {240, 28}, root, handler);
        out = s;
        value = board::Label(*panel, std::string(name) + "Value", "", {kControlX + 135, at},
                             {90, 50}, 26, TextAnchor::MiddleRight);
    };
    if (showMaster) slider("MasterVolume", "Volume", "MasterChanged", master_, masterValue_);
    slider("MusicVolume", "Music volume", "MusicChanged", music_, musicValue_);
    slider("EffectsVolume", "Effects volume", "EffectsChanged", effects_, effectsValue_);
    const auto& choices = Choices();
    for (size_t i = 0; i < choices.size(); ++i) {
        const float at = row(choices[i].name, choices[i].label);
        Ref<SettingsBoard> self(this);
        // The button captures its index by value and the board through a Ref, so a press after the
        // board is gone does nothing.
        choiceButtons_.emplace_back(board::TextButton(*panel, choices[i].name, "", {kControlX, at},
                                                      kControlSize, 26, [self, i] {
                                                          if (SettingsBoard* b = self.get())
                                                              b->Step(i);
                                                      }));
    }
    Ref<SettingsBoard> self(this);
    board::TextButton(*panel, "Controls", "Controls", {-180, -286}, {320, 80}, 32, [self] {
        if (SettingsBoard* b = self.get()) b->OpenControls();
    });
    Button* back =
        board::TextButton(*panel, "SettingsBack", "Back", {180, -286}, {320, 80}, 32, [self] {
            if (SettingsBoard* b = self.get()) b->Close();
        });
    if (auto* scope = GetComponent<FocusScope>()) {
        scope->backButton = back->gameObject();
        // With the master row left out, master_ stays empty and must not be dereferenced; focus
        // then starts on the music slider.
        scope->firstSelected = (showMaster ? master_ : music_)->gameObject();
    }
    // The controls screen lies over the board, so it is built after it; it
    // stays shut (and unbuilt) until opened.
    GameObject* controls = board::Fill(root, "ControlsBoard");
    // Shut before its components are added, so that adding them does not wake and build the
    // controls screen.
    controls->SetActive(false);
    controls->AddComponent<FocusScope>();
    controls->AddComponent<ControlsBoard>();
    controls_ = controls;
}

void SettingsBoard::Refresh() {
    const float master = MasterVolume();
    // Setting the sliders without notifying keeps a mere refresh from running the change handlers,
    // which would write and save the values again.
    if (Slider* s = master_.get()) s->SetValueWithoutNotify(master);
    if (Text* t = masterValue_.get()) t->text = Percent(master);
    if (Slider* s = music_.get()) s->SetValueWithoutNotify(Settings::musicVolume());
    if (Slider* s = effects_.get()) s->SetValueWithoutNotify(Settings::effectsVolume());
    if (Text* t = musicValue_.get()) t->text = Percent(Settings::musicVolume());
    if (Text* t = effectsValue_.get()) t->text = Percent(Settings::effectsVolume());
    RefreshChoices();
}

void SettingsBoard::RefreshChoices() {
    const auto& choices = Choices();
    for (size_t i = 0; i < choices.size() && i < choiceButtons_.size(); ++i)
        if (Button* b = choiceButtons_[i].get())
            if (Text* t = board::ButtonText(*b)) {
                const char* shown = choices[i].texts[IndexOf(choices[i], Stored(choices[i]))];
                // Update comes through here again and again, so the text is assigned only when it
                // differs.
                if (t->text != shown) t->text = shown;
            }
}

// A setting can change while the board is open without it (F11 or Alt+Enter
// toggles the window).
void SettingsBoard::Update() {
    // Only the choices are read again here; the sliders wait for the next full Refresh.
    RefreshChoices();
}

void SettingsBoard::Step(size_t choice) {
    const Choice& c = Choices()[choice];
    // Wraps from the last value to the first: for the frame cap, index 5 (None) gives 6 % 6 = 0,
    // Standard. An unlisted value steps on from the absent one, so 75 moves to 30.
    const size_t next = (IndexOf(c, Stored(c)) + 1) % c.values.size();
    Prefs::SetInt(c.key, c.values[next]);
    Prefs::Save();
    Refresh();
}

// Writes the same key as the menu's music switch, so a volume dragged to 0 reads as off there.
void SettingsBoard::MasterChanged(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    Prefs::SetFloat(keys::AudioValue, v);
    Prefs::Save();
    Audio::SetMasterVolume(v);
    if (Text* t = masterValue_.get()) t->text = Percent(v);
}

void SettingsBoard::MusicChanged(float v) {
    Prefs::SetFloat(Settings::kMusicVolume, std::clamp(v, 0.0f, 1.0f));
    Prefs::Save();
    // ApplyAudio takes no volume, so the new one has to be in Prefs before this call. The label
    // then reads it back through Settings.
    Settings::ApplyAudio();
    if (Text* t = musicValue_.get()) t->text = Percent(Settings::musicVolume());
}

void SettingsBoard::EffectsChanged(float v) {
    Prefs::SetFloat(Settings::kEffectsVolume, std::clamp(v, 0.0f, 1.0f));
    Prefs::Save();
    Settings::ApplyAudio();
    if (Text* t = effectsValue_.get()) t->text = Percent(Settings::effectsVolume());
}

void SettingsBoard::Open() {
    gameObject()->SetActive(true);
}

void SettingsBoard::Close() {
    // The controls screen keeps its own active flag while the board is shut; without this it would
    // lie over the board at the next opening.
    if (GameObject* c = controls_.get()) c->SetActive(false);
    gameObject()->SetActive(false);
}

void SettingsBoard::OpenControls() {
    if (GameObject* c = controls_.get()) c->SetActive(true);
}

void SettingsBoard::Reflect(ClassBuilder& b) {
    b.field("showMaster", &SettingsBoard::showMaster)
        .handler("Open", &SettingsBoard::Open)
        .handler("Close", &SettingsBoard::Close)
        .handler("OpenControls", &SettingsBoard::OpenControls)
        .handler("MasterChanged", &SettingsBoard::MasterChanged)
        .handler("MusicChanged", &SettingsBoard::MusicChanged)
        .handler("EffectsChanged", &SettingsBoard::EffectsChanged);
}

KV_COMPONENT(SettingsBoard);

}  // namespace kv
