/*
 * Checks that the camera eases sideways toward a marked target without changing height, and that
 * six background roots move by fixed shares of its step. The fixture copies the rig templates into
 * a temporary data folder; its loader then builds a small scene of one rig and one target and
 * stores pointers to both. Tests move the target, advance the world by ticks and compare positions
 * with values worked out by hand. The last test runs the headless binary instead and reads the
 * positions back from its trace.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/art/art_library.h"
#include "game/player/camera_follow_target.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

constexpr float kStep = 0.02f;
// Share of the camera's movement given to the background root of the same index. With 0.8, a
// camera step of 10 units moves the root 8, so it slips back 2 on screen; with 0.15 it slips back
// 8.5.
constexpr float kFactors[6] = {0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};

/// The shipped camera rig over a marked target.
class CameraTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The expected positions assume 0.02 s of game time per tick, which holds at a scale of 1.
        Time::SetTimeScale(1);
        namespace fs = std::filesystem;
        // The scenes name their rig by template, so these files must be in place before LoadRig is
        // called.
        fs::create_directories(dir.path() / "templates");
        for (const char* t : {"camera", "camera_truc", "camera_rung", "camera_nui", "camera_boss"})
            fs::copy_file(fs::path(KV_SOURCE_DATA_DIR) / "templates" / (std::string(t) + ".json"),
                          dir.path() / "templates" / (std::string(t) + ".json"));
    }
    // Builds the scene and refreshes all three pointers, so pointers taken before a second call
    // should not be kept. The target hangs 2 above a ninja at (2, 1), level with the rig at (2,
    // 3), so the camera starts with no distance to cover.
    void LoadRig(const std::string& rig = "camera", float speed = 3) {
        Load("a", R"({"objects": [
            {"template": ")" +
                      rig + R"(", "name": "Rig", "position": [2, 3],
             "set": {"Camera:CameraFollowTarget": {"FollowSpeed": )" +
                      std::to_string(speed) + R"(}}},
            {"name": "Ninja", "position": [2, 1], "children": [
               {"name": "CamTarget", "position": [0, 2], "components": [{"type": "CameraTarget"}]}]}]})");
        cam = Scene::FindWithTag("Cam");
        follow = cam->GetComponent<CameraFollowTarget>();
        target = Scene::Find("CamTarget");
    }
    Vec3 Root(int k) const { return follow->BackgroundROOTS.at(k)->transform().position(); }
    GameObject* cam = nullptr;
    CameraFollowTarget* follow = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CameraTest, FollowsTheTargetSidewaysOnlyEasingTowardIt) {
    LoadRig();
    Ticks(1);
    ASSERT_EQ(follow->FollowTargetOBJ.get(), target) << "the marked camera target is taken";
    const Vec3 start = cam->transform().position();
    EXPECT_EQ(start, Vec3(2, 3, -10));
    // The ninja jumps and is lifted 70 units: the camera height never changes.
    target->transform().SetPosition({12, 75, 0});
    // Expected x, stepped alongside the camera so that every tick of the easing is compared, not
    // just where it ends.
    float x = start.x;
    for (int i = 0; i < 30; ++i) {
        Ticks(1);
        // The camera covers 3 x 0.02 = 0.06 of the remaining gap per tick: from 2 toward 12 it
        // goes to 2.6, then to 3.164. After 30 ticks about 1.6 units are still left.
        x += (12 - x) * 3 * kStep;
        ASSERT_NEAR(cam->transform().position().x, x, 1e-4) << i;
        ASSERT_EQ(cam->transform().position().y, 3);
        ASSERT_EQ(cam->transform().position().z, -10);
    }
}

TEST_F(CameraTest, ARateThatCoversTheStepSnapsAndNoneOrNegativeHolds) {
    LoadRig("camera", 50);  // 50 x 0.02 = 1
    Ticks(1);
    target->transform().SetPosition({-40, 9, 0});
    Ticks(1);
    // The whole gap is covered in one tick, so x can be compared exactly. The height stays at the
    // rig's 3 although the target is at 9.
    EXPECT_EQ(cam->transform().position(), Vec3(-40, 3, -10));
    follow->FollowSpeed = -1;  // lowered past zero by the fade and the rebirth
    target->transform().SetPosition({10, 0, 0});
    // Taken literally, a rate of -1 would give a factor of -0.02 and push the camera away from the
    // target, from -40 to -41 in the first tick. The rate must count as zero instead.
    Ticks(5);
    EXPECT_EQ(cam->transform().position().x, -40);
    follow->FollowTargetOBJ = ObjectRef();
    // The rate is back at full strength, so the cleared target is the one thing left that can hold
    // the camera.
    follow->FollowSpeed = 50;
    Ticks(5);
    EXPECT_EQ(cam->transform().position().x, -40) << "no target: the camera stays";
}

TEST_F(CameraTest, BackgroundRootsTakeTheirShareOfEachCameraStep) {
    LoadRig("camera", 4);
    Ticks(1);
    Vec3 roots0[6];
    // Starting points are read after the first tick, so the comparison covers just the movement
    // that follows.
    for (int k = 0; k < 6; ++k) roots0[k] = Root(k);
    const float cam0 = cam->transform().position().x;
    target->transform().SetPosition({30, 2, 0});
    Ticks(40);
    const float moved = cam->transform().position().x - cam0;
    // At 4 x 0.02 = 0.08 per tick, 40 ticks cover about 27 of the 28 units. The check keeps the
    // shares below from passing on a camera that hardly moved.
    ASSERT_GT(moved, 20);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(Root(k).x - roots0[k].x, moved * kFactors[k], 1e-3) << k;
        EXPECT_EQ(Root(k).y, roots0[k].y) << k;
    }
    // On screen the nearer (later) roots drift faster: 1 - f grows with k.
    for (int k = 1; k < 6; ++k) EXPECT_GT(kFactors[k - 1], kFactors[k]);
}

TEST_F(CameraTest, EachWorldRigShowsItsSixLayersFarthestFirst) {
    // Each template with the prefix its sprite names must carry; the first two share one. Layer 3
    // of camera_rung, for example, must show rung_bg_3.
    const std::pair<const char*, const char*> rigs[] = {{"camera", "truc"},
                                                        {"camera_truc", "truc"},
                                                        {"camera_rung", "rung"},
                                                        {"camera_nui", "nui"},
                                                        {"camera_boss", "Boss"}};
    art::ArtLibrary art;
    for (auto [rig, world] : rigs) {
        SCOPED_TRACE(rig);
        LoadRig(rig);
        EXPECT_EQ(cam->CompareTag("Cam"), true);
        ASSERT_EQ(follow->BackgroundROOTS.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            GameObject* root = follow->BackgroundROOTS[k].get();
            ASSERT_NE(root, nullptr);
            auto sprites = root->GetComponentsInChildren<SpriteRenderer>();
            ASSERT_GE(sprites.size(), 2u);
            for (auto* s : sprites)
                EXPECT_EQ(s->sprite, std::string(world) + "_bg_" + std::to_string(k));
            // Farther layers draw first.
            if (k > 0) {
                // One sprite stands for each root here, compared with one from the root before it.
                auto* nearer = sprites[0];
                auto* farther =
                    follow->BackgroundROOTS[k - 1]->GetComponentInChildren<SpriteRenderer>();
                // The sorting layer decides first; the order within it counts when both sprites
                // are on the same layer.
                EXPECT_TRUE(farther->sortingLayerIndex() < nearer->sortingLayerIndex() ||
                            (farther->sortingLayerIndex() == nearer->sortingLayerIndex() &&
                             farther->sortingOrder < nearer->sortingOrder));
            }
        }
    }
}

TEST_F(CameraTest, LayerTilesFollowTheCameraAcrossALongLevel) {
    // Far out in either direction every layer still covers the whole view
    // (20 units wide) with tiles laid edge to edge.
    LoadRig("camera", 50);
    // The jumps are hundreds of units long and go both ways, so the tiles cannot count on the
    // camera arriving gradually. At rate 50 it lands exactly on x.
    for (float x : {600.0f, -350.0f, 17.0f}) {
        target->transform().SetPosition({x, 0, 0});
        Ticks(2);
        const float cx = cam->transform().position().x;
        ASSERT_EQ(cx, x);
        for (int k = 0; k < 6; ++k) {
            GameObject* root = follow->BackgroundROOTS[k].get();
            const float w = root->GetComponent<ParallaxTiles>()->tileWidth;
            std::vector<float> lefts;
            for (int i = 0; i < root->transform().childCount(); ++i)
                lefts.push_back(root->transform().GetChild(i)->position().x);
            // Child order need not run left to right, so the edges are sorted before neighbours
            // are compared.
            std::sort(lefts.begin(), lefts.end());
            for (size_t i = 1; i < lefts.size(); ++i) EXPECT_NEAR(lefts[i] - lefts[i - 1], w, 1e-3);
            // A tile's position is taken as its left edge, so the last one reaches a further w to
            // the right. With the camera at 600 the row must span at least 590 to 610.
            EXPECT_LE(lefts.front(), cx - 10) << "layer " << k << " at " << x;
            EXPECT_GE(lefts.back() + w, cx + 10) << "layer " << k << " at " << x;
        }
    }
}

TEST(CameraRunner, HeadlessRunFollowsTheNinjaSidewaysOnly) {
    TempDir tmp;
    namespace fs = std::filesystem;
    fs::create_directories(tmp.path() / "data/templates");
    fs::copy_file(fs::path(KV_SOURCE_DATA_DIR) / "templates/camera.json",
                  tmp.path() / "data/templates/camera.json");
    tmp.Write("data/scenes/index.json", R"({"scenes": ["cam"]})");
    tmp.Write("data/scenes/cam.json", R"({"objects": [
        {"template": "camera", "name": "Rig", "position": [0, 2]},
        {"name": "Ninja", "tag": "Player", "position": [0, 0], "children": [
           {"name": "CamTarget", "components": [{"type": "CameraTarget"}]}]}]})");
    // Step 5 moves the ninja, and its child target with it, 20 across and 40 up; the rise would
    // expose any vertical following.
    tmp.Write("in.txt", "5 set #Player.position 20,40\n");
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    auto r =
        RunKavelor({"--headless", "--scene", "cam", "--steps", "200", "--data-dir",
                    (tmp.path() / "data").string(), "--save-dir", (tmp.path() / "save").string(),
                    "--input", (tmp.path() / "in.txt").string(), "--trace", trace, "--watch",
                    "#Cam.position", "--watch", "Layer5.position"},
                   (tmp.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> ticks;
    // Lines without a time entry are passed over, which must leave one entry for each of the 200
    // steps.
    for (auto& l : ReadLines(trace))
        if (auto j = nlohmann::json::parse(l); j.contains("time")) ticks.push_back(j);
    ASSERT_EQ(ticks.size(), 200u);
    float lastX = 0;
    for (auto& t : ticks) {
        const auto& p = t["#Cam.position"];
        ASSERT_NEAR(p[1].get<float>(), 2, 1e-5) << t.dump();
        ASSERT_GE(p[0].get<float>(), lastX - 1e-5) << "never backs away from the target";
        lastX = p[0].get<float>();
    }
    EXPECT_NEAR(lastX, 20, 0.01);
    // The last root ends at 3, its 0.15 share of the 20 units.
    EXPECT_NEAR(ticks.back()["Layer5.position"][0].get<float>(), 20 * 0.15f, 0.01);
}

}  // namespace
}  // namespace kv::test
