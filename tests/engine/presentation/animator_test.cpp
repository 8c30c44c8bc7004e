/*
 * Drives animators through small JSON controllers and checks what comes out: events with their
 * times, states, sprites, child positions and logged errors. A test writes controller and clip
 * files into a temporary data directory, loads a scene that uses them and advances the world in
 * ticks of 0.02 s, so expected values follow from tick counts. Animation events reach a recording
 * component through handlers registered by name. Later tests move a camera or the objects to see
 * which animators the animation system steps and which it lets sleep. The last test parses faulty
 * controllers directly, without a world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/anim_library.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator_state.h"
#include "engine/scene/data_error.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "platform/animation.h"
#include "platform/reflect.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

/// Records the animation events it receives with the game time of each.
class EventSink : public Component {
public:
    // Kept in call order with duplicates, so an event fired twice, late or out of turn shows up in
    // a comparison.
    std::vector<std::pair<std::string, float>> got;
    std::vector<int> ints;
    void Chem() { got.emplace_back("Chem", Time::time()); }
    void Enter() { got.emplace_back("Enter", Time::time()); }
    void Ghost(int i) { ints.push_back(i); }
    // Switches the animator off from inside its own event dispatch, which is the case the
    // event-stopping test needs.
    void Hide() { GetComponent<Animator>()->SetEnabled(false); }
    int Count(const std::string& n) const {
        int c = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& [name, t] : got) c += name == n;
        return c;
    }
    static void Reflect(ClassBuilder& b) {
        // The strings are what a clip's "function" entry refers to, so a new handler has to be
        // registered here before a test's JSON can name it.
        b.handler("Chem", &EventSink::Chem)
            .handler("Enter", &EventSink::Enter)
            .handler("Ghost", &EventSink::Ghost)
            .handler("Hide", &EventSink::Hide);
    }
};
KV_COMPONENT(EventSink);

/// Talks to the animator from its own Awake, which may run first.
class EarlyCaller : public Component {
public:
    void Awake() override { GetComponent<Animator>()->SetTrigger("Attack"); }
};
KV_COMPONENT(EarlyCaller);

namespace {

class AnimatorTest : public WorldFixture {
protected:
    // Tests write different JSON under the same controller name, so the library is reset before
    // each one. The time scale is static and is set back to 1 because the tick counts in the tests
    // assume unscaled time.
    void SetUp() override {
        WorldFixture::SetUp();
        anim::ResetLibrary();
        Time::SetTimeScale(1);
    }
    /// One object "Soldier" with an Animator on controller `ctl` and a sink.
    void Start(const std::string& controllerJson) {
        // The file has to exist before the scene loads, since the Animator in the scene names it.
        // After loading, the three pointers refer into that scene and hold only as long as its
        // objects do.
        dir.Write("anim/ctl.json", controllerJson);
        Load("a", R"({"objects": [{"name": "Soldier", "components": [
            {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "ctl"}, {"type": "EventSink"}],
            "children": [{"name": "Arm"}]}]})");
        obj = Scene::Find("Soldier");
        animator = obj->GetComponent<Animator>();
        sink = obj->GetComponent<EventSink>();
    }
    GameObject* obj = nullptr;
    Animator* animator = nullptr;
    EventSink* sink = nullptr;
};

// The second event sits exactly on the loop's end, the same instant as the start of the next lap,
// so a sloppy boundary test would drop it or fire it twice.
constexpr const char* kLoopingStrike = R"({
  "states": [{"name": "Idle", "clip": {"length": 0.5, "loop": true, "events": [
      {"time": 0.1, "function": "Chem"}, {"time": 0.5, "function": "Enter"}]}}]})";

TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerCrossingAcrossLoops) {
    Start(kLoopingStrike);
    // Two full laps of 0.5 s plus 0.2 s: the first event is crossed at 0.1, 0.6 and 1.1, the
    // second at 0.5 and 1.0, which makes five in all.
    Ticks(60);  // 1.2 s
    std::vector<std::pair<std::string, float>> want = {
        {"Chem", 0.1f}, {"Enter", 0.5f}, {"Chem", 0.6f}, {"Enter", 1.0f}, {"Chem", 1.1f}};
    // Stops the test on a wrong count, because the loop below indexes the recorded list by the
    // expected size.
    ASSERT_EQ(sink->got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(sink->got[i].first, want[i].first) << i;
        // The tolerance is far below the 0.02 s tick, so an event that comes one frame late fails.
        EXPECT_NEAR(sink->got[i].second, want[i].second, 1e-4) << i;
    }
}

TEST_F(AnimatorTest, DisabledOrHiddenAnimatorFreezesAndResumesWhereItStopped) {
    Start(
        R"({"states": [{"name": "S", "clip": {"length": 1, "events": [{"time": 0.5, "function": "Chem"}]}}]})");
    Ticks(10);  // 0.2 s into the clip
    animator->SetEnabled(false);
    Ticks(50);
    // The object is hidden before the animator is enabled again, so at no tick in between are both
    // on. The 100 ticks make 2 s, enough to run past the event and the clip's end if time were not
    // frozen.
    obj->SetActive(false);
    animator->SetEnabled(true);
    Ticks(50);
    EXPECT_TRUE(sink->got.empty());
    obj->SetActive(true);
    EXPECT_NEAR(animator->stateTime(), 0.2, 1e-5);
    // 0.2 s plus 14 ticks of 0.02 s is 0.48 s, one tick short of the event.
    Ticks(14);
    EXPECT_TRUE(sink->got.empty());
    Ticks(1);  // clip time 0.5
    EXPECT_EQ(sink->Count("Chem"), 1);
    Ticks(100);
    EXPECT_EQ(sink->Count("Chem"), 1) << "a clip that does not loop fires its events once";
}

TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorStopsTheRestOfThatFrame) {
    // Both events share the time 0.1 and the disabling one is listed first, so the second is still
    // due in the same frame when the animator goes off.
    Start(R"({"states": [{"name": "S", "clip": {"length": 1, "events": [
        {"time": 0.1, "function": "Hide"}, {"time": 0.1, "function": "Chem"}]}}]})");
    Ticks(20);
    EXPECT_EQ(sink->Count("Chem"), 0);
    // Clip time has already reached 0.1 when the animator stops, so the next 0.4 s start beyond
    // the skipped event.
    animator->SetEnabled(true);
    Ticks(20);
    EXPECT_EQ(sink->Count("Chem"), 0) << "the crossed time is not replayed after resuming";
}

// Idle can be left only by the trigger, while Strike leaves by itself at exit time 1, which is the
// full length of its clip, 0.2 s. The events at 0 and 0.1 show that the strike was entered and how
// far it ran.
constexpr const char* kAttack = R"({
  "parameters": {"Attack": "trigger", "Other": "trigger"},
  "states": [
    {"name": "Idle", "clip": {"length": 0.4, "loop": true}},
    {"name": "Strike", "clip": {"length": 0.2, "events": [
        {"time": 0, "function": "Enter"}, {"time": 0.1, "function": "Ghost", "int": 3}]}}],
  "transitions": [
    {"from": "Idle", "to": "Strike", "when": [["Attack"]]},
    {"from": "Strike", "to": "Idle", "exitTime": 1}]})";

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Start(kAttack);
    animator->SetTrigger("Attack");
    Ticks(1);
    EXPECT_TRUE(animator->IsInState("Strike"));
    EXPECT_EQ(sink->Count("Enter"), 1) << "an event at time 0 fires on entry";
    // One second is enough for the strike to end and for Idle to start another one if the trigger
    // were still set.
    Ticks(50);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(sink->Count("Enter"), 1) << "the trigger fired one strike only";
    EXPECT_EQ(sink->ints, std::vector<int>{3});
}

TEST_F(AnimatorTest, UnusedTriggerWaitsUntilATransitionConsumesIt) {
    Start(kAttack);
    animator->SetTrigger("Attack");
    Ticks(2);
    // Set while the first strike runs, the trigger stays pending through it. Once the exit time
    // leads back to Idle, the waiting trigger starts the second strike, hence two entries.
    animator->SetTrigger("Attack");  // no transition from Strike tests it
    Ticks(50);
    EXPECT_EQ(sink->Count("Enter"), 2);
    animator->SetTrigger("Attack");
    // The reset comes before any tick, so no transition gets to see the trigger and the count
    // stays at two.
    animator->ResetTrigger("Attack");
    Ticks(50);
    EXPECT_EQ(sink->Count("Enter"), 2);
}

// A state left only on parameters is not tested again until one is written;
// a write of any kind, however long after, still takes the way out at once.
constexpr const char* kWaiting = R"({
  "parameters": {"Hit": "trigger", "Lit": "bool", "Coins": "int", "Heat": "float"},
  "states": [
    {"name": "Idle", "clip": {"length": 0.4, "loop": true}},
    {"name": "Go", "clip": {"length": 0.2, "events": [{"time": 0, "function": "Enter"}]}}],
  "transitions": [
    {"from": "any", "to": "Go", "when": [["Coins", ">", 2]]},
    {"from": "Idle", "to": "Go", "when": [["Hit"]]},
    {"from": "Idle", "to": "Go", "when": [["Lit", true]]},
    {"from": "Idle", "to": "Go", "when": [["Heat", "<", -1]]}]})";

// One case of the parameterised test: a label and the single parameter write that should open a
// way out of Idle.
struct Waiting {
    const char* name;
    std::function<void(Animator&)> write;
};

class WaitingState : public AnimatorTest, public ::testing::WithParamInterface<Waiting> {};

TEST_P(WaitingState, TakesItsWayOutInTheFrameAParameterIsWritten) {
    Start(kWaiting);
    // 1 is not greater than 2, so this write has the transitions looked at and failing. The 30
    // ticks that follow leave the state waiting before the write under test arrives.
    animator->SetInteger("Coins", 1);  // written, yet no way out passes
    Ticks(30);
    ASSERT_TRUE(animator->IsInState("Idle"));
    GetParam().write(*animator);
    // A single tick is the point here: a write noticed only a frame later would fail.
    Ticks(1);
    EXPECT_TRUE(animator->IsInState("Go"));
    EXPECT_EQ(sink->Count("Enter"), 1);
}

// Each write satisfies one condition and leaves the others false: 3 is above the limit of 2 for
// Coins, and -2 is below -1 for Heat. The Coins case also covers a transition from any state, the
// other three those from Idle. The labels become part of the test names, so they must be unique
// and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Writes, WaitingState,
    ::testing::Values(Waiting{"Trigger", [](Animator& a) { a.SetTrigger("Hit"); }},
                      Waiting{"Bool", [](Animator& a) { a.SetBool("Lit", true); }},
                      Waiting{"Integer", [](Animator& a) { a.SetInteger("Coins", 3); }},
                      Waiting{"Float", [](Animator& a) { a.SetFloat("Heat", -2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ExitTimeHandsOverWithoutLosingTime) {
    Start(kAttack);
    animator->SetTrigger("Attack");
    Ticks(10);  // 0.2 s: the strike clip has just ended
    EXPECT_TRUE(animator->IsInState("Strike"));
    // The eleventh tick brings the total to 0.22 s. The strike accounts for 0.2 s of it and Idle
    // starts with the remaining 0.02 s, so a chain of states does not drift by a frame at each
    // handover.
    Ticks(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->stateTime(), 0.02, 1e-5);
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsTarget) {
    Start(R"({
      "parameters": {"Died": "bool", "Speed": {"type": "float", "default": 2}},
      "states": [
        {"name": "Run", "clip": {"length": 1, "loop": true}, "speedParameter": "Speed"},
        {"name": "Dead", "clip": {"length": 0.1, "events": [{"time": 0, "function": "Enter"}]}}],
      "transitions": [{"from": "any", "to": "Dead", "when": [["Died", true]]}]})");
    Ticks(5);
    // Five ticks are 0.1 s of game time, doubled by the parameter's default of 2.
    EXPECT_NEAR(animator->stateTime(), 0.2, 1e-5) << "speed parameter scales the state";
    // A bool is not used up like a trigger, so the condition stays true on all 30 ticks. If the
    // transition could enter the state it is already in, the clip would restart and its event at
    // time 0 would fire again.
    animator->SetBool("Died", true);
    Ticks(30);
    EXPECT_TRUE(animator->IsInState("Dead"));
    EXPECT_EQ(sink->Count("Enter"), 1);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsReportedOnceAndIgnored) {
    Start(kAttack);
    LogCapture log;
    animator->SetBool("Nope", true);
    animator->SetBool("Nope", false);
    // Reading an unknown parameter gives false and adds no further error.
    EXPECT_FALSE(animator->GetBool("Nope"));
    animator->SetFloat("Attack", 1);  // a trigger, not a float
    animator->SetFloat("Attack", 2);
    Ticks(5);
    // Three uses of the unknown name count as one error and two mistyped writes as another.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("controller 'ctl' has no parameter 'Nope'"));
    EXPECT_TRUE(log.Contains("is a trigger"));
    // The mistyped writes did not raise the trigger, or the ticks above would have led to Strike.
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, BrokenControllerIsReportedOnceAndLeavesTheAnimatorInert) {
    // Capturing starts before the scene is loaded, as loading it is what brings up the broken
    // controller.
    LogCapture log;
    Start(R"({"states": [{"name": "A", "clip": "missing_clip"}]})");
    animator->SetTrigger("Attack");
    animator->Play("A");
    Ticks(3);
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_TRUE(log.Contains("missing_clip"));
    int loadErrors = 0;
    // Counts only the message about the clip itself, so other lines the later calls may log do not
    // disturb the result. The calls and ticks after loading must not cause another attempt that
    // reports it again.
    for (auto& [l, m] : log.lines) loadErrors += m.find("no such clip") != std::string::npos;
    EXPECT_EQ(loadErrors, 1);
}

TEST_F(AnimatorTest, ClipsDriveSpritesAndChildTransforms) {
    // Three frames at 10 per second make a clip of 0.3 s. Over the same time the child moves from
    // x 0 to 3, so at 0.1 s it stands at x 1 while the second frame shows.
    dir.Write("anim/clips/walk.json", R"({"frames": ["w0", "w1", "w2"], "fps": 10, "loop": true,
        "tracks": [{"path": "Arm", "position": [[0, [0, 0]], [0.3, [3, 0]]]}]})");
    Start(R"({"states": [{"name": "Walk", "clip": "walk"}]})");
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    Transform* arm = obj->transform().Find("Arm");
    EXPECT_EQ(sprite->sprite, "w0") << "the first pose shows before the first frame";
    Ticks(5);  // 0.1 s
    EXPECT_EQ(sprite->sprite, "w1");
    EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4);
    Ticks(5);
    EXPECT_EQ(sprite->sprite, "w2");
    Ticks(5);  // 0.3 s wraps to the start
    EXPECT_EQ(sprite->sprite, "w0");
}

// Off the camera's view an animator keeps its time, events and moving parts
// but leaves sprites alone; back in view it shows the frame of that moment.
TEST_F(AnimatorTest, OffScreenAnimatorsKeepTimeAndEventsButNotSprites) {
    dir.Write("anim/clips/walk.json", R"({"frames": ["w0", "w1", "w2"], "fps": 10, "loop": true,
        "events": [{"time": 0.1, "function": "Chem"}],
        "tracks": [{"path": "Arm", "position": [[0, [0, 0]], [0.3, [3, 0]]]}]})");
    // The scene is written out here instead of using the common start, because it needs a camera
    // and an object placed 100 units away from it.
    dir.Write("anim/ctl.json", R"({"states": [{"name": "Walk", "clip": "walk"}]})");
    Load("a", R"({"objects": [
        {"name": "Cam", "tag": "Cam", "position": [0, 0], "components": [{"type": "Camera"}]},
        {"name": "Soldier", "position": [100, 0], "components": [
            {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "ctl"}, {"type": "EventSink"}],
            "children": [{"name": "Arm"}]}]})");
    obj = Scene::Find("Soldier");
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    sink = obj->GetComponent<EventSink>();
    Transform* arm = obj->transform().Find("Arm");
    Ticks(5);  // 0.1 s
    EXPECT_EQ(sprite->sprite, "w0") << "frames off screen are not drawn, so not changed";
    EXPECT_EQ(sink->Count("Chem"), 1);
    EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4) << "moving parts move off screen too";
    Scene::Find("Cam")->transform().SetPosition({98, 0, 0});
    Ticks(5);  // 0.2 s, in view
    // The frame follows from the clip time of 0.2 s, not from the last one shown: the sprite goes
    // from w0 to w2 without passing through w1.
    EXPECT_EQ(sprite->sprite, "w2");
}

// A spinning pickup off screen (sprites only, no events, no way out) leaves
// the stepped list; in view again it shows the frame of that moment, and a
// Play while asleep has it stepped again from the next frame.
TEST_F(AnimatorTest, SleepersLeaveTheSteppedListAndCatchUpInView) {
    dir.Write("anim/clips/spin.json",
              R"({"frames": ["s0", "s1", "s2", "s3"], "fps": 10, "loop": true})");
    dir.Write("anim/clips/burst.json",
              R"({"frames": ["b0"], "fps": 1, "events": [{"time": 0.1, "function": "Chem"}]})");
    dir.Write(
        "anim/coin.json",
        R"({"states": [{"name": "Spin", "clip": "spin"}, {"name": "Burst", "clip": "burst"}]})");
    Load("a", R"({"objects": [
        {"name": "Cam", "tag": "Cam", "position": [0, 0], "components": [{"type": "Camera"}]},
        {"name": "Coin", "position": [100, 0], "components": [
            {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "coin"}, {"type": "EventSink"}]}]})");
    auto* sys = world->GetSystem<anim::AnimationSystem>();
    ASSERT_NE(sys, nullptr);
    GameObject* coin = Scene::Find("Coin");
    auto* sprite = coin->GetComponent<SpriteRenderer>();
    Ticks(2);
    // An animator counts as either sleeping or stepped, so this one moves from one count to the
    // other.
    EXPECT_EQ(sys->SleepingCount(), 1u);
    EXPECT_EQ(sys->SteppedCount(), 0u);
    Ticks(10);
    Scene::Find("Cam")->transform().SetPosition({98, 0, 0});
    Ticks(10);  // within the wake period, then on screen again
    EXPECT_EQ(sys->SleepingCount(), 0u);
    EXPECT_EQ(sys->SteppedCount(), 1u);
    // 22 frames of 0.02 s: 0.44 s into a 0.4 s loop shows the first frame.
    EXPECT_EQ(sprite->sprite, "s0");
    // 27 ticks are 0.54 s, which is 0.14 s into the second lap and so the second frame.
    Ticks(5);
    EXPECT_EQ(sprite->sprite, "s1");

    Scene::Find("Cam")->transform().SetPosition({0, 0, 0});
    Ticks(2);
    // The Play below tests waking only if the coin is really asleep at this point.
    ASSERT_EQ(sys->SleepingCount(), 1u);
    auto* sink = coin->GetComponent<EventSink>();
    coin->GetComponent<Animator>()->Play("Burst");
    Ticks(6);  // 0.12 s: the event at 0.1 s fired off screen, on time
    EXPECT_EQ(sink->Count("Chem"), 1);
    // The new state has an event, so it keeps being stepped although the coin is still out of
    // view.
    EXPECT_EQ(sys->SteppedCount(), 1u);
}

// Sleepers far along a level: each wakes when the camera comes to it, not
// before, and one carried into view by its parent wakes where it went.
class SleeperPlaces : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        dir.Write("anim/clips/spin.json",
                  R"({"frames": ["s0", "s1", "s2", "s3"], "fps": 10, "loop": true})");
        dir.Write("anim/coin.json", R"({"states": [{"name": "Spin", "clip": "spin"}]})");
        std::string coins;
        // Coins stand at x 100 to 600, far enough apart that a camera on one does not see its
        // neighbours. Each piece begins with a comma because the list is appended after the cart.
        for (int i = 1; i <= 6; ++i)
            coins += R"(, {"name": "Coin)" + std::to_string(i) + R"(", "position": [)" +
                     std::to_string(i * 100) + R"(, 0], "components": [
                {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "coin"}]})";
        Load("a", R"({"objects": [
            {"name": "Cam", "tag": "Cam", "position": [0, 0], "components": [{"type": "Camera"}]},
            {"name": "Cart", "position": [-200, 0], "components": [], "children": [
                {"name": "Rider", "position": [0, 0], "components": [
                    {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "coin"}]}]})" +
                      coins + "]}");
        sys = world->GetSystem<anim::AnimationSystem>();
        // Gives the animators time to fall asleep, and the tests count on it: these two ticks are
        // part of their frame totals.
        Ticks(2);
    }
    // Reads the animator's own flag rather than the system's counts, so a test can tell which one
    // woke. The name must belong to an object in the scene that has an Animator.
    bool Awake(const char* name) {
        return !Scene::Find(name)->GetComponent<Animator>()->state().asleep;
    }
    anim::AnimationSystem* sys = nullptr;
};

TEST_F(SleeperPlaces, EachWakesWhenTheCameraComesToIt) {
    // Six coins and the rider on the cart.
    ASSERT_EQ(sys->SleepingCount(), 7u);
    for (int i = 1; i <= 6; ++i) {
        Scene::Find("Cam")->transform().SetPosition({i * 100.0f, 0, 0});
        Ticks(1);
        // Looks at all six coins on each visit, so one that wakes too early or fails to sleep
        // again is caught as well as one that does not wake.
        for (int j = 1; j <= 6; ++j) {
            const std::string coin = "Coin" + std::to_string(j);
            EXPECT_EQ(Awake(coin.c_str()), j == i) << coin << " with the camera at coin " << i;
        }
        Scene::Find("Cam")->transform().SetPosition({0, 0, 0});
        Ticks(2);  // out of view again: asleep
    }
    EXPECT_EQ(sys->SleepingCount(), 7u);
}

TEST_F(SleeperPlaces, OneCarriedIntoViewWakesThere) {
    auto* sprite = Scene::Find("Rider")->GetComponent<SpriteRenderer>();
    Ticks(25);
    EXPECT_FALSE(Awake("Rider"));
    // Only the parent moves and the rider's local position stays the same, so waking has to go by
    // the position in the world.
    Scene::Find("Cart")->transform().SetPosition({3, 0, 0});
    Ticks(1);
    EXPECT_TRUE(Awake("Rider"));
    // 28 frames of 0.02 s: 0.16 s into a 0.4 s loop of four frames.
    EXPECT_EQ(sprite->sprite, "s1");
    // Carried away again, it sleeps; carried to a far coin's place, that
    // column's camera visit wakes it with the coin.
    Scene::Find("Cart")->transform().SetPosition({400, 0, 0});
    Ticks(2);
    EXPECT_FALSE(Awake("Rider"));
    Scene::Find("Cam")->transform().SetPosition({400, 0, 0});
    Ticks(1);
    EXPECT_TRUE(Awake("Rider"));
    EXPECT_TRUE(Awake("Coin4"));
}

// The coin is asleep and off screen when its controller changes, so the write itself has to get it
// stepped again. Otherwise the event of the new clip would not fire.
TEST_F(SleeperPlaces, AControllerWrittenByDataLoadsOffScreen) {
    dir.Write("anim/clips/burst.json",
              R"({"frames": ["b0"], "fps": 1, "events": [{"time": 0.1, "function": "Chem"}]})");
    dir.Write("anim/burst.json", R"({"states": [{"name": "Burst", "clip": "burst"}]})");
    GameObject* coin = Scene::Find("Coin5");
    auto* sink = coin->AddComponent<EventSink>();
    auto* a = coin->GetComponent<Animator>();
    const FieldInfo* f = a->classInfo().FindField("controller");
    ASSERT_NE(f, nullptr);
    // Goes through the reflected field, the way data is read, instead of calling a method on the
    // animator.
    FieldReader().Read(*f, *a, "burst", {"test", "Coin5", "Animator", "controller"}, nullptr);
    // 0.16 s is past the event at 0.1 s but well within the one second that a single frame at 1
    // per second lasts.
    Ticks(8);
    EXPECT_TRUE(a->IsInState("Burst"));
    EXPECT_EQ(sink->Count("Chem"), 1) << "its event fires off screen, on time";
}

TEST_F(SleeperPlaces, DestroyedSleepersAreForgotten) {
    // Three ways for a sleeper to go: its object is destroyed, only its Animator is destroyed, or
    // its parent is destroyed. Of seven sleepers, coins 1, 4, 5 and 6 remain.
    Scene::Destroy(Scene::Find("Coin2"));
    Scene::Destroy(Scene::Find("Coin3")->GetComponent<Animator>());
    Scene::Destroy(Scene::Find("Cart"));
    Ticks(20);  // every column looked over
    EXPECT_EQ(sys->SleepingCount(), 4u);
    // The place where Coin3 stood. Its object is still there without an Animator, so the visit
    // must neither wake anything nor change the count.
    Scene::Find("Cam")->transform().SetPosition({300, 0, 0});
    Ticks(1);
    EXPECT_EQ(sys->SleepingCount(), 4u);
    Scene::Find("Cam")->transform().SetPosition({500, 0, 0});
    Ticks(1);
    // The remaining sleepers can still be found and woken after the removals.
    EXPECT_TRUE(Awake("Coin5"));
}

TEST_F(AnimatorTest, ParametersSetBeforeTheAnimatorsAwakeAreKept) {
    dir.Write("anim/ctl.json", kAttack);
    LogCapture log;
    // The caller is listed ahead of the Animator, so its trigger may come before the controller is
    // loaded. It has to be kept until then, and not be logged as an unknown parameter.
    Load("a", R"({"objects": [{"name": "S", "components": [
        {"type": "EarlyCaller"}, {"type": "Animator", "controller": "ctl"}, {"type": "EventSink"}]}]})");
    Ticks(1);
    EXPECT_TRUE(Scene::Find("S")->GetComponent<Animator>()->IsInState("Strike"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndEventsCanCarryArguments) {
    Start(kAttack);
    animator->Play("Strike");
    // Five ticks bring the clip exactly to 0.1 s, where the event with the integer argument is
    // due.
    Ticks(5);
    EXPECT_EQ(sink->Count("Enter"), 1);
    EXPECT_EQ(sink->ints, std::vector<int>{3});
    Ticks(2);
    animator->Play("Strike");
    EXPECT_NEAR(animator->stateTime(), 0.14, 1e-5) << "playing the current state goes on";
    // The second argument is a share of the clip, not seconds: 0.5 of 0.2 s is 0.1 s. It also
    // moves the state that is already playing, and takes effect without a tick.
    animator->Play("Strike", 0.5f);
    EXPECT_NEAR(animator->stateTime(), 0.1, 1e-5);
    LogCapture log;
    animator->Play("Nowhere");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(animator->IsInState("Strike"));
}

// Pairs a faulty controller with a piece of the message it must produce, so a controller rejected
// for some other reason fails too. For example, an event at 0.7 s in a clip of 0.5 s must be
// reported as lying beyond the length.
TEST(AnimationData, BadControllersNameTheirFault) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"states": []})", "non-empty list \"states\""},
        {R"({"states": [{"name": "A", "clip": {"length": 1}}], "default": "B"})",
         "unknown state 'B'"},
        {R"({"parameters": {"x": "double"}, "states": [{"name": "A", "clip": {"length": 1}}]})",
         "unknown parameter type"},
        {R"({"states": [{"name": "A", "clip": {"length": 1}}],
             "transitions": [{"from": "A", "to": "A", "when": [["Ghost"]]}]})",
         "unknown parameter 'Ghost'"},
        {R"({"parameters": {"f": "float"}, "states": [{"name": "A", "clip": {"length": 1}}],
             "transitions": [{"from": "A", "to": "A", "when": [["f", "==", 1]]}]})",
         "operator '=='"},
        {R"({"states": [{"name": "A", "clip": {"length": 1}}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs conditions"},
        {R"({"states": [{"name": "A", "clip": {"length": 0.5, "events": [{"time": 0.7, "function": "X"}]}}]})",
         "beyond \"length\""},
        {R"({"states": [{"name": "A", "clip": {"frames": ["a"]}}]})", "needs \"fps\""},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"sprite": [[0.5, "a"], [0.1, "b"]]}]}}]})",
         "must ascend"},
        {R"({"states": [{"name": "A", "clip": {"length": 1}, "sped": 2}]})", "unknown key 'sped'"},
    };
    // The clips in these cases are written inline. Should the parser ask for a clip by name, the
    // error thrown here does not match the expected text.
    auto noClips = [](const std::string& n) -> std::shared_ptr<const anim::Clip> {
        throw DataError("no clip " + n);
    };
    for (auto& [text, want] : cases) {
        try {
            anim::ParseController(nlohmann::json::parse(text), "c", "c.json", noClips);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace kv::test
