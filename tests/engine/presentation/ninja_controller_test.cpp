// The shipped ninja controller follows the parameters the player controller
// writes and raises the footstep and dash-ghost events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/anim_library.h"
#include "platform/animation.h"
#include "platform/reflect.h"
#include "platform/sprite.h"
#include "support/test_world.h"

namespace kv::test {

// Sits on the same object as the Animator and records the events the controller raises. Step is
// only counted, while ghosts keep their index in order of arrival, so a missing, doubled or
// misordered ghost shows.
class NinjaEventSink : public Component {
public:
    int steps = 0;
    std::vector<int> ghosts;
    void Step() { ++steps; }
    void ShowGhost(int i) { ghosts.push_back(i); }
    static void Reflect(ClassBuilder& b) {
        b.handler("Step", &NinjaEventSink::Step).handler("ShowGhost", &NinjaEventSink::ShowGhost);
    }
};
KV_COMPONENT(NinjaEventSink);

namespace {

class NinjaController : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        anim::ResetLibrary();
        std::ifstream in(std::filesystem::path(KV_SOURCE_DATA_DIR) / "anim" / "ninja.json");
        std::stringstream text;
        text << in.rdbuf();
        // The controller is copied into the fixture's data directory before Load, because the
        // scene's Animator asks for it by the name "ninja".
        dir.Write("anim/ninja.json", text.str());
        Load("a", R"({"objects": [{"name": "MySpriteOBJ", "components": [{"type": "SpriteRenderer"},
            {"type": "Animator", "controller": "ninja"}, {"type": "NinjaEventSink"}]}]})");
        obj = Scene::Find("MySpriteOBJ");
        a = obj->GetComponent<Animator>();
        sink = obj->GetComponent<NinjaEventSink>();
    }
    GameObject* obj = nullptr;
    Animator* a = nullptr;
    NinjaEventSink* sink = nullptr;
};

TEST_F(NinjaController, RunsJumpsFallsAndLands) {
    LogCapture log;
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetFloat("HorizontalSpeed", 16);
    Ticks(1);
    EXPECT_EQ(a->currentState(), "Run");
    // A cycle lasts 8 / 14 = 0.571 s. These 28 ticks of 0.02 s and the one that entered Run make
    // 0.58 s, and the exact count of 2 also rules out a step raised twice.
    Ticks(28);  // one run cycle of 8 frames at 14 fps
    EXPECT_EQ(sink->steps, 2) << "two footsteps per cycle";
    a->SetBool("Grounded", false);
    a->SetFloat("VerticalSpeed", 6);
    Ticks(1);
    EXPECT_EQ(a->currentState(), "Jump");
    EXPECT_EQ(obj->GetComponent<SpriteRenderer>()->sprite, "ninja_jump");
    // Grounded is still false from the jump, so only the sign of the vertical speed changes here:
    // 6 gave Jump and -3 gives Fall.
    a->SetFloat("VerticalSpeed", -3);
    Ticks(1);
    EXPECT_EQ(a->currentState(), "Fall");
    a->SetBool("Walled", true);
    Ticks(1);
    EXPECT_EQ(a->currentState(), "WallGrip");
    a->SetBool("Walled", false);
    a->SetBool("Grounded", true);
    a->SetFloat("VerticalSpeed", 0);
    a->SetFloat("HorizontalSpeed", 0);
    Ticks(2);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(NinjaController, DashShowsThreeGhostsAndThrowReturnsToIdle) {
    // The trigger is set once, while the bool stays true for the length of the dash. The state
    // holds for all 20 ticks and goes back one tick after the bool is cleared.
    a->SetTrigger("Dash");
    a->SetBool("Dashing", true);
    Ticks(20);  // the 0.4 s dash
    EXPECT_EQ(a->currentState(), "Dash");
    a->SetBool("Dashing", false);
    Ticks(1);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(sink->ghosts, (std::vector<int>{0, 1, 2}));
    a->SetTrigger("Fi");
    Ticks(1);
    EXPECT_EQ(a->currentState(), "Throw");
    // No parameter is cleared this time: Throw has to end by itself within 15 ticks, 0.3 s.
    Ticks(15);
    EXPECT_EQ(a->currentState(), "Idle");
}

}  // namespace
}  // namespace kv::test
