// The level linter finds the faults it is there for, and a sound level passes.
#include "lint.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv::test {
namespace {
using nlohmann::json;

// The position is the centre of the box: Solid("Left", 9, -1.5, 18, 3) covers x 0..18 and y -3..0,
// so its top is ground at 0. The extra braces around the component make a list with one object in
// it.
json Solid(const std::string& n, float x, float y, float w, float h) {
    return {{"name", n},
            {"tag", "Wall"},
            {"position", {x, y}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {w, h}}}}}};
}
json Placed(const std::string& t, const std::string& n, float x, float y) {
    return {{"template", t}, {"name", n}, {"position", {x, y}}};
}

// A soldier at (x, 0) pacing x +- in and chasing to x +- out.
json Soldier(const std::string& n, float x, float in, float out) {
    json o = Placed("LinhCamKiem", n, x, 0);
    // The borders are offsets from the soldier, not map positions: at x 10 with in 3 and out 5 he
    // paces 7..13 and chases 5..15.
    o["place"] = {{"BoderInL", {-in, 0}},
                  {"BoderInR", {in, 0}},
                  {"BoderOutL", {-out, 0}},
                  {"BoderOutR", {out, 0}}};
    return o;
}

// A 40-unit map with ground on both sides of a pit at x 18..22; view -2..15.
struct Level {
    tiled::Map map;
    json scene;
    // Builds a level without faults, so that a test can spoil one thing and know where the message
    // comes from.
    Level() {
        map.width = 40;
        map.height = 18;
        // The map spans x 0..40 and y -3..15, from origin plus size. The camera shows 6.5 - 8.5 to
        // 6.5 + 8.5, hence the view of -2..15. originX must stay first, since a test replaces it
        // by index.
        map.properties = {{"originX", "float", 0},
                          {"originY", "float", -3},
                          {"cameraY", "float", 6.5},
                          {"cameraSize", "float", 8.5}};
        json kill = Placed("killzone", "Pit", 20, -2.5);
        // The zone covers x 18..22 and y -3..-2: the whole width of the pit, just below the view.
        kill["set"]["BoxCollider2D"]["size"] = {4, 1};
        // Tests reach these objects by index, so the order matters: 2 is the kill zone, 3 the
        // checkpoint, 4 the gate, 5 to 7 the scrolls, 8 the ninja and 9 the soldier. New objects
        // belong at the end.
        scene["objects"] = {Solid("Left", 9, -1.5, 18, 3),
                            Solid("Right", 31, -1.5, 18, 3),
                            kill,
                            Placed("checkpoint", "C", 10, 0),
                            Placed("gate", "G", 35, 0),
                            Placed("pickup_scroll", "S1", 5, 1),
                            Placed("pickup_scroll", "S2", 20, 4),
                            Placed("pickup_scroll", "S3", 30, 1),
                            {{"name", "Ninja"}, {"position", {2, 0.75}}},
                            Soldier("Sol", 10, 3, 5)};
    }
    // Passes no template lookup, so checks that need a template's contents, such as the one for
    // on-screen buttons, have nothing to work with.
    std::vector<std::string> Lint() const { return lint::LintLevel(map, scene, "lvl"); }
};

// Looks for a part of a message in the list, so further messages beside the expected one do not
// matter.
bool Has(const std::vector<std::string>& v, const std::string& s) {
    for (auto& l : v)
        if (l.find(s) != std::string::npos) return true;
    return false;
}

TEST(LintLevels, ASoundLevelPasses) {
    EXPECT_EQ(Level().Lint(), std::vector<std::string>{});
}

// Maps carry ground beyond their end walls that nobody reaches: only what
// lies between the outermost solids needs kill zones.
TEST(LintLevels, OpenSceneryBeyondTheOuterSolidsIsNoFall) {
    Level l;
    // The map now spans x -10..50 while the outermost solids still end at 0 and 40, leaving ten
    // open units on each side.
    l.map.width = 60;
    l.map.properties[0] = {"originX", "float", -10};
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(l.Lint().empty()) << l.Lint().front();
    // A post out there makes the open ground beside it part of the level.
    l.scene["objects"].push_back(Solid("Post", -8, 5, 1, 2));
    // The post covers x -8.5..-7.5, which moves the level's left edge from 0 to -8.5 and brings
    // the open ground up to 0 into the checked range.
    EXPECT_TRUE(Has(l.Lint(), "a fall at x -8.25 has no kill zone"));
}

TEST(LintLevels, AJarThatReleasesAScrollCountsAsOne) {
    Level l;
    auto& o = l.scene["objects"];
    // Removes scroll S3; the jar takes its place at x 30 and must bring the count back to three.
    o.erase(7);
    json jar = Placed("CaiLo", "Jar", 30, 0.45);
    jar["set"]["CaiLo"] = {{"loai", "Special"}, {"spec", "pickup_scroll"}};
    o.push_back(jar);
    EXPECT_EQ(l.Lint(), std::vector<std::string>{});
    o.back()["set"]["CaiLo"]["loai"] = "Tien";  // coins only: two scrolls left
    EXPECT_TRUE(Has(l.Lint(), "exactly three scrolls"));
}

TEST(LintLevels, EachFaultIsReported) {
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing. Each gets the list
        // of objects and spoils it in place.
        void (*spoil)(json& objects);
        const char* expect;
    };
    // The numbers follow from the level's layout. The post at x 12 covers 11.5..12.5 and so stands
    // between the soldier at 10 and his border at 13. The buried coin at (8, -1.5) is in the
    // middle of the left ground.
    const Case cases[] = {
        {"no gate", [](json& o) { o.erase(4); }, "exactly one exit gate"},
        {"two scrolls", [](json& o) { o.erase(7); }, "exactly three scrolls"},
        {"no checkpoint", [](json& o) { o.erase(3); }, "at least one checkpoint"},
        {"pit without kill zone", [](json& o) { o.erase(2); }, "has no kill zone"},
        {"kill zone far below", [](json& o) { o[2]["position"][1] = -9; }, "has no kill zone"},
        {"overlapping solids", [](json& o) { o.push_back(Solid("Rock", 10, 0, 2, 2)); }, "overlap"},
        {"coin in the ground",
         [](json& o) { o.push_back(Placed("pickup_coin", "Buried", 8, -1.5)); },
         "inside the solid"},
        {"scroll under the HUD", [](json& o) { o[6]["position"][1] = 12.5; }, "under the HUD"},
        {"ledge under the HUD", [](json& o) { o.push_back(Solid("High", 25, 11, 3, 0.5)); },
         "puts the ninja under the HUD"},
        {"start in the air", [](json& o) { o[8]["position"][1] = 5; }, "does not start on ground"},
        {"outside the map", [](json& o) { o[5]["position"][0] = 55; }, "outside the map"},
        {"chase over the pit",
         [](json& o) {
             // 10 + 9 = 19 lies in the pit, which spans 18..22.
             o[9]["place"]["BoderOutR"] = {9, 0};
         },
         "BoderOutR at x 19.00 lies past a pit or a wall"},
        {"patrol through a wall", [](json& o) { o.push_back(Solid("Post", 12, 1, 1, 2)); },
         "BoderInR at x 13.00 lies past a pit or a wall"},
        {"border in the air",
         [](json& o) {
             // The ground's top is at y 0, so this border floats 2 above it.
             o[9]["place"]["BoderInL"] = {-3, 2};
         },
         "BoderInL at y 2.00 is not on its ground"},
        {"borders crossed",
         [](json& o) {
             // The inner border moves to x 4, outside the outer one at x 5. Both still lie on the
             // left ground, so the order alone is wrong.
             o[9]["place"]["BoderInL"] = {-6, 0};
         },
         "out of order"},
        {"soldier in the air", [](json& o) { o[9]["position"][1] = 3; },
         "does not stand on ground"},
        {"a border missing", [](json& o) { o[9]["place"].erase("BoderOutL"); }, "has no BoderOutL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh level for each case keeps the faults and the shifted indexes of one case out of
        // the next.
        Level l;
        c.spoil(l.scene["objects"]);
        EXPECT_TRUE(Has(l.Lint(), c.expect)) << l.Lint().size();
    }
}

TEST(LintLevels, BordersAnEnemyDoesNotPlaceComeFromItsTemplate) {
    Level l;
    // Without "place" the soldier has no borders of his own, and the linter must take them from
    // the template's children.
    l.scene["objects"][9].erase("place");
    const json tmpl = {{"children",
                        {{{"name", "BoderInL"}, {"position", {-4, 0}}},
                         {{"name", "BoderInR"}, {"position", {4, 0}}},
                         {{"name", "BoderOutL"}, {"position", {-12, 0}}},
                         {{"name", "BoderOutR"}, {"position", {12, 0}}}}}};
    // Returns null for a template it does not know. The linter gets a pointer to tmpl, which must
    // outlive the call.
    auto lookup = [&](const std::string& t) { return t == "LinhCamKiem" ? &tmpl : nullptr; };
    const auto found = lint::LintLevel(l.map, l.scene, "lvl", lookup);
    // Around the soldier at x 10 the outer borders fall at -2 and 22: one left of the ground's
    // edge at 0, the other across the pit.
    EXPECT_TRUE(Has(found, "BoderOutL at x -2.00 lies past")) << found.size();
    EXPECT_TRUE(Has(found, "BoderOutR at x 22.00 lies past")) << found.size();
    // The inner border at 10 + 4 = 14 is still on the left ground, so it must not be reported.
    EXPECT_FALSE(Has(found, "BoderInR"));
}

// A play canvas on the 1280x720 screen like the game's: a move button in the
// lower-left corner, a checkpoint button left of the lower-right skill buttons;
// the camera looks 3 units ahead of the ninja.
json Button(const std::string& n, float anchorX, float x, float size) {
    // anchorX serves as both anchor and pivot, so x counts from that corner of the screen to the
    // same side of the button. On 1280 pixels checkButton at -380 with size 140 covers 760..900,
    // and 40..180 in height. At 17 units to 720 pixels that is 2.8..6.1 units right of the centre.
    return {{"name", n},
            {"position", {x, 40}},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {anchorX, 0}},
               {"anchorMax", {anchorX, 0}},
               {"pivot", {anchorX, 0}},
               {"sizeDelta", {size, size}}},
              {{"type", "Button"}}}}};
}
struct Screen {
    json ui = {
        {"children",
         {{{"name", "PlayCanvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children", {Button("btnLeft", 0, 40, 150), Button("checkButton", 1, -380, 140)}}}}}};
    json ninja = {{"children", {{{"name", "CamTarget"}, {"position", {3, 1}}}}}};
    // The returned function keeps a pointer to this Screen, so the Screen must live as long as the
    // function is in use. Other template names give null.
    lint::TemplateLookup Lookup() const {
        return [this](const std::string& t) -> const json* {
            return t == "gameplay_ui" ? &ui : t == "ninja" ? &ninja : nullptr;
        };
    }
};

// With the camera 8.5 high at 6.5, the checkpoint button covers y -1.06..2.25
// from 2.8 to 6.1 units right of the view's centre: by the ninja when he looks left.
TEST(LintLevels, NothingTheNinjaReachesHidesUnderAnOnScreenButton) {
    struct Case {
        const char* what;
        // Gets the screen as well as the objects, so a case can also move a button.
        void (*change)(json& objects, Screen& screen);
        const char* expect;  // empty: the level passes
    };
    const Case cases[] = {
        {"scrolls clear of the buttons", [](json&, Screen&) {}, ""},
        {"a scroll low by the ground", [](json& o, Screen&) { o[5]["position"][1] = 1; },
         "'S1' at y 1.00 hides under the on-screen button 'checkButton'"},
        {"a coin bag low by the ground",
         [](json& o, Screen&) { o.push_back(Placed("pickup_coin_bag", "Bag", 12, 1.2f)); },
         "'Bag' at y 1.20 hides under"},
        {"coins in a row along the ground show ahead of him",
         [](json& o, Screen&) { o.push_back(Placed("pickup_coin", "Coin", 12, 0.6f)); }, ""},
        {"a pickup whose upper half shows", [](json& o, Screen&) { o[5]["position"][1] = 1.8f; },
         ""},
        {"a narrow step in the pit",
         [](json& o, Screen&) { o.push_back(Solid("Step", 20, -0.5, 2, 1)); },
         "the step on 'Step' (top 0.00, x 19.00..21.00) hides under the on-screen buttons"},
        {"a narrow step the button only grazes",
         [](json& o, Screen&) { o.push_back(Solid("Ledge", 20, 1.5, 2, 1)); }, ""},
        {"the button moved out of his reach",
         [](json& o, Screen& s) {
             o[5]["position"][1] = 1;
             // children[1] is checkButton. At -40 it covers pixels 1100..1240, about 10.9..14.2
             // units right of the centre. The ninja looking left is 3 units right of it, so the
             // scroll at y 1 no longer hides.
             s.ui["children"][0]["children"][1]["position"][0] = -40;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level l;
        Screen screen;
        // At their usual y of 1 both scrolls would hide under checkButton and spoil the passing
        // cases. This comes before the change, so a case can still lower them again.
        l.scene["objects"][5]["position"][1] = 2;  // S1 and S3 stand a little higher
        l.scene["objects"][7]["position"][1] = 2;
        c.change(l.scene["objects"], screen);
        const auto found = lint::LintLevel(l.map, l.scene, "lvl", screen.Lookup());
        // A passing case demands an empty list, so an unrelated complaint fails it too. A faulty
        // case only needs its own message among those found.
        if (std::string(c.expect).empty())
            EXPECT_EQ(found, std::vector<std::string>{});
        else
            EXPECT_TRUE(Has(found, c.expect)) << (found.empty() ? "clean" : found[0]);
    }
}

TEST(LintLevels, ShurikenTargetsAndTheGatesTheyOpen) {
    struct Case {
        const char* what;
        // An empty list is written json::array() because plain braces would give null.
        json targets;  // the target's activeOBJ
        bool gate;     // a gate named "Gate" stands in the level
        const char* expect;
    };
    // In the last case the target names S2, which exists, so the target is in order and the gate
    // that nothing names is left as the fault.
    const Case cases[] = {
        {"a target that opens a gate", {"Gate"}, true, ""},
        {"a target that wakes nothing", json::array(), false, "wakes nothing"},
        {"a target naming what is not there",
         {"Gone"},
         false,
         "'Gone', which the level does not place"},
        {"a gate nothing opens", {"S2"}, true, "bamboo gate 'Gate' is never opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level l;
        json target = Placed("ShurikenTarget", "T", 25, 4);
        target["set"]["ShurikenTarget"]["activeOBJ"] = c.targets;
        l.scene["objects"].push_back(target);
        // The gate stands on the right-hand ground, whose top is at y 0, and its name is what
        // activeOBJ refers to.
        if (c.gate) l.scene["objects"].push_back(Placed("BambooGate", "Gate", 27, 0));
        const auto found = l.Lint();
        if (std::string(c.expect).empty())
            EXPECT_EQ(found, std::vector<std::string>{});
        else
            EXPECT_TRUE(Has(found, c.expect)) << (found.empty() ? "clean" : found[0]);
    }
}

}  // namespace
}  // namespace kv::test
