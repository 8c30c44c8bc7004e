// When the keyboard and pad focus is drawn: a board opened while the player
// is on the keys or the pad shows it at once (so Enter never presses an
// unseen button); a board opened by a click or a touch hides it until the
// first key, which only shows it; a click on an open board hides it again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/input_state.h"
#include "engine/headless/input_timeline.h"
#include "engine/input/action_router.h"
#include "engine/input/bindings.h"
#include "engine/input/input_mapper.h"
#include "engine/input/pointer_state.h"
#include "engine/runtime/boot.h"
#include "engine/runtime/game_actions.h"
#include "engine/ui/focus.h"
#include "engine/ui/screen.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "support/case_name.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

struct FocusCase {
    std::string name;
    std::string scene;
    std::string timeline;
    // The focused control's name at a step; "" = no focus drawn.
    std::map<int, std::string> shown;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

std::string FocusedName() {
    auto* c = static_cast<Component*>(handles::Resolve(ui::FocusedWidget()));
    return c ? c->gameObject()->name() : "";
}

class FocusVisible : public ::testing::TestWithParam<FocusCase> {
protected:
    void TearDown() override {
        InputState::ReleaseAll();
        InputState::EndFrame();
        input::Pointers::EndFrame();
        rt_.reset();
    }

    TempDir tmp_;
    std::unique_ptr<Runtime> rt_;
};

TEST_P(FocusVisible, ShowsTheRingOnlyForTheKeysAndThePad) {
    const FocusCase& c = GetParam();
    ui::SetScreenSize(1280, 720);
    rt_ = Boot(SourceDataDirPath(), (tmp_.path() / "save").string());
    rt_->prefs->SetInt("G11", 1);
    // Keys and pad buttons through the shipped bindings, as in the runner.
    World* world = rt_->world.get();
    GameActions actions(world);
    input::ActionRouter router(actions);
    input::InputMapper mapper(
        input::LoadBindings({}, std::string(SourceDataDirPath()) + "/config/bindings.json")
            .bindings,
        router);
    rt_->world->LoadSceneNow(c.scene);
    std::istringstream in(c.timeline);
    const InputTimeline timeline = InputTimeline::Parse(in, "focus");
    const int last = c.shown.rbegin()->first;
    for (int step = 0; step <= last; ++step) {
        if (auto* acts = timeline.At(step)) {
            for (auto& a : *acts) ASSERT_EQ(ApplyAction(a), "") << a.target;
        }
        rt_->world->Tick(0.02);
        InputState::EndFrame();
        input::Pointers::EndFrame();
        if (auto it = c.shown.find(step); it != c.shown.end()) {
            EXPECT_EQ(FocusedName(), it->second) << "at step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FocusVisible,
    ::testing::Values(
        // The desktop menu opens on the keys: level 1 carries the ring.
        FocusCase{"TheMenuOpensWithItsFocusShown", "Select", "", {{10, "truc1Button"}}},
        FocusCase{"EscapeOpensTheQuitPopupWithItsFocusShown",
                  "Select",
                  "5 key down escape\n6 key up escape\n",
                  {{12, "No"}}},
        // After the keys moved the menu's focus, a click opens the popup.
        FocusCase{"AClickOpensTheRatingPopupWithoutARingAndTheFirstKeyOnlyShowsIt",
                  "Select",
                  "2 key down right\n3 key up right\n8 tap RateButton\n20 key down left\n"
                  "21 key up left\n",
                  {{6, "truc2Button"}, {12, ""}, {19, ""}, {24, "Star5"}}},
        FocusCase{"AClickOnAnOpenBoardHidesItsRing",
                  "Select",
                  "5 key down escape\n6 key up escape\n15 pointer down 640 40\n"
                  "16 pointer up 640 40\n",
                  {{12, "No"}, {20, ""}}},
        FocusCase{"TheKeysThenALevelsPauseBoard",
                  "truc1",
                  "5 key down d\n8 key up d\n20 call PauseButton.Button.Click\n",
                  {{30, "Resume"}}},
        FocusCase{"TheGamepadThenALevelsPauseBoard",
                  "truc1",
                  "5 pad down a\n8 pad up a\n20 call PauseButton.Button.Click\n",
                  {{30, "Resume"}}},
        FocusCase{"ATouchThenALevelsPauseBoard",
                  "truc1",
                  "5 pointer down 640 500 finger 1\n8 pointer up 640 500 finger 1\n"
                  "20 call PauseButton.Button.Click\n",
                  {{30, ""}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
