// The map of covered screen pixels the world pass hides copies behind.
#include "engine/render/cover_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kv::render {
namespace {

// One scene for the map: rectangles drawn as covers, then one probe asked about. Rectangles are x,
// y, width, height in units that the scale turns into real pixels.
struct CoverCase {
    const char* name;
    float scale;
    std::vector<SDL_FRect> covered;
    SDL_FRect probe;
    bool hidden;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverMapCase : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverMapCase, HidesOnlyWhatIsWhollyCovered) {
    const CoverCase& c = GetParam();
    CoverMap map;
    // Each case begins with a map cleared for its own scale, so nothing covered by another case
    // can hide the probe.
    map.Clear(c.scale);
    for (const SDL_FRect& r : c.covered) map.Cover(r);
    EXPECT_EQ(map.Hidden(c.probe), c.hidden);
}

// Edges as the renderer snaps them: a whole real pixel and a hair.
constexpr float kHair = 0.01f;

// A pixel counts as covered only when a rectangle fills it entirely. In
// AGapBetweenNeighboursShows, column 100 lies between the covers and shows. In
// ScaledPixelHalfCoveredShows the cover ends at 10.2 * 1.5 = 15.3 and the probe at 15.6, so both
// touch pixel 15 but the cover does not fill it. A probe wholly off the screen is hidden with no
// cover at all.
INSTANTIATE_TEST_SUITE_P(
    Render, CoverMapCase,
    ::testing::Values(
        CoverCase{"NothingCoveredShows", 1, {}, {10, 10, 5, 5}, false},
        CoverCase{"OffTheScreenIsHidden", 1, {}, {-50, 10, 20, 20}, true},
        CoverCase{"InsideOneCoverIsHidden", 1, {{0, 0, 100, 100}}, {10, 10, 50, 50}, true},
        CoverCase{"PokingOutBelowShows", 1, {{0, 0, 100, 100}}, {10, 60, 50, 50}, false},
        CoverCase{"PokingOutAtTheSideShows", 1, {{0, 0, 100, 100}}, {90, 10, 20, 20}, false},
        CoverCase{"NeighboursJoin",
                  1,
                  {{kHair, kHair, 100 + kHair, 50 + kHair}, {100 + kHair, kHair, 80 + kHair, 50}},
                  {20, 5, 150, 40},
                  true},
        CoverCase{"StackedStripsJoin",
                  1,
                  {{0, 0, 200, 42 + kHair}, {0, 42 + kHair, 200, 43}},
                  {5, 30, 100, 50},
                  true},
        CoverCase{"AGapBetweenNeighboursShows",
                  1,
                  {{0, 0, 100, 50}, {101, 0, 80, 50}},
                  {20, 5, 150, 40},
                  false},
        CoverCase{
            "APartlyCoveredPixelIsNotCovered", 1, {{10.5f, 0, 20, 10}}, {10, 0, 1, 10}, false},
        CoverCase{
            "BeyondTheScreenCoverCounts", 1, {{-40, 600, 1400, 200}}, {-10, 650, 1300, 100}, true},
        CoverCase{"ScaledEdgesJoin",
                  1.5f,
                  {{(0 + kHair) / 1.5f, 0, (61 + kHair) / 1.5f, 40},
                   {(61 + kHair) / 1.5f, 0, (50 + kHair) / 1.5f, 40}},
                  {1, 1, 70, 30},
                  true},
        CoverCase{
            "ScaledPixelHalfCoveredShows", 1.5f, {{0, 0, 10.2f, 10}}, {0, 0, 10.4f, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::render
