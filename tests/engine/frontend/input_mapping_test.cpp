// Keyboard, pointer and controller events reaching the key table and the
// on-screen buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/focus_pause.h"
#include "engine/core/input_state.h"
#include "engine/input/sdl_input.h"
#include "engine/runtime/game_actions.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::input {
namespace {

// Records what reaches the game side.
class RecordingSink : public ActionSink {
public:
    // One shared log keeps the order across all kinds of call. Its first word tells them apart:
    // down and up for keys, press and release for buttons, act and end for actions.
    void KeyDown(std::string_view k) override { log.push_back("down " + std::string(k)); }
    void KeyUp(std::string_view k) override { log.push_back("up " + std::string(k)); }
    void ButtonDown(std::string_view n) override { log.push_back("press " + std::string(n)); }
    void ButtonUp(std::string_view n) override { log.push_back("release " + std::string(n)); }
    void TogglePause() override { log.push_back("pause"); }
    void ActionDown(std::string_view n) override { log.push_back("act " + std::string(n)); }
    void ActionUp(std::string_view n) override { log.push_back("end " + std::string(n)); }
    std::vector<std::string> log;
};

// Three buttons side by side, 100 px wide, at y 0..100; ids 1, 2, 3.
class StripSurface : public PointerSurface {
public:
    Target HitTest(float x, float y) override {
        // Target 0 means nothing was hit, which is why the ids start at 1. The right edge is
        // outside the strip: x = 300 would otherwise give a fourth button.
        if (y < 0 || y > 100 || x < 0 || x >= 300) return 0;
        // The cast drops the fraction, so x = 250 gives 2.5, then 2, and with the 1 added it is
        // button 3.
        return static_cast<Target>(x / 100) + 1;
    }
    void Press(Target t, float, float) override { log.push_back("press " + std::to_string(t)); }
    void Drag(Target t, float x, float) override {
        // The position is cut to whole pixels so that the expected text holds no float digits.
        log.push_back("drag " + std::to_string(t) + " " + std::to_string(int(x)));
    }
    void Release(Target t, float, float, bool cancelled) override {
        // A cancelled hold gets its own word, so a test can tell a finger that lifted from one
        // that was made to let go.
        log.push_back((cancelled ? "cancel " : "release ") + std::to_string(t));
    }
    std::vector<std::string> log;
};

// A key event: the key's position and the symbol the layout gives it.
SDL_Event Key(SDL_Scancode k, bool down, bool repeat = false, SDL_Keycode sym = SDLK_UNKNOWN) {
    // Zeroing the whole union first gives the fields not set below a defined value; the other
    // event builders do the same.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = k;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    // Every finger comes from the same touch device, so the finger id alone tells them apart.
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    // Touch positions are fractions of the window, from 0 to 1. The tests write them as pixel /
    // 1280 and pixel / 720, so 150 / 1280 comes back as x = 150 on the strip.
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // This id is what ties a button or axis to its pad. A removal event must carry the same one to
    // release what the pad held.
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(a);
    // Stick values are signed 16 bit, from -32768 at full left to 32767 at full right.
    e.caxis.value = v;
    return e;
}

class Mapping : public ::testing::Test {
protected:
    // The order of these members matters: the router is built on the sink, the pointer router on
    // the surface, and the input on both routers. Members are destroyed in reverse, so nothing
    // outlives what it was built on.
    RecordingSink sink;
    ActionRouter router{sink};
    StripSurface surface;
    PointerRouter pointers{surface};
    SdlInput input{DefaultBindings(), router, pointers};
};

TEST_F(Mapping, KeysPressTheirOwnNameAndTheirBindings) {
    input.Handle(Key(SDL_SCANCODE_SPACE, true));
    input.Handle(Key(SDL_SCANCODE_LEFT, true));
    // One key can cause three entries: its own name, the action bound to it, and the on-screen
    // button which that action presses.
    input.Handle(Key(SDL_SCANCODE_J, true));
    input.Handle(Key(SDL_SCANCODE_ESCAPE, true));
    // Return is bound to confirm too, but Space still holds that action, so the log gains "down
    // return" and no second "act confirm".
    input.Handle(Key(SDL_SCANCODE_RETURN, true));
    input.Handle(Key(SDL_SCANCODE_KP_ENTER, true));
    // Keypad Enter is Return: already held, nothing new.
    EXPECT_EQ(sink.log, (std::vector<std::string>{
                            "down space", "act jump", "act confirm", "down left", "act move_left",
                            "down j", "act shuriken", "press btnFi", "down escape", "act pause",
                            "pause", "act back", "down return"}));
}

// The same hand positions on every layout: the game names keys by where
// they are, whatever letter the layout prints on them.
struct LayoutCase {
    const char* name;
    SDL_Scancode position;
    SDL_Keycode symbol;  // what that layout types there
    const char* seen;    // what the game sees
};

// Mapping already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class LayoutMapping : public Mapping, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutMapping, KeysAreNamedByPosition) {
    // The symbol is passed along to show that it has no effect: position A with the symbol q, as
    // on AZERTY, must still be seen as "a".
    input.Handle(Key(GetParam().position, true, false, GetParam().symbol));
    // Calling front() on an empty log is undefined, so the test has to stop here if the key
    // produced nothing.
    ASSERT_FALSE(sink.log.empty());
    EXPECT_EQ(sink.log.front(), std::string("down ") + GetParam().seen);
}

// Keypad Enter is the one case whose position does not give its own name: it is reported as
// "return", so both Enter keys act as one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutMapping,
    ::testing::Values(LayoutCase{"QwertyA", SDL_SCANCODE_A, SDLK_a, "a"},
                      LayoutCase{"QwertyD", SDL_SCANCODE_D, SDLK_d, "d"},
                      LayoutCase{"AzertyQRunsLeft", SDL_SCANCODE_A, SDLK_q, "a"},
                      LayoutCase{"AzertyAIsNotLeft", SDL_SCANCODE_Q, SDLK_a, "q"},
                      LayoutCase{"AzertyZJumpsLikeW", SDL_SCANCODE_W, SDLK_z, "w"},
                      LayoutCase{"DvorakE", SDL_SCANCODE_D, SDLK_e, "d"},
                      LayoutCase{"KeypadEnterConfirms", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER,
                                 "return"}),
    [](const auto& info) { return std::string(info.param.name); });

// This test builds its own chain because the bindings are handed to SdlInput when it is
// constructed, and the fixture's input already has the defaults.
TEST(MappingBindings, AKeyBoundToNothingIsUnbound) {
    RecordingSink sink;
    ActionRouter router{sink};
    Bindings b = DefaultBindings();
    b.keyboard["a"] = {};             // unbound
    b.keyboard["q"] = {"move_left"};  // the player moved run-left here
    StripSurface surface;
    PointerRouter pointers{surface};
    SdlInput input{b, router, pointers};
    input.Handle(Key(SDL_SCANCODE_A, true));
    input.Handle(Key(SDL_SCANCODE_A, false));
    // An empty list silences the key altogether: neither its name nor an action is logged, for the
    // press or for the release.
    EXPECT_TRUE(sink.log.empty());
    input.Handle(Key(SDL_SCANCODE_Q, true));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down q", "act move_left"}));
}

TEST_F(Mapping, KeyRepeatIsIgnored) {
    input.Handle(Key(SDL_SCANCODE_D, true));
    // The third argument marks a repeat, which the system sends while a key is held. Counted as a
    // press, it would add a second hold that the single release below could not undo.
    input.Handle(Key(SDL_SCANCODE_D, true, true));
    input.Handle(Key(SDL_SCANCODE_D, true, true));
    input.Handle(Key(SDL_SCANCODE_D, false));
    EXPECT_EQ(sink.log,
              (std::vector<std::string>{"down d", "act move_right", "up d", "end move_right"}));
}

TEST_F(Mapping, TwoKeysOnOneActionReleaseItWithTheLast) {
    input.Handle(Key(SDL_SCANCODE_A, true));
    input.Handle(Key(SDL_SCANCODE_LEFT, true));
    input.Handle(Key(SDL_SCANCODE_A, false));
    // Holds are counted for each action: A and Left bring move_left to 2, and letting A go leaves
    // 1. The action ends when Left takes the count to 0.
    EXPECT_EQ(router.HoldCount("move_left"), 1);
    input.Handle(Key(SDL_SCANCODE_LEFT, false));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down a", "act move_left", "down left", "up a",
                                                  "up left", "end move_left"}));
}

TEST_F(Mapping, HoldToCheckPressesAndReleasesTheButton) {
    input.Handle(Key(SDL_SCANCODE_H, true));
    input.Handle(Key(SDL_SCANCODE_H, false));
    // The release runs in the same order as the press: the key first, then the action, then the
    // button.
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down h", "act check", "press btnCheck", "up h",
                                                  "end check", "release btnCheck"}));
}

TEST_F(Mapping, SeveralFingersHoldSeveralButtons) {
    // Left thumb on button 1, right thumb on button 3, both held at once.
    input.Handle(Finger(SDL_FINGERDOWN, 10, 50 / 1280.0f, 50 / 720.0f));
    // x = 250 falls on button 3. The different finger id makes this a second pointer, so button 1
    // stays pressed.
    input.Handle(Finger(SDL_FINGERDOWN, 11, 250 / 1280.0f, 50 / 720.0f));
    EXPECT_EQ(pointers.HeldPointers(), 2);
    input.Handle(Finger(SDL_FINGERUP, 11, 250 / 1280.0f, 50 / 720.0f));
    input.Handle(Finger(SDL_FINGERUP, 10, 50 / 1280.0f, 50 / 720.0f));
    EXPECT_EQ(surface.log,
              (std::vector<std::string>{"press 1", "press 3", "release 3", "release 1"}));
}

TEST_F(Mapping, AFingerReleasesWhatItPressedWhereverItLifts) {
    input.Handle(Finger(SDL_FINGERDOWN, 1, 50 / 1280.0f, 50 / 720.0f));
    // x = 150 is over button 2, yet the drag is reported to button 1. The target is settled when
    // the finger goes down and kept until it lifts.
    input.Handle(Finger(SDL_FINGERMOTION, 1, 150 / 1280.0f, 50 / 720.0f));
    // (600, 500) is outside the strip, where a fresh hit test would give 0 and leave button 1
    // pressed for good.
    input.Handle(Finger(SDL_FINGERUP, 1, 600 / 1280.0f, 500 / 720.0f));
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 1", "drag 1 150", "release 1"}));
}

TEST_F(Mapping, TwoFingersOnOneButtonReleaseItWithTheLast) {
    input.Handle(Finger(SDL_FINGERDOWN, 1, 120 / 1280.0f, 50 / 720.0f));
    // x = 120 and x = 180 are both on button 2, which is already held, so the second finger adds a
    // hold without another press.
    input.Handle(Finger(SDL_FINGERDOWN, 2, 180 / 1280.0f, 50 / 720.0f));
    input.Handle(Finger(SDL_FINGERUP, 1, 120 / 1280.0f, 50 / 720.0f));
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 2"}));
    input.Handle(Finger(SDL_FINGERUP, 2, 180 / 1280.0f, 50 / 720.0f));
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 2", "release 2"}));
}

TEST_F(Mapping, TouchesInTheLetterboxBarsHitNothing) {
    // The mapper replaces the plain scaling of touch positions and returns whether the point is on
    // the logical screen. Here x = 50 is within button 1's width, so it is y and the false result
    // that rule the touch out.
    input.SetTouchMapper([](float, float, float& x, float& y) {
        x = 50;
        y = -20;  // above the logical screen
        return false;
    });
    input.Handle(Finger(SDL_FINGERDOWN, 1, 0.01f, 0.01f));
    EXPECT_TRUE(surface.log.empty());
}

TEST_F(Mapping, MouseActsAsOnePointerAndEmulatedTouchMouseIsIgnored) {
    // Mouse positions are pixels already, unlike finger positions, so 250 goes in undivided and
    // lands on button 3.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 250;
    down.button.y = 40;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_Event fromTouch = down;
    // SDL can make up mouse events from touches and marks them with this id. The finger event is
    // handled on its own, so taking both would count one touch twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    input.Handle(fromTouch);
    input.Handle(down);
    input.Handle(up);
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 3", "release 3"}));
}

TEST_F(Mapping, LosingFocusLetsGoOfEverything) {
    input.Handle(Key(SDL_SCANCODE_D, true));
    input.Handle(Finger(SDL_FINGERDOWN, 1, 50 / 1280.0f, 50 / 720.0f));
    input.Handle(PadButton(3, SDL_CONTROLLER_BUTTON_A, true));
    // Keyboard, pad and pointer holds are all let go without any up event. That matters because
    // the window may not be told of releases that happen while it is out of focus.
    input.ReleaseEverything();
    EXPECT_EQ(sink.log,
              (std::vector<std::string>{"down d", "act move_right", "act jump", "act confirm",
                                        "up d", "end move_right", "end jump", "end confirm"}));
    // The held button is cancelled rather than released, as the finger did not lift.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 1", "cancel 1"}));
}

TEST_F(Mapping, GamepadButtonsUseTheDefaultLayout) {
    struct Case {
        SDL_GameControllerButton button;
        const char* down;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "act jump"},
        {SDL_CONTROLLER_BUTTON_X, "press btnFi"},
        {SDL_CONTROLLER_BUTTON_B, "press btnDash"},
        {SDL_CONTROLLER_BUTTON_Y, "press btnTrans"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "press btnCheck"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "act move_left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "act move_right"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "down up"},
        {SDL_CONTROLLER_BUTTON_BACK, "act back"},
        {SDL_CONTROLLER_BUTTON_START, "pause"},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, so an entry left by an earlier button cannot satisfy
        // this one.
        sink.log.clear();
        input.Handle(PadButton(0, c.button, true));
        // The release also matters to the next case: an action that is still held logs no new
        // "act" when another button bound to it goes down.
        input.Handle(PadButton(0, c.button, false));
        // Searching for one entry leaves room for others, since a button can have several
        // bindings: A gives "act jump" and "act confirm".
        EXPECT_NE(std::find(sink.log.begin(), sink.log.end(), c.down), sink.log.end()) << c.down;
    }
}

TEST_F(Mapping, StickRunsPastTheThresholdAndStopsInsideIt) {
    // -8000 of 32768 is about 0.24 of the full travel, below the default threshold, while -30000
    // is about 0.92 and counts as a press.
    input.Handle(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, -8000));  // inside the dead zone
    EXPECT_TRUE(sink.log.empty());
    input.Handle(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, -30000));
    // Still past the threshold on the same side, so nothing new is logged.
    input.Handle(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, -32768));
    // The stick skips the middle here, so one event must end move_left before it starts
    // move_right. Otherwise both directions would be held at once.
    input.Handle(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 30000));  // straight across
    input.Handle(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 0));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"act move_left", "end move_left",
                                                  "act move_right", "end move_right"}));
}

TEST_F(Mapping, UnpluggingAPadReleasesOnlyWhatItHeld) {
    input.Handle(PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    input.Handle(PadButton(2, SDL_CONTROLLER_BUTTON_A, true));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // Pad 1 goes away without a button-up event, so its hold on move_right has to be found by pad
    // id. Pad 2 keeps jump and confirm.
    removed.cdevice.which = 1;
    input.Handle(removed);
    EXPECT_EQ(sink.log, (std::vector<std::string>{"act move_right", "act jump", "act confirm",
                                                  "end move_right"}));
    EXPECT_EQ(router.HoldCount("jump"), 1);
}

TEST_F(Mapping, EventsThroughTheSdlQueue) {
    // The event subsystem is enough for the queue; no window is opened.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event k = Key(SDL_SCANCODE_W, true);
    // SDL copies the event into its queue, so the local variable need not outlive the call.
    SDL_PushEvent(&k);
    SDL_Event f = Finger(SDL_FINGERDOWN, 4, 150 / 1280.0f, 20 / 720.0f);
    SDL_PushEvent(&f);
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.Handle(e);
    SDL_Quit();
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down w", "act jump"}));
    // x = 150 is on button 2, and y = 20 is within the strip.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"press 2"}));
}

// The real sink: the engine's key table and buttons of a scene.
class GameActionsTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // InputState is shared by all tests in the process. Releasing the keys can itself count as
        // a change in this frame, so EndFrame follows to clear that before the test begins.
        InputState::ReleaseAll();
        InputState::EndFrame();
        test::g_events.clear();
    }
    void TearDown() override {
        // Keys a test left down are let go before the base class takes the world away.
        InputState::ReleaseAll();
        InputState::EndFrame();
        WorldFixture::TearDown();
    }
};

TEST_F(GameActionsTest, KeysReachTheKeyTable) {
    // The scene is empty because key and action states live in InputState and need no object.
    Load("a", R"({"objects": []})");
    World* w = world.get();
    GameActions actions(w);
    ActionRouter router(actions);
    StripSurface surface;
    PointerRouter pointers(surface);
    SdlInput input(DefaultBindings(), router, pointers);
    input.Handle(Key(SDL_SCANCODE_RIGHT, true));
    EXPECT_TRUE(Input::GetAction(Action::MoveRight));
    EXPECT_TRUE(Input::GetActionDown(Action::MoveRight));
    EXPECT_TRUE(Input::GetKey("right"));
    EXPECT_FALSE(Input::GetKey("d")) << "actions, not the keys they were once on";
    // The next frame drops the "went down" mark but keeps the hold, so GetActionDown is true for a
    // single frame and GetAction until the key is released.
    InputState::EndFrame();
    EXPECT_TRUE(Input::GetAction(Action::MoveRight));
    EXPECT_FALSE(Input::GetActionDown(Action::MoveRight));
    input.Handle(Key(SDL_SCANCODE_RIGHT, false));
    EXPECT_FALSE(Input::GetAction(Action::MoveRight));
    // The release shows in the same frame in which it was handled, with no EndFrame in between.
    EXPECT_TRUE(Input::GetActionUp(Action::MoveRight));
}

TEST_F(GameActionsTest, ButtonActionsPressTheButtonAFieldPointsAt) {
    // The lookup name is "other", the field of the Controls probe, while the object it points at
    // is called FireButton. Finding the button therefore proves that fields are searched, not just
    // object names.
    Load("a", R"({"objects": [
        {"name": "Controls", "components": [{"type": "Probe", "label": "c", "other": "FireButton"}]},
        {"name": "FireButton", "components": [{"type": "Button",
            "onPress": ["Ping"], "onPressTargets": ["Target"],
            "onRelease": ["Tock"], "onReleaseTargets": ["Target"]}]},
        {"name": "Target", "components": [{"type": "Probe", "label": "t"}]}
    ]})");
    World* w = world.get();
    GameActions actions(w);
    ASSERT_NE(actions.FindButton("other"), nullptr);
    actions.ButtonDown("other");
    EXPECT_TRUE(actions.FindButton("other")->isPressed());
    actions.ButtonUp("other");
    EXPECT_FALSE(actions.FindButton("other")->isPressed());
    // The log was last cleared before the scene was loaded, so Awake and OnEnable of both probes
    // come first. Ping then comes from the press and Tock from the release.
    EXPECT_EQ(test::g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "t.Awake",
                                                        "t.OnEnable", "t.Ping", "t.Tock"}));
}

TEST_F(GameActionsTest, ButtonActionsFallBackToTheObjectName) {
    Load("a", R"({"objects": [
        {"name": "btnDash", "components": [{"type": "Button", "onPress": ["Ping"], "onPressTargets": ["Target"]}]},
        {"name": "Target", "components": [{"type": "Probe", "label": "t"}]}
    ]})");
    World* w = world.get();
    GameActions actions(w);
    // Drops the Awake and OnEnable entries made by loading, which leaves the button's own calls to
    // compare.
    test::g_events.clear();
    actions.ButtonDown("btnDash");
    actions.ButtonUp("btnDash");
    actions.ButtonDown("noSuchButton");  // nothing to press: no crash, nothing run
    actions.ButtonUp("noSuchButton");
    // The button has no onRelease list, so ButtonUp adds nothing after the Ping.
    EXPECT_EQ(test::g_events, std::vector<std::string>{"t.Ping"});
}

}  // namespace
}  // namespace kv::input

namespace kv {
namespace {

// Records the application pause handlers it receives.
class PauseRecorder : public Component {
public:
    void OnEnable() override {
        // The handler is registered under this component as its owner and captures the same
        // pointer, so it must be taken back before the component goes away; OnDisable does that by
        // passing null.
        Application::SetPauseHandler(this, [this](Application::PauseRequest why) {
            // Any reason other than Toggle is recorded as "focus".
            requests.push_back(why == Application::PauseRequest::Toggle ? "toggle" : "focus");
        });
    }
    void OnDisable() override { Application::SetPauseHandler(this, nullptr); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
    std::vector<std::string> requests;
};

}  // namespace
// Registers the type under its name, which is how the scene text in the tests below can ask for a
// "PauseRecorder".
KV_COMPONENT(PauseRecorder);

namespace {

class FocusPauseTest : public test::WorldFixture {};

TEST_F(FocusPauseTest, LosingFocusPausesOnceAndReturningResumes) {
    Load("a", R"({"objects": [{"name": "R", "components": [{"type": "PauseRecorder"}]}]})");
    auto* rec = Scene::Find("R")->GetComponent<PauseRecorder>();
    World* w = world.get();
    int releases = 0;
    // The callback stands for letting go of held input, and the counter shows how often FocusPause
    // asks for it.
    FocusPause focus(w, [&releases] { ++releases; });
    focus.FocusGained();  // not paused: nothing to resume
    focus.FocusLost();
    focus.FocusLost();  // a second loss (another window popped up) changes nothing more
    EXPECT_TRUE(focus.paused());
    focus.FocusGained();
    focus.FocusGained();
    // Two losses and three gains come down to one pause and one resume: a loss while paused and a
    // gain while running are not passed on.
    EXPECT_EQ(rec->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(rec->requests, (std::vector<std::string>{"focus"})) << "the game's handler, once";
    // Input is let go on both losses, even though the second one does not pause again.
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(focus.paused());
}

// The pause action reaches whatever handler the game registered; no class
// or field of the game is looked up by name.
TEST_F(FocusPauseTest, ThePauseActionGoesToTheRegisteredHandler) {
    // No world exists yet, so the first TogglePause has neither a scene nor a handler to work
    // with.
    World* w = nullptr;
    GameActions actions(w);
    actions.TogglePause();  // nothing registered: harmless
    Load("a", R"({"objects": [{"name": "R", "components": [{"type": "PauseRecorder"}]}]})");
    w = world.get();
    actions.TogglePause();
    auto* rec = Scene::Find("R")->GetComponent<PauseRecorder>();
    EXPECT_EQ(rec->requests, (std::vector<std::string>{"toggle"}));
    // Disabling the component runs its OnDisable, which removes the handler. The component itself
    // remains, so rec can still be read and its count must stay at 1.
    rec->SetEnabled(false);
    actions.TogglePause();
    EXPECT_EQ(rec->requests.size(), 1u);
}

}  // namespace
}  // namespace kv
