// --pref assignments, the --dump-prefs JSON and the save-directory rule.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_text.h"
#include "engine/prefs/save_dir.h"

namespace kv {
namespace {

// One accepted assignment text with the key and typed value it must produce.
struct GoodAssignment {
    const char* text;
    std::string key;
    PrefValue value;
};

// Leaves type alone, so it relies on a default-constructed PrefValue being an Int; the other two
// builders set their type explicitly.
PrefValue Int(int32_t v) {
    PrefValue p;
    p.i = v;
    return p;
}
PrefValue Float(float v) {
    PrefValue p;
    p.type = PrefType::Float;
    p.f = v;
    return p;
}
PrefValue Str(std::string v) {
    PrefValue p;
    p.type = PrefType::String;
    p.s = std::move(v);
    return p;
}

// The text splits at the first '=' and then at the first ':' after it, so "k=string:a:b=c" gives
// key "k" and value "a:b=c". Leading zeros stay decimal (007 is 7), and spaces in keys and string
// values are kept.
TEST(PrefAssignmentTest, GoodAssignmentsSetTheTypedValue) {
    const GoodAssignment cases[] = {
        {"Coin=int:5", "Coin", Int(5)},
        {"Coin=int:0", "Coin", Int(0)},
        {"Coin=int:-2147483648", "Coin", Int(std::numeric_limits<int32_t>::min())},
        {"Coin=int:2147483647", "Coin", Int(std::numeric_limits<int32_t>::max())},
        {"Coin=int:007", "Coin", Int(7)},
        {"1=int:2", "1", Int(2)},
        {"AudioValue=float:0.5", "AudioValue", Float(0.5f)},
        {"AudioValue=float:1", "AudioValue", Float(1.0f)},
        {"AudioValue=float:-0.25", "AudioValue", Float(-0.25f)},
        {"AudioValue=float:1e-3", "AudioValue", Float(1e-3f)},
        {"AudioValue=float:.5", "AudioValue", Float(0.5f)},
        {"TransInUse=string:bienhinh_bingo", "TransInUse", Str("bienhinh_bingo")},
        {"lm_reset_timestamp=string:0", "lm_reset_timestamp", Str("0")},
        {"empty=string:", "empty", Str("")},
        {"k=string:a:b=c", "k", Str("a:b=c")},
        {"notification_data=string:{\"ids\":[1]}", "notification_data", Str("{\"ids\":[1]}")},
        {"two words=string: padded ", "two words", Str(" padded ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryPrefStore s;
        // The marker text shows that a successful parse leaves the error string untouched.
        std::string error = "unchanged";
        ASSERT_TRUE(ParsePrefAssignment(c.text, s, &error));
        EXPECT_EQ(error, "unchanged");
        // The snapshot gives the stored type directly; a getter would hide a wrong type behind its
        // default.
        auto snap = s.Snapshot();
        ASSERT_EQ(snap.size(), 1u);
        EXPECT_EQ(snap[0].first, c.key);
        EXPECT_EQ(snap[0].second.type, c.value.type);
        // Only the member that matches the type carries the value, so only that one is compared.
        switch (c.value.type) {
            case PrefType::Int:
                EXPECT_EQ(snap[0].second.i, c.value.i);
                break;
            case PrefType::Float:
                EXPECT_EQ(snap[0].second.f, c.value.f);
                break;
            case PrefType::String:
                EXPECT_EQ(snap[0].second.s, c.value.s);
                break;
        }
    }
}

// A rejected assignment must leave the store as it was. Coin is preset to 77 and many cases target
// that key, so a write made before the value was fully checked would show up.
TEST(PrefAssignmentTest, BadAssignmentsAreRejectedWithAReasonAndChangeNothing) {
    struct Bad {
        const char* text;
        const char* reason;  // part of the message
    };
    // The cases go from missing separators to bad types and bad values. The integer limits are
    // passed by exactly one in each direction, and the twenty-digit number would overflow 64 bits
    // too, yet must still be reported as out of range. 1e39 is a valid decimal but exceeds
    // FLT_MAX, about 3.4e38.
    const Bad cases[] = {
        {"Coin", "KEY=TYPE:VALUE"},
        {"", "KEY=TYPE:VALUE"},
        {"Coin=5", "no ':'"},
        {"=int:5", "key is empty"},
        {"Coin=bool:1", "unknown type 'bool'"},
        {"Coin=Int:1", "unknown type 'Int'"},
        {"Coin=:1", "unknown type ''"},
        {"Coin=int:", "not a decimal integer"},
        {"Coin=int:abc", "not a decimal integer"},
        {"Coin=int:5x", "not a decimal integer"},
        {"Coin=int: 5", "not a decimal integer"},
        {"Coin=int:+5", "not a decimal integer"},
        {"Coin=int:1.5", "not a decimal integer"},
        {"Coin=int:0x10", "not a decimal integer"},
        {"Coin=int:2147483648", "out of the 32-bit integer range"},
        {"Coin=int:-2147483649", "out of the 32-bit integer range"},
        {"Coin=int:99999999999999999999", "out of the 32-bit integer range"},
        {"V=float:", "not a decimal number"},
        {"V=float:abc", "not a decimal number"},
        {"V=float:1.0f", "not a decimal number"},
        {"V=float:0,5", "not a decimal number"},
        {"V=float:1e39", "out of the float range"},
        {"V=float:-1e39", "out of the float range"},
        {"V=float:nan", "not finite"},
        {"V=float:inf", "not finite"},
        {"V=float:-infinity", "not finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryPrefStore s;
        s.SetInt("Coin", 77);
        std::string error;
        EXPECT_FALSE(ParsePrefAssignment(c.text, s, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.text), std::string::npos) << error;  // names the input
        EXPECT_EQ(s.Snapshot().size(), 1u);
        EXPECT_EQ(s.GetInt("Coin"), 77);
    }
    MemoryPrefStore s;
    EXPECT_FALSE(ParsePrefAssignment("Coin=int:x", s, nullptr));  // no error sink needed
}

TEST(PrefsJsonTest, EmptyStoreIsAnEmptyObject) {
    MemoryPrefStore s;
    EXPECT_EQ(PrefsToJson(s), "{}");
}

// Keys are written out of order to show that the output is sorted. 0.1f must print as 0.1, not as
// the longer digits it gets when widened to double.
TEST(PrefsJsonTest, EveryKeyWithTypeAndValueInKeyOrder) {
    MemoryPrefStore s;
    s.SetInt("Coin", 5);
    s.SetFloat("AudioValue", 0.1f);
    s.SetString("TransInUse", "bienhinh_goccay");
    EXPECT_EQ(PrefsToJson(s),
              "{\"AudioValue\":{\"type\":\"float\",\"value\":0.1},"
              "\"Coin\":{\"type\":\"int\",\"value\":5},"
              "\"TransInUse\":{\"type\":\"string\",\"value\":\"bienhinh_goccay\"}}");
}

// Covers values that plain JSON handles badly: extreme floats, non-finite numbers, invalid UTF-8
// and characters that need escaping.
TEST(PrefsJsonTest, FloatsReadBackExactlyAndOddValuesStayValidJson) {
    const float floats[] = {0.1f, 1.0f / 3.0f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 16777217.0f};
    MemoryPrefStore s;
    for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("inf", std::numeric_limits<float>::infinity());
    s.SetString("bytes", "\xff\xfe");
    s.SetString("quote", "a\"b\\c\n");
    s.SetInt("min", std::numeric_limits<int32_t>::min());

    const auto j = nlohmann::json::parse(PrefsToJson(s));  // throws if invalid
    for (size_t i = 0; i < std::size(floats); ++i) {
        const auto& v = j.at("f" + std::to_string(i));
        EXPECT_EQ(v.at("type"), "float");
        // JSON numbers are read as double, so the check narrows back to float and expects the very
        // value that was stored.
        EXPECT_EQ(static_cast<float>(v.at("value").get<double>()), floats[i]) << i;
    }
    // JSON has no notation for NaN or infinity, so both are written as null.
    EXPECT_TRUE(j.at("nan").at("value").is_null());
    EXPECT_TRUE(j.at("inf").at("value").is_null());
    // Each invalid byte becomes one U+FFFD, encoded as ef bf bd, so two bad bytes give two
    // replacement characters.
    EXPECT_EQ(j.at("bytes").at("value"), "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(j.at("quote").at("value"), "a\"b\\c\n");
    EXPECT_EQ(j.at("min").at("value").get<int64_t>(), std::numeric_limits<int32_t>::min());
}

TEST(PrefsJsonTest, AssignmentsAndDumpAgree) {
    MemoryPrefStore s;
    for (const char* a : {"Coin=int:3000", "AudioValue=float:0.7", "Theme=int:3"})
        ASSERT_TRUE(ParsePrefAssignment(a, s, nullptr)) << a;
    const auto j = nlohmann::json::parse(PrefsToJson(s));
    // Compared as double on purpose: 0.7f widened is about 0.69999999, so this passes only if the
    // dump writes the short form 0.7.
    EXPECT_EQ(j.at("AudioValue").at("value").get<double>(), 0.7);
    EXPECT_EQ(j.at("Coin").at("value").get<int>(), 3000);
}

// XDG_DATA_HOME counts only when it is an absolute path; unset, empty and relative values all fall
// back to HOME. If HOME is no absolute path either, the result is empty, and the caller has to
// handle that.
TEST(SaveDirectoryTest, XdgRule) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/kavelor"},
        {"/data/", "/home/p", "/data/kavelor"},
        {nullptr, "/home/p", "/home/p/.local/share/kavelor"},
        {"", "/home/p", "/home/p/.local/share/kavelor"},
        {"relative/data", "/home/p", "/home/p/.local/share/kavelor"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"", "relative", ""},
    };
    for (const auto& c : cases) {
        // A null pointer must not be turned into a std::string, so unset variables get a
        // placeholder in the trace.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        // Both sides are normalised so that differences in spelling, such as doubled slashes, do
        // not matter.
        EXPECT_EQ(SaveDirectoryFrom(c.xdg, c.home).lexically_normal(),
                  std::filesystem::path(c.expected).lexically_normal());
    }
}

// Same rule as for the save directory, but the fallback under HOME is .config.
TEST(SaveDir, ConfigFollowsXdgConfigHome) {
    EXPECT_EQ(ConfigDirectoryFrom("/cfg", "/home/p"), std::filesystem::path("/cfg/kavelor"));
    EXPECT_EQ(ConfigDirectoryFrom(nullptr, "/home/p"),
              std::filesystem::path("/home/p/.config/kavelor"));
    EXPECT_EQ(ConfigDirectoryFrom("relative", "/home/p"),
              std::filesystem::path("/home/p/.config/kavelor"));
    EXPECT_TRUE(ConfigDirectoryFrom(nullptr, nullptr).empty());
}

// Restores one environment variable when it goes out of scope.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied because later setenv calls may invalidate the pointer getenv
        // returned. An empty optional means the variable was unset, which differs from being set
        // to an empty string.
        if (const char* v = getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used below
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

// The guards come first because the environment belongs to the whole process, and later tests
// would otherwise see these values. The steps then remove one source at a time: XDG_DATA_HOME,
// then HOME, then neither.
TEST(SaveDirectoryTest, ReadsTheEnvironmentAndHonoursTheOverride) {
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DefaultSaveDirectory(), std::filesystem::path("/xdg/data/kavelor"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/tester", 1);
    EXPECT_EQ(DefaultSaveDirectory(), std::filesystem::path("/home/tester/.local/share/kavelor"));
    unsetenv("HOME");
    EXPECT_FALSE(DefaultSaveDirectory().empty());  // password database, then ./kavelor

    // An explicit directory is used exactly as given, with no subfolder added; an empty one means
    // the default.
    EXPECT_EQ(ResolveSaveDirectory("/tmp/saves"), std::filesystem::path("/tmp/saves"));
    setenv("HOME", "/home/tester", 1);
    EXPECT_EQ(ResolveSaveDirectory(""), DefaultSaveDirectory());
}

}  // namespace
}  // namespace kv
