// Events of the bridge: the empty first handler, order, and unsubscription.
#include "game/services/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/ad_controls.h"
#include "log_lines.h"
#include "platform/host_bridge.h"

namespace kv {
namespace {

// An empty type is enough, because the event only passes the sender on to its handlers.
struct Sender {};

TEST(ServiceEvent, StartsWithOneEmptyHandler) {
    Event<Sender, int> e;
    // The built-in empty handler is counted, so an event without subscribers reports 1, not 0.
    EXPECT_EQ(e.handlerCount(), 1u);
    Sender s;
    e.Raise(s, 7);  // nobody subscribed: nothing happens, nothing breaks
    EXPECT_EQ(e.handlerCount(), 1u);
    // The raise left nothing behind: the first subscriber sees only later raises.
    std::vector<int> seen;
    // The returned subscription must be kept: the handler runs only as long as it lives.
    auto sub = e.Subscribe([&](Sender&, int v) { seen.push_back(v); });
    e.Raise(s, 8);
    EXPECT_EQ(seen, std::vector<int>{8});
}

TEST(ServiceEvent, SubscribersRunInSubscriptionOrderWithTheSameArguments) {
    test::LogLines quiet;
    SetHostBridge(nullptr);
    InterstitialAdControl control;
    std::vector<std::string> seen;
    auto a = control.AdLoaded.Subscribe([&](InterstitialAdControl& c, const AdListenerEventAgr& e) {
        EXPECT_EQ(&c, &control);
        seen.push_back("first " + e.param + "|" + e.adsType + "|" + e.error);
    });
    auto b = control.AdLoaded.Subscribe([&](InterstitialAdControl&, const AdListenerEventAgr& e) {
        seen.push_back("second " + e.param + "|" + e.adsType + "|" + e.error);
    });
    // Called directly, as a host callback would. Only param is filled, so the other two fields
    // print as nothing between and after the bars.
    control.onLoaded("start_app");
    EXPECT_EQ(seen, (std::vector<std::string>{"first start_app||", "second start_app||"}));
}

TEST(ServiceEvent, DroppedSubscriptionNoLongerRuns) {
    Event<Sender, int> e;
    Sender s;
    int calls = 0;
    {
        auto sub = e.Subscribe([&](Sender&, int) { ++calls; });
        e.Raise(s, 1);
    }
    // The subscription ended with the block above, so this raise must leave calls at 1.
    e.Raise(s, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.handlerCount(), 1u);
}

TEST(ServiceEvent, HandlerUnsubscribedDuringRaiseIsSkipped) {
    Event<Sender, int> e;
    Sender s;
    // Declared before the first handler, which captures it by reference and cancels it once it has
    // been filled in.
    Subscription second;
    std::vector<int> order;
    auto first = e.Subscribe([&](Sender&, int) {
        order.push_back(1);
        // Cancels a handler whose turn has not come yet, so the raise must check each one when it
        // reaches it.
        second.Reset();
    });
    second = e.Subscribe([&](Sender&, int) { order.push_back(2); });
    e.Raise(s, 0);
    EXPECT_EQ(order, std::vector<int>{1});
}

TEST(ServiceEvent, SubscriptionMayOutliveTheEvent) {
    Subscription sub;
    int calls = 0;
    {
        Event<Sender, int> e;
        sub = e.Subscribe([&](Sender&, int) { ++calls; });
        Sender s;
        e.Raise(s, 1);
    }
    sub.Reset();  // the event is gone; cancelling must not touch it (ASan watches)
    // A repeated reset must do nothing.
    sub.Reset();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kv
