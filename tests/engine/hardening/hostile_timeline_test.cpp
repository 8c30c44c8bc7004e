// Input-timeline actions with odd values end in an error text, never a crash
// or a non-finite position.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/headless/input_timeline.h"
#include "engine/scene/data_error.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

struct Odd {
    const char* what;
    std::string line;      // "0 ACTION ..."
    const char* expected;  // in the error text or the log; null: accepted
};

void PrintTo(const Odd& o, std::ostream* os) {
    *os << o.what;
}

class HostileTimeline : public WorldFixture, public ::testing::WithParamInterface<Odd> {
protected:
    // Object O with its Probe is the target that the table's set and call lines address.
    void SetUp() override {
        WorldFixture::SetUp();
        Load("a", R"({"objects": [{"name": "O", "components": [{"type": "Probe"}]}]})");
    }
    // Parses the line as a whole timeline and applies its actions directly, without running a
    // tick. The line must begin with step 0, since only the actions stored for that step are
    // looked up. Error texts are joined, so an empty result means that no action complained.
    std::string Apply(const std::string& line) {
        std::istringstream in(line);
        InputTimeline t = InputTimeline::Parse(in, "in.txt");
        std::string err;
        for (auto& a : *t.At(0)) err += ApplyAction(a);
        return err;
    }
};

TEST_P(HostileTimeline, EndsInAnErrorTextAndFiniteState) {
    const Odd& c = GetParam();
    // The capture must exist before Apply runs, or errors logged during the call would be missed.
    LogCapture log;
    const std::string err = Apply(c.line);
    // The runner logs what ApplyAction returns; the dispatcher logs itself.
    if (c.expected) {
        EXPECT_TRUE(err.find(c.expected) != std::string::npos || log.Contains(c.expected))
            << c.what << ": " << err;
    } else {
        // An accepted action has to be silent in both places: no returned text and no logged
        // error.
        EXPECT_EQ(err, "") << c.what;
        EXPECT_EQ(log.Errors(), 0) << c.what;
    }
    // Checked for refused lines too: an error text is not enough if the bad number was stored
    // before it was noticed.
    GameObject* o = Scene::Find("O");
    ASSERT_NE(o, nullptr);
    const Vec3 p = o->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(o->GetComponent<Probe>()->value));
}

// 1e38 still fits a float, yet it is refused as a position, so positions have a tighter range than
// the type; 1e39 does not fit at all. 1e999 is beyond double and already fails as a number. The
// 20-digit integer is past the 64-bit range but well inside a float's, so SetValue accepts it.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileTimeline,
    ::testing::Values(
        Odd{"position_beyond_float", "0 set O.position 1e38,1e38", "position needs"},
        Odd{"position_infinite", "0 set O.position 1e39,0", "position needs"},
        Odd{"position_ok", "0 set O.position 100,-5", nullptr},
        Odd{"field_beyond_float", "0 set O.Probe.value 1e39", "not finite"},
        Odd{"field_beyond_double", "0 set O.Probe.value 1e999", "expected a number"},
        Odd{"deep_set_value",
            "0 set O.Probe.numbers " + std::string(50000, '[') + std::string(50000, ']'),
            "nests deeper"},
        Odd{"call_mismatched_array", "0 call O.Probe.Hit [1,\"x\",3]", "wrong or missing"},
        Odd{"call_missing_handler_array", "0 call O.Probe.Nope [1,[2],3]", "no handler"},
        Odd{"call_beyond_float", "0 call O.Probe.SetValue 1e39", "wrong or missing"},
        Odd{"call_huge_integer", "0 call O.Probe.SetValue 99999999999999999999", nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// The error is looked for in the log after one tick, not in the text Apply returns. The old scene
// must still be the current one afterwards.
TEST_F(HostileTimeline, LoadOfAnOverlongNameIsReportedAndKeepsTheScene) {
    LogCapture log;
    Apply("0 load " + std::string(5000, 's'));
    Ticks(1);
    EXPECT_TRUE(log.Contains("too long"));
    EXPECT_EQ(world->sceneName(), "a");
}

}  // namespace
}  // namespace kv::test
