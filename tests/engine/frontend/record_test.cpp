// The window's recorder writes what the player pressed as a timeline that
// the replay reads back step for step.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/frontend_options.h"
#include "engine/core/input_state.h"
#include "engine/headless/input_timeline.h"
#include "engine/headless/timeline_recorder.h"
#include "engine/input/input_mapper.h"
#include "engine/runtime/game_actions.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Records presses at three steps, then parses the file and checks that each step holds the same
// actions in the same order.
TEST(Recorder, KeysAndButtonsComeBackAsTheSameTimeline) {
    TempDir tmp;
    const std::string file = (tmp.path() / "run.input").string();
    {
        TimelineRecorder rec;
        ASSERT_TRUE(rec.Open(file, "truc2"));
        // The input code finds the recorder through this static pointer. It must be null again
        // before the recorder goes out of scope, or it would dangle.
        TimelineRecorder::active = &rec;
        World* none = nullptr;
        GameActions actions(none);
        input::ActionRouter router(actions);
        input::InputMapper mapper(input::DefaultBindings(), router);
        // Whatever is pressed from here on is filed under step 12, until the next SetStep.
        rec.SetStep(12);
        mapper.Key("d", true);
        rec.SetStep(40);
        mapper.Key("space", true);
        mapper.Key("j", true);  // the shuriken button it presses comes back from the key
        mapper.Pad("pad0:", "x", true);
        rec.SetStep(47);
        mapper.Key("space", false);
        rec.Button("btnUp", "Click");
        TimelineRecorder::active = nullptr;
        // Keys d and j and the pad button are still down. They are let go only after recording has
        // stopped, so step 47 keeps just its two actions, and the shared input state is left empty
        // for other tests.
        router.LetAll();
        InputState::EndFrame();
    }
    // The recorder's block has ended, so it is destroyed before its file is read.
    std::ifstream in(file);
    InputTimeline t = InputTimeline::Parse(in, file);
    ASSERT_NE(t.At(12), nullptr);
    EXPECT_EQ(t.At(12)->at(0).kind, TimelineAction::Kind::KeyDown);
    EXPECT_EQ(t.At(12)->at(0).target, "d");
    ASSERT_NE(t.At(40), nullptr);
    // Space, j and the pad button; the action that j triggers is not a fourth entry, or the replay
    // would press it twice.
    ASSERT_EQ(t.At(40)->size(), 3u);
    EXPECT_EQ(t.At(40)->at(1).target, "j");
    EXPECT_EQ(t.At(40)->at(2).kind, TimelineAction::Kind::PadDown);
    EXPECT_EQ(t.At(40)->at(2).target, "x");
    ASSERT_NE(t.At(47), nullptr);
    ASSERT_EQ(t.At(47)->size(), 2u);
    EXPECT_EQ(t.At(47)->at(0).kind, TimelineAction::Kind::KeyUp);
    EXPECT_EQ(t.At(47)->at(1).kind, TimelineAction::Kind::Call);
    EXPECT_EQ(t.At(47)->at(1).target, "btnUp.Button.Click");
    EXPECT_EQ(t.LastStep(), 47);
}

// An empty string means the options were accepted. Without a path after it, --record must give an
// error text.
TEST(Recorder, TheWindowTakesARecordFile) {
    const char* good[] = {"kavelor", "--record", "/tmp/x.input"};
    FrontendOptions o;
    EXPECT_EQ(ParseFrontendOptions(3, const_cast<char**>(good), o), "");
    EXPECT_EQ(o.record, "/tmp/x.input");
    const char* bad[] = {"kavelor", "--record"};
    FrontendOptions b;
    EXPECT_NE(ParseFrontendOptions(2, const_cast<char**>(bad), b), "");
}

}  // namespace
}  // namespace kv::test
