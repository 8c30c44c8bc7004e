// The service settings file: the shipped one, broken ones.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "game/services/utils.h"

namespace kv {
namespace {

// Reads the file in one go through its stream buffer. A file that cannot be opened gives an empty
// string, not an exception.
std::string ShippedSettings() {
    std::ifstream in(std::string(KV_SOURCE_DATA_DIR) + "/config/services.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ServiceSettings, TheShippedFileIsCompleteAndItsIdentifiersHaveTheirForms) {
    // Starts as "?" so that the check for an empty string proves the parser clears it on success.
    std::string error = "?";
    const ServiceSettings s = ParseServiceSettings(ShippedSettings(), &error);
    EXPECT_EQ(error, "");
    // regex_match must cover the whole string, so extra characters before or after the id fail as
    // well.
    EXPECT_TRUE(std::regex_match(s.admobInterstitialId, std::regex(R"(ca-app-pub-\d{16}/\d{10})")))
        << s.admobInterstitialId;
    EXPECT_TRUE(std::regex_match(s.flurryId, std::regex("[A-Z0-9]{20}"))) << s.flurryId;
    EXPECT_TRUE(std::regex_match(s.firebaseAppId, std::regex(R"(\d+:\d+:android:[0-9a-f]{22})")));
    // With 22 hex digits, ":android:" and one more colon taken off, 45 leaves 13 digits for the
    // two leading numbers together.
    EXPECT_EQ(s.firebaseAppId.size(), 45u);
    EXPECT_EQ(s.firebaseKey.size(), 39u);
    EXPECT_TRUE(std::regex_match(s.videoGameId, std::regex(R"(\d{7})")));
    // The class names are the built-in ones, so a missing file changes nothing there.
    const ServiceSettings d;
    EXPECT_EQ(s.SDKNewClassName, d.SDKNewClassName);
    EXPECT_EQ(s.AdsClassName, d.AdsClassName);
    EXPECT_EQ(s.RewardedListenerClassName, d.RewardedListenerClassName);
    EXPECT_EQ(s.PushClassName, "com.example.abc.pushnoty2.PushUtil");
    EXPECT_EQ(s.gameTitle, "Kavelor");
    EXPECT_EQ(s.host, "none");
}

// The complaint is searched for inside the error, so the message may say more than this.
struct BadSettings {
    const char* text;
    const char* complaint;
};

TEST(ServiceSettings, BrokenTextKeepsDefaultsAndSaysWhy) {
    const BadSettings cases[] = {
        {"{not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"flurryId": 5})", "\"flurryId\" has the wrong type"},
        {R"({"houseAdsEnabled": "yes"})", "\"houseAdsEnabled\" has the wrong type"},
        {R"({"houseAdSeconds": -1})", "\"houseAdSeconds\" out of range"},
        {R"({"host": "phone"})", "\"host\" is none, simulated nor silent"},
    };
    for (const BadSettings& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const ServiceSettings s = ParseServiceSettings(c.text, &error);
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        // Every row checks the same fields, whichever one it broke, so a bad member must not
        // disturb the others either.
        EXPECT_EQ(s.flurryId, "");
        EXPECT_TRUE(s.houseAdsEnabled);
        // Compared with a fresh ServiceSettings, so the test holds when the default duration
        // changes.
        EXPECT_EQ(s.houseAdSeconds, ServiceSettings{}.houseAdSeconds);
        EXPECT_EQ(s.host, "none");
    }
}

// The bad member comes first in the text, so this fails if the parser gives up at the first wrong
// type. The error must still be reported although a good value was taken.
TEST(ServiceSettings, MembersThatAreGoodSurviveABadNeighbour) {
    std::string error;
    const ServiceSettings s =
        ParseServiceSettings(R"({"flurryId": 5, "gameTitle": "Ninja"})", &error);
    EXPECT_EQ(s.gameTitle, "Ninja");
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kv
