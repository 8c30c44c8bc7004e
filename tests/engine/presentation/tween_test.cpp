/*
 * Checks the easing curves by themselves and then the tweens that use them on live scene objects.
 * Tweens are started either from a table of named options or through typed calls, and advance with
 * the fixture's ticks of 0.02 s. Results are read from the target's transform, from a sink
 * component called by handler name, or from a callback. The time scale is global state, so the
 * fixture sets it to 1 before and after each test.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include "platform/reflect.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

/// Receives a tween's per-frame values and its completion by name.
class SlideSink : public Component {
public:
    std::vector<float> values;
    // Game time of each completion call: the size tells how often it ran, the value when.
    std::vector<float> doneAt;
    void SlideLevel(float x) { values.push_back(x); }
    void CleanUp() { doneAt.push_back(Time::time()); }
    static void Reflect(ClassBuilder& b) {
        b.handler("SlideLevel", &SlideSink::SlideLevel).handler("CleanUp", &SlideSink::CleanUp);
    }
};
KV_COMPONENT(SlideSink);

namespace {

class TweenTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Time::SetTimeScale(1);
        Load("a", R"({"objects": [{"name": "Page", "components": [{"type": "SlideSink"}]},
                                  {"name": "Blast", "position": [2, 1]}]})");
        page = Scene::Find("Page");
        sink = page->GetComponent<SlideSink>();
        blast = Scene::Find("Blast");
    }
    void TearDown() override {
        // One test sets the scale to 0. Left that way, it would hold scaled tweens still in tests
        // that run later.
        Time::SetTimeScale(1);
        WorldFixture::TearDown();
    }
    GameObject* page = nullptr;
    GameObject* blast = nullptr;
    SlideSink* sink = nullptr;
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsFoundByName) {
    // Relies on the enum running from 0 without gaps and on Spring being its last entry; a curve
    // added after Spring would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::Spring); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1), 1.0f) << Easing::Name(e);
        // Continuous at the end: just short of 1 is close to 1.
        EXPECT_NEAR(Easing::Evaluate(e, 0.99999f), 1.0f, 0.01f) << Easing::Name(e);
        Ease back;
        ASSERT_TRUE(Easing::FromName(Easing::Name(e), back));
        EXPECT_EQ(back, e);
    }
    Ease e;
    // Names are also found in a hyphenated spelling with the long word "quadratic", beside the
    // canonical one that Name returns.
    EXPECT_TRUE(Easing::FromName("ease-out-quadratic", e));
    EXPECT_EQ(e, Ease::EaseOutQuad);
    EXPECT_FALSE(Easing::FromName("wobbly", e));
}

TEST(Easing, CurvesHaveTheirShape) {
    const struct {
        Ease e;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::EaseInQuad, 0.5f, 0.25f},
        {Ease::EaseOutQuad, 0.5f, 0.75f},       {Ease::EaseInOutQuad, 0.25f, 0.125f},
        {Ease::EaseInOutQuad, 0.75f, 0.875f},   {Ease::EaseInCubic, 0.5f, 0.125f},
        {Ease::EaseOutCubic, 0.5f, 0.875f},     {Ease::EaseInOutSine, 0.5f, 0.5f},
        {Ease::EaseOutBounce, 0.5f, 0.765625f},
    };
    // Two of the values worked out: EaseInOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and
    // EaseOutBounce at 0.5 lies in the second bounce, 0.75 + 0.015625.
    for (auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.e, c.t), c.want, 1e-5f) << Easing::Name(c.e);
    EXPECT_LT(Easing::Evaluate(Ease::EaseInBack, 0.2f), 0.0f) << "back curves overshoot";
    EXPECT_GT(Easing::Evaluate(Ease::EaseOutElastic, 0.2f), 1.0f);
}

TEST_F(TweenTest, ValueTableCallsTheHandlerEachFrameAndEndsExactlyOnTarget) {
    // The table mixes ints and floats for its numbers, and its keys appear both as "onUpdate" and
    // as "oncomplete", so letter case is free.
    Tween::ValueTo(page, {{"from", -300.0f},
                          {"to", 137.3f},
                          {"time", 1},
                          {"easetype", "easeOutQuad"},
                          {"onUpdate", "SlideLevel"},
                          {"oncomplete", "CleanUp"}});
    Ticks(25);
    ASSERT_EQ(sink->values.size(), 25u);
    // Half way through an ease-out-quadratic covers three quarters.
    EXPECT_NEAR(sink->values.back(), -300 + 437.3f * 0.75f, 1e-3);
    // This makes 55 ticks in all, yet only 50 values arrive, one per tick of the 1 s tween. The
    // last one is compared exactly, so the end value has to be the target itself and not a sum
    // with rounding errors.
    Ticks(30);
    ASSERT_EQ(sink->values.size(), 50u) << "the tween stops after its time";
    EXPECT_EQ(sink->values.back(), 137.3f);
    ASSERT_EQ(sink->doneAt.size(), 1u);
    EXPECT_NEAR(sink->doneAt[0], 1.0f, 1e-4);
}

TEST_F(TweenTest, MovesHitTheirEndPositionsAndChainThroughDelays) {
    // Up by 4 over 0.4 s, then down by 4 over 0.2 s after a 0.4 s delay.
    Tween::MoveBy(blast, {{"y", 4.0f}, {"time", 0.4f}, {"easetype", "easeOutQuad"}});
    // Both tweens are created while y is 1. Ending at 5 - 4 = 1 shows that the relative move takes
    // its start when the delay is over; taken at creation, it would have ended at -3.
    Tween::MoveBy(blast, Vec3{0, -4, 0}, 0.2f, Ease::EaseOutQuad, 0.4f);
    Ticks(20);
    EXPECT_EQ(blast->transform().position(), (Vec3{2, 5, 0}));
    Ticks(10);
    EXPECT_EQ(blast->transform().position(), (Vec3{2, 1, 0}));
    EXPECT_EQ(Tween::Count(blast), 0);

    // The completion goes to page, because blast carries no component with a CleanUp handler.
    Tween::MoveTo(blast, {{"position", Vec3{-7.25f, 0.5f, 0}},
                          {"time", 0.3f},
                          {"oncomplete", "CleanUp"},
                          {"oncompletetarget", page}});
    // 7 of 15 ticks bring x to 2 - 9.25 * 7 / 15, about -2.317.
    Ticks(7);
    const Vec3 mid = blast->transform().position();
    EXPECT_NEAR(mid.x, 2 + (-9.25f) * (7 / 15.0f), 1e-4) << "linear by default";
    Ticks(8);
    EXPECT_EQ(blast->transform().position(), (Vec3{-7.25f, 0.5f, 0}));
    EXPECT_EQ(sink->doneAt.size(), 1u);
}

TEST_F(TweenTest, FluentScaleRunsItsCompletionOnceAfterTheEndScale) {
    int done = 0;
    Vec3 scaleAtDone;
    // The callback holds references to locals, so the tween has to finish inside this test.
    Tween::ScaleTo(blast, 0.0f, 0.25f).OnComplete([&] {
        ++done;
        scaleAtDone = blast->transform().localScale();
    });
    // 12 ticks are 0.24 s, just short of 0.25, so the tween ends on the 13th. The remaining nine
    // ticks would reveal a second completion.
    Ticks(12);
    EXPECT_EQ(done, 0);
    EXPECT_GT(blast->transform().localScale().x, 0.0f);
    Ticks(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scaleAtDone, (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, ScaledTweensStandStillWhilePausedUnlessTheyIgnoreTimeScale) {
    Tween::ScaleTo(blast, 2.0f, 0.2f).SetEase(Ease::Linear);
    Tween::ValueTo(page, {{"from", 0},
                          {"to", 1},
                          {"time", 0.2f},
                          {"onUpdate", "SlideLevel"},
                          {"ignoretimescale", true}});
    // The ten ticks at scale 0 cover the full 0.2 s of real time: the tween that ignores the scale
    // finishes and the other has not moved. After the scale returns, the scaled one needs its
    // whole 0.2 s, so none of the pause was counted.
    Time::SetTimeScale(0);
    Ticks(10);
    EXPECT_EQ(blast->transform().localScale(), (Vec3{1, 1, 1}));
    ASSERT_FALSE(sink->values.empty());
    EXPECT_EQ(sink->values.back(), 1.0f);
    Time::SetTimeScale(1);
    Ticks(10);
    EXPECT_EQ(blast->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, TweensPauseOnInactiveTargetsAndDieWithDeletedOnes) {
    auto h = Tween::MoveBy(blast, Vec3{1, 0, 0}, 0.1f);
    blast->SetActive(false);
    // 0.2 s is twice the tween's length. On an active target it would be over, but here it waits,
    // and its handle still reports it active.
    Ticks(10);
    EXPECT_EQ(blast->transform().position(), (Vec3{2, 1, 0}));
    EXPECT_TRUE(h.IsActive());
    // The handle stays usable after its target is destroyed and just answers that the tween is
    // gone.
    Scene::Destroy(blast);
    Ticks(2);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, BadTableEntriesAreReportedAndIgnored) {
    LogCapture log;
    // Four entries are wrong, each in its own way: a misspelt key, an unknown curve, text in place
    // of a number and a handler nobody has. Each accounts for one error, and the 60 ticks give the
    // missing handler the chance to be reported again.
    Tween::ValueTo(page, {{"from", 0},
                          {"to", 1},
                          {"tiem", 1.0f},
                          {"easetype", "wobbly"},
                          {"time", "soon"},
                          {"onUpdate", "NoSuchHandler"}});
    Ticks(60);
    EXPECT_TRUE(log.Contains("\"tiem\""));
    EXPECT_TRUE(log.Contains("wobbly"));
    EXPECT_TRUE(log.Contains("\"time\""));
    EXPECT_TRUE(log.Contains("no handler 'NoSuchHandler'"));
    EXPECT_EQ(log.Errors(), 4) << "the missing receiver is reported once, not every frame";
}

}  // namespace
}  // namespace kv::test
