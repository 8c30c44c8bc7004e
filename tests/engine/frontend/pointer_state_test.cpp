// The touch and mouse table that game code polls, fed by SDL events.
#include "engine/input/pointer_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"
#include "engine/render/camera.h"

namespace kv::input {
namespace {

// ActionRouter is built on a sink, so the fixture hands it this one, which drops each action. The
// tests read the pointer table and nothing else.
class NullSink : public ActionSink {
public:
    void KeyDown(std::string_view) override {}
    void KeyUp(std::string_view) override {}
    void ButtonDown(std::string_view) override {}
    void ButtonUp(std::string_view) override {}
    void TogglePause() override {}
};

// Answers 0 to every hit test and ignores what follows, so no widget reacts and a touch shows up
// only in the table.
class NoButtons : public PointerSurface {
public:
    Target HitTest(float, float) override { return 0; }
    void Press(Target, float, float) override {}
    void Drag(Target, float, float) override {}
    void Release(Target, float, float, bool) override {}
};

// Takes pixels of a 1280x720 screen with y down from the top and turns them into the window
// fractions SDL uses for fingers: (100, 20) becomes about (0.078, 0.028).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float px, float py) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = px / 1280.0f;
    e.tfinger.y = py / 720.0f;
    return e;
}

// The table is static and outlives each fixture, so it is cleared on both sides of a test and no
// touch leaks into the next one.
class PointerTable : public ::testing::Test {
protected:
    void SetUp() override { Pointers::Clear(); }
    void TearDown() override { Pointers::Clear(); }
    NullSink sink;
    // Members are built in this order: the router needs the sink, and the input at the end needs
    // both routers.
    ActionRouter router{sink};
    NoButtons surface;
    PointerRouter pointers{surface};
    SdlInput input{DefaultBindings(), router, pointers};
};

// Follows one finger through four frames. A phase holds until EndFrame, and an ended touch stays
// for the rest of its frame so that polling code can see it. Heights are flipped: 20 from the top
// is 720 - 20 = 700.
TEST_F(PointerTable, TouchesGoThroughTheirPhasesWithYUp) {
    input.Handle(Finger(SDL_FINGERDOWN, 50, 100, 20));
    ASSERT_EQ(Pointers::Touches().size(), 1u);
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Pointers::Touches()[0].fingerId, 0);
    EXPECT_FLOAT_EQ(Pointers::Touches()[0].position.x, 100);
    EXPECT_FLOAT_EQ(Pointers::Touches()[0].position.y, 700);  // 20 from the top
    Pointers::EndFrame();
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Stationary);
    input.Handle(Finger(SDL_FINGERMOTION, 50, 200, 20));
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Moved);
    Pointers::EndFrame();
    input.Handle(Finger(SDL_FINGERUP, 50, 210, 30));
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Ended);
    // Lifting the finger also moves the touch to where it was lifted, with no motion event in
    // between.
    EXPECT_FLOAT_EQ(Pointers::Touches()[0].position.x, 210);
    Pointers::EndFrame();
    EXPECT_TRUE(Pointers::Touches().empty());
}

// Both events arrive before any EndFrame. The table shows Began first and holds Ended back for the
// next frame, or code that polls once a frame would miss the tap.
TEST_F(PointerTable, ATapWithinOneFrameStillBeginsBeforeItEnds) {
    input.Handle(Finger(SDL_FINGERDOWN, 9, 640, 360));
    input.Handle(Finger(SDL_FINGERUP, 9, 640, 360));
    ASSERT_EQ(Pointers::Touches().size(), 1u);
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Began);
    Pointers::EndFrame();
    ASSERT_EQ(Pointers::Touches().size(), 1u);
    EXPECT_EQ(Pointers::Touches()[0].phase, TouchPhase::Ended);
    Pointers::EndFrame();
    EXPECT_TRUE(Pointers::Touches().empty());
}

// SDL's ids 1000 and 2000 become 0 and 1. Once 1000 has gone, 3000 takes number 0 but stands last
// in the table, so the index into Touches() is not the finger number.
TEST_F(PointerTable, FingerNumbersAreSmallAndReused) {
    input.Handle(Finger(SDL_FINGERDOWN, 1000, 10, 10));
    input.Handle(Finger(SDL_FINGERDOWN, 2000, 20, 10));
    Pointers::EndFrame();
    input.Handle(Finger(SDL_FINGERUP, 1000, 10, 10));
    // This drops the ended touch and frees its number before the third finger lands.
    Pointers::EndFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 3000, 30, 10));
    ASSERT_EQ(Pointers::Touches().size(), 2u);
    EXPECT_EQ(Pointers::Touches()[0].fingerId, 1);
    EXPECT_EQ(Pointers::Touches()[1].fingerId, 0) << "the freed number comes back";
}

// Held lasts as long as the button does, while the down and up flags are true only until EndFrame.
// The height is 720 - 100 = 620.
TEST_F(PointerTable, MouseEdgesLastOneFrame) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 300;
    down.button.y = 100;
    input.Handle(down);
    EXPECT_TRUE(Pointers::MouseHeld());
    EXPECT_TRUE(Pointers::MouseDownThisFrame());
    EXPECT_FLOAT_EQ(Pointers::MousePosition().y, 620);
    Pointers::EndFrame();
    EXPECT_FALSE(Pointers::MouseDownThisFrame());
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    input.Handle(up);
    EXPECT_FALSE(Pointers::MouseHeld());
    EXPECT_TRUE(Pointers::MouseUpThisFrame());
}

// The touch goes at once, without an Ended phase and without waiting for EndFrame.
TEST_F(PointerTable, LosingFocusForgetsTouches) {
    input.Handle(Finger(SDL_FINGERDOWN, 5, 10, 10));
    input.ReleaseEverything();
    EXPECT_TRUE(Pointers::Touches().empty());
}

// At 64 pixels per unit the screen is 20 by 11.25 units, so its bottom-left corner lies 10 left of
// the centre and 5.625 below it.
TEST(CameraMath, ScreenPointsMapToTheWorldAroundTheCamera) {
    render::Camera2D cam;
    cam.centre = {10, 2};
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 64.0f);
    const Vec2 centre = render::ScreenPointToWorld(cam, {640, 360});
    EXPECT_FLOAT_EQ(centre.x, 10);
    EXPECT_FLOAT_EQ(centre.y, 2);
    const Vec2 corner = render::ScreenPointToWorld(cam, {0, 0});  // bottom-left
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 2 - 5.625f);
    // This direction counts y down from the top, unlike ScreenPointToWorld: two units right and
    // one up give (768, 296).
    const Vec2 back = cam.WorldToScreen({12, 3});
    EXPECT_FLOAT_EQ(back.x, 640 + 128);
    EXPECT_FLOAT_EQ(back.y, 360 - 64);
}

}  // namespace
}  // namespace kv::input
