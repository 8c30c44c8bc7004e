/*
 * Checks calls made by name, delayed calls and routines on one object that carries a Probe and an
 * Echo. The fixture runs a single frame first, so the tests start with components that are already
 * running and an empty event list. The timed tests count ticks of 0.02 s and set the time scale to
 * 0 to tell game time from real time.
 */
#include <gtest/gtest.h>

#include "platform/time.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class Messages : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_events.clear();
        Load("a", R"({"objects": [
          {"name": "Both", "components": [{"type": "Probe", "label": "x"}, {"type": "Echo"}]},
          {"name": "Mute"}]})");
        both = Scene::Find("Both");
        Ticks(1);  // past Start
        // Drops what loading and Start recorded, so tests can compare the whole list with just
        // their own events.
        g_events.clear();
    }
    GameObject* both = nullptr;
};

TEST_F(Messages, EveryComponentWithTheHandlerRunsIt) {
    EXPECT_TRUE(both->SendMessage("Ping"));
    EXPECT_EQ(g_events, std::vector<std::string>{"x.Ping"});
    // Echo leaves no entry in g_events, so its call is seen through its own counter.
    EXPECT_EQ(both->GetComponent<Echo>()->pings, 1);
}

TEST_F(Messages, ArgumentsReachTheHandler) {
    both->SendMessage("Hit", Vec2{1.5f, -2});
    both->SendMessage("SetValue", 3);  // ints widen to float
    both->SendMessage("Say", std::string("hello"));
    auto* p = both->GetComponent<Probe>();
    EXPECT_EQ(p->lastHit, (Vec2{1.5f, -2}));
    EXPECT_FLOAT_EQ(p->value, 3);
    EXPECT_EQ(p->lastText, "hello");
}

TEST_F(Messages, RequiredReceiverLogsAnErrorOptionalIsSilent) {
    LogCapture log;
    GameObject* mute = Scene::Find("Mute");
    EXPECT_FALSE(mute->SendMessage("Ping", {}, SendOptions::DontRequireReceiver));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(mute->SendMessage("Ping"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Ping"));
}

TEST_F(Messages, WrongArgumentIsReportedNotCalled) {
    LogCapture log;
    both->SendMessage("Hit", std::string("nope"));
    EXPECT_EQ(log.Errors(), 1);
    // Still the default value: the handler did not run with a converted or empty argument.
    EXPECT_EQ(both->GetComponent<Probe>()->lastHit, (Vec2{}));
}

TEST_F(Messages, InactiveObjectsReceiveNothing) {
    both->SetActive(false);
    EXPECT_FALSE(both->SendMessage("Ping", {}, SendOptions::DontRequireReceiver));
    EXPECT_EQ(both->GetComponent<Echo>()->pings, 0);
}

TEST_F(Messages, DelayedCallsStandStillAtTimeScaleZero) {
    auto* p = both->GetComponent<Probe>();
    p->Invoke("Tock", 0.1f);
    Time::SetTimeScale(0);
    Ticks(50);
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(p->IsInvoking("Tock"));
    Time::SetTimeScale(1);
    // Four ticks make 0.08 s, just short of the delay; the fifth reaches 0.1 s.
    Ticks(4);
    EXPECT_TRUE(g_events.empty());
    Ticks(1);  // 0.1 s of game time has passed
    EXPECT_EQ(g_events, std::vector<std::string>{"x.Tock"});
    EXPECT_FALSE(p->IsInvoking("Tock"));
}

TEST_F(Messages, RepeatingCallsAndCancelByName) {
    auto* p = both->GetComponent<Probe>();
    p->InvokeRepeating("Tock", 0.02f, 0.04f);
    p->Invoke("Ping", 0.2f);
    Ticks(5);  // fires at 0.02, 0.06, 0.10
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "x.Tock"), 3);
    p->CancelInvoke("Tock");
    // Runs on to 0.30 s, past the 0.2 s of Ping and past several times at which Tock would have
    // fired again.
    Ticks(10);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "x.Tock"), 3);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "x.Ping"), 1);  // other names untouched
}

// Writes through out on later ticks, so the vector must live until the routine has finished or
// been stopped.
Routine Steps(Probe* p, std::vector<std::string>* out) {
    out->push_back("begin");
    co_await WaitSeconds(0.1);
    out->push_back("scaled");
    co_await WaitRealSeconds(0.1);
    out->push_back("real");
    (void)p;
}

TEST_F(Messages, RoutinesWaitInScaledOrRealTime) {
    auto* p = both->GetComponent<Probe>();
    std::vector<std::string> out;
    p->StartRoutine("steps", Steps(p, &out));
    EXPECT_EQ(out, std::vector<std::string>{"begin"});  // runs to its first wait at once
    Time::SetTimeScale(0);
    Ticks(20);
    EXPECT_EQ(out.size(), 1u);
    Time::SetTimeScale(1);
    // Five ticks complete the scaled wait of 0.1 s, and the real-time wait starts from there.
    Ticks(5);
    EXPECT_EQ(out.size(), 2u);
    Time::SetTimeScale(0);  // real-time waits go on while the game is frozen
    Ticks(5);
    EXPECT_EQ(out.back(), "real");
}

TEST_F(Messages, RoutinesStopByNameAndEndWithTheirObject) {
    auto* p = both->GetComponent<Probe>();
    std::vector<std::string> a, b;
    p->StartRoutine("a", Steps(p, &a));
    p->StartRoutine("b", Steps(p, &b));
    p->StopRoutine("a");
    // At 0.12 s routine b is past its scaled wait but not its real one, so it is still waiting
    // when the object is switched off. The stopped routine keeps only its first entry.
    Ticks(6);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);
    both->SetActive(false);
    Ticks(10);
    EXPECT_EQ(b.size(), 2u);
}

}  // namespace
}  // namespace kv::test
