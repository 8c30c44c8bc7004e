// Reminder notifications: nine ids per start, cancelled on the next start,
// the stored record and its bad forms, the launch extra.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/my_notification.h"
#include "game/services/notification_data.h"
#include "game/services/spl_page_control.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "services_fixture.h"

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

constexpr const char* kPush = "com.example.abc.pushnoty2.PushUtil";
const char* kSplash =
    R"({"objects": [{"name": "Splash", "components": [{"type": "splPageControl"}]}]})";

struct Reminder {
    const char* tag;
    int delay;
    const char* text;
};
// The expected reminders in the order they are scheduled, with delays in seconds: 86400 is one
// day. Texts are compared character by character, so the space that ends day3's text and is absent
// from day10's matters.
const Reminder kNine[] = {
    {"day1", 86400, "Thank you for download my game. Do you want to play game now?"},
    {"day2", 172800, "Start game to get reward now !"},
    {"day3", 259200, "Hey! It's time for relax. "},
    {"day4", 345600, "Now you can get back to finish mission."},
    {"day5", 432000, "Go get your daily reward !"},
    {"day6", 518400, "Ready to return for an adventure ?"},
    {"day7", 604800, "Don't forget to relax your mind"},
    {"day10", 864000, "Hey! It's time for relax."},
    {"day15", 1295000, "Thank you for download my game.Do you want to play game now?"},
};

class Reminders : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // A fixed seed makes the random notification ids the same on each run.
        Random::Seed(42);
        UseHost();
        // The fake context describes itself as "context", which is where "object:context" in the
        // expected calls comes from.
        host->Answer("activity", "getApplicationContext",
                     HostValue(HostObjectRef(std::make_shared<FakeHostObject>("context"))));
    }
    /// One launch of the start-up screen (its Start reschedules).
    void Launch(const char* scene) {
        Load(scene, kSplash);
        Ticks(1);
    }
    std::vector<std::int32_t> StoredIds() { return NotificationData::GetInstance().notificationID; }
};

// The first start finds no stored ids, so it makes 10 calls: one clear and nine schedules. The
// second makes 19, with nine cancels in between that use the ids saved by the first.
TEST_F(Reminders, EachStartCancelsThePreviousNineAndSchedulesNine) {
    Launch("a");
    const std::vector<std::int32_t> first = StoredIds();
    ASSERT_THAT(first, SizeIs(9));
    const auto calls = HostCalls(kPush);
    ASSERT_THAT(calls, SizeIs(10));
    EXPECT_EQ(calls[0], std::string(kPush) + ".clearAllNotification(object:context)");
    for (int i = 0; i < 9; ++i) {
        const Reminder& r = kNine[i];
        EXPECT_EQ(calls[static_cast<std::size_t>(i) + 1],
                  std::string(kPush) + ".startSpecial(object:context, int:" +
                      std::to_string(first[i]) + ", string:\"Kavelor\", string:\"" + r.text +
                      "\", int:1, int:" + std::to_string(r.delay) + ", string:\"" + r.tag + "\")");
    }

    // Forgets the first launch's calls, so the indexes below count from the second launch alone.
    host->ClearCalls();
    Launch("b");
    const std::vector<std::int32_t> second = StoredIds();
    ASSERT_THAT(second, SizeIs(9));
    EXPECT_NE(second, first);
    const auto again = HostCalls(kPush);
    ASSERT_THAT(again, SizeIs(19));
    EXPECT_EQ(again[0], std::string(kPush) + ".clearAllNotification(object:context)");
    // Calls 1 to 9 cancel the old ids in their stored order, and calls 10 to 18 schedule the new
    // ones. Cancelling has to come first, while the record still holds the old ids.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(again[static_cast<std::size_t>(i) + 1],
                  std::string(kPush) + ".CancelScheduledNotification(object:activity, int:" +
                      std::to_string(first[i]) + ")");
    for (int i = 0; i < 9; ++i)
        EXPECT_THAT(
            again[static_cast<std::size_t>(i) + 10],
            ::testing::HasSubstr("startSpecial(object:context, int:" + std::to_string(second[i])));
}

// The stored text is compared whole, so the key name, the lack of spaces and the order of the ids
// are all fixed. Changing any of them would break this test.
TEST_F(Reminders, IdsAreStoredAsJsonInScheduleOrder) {
    MyNotification::SendPush("T", "d", 5, false, "tag");
    MyNotification::SendPush("T", "d", 6, true, "tag2");
    const std::vector<std::int32_t> ids = StoredIds();
    ASSERT_THAT(ids, SizeIs(2));
    EXPECT_EQ(
        Prefs::GetString(keys::NotificationData),
        "{\"notificationID\":[" + std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "]}");
    for (std::int32_t id : ids) EXPECT_GE(id, 0);
    auto calls = HostCalls(kPush);
    EXPECT_THAT(calls[0], ::testing::StartsWith(std::string(kPush) + ".start(object:context"));
    EXPECT_THAT(calls[1],
                ::testing::StartsWith(std::string(kPush) + ".startSpecial(object:context"));
}

struct BadRecord {
    const char* name;
    const char* text;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name in
// messages, instead of the raw bytes of the struct.
void PrintTo(const BadRecord& b, std::ostream* os) {
    *os << b.name;
}

// Reminders already brings in the GoogleTest base class, so just the parameter interface is added.
// TestWithParam would bring in a second copy of that base.
class CorruptRecord : public Reminders, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(CorruptRecord, ReadsAsEmptyWithALogLineAndTheStartGoesOn) {
    Prefs::SetString(keys::NotificationData, GetParam().text);
    // Empties the log, so the line found below must come from reading the bad record.
    log.Take();
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_TRUE(log.HasLineStarting("notification_data: "));
    Launch("a");
    EXPECT_THAT(StoredIds(), SizeIs(9));
    // A bad record counts as empty as a whole. In [1, "2"] the valid 1 is dropped too, so nothing
    // is cancelled.
    EXPECT_TRUE(HostCalls(std::string(kPush) + ".CancelScheduledNotification").empty());
}

// The cases fail at different depths: the JSON itself, the outer type, the type of the list, the
// type of an id and its range. 4294967296 is 2^32, which would turn into 0 if it were cut to 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Table, CorruptRecord,
    ::testing::Values(BadRecord{"NotJson", "{notificationID: [1"}, BadRecord{"Array", "[1, 2]"},
                      BadRecord{"IdsNotArray", R"({"notificationID": "1,2"})"},
                      BadRecord{"IdNotInt", R"({"notificationID": [1, "2"]})"},
                      BadRecord{"IdTooBig", R"({"notificationID": [4294967296]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing key, an empty text and an object without the list are normal states, so they must not
// write the log line that a corrupt record does.
TEST_F(Reminders, EmptyOrMissingRecordIsAnEmptyListSilently) {
    log.Take();
    EXPECT_TRUE(StoredIds().empty());
    Prefs::SetString(keys::NotificationData, "");
    EXPECT_TRUE(StoredIds().empty());
    Prefs::SetString(keys::NotificationData, "{}");
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Reminders, TheLaunchExtraIsDeliveredOnce) {
    auto intent = std::make_shared<FakeHostObject>("intent");
    // Stands for the extra on the fake intent. removeExtra clears it, so the second read finds
    // nothing, just as if the intent had really changed.
    bool has = true;
    host->Answer("activity", "getIntent", HostValue(HostObjectRef(intent)));
    host->Answer("intent", "hasExtra", [&](const HostArgs& a) {
        EXPECT_EQ(a, HostArgs{"call_back"});
        return HostValue(has);
    });
    host->Answer("intent", "getStringExtra", HostValue("day3"));
    host->Answer("intent", "removeExtra", [&](const HostArgs&) {
        has = false;
        return HostValue();
    });
    EXPECT_EQ(MyNotification::GetNotificationCallback(), "day3");
    EXPECT_EQ(MyNotification::GetNotificationCallback(), "");
}

// Each schedule call throws, yet all nine ids are stored. The host's error must end up as a log
// line and must not cut the loop short.
TEST_F(Reminders, AFailingNotificationHostDoesNotStopTheStart) {
    host->Answer(kPush, "startSpecial", [](const HostArgs&) -> HostValue {
        throw HostError("java.lang.SecurityException: no permission");
    });
    Launch("a");
    EXPECT_TRUE(log.Contains("notifications: java.lang.SecurityException: no permission"));
    EXPECT_THAT(StoredIds(), SizeIs(9));
}

TEST(RemindersOffline, HostCallsAreLogged) {
    LogLines log;
    // With no bridge installed, each call is written to the log as a "Push" line with the same
    // argument text a host would record.
    SetHostBridge(nullptr);
    MyNotification::CancelAllDisplayNotification();
    MyNotification::SendPush("Kavelor", "Go get your daily reward !", 432000, true, "day5");
    // Read before the cancel, which empties the record; the id is needed for the expected lines.
    const std::int32_t id = NotificationData::GetInstance().notificationID.back();
    MyNotification::CancelAllScheduleNotification();
    EXPECT_THAT(
        log.lines,
        ElementsAre(
            "Push clearAllNotification(object:context)",
            "Push startSpecial(object:context, int:" + std::to_string(id) +
                ", string:\"Kavelor\", string:\"Go get your daily reward !\", int:1, "
                "int:432000, string:\"day5\")",
            "Push CancelScheduledNotification(object:activity, int:" + std::to_string(id) + ")"));
    EXPECT_TRUE(NotificationData::GetInstance().notificationID.empty());
    EXPECT_EQ(MyNotification::GetNotificationCallback(), "");
}

}  // namespace
}  // namespace kv::test
