// The Tiled level reader: terrain merging, object placement, properties onto
// fields, map properties onto the hub, and errors that point at the object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/tiled_scene_source.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {
using nlohmann::json;

// Tiles: 1 solid ground, 2 platform, 3 decoration.
const char* kTileset = R"({"type": "tileset", "name": "t", "tilecount": 3, "tilewidth": 64,
  "tileheight": 64, "columns": 3, "image": "t.png", "imagewidth": 192, "imageheight": 64,
  "tiles": [
    {"id": 0, "properties": [{"name": "sprite", "type": "string", "value": "ground_top"}]},
    {"id": 1, "properties": [{"name": "sprite", "type": "string", "value": "platform"},
                             {"name": "collide", "type": "string", "value": "platform"}]},
    {"id": 2, "properties": [{"name": "sprite", "type": "string", "value": "ground_fill"},
                             {"name": "collide", "type": "string", "value": "none"}]}]})";

// Each test gets its own small data directory: a scene index, a prelude, one tileset and a few
// object templates. A test builds a map with Map(), has Read() write it as the level "lvl" and
// load it through the catalog, then looks objects up by name with Named() and Find().
class TiledReader : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("scenes/index.json", R"({"scenes": ["lvl"]})");
        // The prelude brings the objects around the level's own. The tests later expect map
        // properties on the Hub's MainEventsLog, the camera choice on CameraRig, and Ninja, from
        // the tail, at the end of the object list.
        dir.Write("levels/prelude.json", R"({"physics": {}, "head": [
            {"name": "Hub", "components": [{"type": "MainEventsLog"}]},
            {"name": "CameraRig"}], "tail": [{"name": "Ninja"}]})");
        dir.Write("levels/tilesets/t.tsj", kTileset);
        // The size of 10 by 1 differs on purpose from the rectangle drawn in the map, so a test
        // can tell that the map's size replaced it.
        dir.Write("templates/killzone.json",
                  R"({"name": "KillZone", "components": [{"type": "BoxCollider2D",
                      "size": [10, 1]}, {"type": "KillZone"}]})");
        // The collider's offset of one unit matters for placement: the object has to stand one
        // unit below the centre of the drawn rectangle. The nested Canvas/Title gives a property
        // with a child path something to reach.
        dir.Write("templates/guide.json",
                  R"({"name": "Guide", "components": [{"type": "BoxCollider2D", "isTrigger": true,
                      "offset": [0, 1]}, {"type": "GuideTrigger"}],
                      "children": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                        "children": [{"name": "Title", "components": [{"type": "Text"}]}]}]})");
        // EdgeL's default position is one that no marker in the tests yields, so a placement that
        // was not applied would show.
        dir.Write("templates/walker.json",
                  R"({"name": "Walker", "components": [{"type": "CircleCollider2D"}],
                      "children": [{"name": "EdgeL", "position": [-4, 0]}]})");
        dir.Write("templates/target.json",
                  R"({"name": "Target", "components": [{"type": "ShurikenTarget"}]})");
        dir.Write("templates/coin.json",
                  R"({"name": "Coin", "components": [{"type": "CircleCollider2D"}]})");
        catalog = std::make_unique<SceneCatalog>(dir.path());
    }

    // A 6 x 4 map whose bottom-left corner sits at (-2, -1).
    static json Map(json rows, json objects, json props = json::array()) {
        // Rows read from the top down, as Tiled stores them. A dot becomes 0, Tiled's empty cell,
        // and a digit is the global tile id. With firstgid 1, the digit 2 means the tileset's tile
        // with id 1, the platform.
        json data = json::array();
        for (auto& r : rows)
            for (char c : r.get<std::string>()) data.push_back(c == '.' ? 0 : c - '0');
        // With this origin, 64 pixels to a unit and four rows, a pixel (px, py) lands at x = -2 +
        // px / 64 and y = 3 - py / 64. The y axis flips because Tiled counts downward.
        props.push_back({{"name", "originX"}, {"type", "float"}, {"value", -2}});
        props.push_back({{"name", "originY"}, {"type", "float"}, {"value", -1}});
        return {{"type", "map"},
                {"orientation", "orthogonal"},
                {"width", 6},
                {"height", 4},
                {"tilewidth", 64},
                {"tileheight", 64},
                {"properties", props},
                {"tilesets", {{{"firstgid", 1}, {"source", "tilesets/t.tsj"}}}},
                {"layers",
                 {{{"id", 1},
                   {"name", "ground"},
                   {"type", "tilelayer"},
                   {"width", 6},
                   {"height", 4},
                   {"data", data}},
                  {{"id", 2}, {"name", "things"}, {"type", "objectgroup"}, {"objects", objects}}}}};
    }
    // The start point that a level must have. Pixel (64, 128) is world (-1, 1), where the ninja is
    // later expected.
    static json Start() {
        return {{"id", 1}, {"name", ""}, {"type", "start"}, {"x", 64}, {"y", 128}, {"point", true}};
    }
    // Overwrites the same level file on each call, and some tests call it several times on one
    // catalog. They depend on LoadScene reading the file again instead of keeping the first result
    // for "lvl".
    json Read(const json& map) {
        dir.Write("levels/lvl.tmj", map.dump());
        return catalog->LoadScene("lvl");
    }
    // The scene's objects whose names start with `prefix`, in order.
    static std::vector<json> Named(const json& scene, const std::string& prefix) {
        // rfind with position 0 can match only at the very start, so it works as a prefix test. An
        // object without a name counts as "" and matches no non-empty prefix.
        std::vector<json> out;
        for (auto& o : scene["objects"])
            if (o.value("name", "").rfind(prefix, 0) == 0) out.push_back(o);
        return out;
    }
    // Returns the first match as a pointer into the scene, or null. The pointer is good only while
    // that scene value lives unchanged.
    static const json* Find(const json& scene, const std::string& name) {
        for (auto& o : scene["objects"])
            if (o.value("name", "") == name) return &o;
        return nullptr;
    }

    // Declared before the catalog, so the catalog is destroyed first and does not outlive the
    // directory it was given.
    TempDir dir;
    std::unique_ptr<SceneCatalog> catalog;
};

// Merging has to grow rectangles across rows, while drawing stays with horizontal runs inside one
// row. The same tiles therefore give different counts of bodies and drawing items.
TEST_F(TiledReader, SolidTilesMergeIntoRectanglesAndEachRunDrawsOnce) {
    // Rows from the top: a platform run, then solid ground in steps.
    json scene = Read(Map({"..22..", "11....", "11...1", "111111"}, {Start()}));
    const std::vector<json> solids = Named(scene, "Solid"), runs = Named(scene, "Tiles");
    // The 2x2 block on the left, the lone step, the bottom row and the platform:
    // four bodies for fourteen tiles.
    ASSERT_EQ(solids.size(), 4u);
    // Flattens a body to centre x, centre y, width and height, so one comparison covers both place
    // and size.
    auto box = [](const json& o) {
        return std::vector<float>{o["position"][0], o["position"][1], o["components"][0]["size"][0],
                                  o["components"][0]["size"][1]};
    };
    // Columns 0 and 1 of the second and third rows span x -2 to 0 and y 0 to 2. The bottom row is
    // wider, so it is not merged into this block and stays a body of its own.
    EXPECT_EQ(box(solids[0]), (std::vector<float>{-1, 1, 2, 2}));
    EXPECT_EQ(box(solids[1]), (std::vector<float>{3.5f, 0.5f, 1, 1}));
    EXPECT_EQ(box(solids[2]), (std::vector<float>{1, -0.5f, 6, 1}));
    // The platform's cells span y 2 to 3, but its body is only the upper half, 2.5 to 3, hence
    // centre 2.75 and height 0.5. It follows the solid bodies although its row is the topmost.
    EXPECT_EQ(box(solids[3]), (std::vector<float>{1, 2.75f, 2, 0.5f}));
    EXPECT_EQ(solids[0]["tag"], "Wall");
    // One drawing item per visible run: the platform, one, two, and the bottom row.
    ASSERT_EQ(runs.size(), 5u);
    // Runs are listed row by row from the top, so here the platform comes first, unlike in the
    // list of bodies.
    EXPECT_EQ(runs[0]["components"][0]["kind"], "Platform");
    EXPECT_EQ(runs[4]["components"][0]["tiles"].size(), 6u);
    EXPECT_EQ(runs[4]["position"], json({1.0, -0.5}));
}

// One map exercises several kinds of placement and property together, because some of them refer
// to each other: the guide names the coin and the pit, and the walker names the path.
TEST_F(TiledReader, ObjectsPlaceTemplatesWithTheirPropertiesOnFields) {
    // The rectangle's centre is pixel (192, 224), which gives world (1, -0.5), and 128 by 64
    // pixels give a size of 2 by 1.
    json kill = {{"id", 2},  {"name", "Pit"}, {"type", "killzone"}, {"x", 128},
                 {"y", 192}, {"width", 128},  {"height", 64}};
    // Covers the ways a property can find its field: a plain name, a reference by object id, a
    // comma-separated list of names, and a child path with component and field, as in
    // Canvas/Title:Text.text.
    json guide = {{"id", 3},
                  {"name", "G1"},
                  {"type", "guide"},
                  {"x", 0},
                  {"y", 0},
                  {"width", 64},
                  {"height", 128},
                  {"properties",
                   {{{"name", "G"}, {"type", "string"}, {"value", "GuideX"}},
                    {{"name", "timeFreeze"}, {"type", "float"}, {"value", 1.5}},
                    {{"name", "mainBtn"}, {"type", "object"}, {"value", 4}},
                    {{"name", "ShowObj"}, {"type", "string"}, {"value", "Pit, Coin_4"}},
                    {{"name", "Canvas/Title:Text.text"}, {"type", "string"}, {"value", "Hi"}}}}};
    // It has no name, so the scene names it after its class and id, coin_4. The guide's mainBtn,
    // which holds the id 4, must resolve to that same name.
    json coin = {{"id", 4}, {"name", ""}, {"type", "coin"}, {"x", 32}, {"y", 32}, {"point", true}};
    // A polyline without a class becomes a plain object with one child for each point. Points are
    // relative to the object and their y flips, so (128, -64) becomes (2, 1).
    json marker = {{"id", 5},    {"name", "Path"},
                   {"type", ""}, {"x", 64},
                   {"y", 64},    {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 128}, {"y", -64}}}}};
    // Map properties go to different places: the first two become fields on the hub, world picks
    // the music theme and camera template, and cameraY sets the camera's height.
    json props = {{{"name", "minCoinTo"}, {"type", "int"}, {"value", 7}},
                  {{"name", "canCheck"}, {"type", "bool"}, {"value", false}},
                  {{"name", "world"}, {"type", "string"}, {"value", "rung"}},
                  {{"name", "cameraY"}, {"type", "float"}, {"value", 3.5}}};
    // The walker stands at (1, 0) and object 5, the path, at (-1, 2). EdgeL is placed relative to
    // its parent, hence (-2, 2).
    json walker = {{"id", 6},
                   {"name", "W"},
                   {"type", "walker"},
                   {"x", 192},
                   {"y", 192},
                   {"point", true},
                   {"properties", {{{"name", "EdgeL"}, {"type", "object"}, {"value", 5}}}}};
    json scene = Read(Map({"......", "......", "......", "......"},
                          {Start(), kill, guide, coin, marker, walker}, props));
    // A child named by an object property stands on that marker.
    EXPECT_EQ((*Find(scene, "W"))["place"], json({{"EdgeL", {-2.0, 2.0}}}));

    const json* hub = Find(scene, "Hub");
    ASSERT_NE(hub, nullptr);
    const json rung = "theme_rung";
    // Compares the whole set of fields, so it also shows that originX, originY, world and cameraY
    // do not leak onto the hub. The current level comes from the scene name, and the theme fills
    // four clip slots.
    EXPECT_EQ((*hub)["set"]["MainEventsLog"], json({{"currentLevel", "lvl"},
                                                    {"minCoinTo", 7},
                                                    {"canCheck", false},
                                                    {"themeMusicClip", {rung, rung, rung, rung}}}));
    EXPECT_EQ((*Find(scene, "CameraRig"))["template"], "camera_rung");
    EXPECT_EQ((*Find(scene, "CameraRig"))["position"], json({0, 3.5}));
    EXPECT_EQ((*Find(scene, "Ninja"))["position"], json({-1.0, 1.0}));
    EXPECT_EQ(scene["objects"].back()["name"], "Ninja");  // the ninja comes last

    const json& pit = *Find(scene, "Pit");
    EXPECT_EQ(pit["template"], "killzone");
    EXPECT_EQ(pit["position"], json({1.0, -0.5}));
    EXPECT_EQ(pit["set"]["BoxCollider2D"]["size"], json({2.0, 1.0}));

    const json& g = *Find(scene, "G1");
    // The rectangle's centre is (-1.5, 2), and taking off the offset (0, 1) leaves (-1.5, 1).
    EXPECT_EQ(g["position"], json({-1.5, 1.0}));  // centre minus the collider's offset
    EXPECT_EQ(g["set"]["GuideTrigger"], json({{"G", "GuideX"},
                                              {"timeFreeze", 1.5},
                                              {"mainBtn", "coin_4"},
                                              {"ShowObj", {"Pit", "Coin_4"}}}));
    EXPECT_EQ(g["set"]["Canvas/Title:Text"]["text"], "Hi");
    EXPECT_EQ((*Find(scene, "coin_4"))["position"], json({-1.5, 2.5}));

    const json& path = *Find(scene, "Path");
    EXPECT_EQ(path["position"], json({-1.0, 2.0}));
    EXPECT_EQ(path["children"][1]["position"], json({2.0, 1.0}));
}

// Tiled points one property at one object: on a list of objects it makes a
// list of one; a text list names several.
TEST_F(TiledReader, AnObjectPropertyOnAListOfObjectsMakesAListOfOne) {
    // The targets share one position because only their activeOBJ property is being compared.
    auto target = [](int id, json prop) {
        return json{{"id", id},
                    {"name", "T" + std::to_string(id)},
                    {"type", "target"},
                    {"x", 32},
                    {"y", 32},
                    {"point", true},
                    {"properties", {prop}}};
    };
    json coin = {{"id", 4}, {"name", "C"}, {"type", "coin"}, {"x", 96}, {"y", 32}, {"point", true}};
    json scene = Read(
        Map({"......", "......", "......", "......"},
            {Start(), coin, target(5, {{"name", "activeOBJ"}, {"type", "object"}, {"value", 4}}),
             target(6, {{"name", "activeOBJ"}, {"type", "string"}, {"value", "C, T5"}}),
             target(7, {{"name", "activeOBJ"}, {"type", "object"}, {"value", 0}})}));
    EXPECT_EQ((*Find(scene, "T5"))["set"]["ShurikenTarget"]["activeOBJ"], json({"C"}));
    EXPECT_EQ((*Find(scene, "T6"))["set"]["ShurikenTarget"]["activeOBJ"], json({"C", "T5"}));
    // Tiled stores 0 for an object property that points at nothing. On a list it must give an
    // empty list, not a list holding an empty name.
    EXPECT_EQ((*Find(scene, "T7"))["set"]["ShurikenTarget"]["activeOBJ"], json::array());
}

// The scenery uses tile 1, which is solid on the ground layer. It must be the layer's decoration
// property that keeps it from colliding, not the kind of tile.
TEST_F(TiledReader, ADecorationLayerDrawsItsTilesAndNeverCollides) {
    json map = Map({"......", "......", "......", "1....1"}, {Start()});
    json deco = map["layers"][0];
    deco["id"] = 3;
    deco["name"] = "scenery";
    // Six values make a row: two empty rows, then two tiles at the left, then a full bottom row.
    // If these collided, the body count below would change.
    deco["data"] =
        json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    deco["properties"] = {{{"name", "decoration"}, {"type", "bool"}, {"value", true}}};
    // Placed right after the ground layer, at index 1, where the second half of the test replaces
    // it again.
    map["layers"].insert(map["layers"].begin() + 1, deco);
    json scene = Read(map);
    const std::vector<json> solids = Named(scene, "Solid"), runs = Named(scene, "Tiles");
    // The two solid tiles of the ground layer only, exactly as without scenery.
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_EQ(solids[0]["position"], json({-1.5, -0.5}));
    EXPECT_EQ(solids[1]["position"], json({3.5, -0.5}));
    // Two ground runs, then the scenery's two runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[3]["components"][0]["tiles"].size(), 6u);

    // The declared type still says bool, so the reader has to check the value itself to notice the
    // text.
    deco["properties"][0]["value"] = "yes";
    map["layers"][1] = deco;
    try {
        Read(map);
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("layer 'scenery': property 'decoration': must be "
                                             "true or false"),
                  std::string::npos)
            << e.what();
    }
}

// Each case breaks one thing in an otherwise loadable map. The message must both locate the object
// and say what is wrong with it.
TEST_F(TiledReader, ErrorsNameTheFileLayerObjectAndProperty) {
    struct Case {
        const char* what;
        json object;
        const char* expect;
    };
    // Id, name and position in y stay fixed, so the location part of the message is the same for
    // each case and only the reason differs.
    auto obj = [](json props, const char* cls = "coin", float x = 32) {
        return json{{"id", 7}, {"name", "Bad"}, {"type", cls},        {"x", x},
                    {"y", 32}, {"point", true}, {"properties", props}};
    };
    // The inputs are chosen against the fixture: guide has a Canvas child but no Body, the map is
    // 6 * 64 = 384 pixels wide so x = 9000 is outside, and no object has id 99.
    const Case cases[] = {
        {"unknown class", obj(json::array(), "spaceship"), "unknown class 'spaceship'"},
        {"unknown property", obj({{{"name", "wobble"}, {"type", "int"}, {"value", 1}}}),
         "property 'wobble'"},
        {"wrong type", obj({{{"name", "radius"}, {"type", "string"}, {"value", "big"}}}),
         "property 'radius': must be a number"},
        {"missing child",
         obj({{{"name", "Body:Text.text"}, {"type", "string"}, {"value", "x"}}}, "guide"),
         "no child 'Body'"},
        {"outside the map", obj(json::array(), "coin", 9000), "lies outside the map"},
        {"dangling object",
         obj({{{"name", "mainBtn"}, {"type", "object"}, {"value", 99}}}, "guide"),
         "names object 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Read(Map({"......", "......", "......", "......"}, {Start(), c.object}));
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("lvl.tmj: layer 'things', object 7 'Bad'"), std::string::npos)
                << msg;
            EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
        }
    }
    // A map without a start object is refused, and so is a map property that the reader does not
    // know.
    EXPECT_THROW(Read(Map({"......", "......", "......", "......"}, json::array())), DataError);
    EXPECT_THROW(Read(Map({"......", "......", "......", "......"}, {Start()},
                          {{{"name", "zoom"}, {"type", "int"}, {"value", 2}}})),
                 DataError);
}

// Checks the same kind of error from outside, through the runner's exit code and error output.
TEST_F(TiledReader, ABrokenLevelStopsTheRunnerWithCodeThree) {
    // Written directly instead of through Read(), which would load the level and throw inside the
    // test itself. The faulty object has no name, so the message can point at it only by its id.
    dir.Write("levels/lvl.tmj", Map({"......", "......", "......", "......"},
                                    {Start(), {{"id", 2}, {"type", "nothing"}, {"x", 1}, {"y", 1}}})
                                    .dump());
    auto r = RunKavelor({"--headless", "--data-dir", dir.path().string(), "--scene", "lvl",
                         "--steps", "1", "--save-dir", (dir.path() / "save").string()},
                        (dir.path() / "err.txt").string());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("object 2"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kv::test
