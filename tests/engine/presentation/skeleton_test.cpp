// Skeleton data, posing and attachment swaps (the Chimera component).
#include "platform/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_world.h"

namespace kv::test {
namespace {

// An arm of two bones: the upper arm turns 90 degrees over 1 s.
const char* kArm = R"({
  "bones": [{"name": "root"},
            {"name": "upper", "parent": "root", "x": 1, "y": 0},
            {"name": "lower", "parent": "upper", "x": 2, "y": 0}],
  "slots": [{"name": "upper", "bone": "upper", "attachment": "plain",
             "attachments": {"plain": {"sprite": "spark", "x": 1},
                             "gold": {"sprite": "glow", "x": 1}}},
            {"name": "hand", "bone": "lower", "attachment": "fist",
             "attachments": {"fist": {"sprite": "puff", "rotation": 10, "scaleX": 2}}}],
  "animations": {"raise": {"length": 1, "bones": {
      "upper": {"rotate": [[0, 0], [1, 90]]},
      "lower": {"translate": [[0, [0, 0]], [1, [0, 1]]]}}}}
})";

class SkeletonTest : public WorldFixture {
protected:
    // Writes the skeleton file before loading the scene that names it. The extra text is pasted
    // into the component list right after the SkeletonAnimation, so it has to begin with a comma.
    void Scene1(const std::string& extra = "") {
        dir.Write("skeletons/arm.json", kArm);
        Load("a", R"({"objects": [{"name": "Arm", "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "arm", "animationName": "raise",
             "loop": false})" +
                      extra + "]}]}");
        sk = Scene::Find("Arm")->GetComponent<SkeletonAnimation>();
    }
    SkeletonAnimation* sk = nullptr;
};

TEST_F(SkeletonTest, BonesComposeParentFirstAndKeysInterpolate) {
    Scene1();
    ASSERT_NE(sk->skeletonData(), nullptr);
    // Time is set by hand and Pose called directly, so the expected numbers do not depend on
    // ticks. Pieces come in slot order: the upper arm is 0, the hand 1.
    sk->time = 0;
    sk->Pose();
    ASSERT_EQ(sk->pieces().size(), 2u);
    EXPECT_NEAR(sk->pieces()[0].position.x, 2, 1e-5f);  // bone at 1, attachment 1 along it
    // Offsets add up along the chain: upper sits at 1, lower 2 further along it, and the fist has
    // no offset of its own.
    EXPECT_NEAR(sk->pieces()[1].position.x, 3, 1e-5f);
    EXPECT_NEAR(sk->pieces()[1].rotation, 10, 1e-4f);
    EXPECT_NEAR(sk->pieces()[1].scale.x, 2, 1e-5f);
    // Half way: the upper arm at 45 degrees; the lower bone lifted 0.5 in
    // the upper arm's frame.
    sk->time = 0.5f;
    sk->Pose();
    // The lower bone is at (2, 0.5) in the upper arm's frame. Turned by 45 degrees and moved by
    // the upper arm's 1 in x, that gives about (2.061, 1.768). The hand's rotation is the
    // inherited 45 plus the attachment's own 10.
    const float c = std::cos(Mathf::PI / 4), s = std::sin(Mathf::PI / 4);
    EXPECT_NEAR(sk->pieces()[0].position.x, 1 + c, 1e-4f);
    EXPECT_NEAR(sk->pieces()[0].position.y, s, 1e-4f);
    EXPECT_NEAR(sk->pieces()[1].position.x, 1 + 2 * c - 0.5f * s, 1e-4f);
    EXPECT_NEAR(sk->pieces()[1].position.y, 2 * s + 0.5f * c, 1e-4f);
    EXPECT_NEAR(sk->pieces()[1].rotation, 55, 1e-3f);
    // A one-shot holds its last pose.
    sk->time = 7;
    sk->Pose();
    EXPECT_NEAR(sk->pieces()[0].rotation, 90, 1e-3f);
}

TEST_F(SkeletonTest, TimeAdvancesWithTheGame) {
    Scene1();
    Ticks(25);
    EXPECT_NEAR(sk->time, 0.5f, 1e-4f);
}

TEST_F(SkeletonTest, AttachmentsSwapByNameAndUnknownNamesAreReportedOnce) {
    Scene1();
    LogCapture logs;
    // The swap shows in pieces() at once, with no tick or Pose call in between.
    EXPECT_TRUE(sk->SetAttachment("upper", "gold"));
    EXPECT_EQ(*sk->pieces()[0].sprite, "glow");
    // Each failed call returns false, but the log has one error per distinct request: the repeated
    // "silver" counts once and the unknown slot "tail" once, which makes 2.
    EXPECT_FALSE(sk->SetAttachment("upper", "silver"));
    EXPECT_FALSE(sk->SetAttachment("upper", "silver"));
    EXPECT_FALSE(sk->SetAttachment("tail", "plain"));
    EXPECT_EQ(logs.Errors(), 2);
    EXPECT_TRUE(sk->SetAttachment("hand", ""));
    // A slot without an attachment yields no piece, yet FindSlot still finds it, with a null
    // attachment.
    EXPECT_EQ(sk->pieces().size(), 1u);
    EXPECT_EQ(sk->FindSlot("hand")->attachment, nullptr);
}

TEST_F(SkeletonTest, ChimeraSetsItsAttachmentAtStart) {
    Scene1(R"(, {"type": "Chimera", "skeletonDataSource": "arm", "targetSlot": "upper",
                 "attachmentPath": "gold"})");
    // The Chimera component swaps the attachment when it starts, so one tick has to pass before
    // the slot is read.
    Ticks(1);
    EXPECT_EQ(sk->FindSlot("upper")->attachment->sprite, "glow");
}

// One malformed skeleton file: name becomes the test's suffix, text the file's whole content.
struct BadSkeleton {
    const char* name;
    const char* text;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class BrokenSkeleton : public SkeletonTest, public ::testing::WithParamInterface<BadSkeleton> {};

TEST_P(BrokenSkeleton, IsReportedOnceAndDrawsNothing) {
    dir.Write("skeletons/bad.json", GetParam().text);
    LogCapture logs;
    // Two objects ask for the same bad file and then tick three times. A single error shows that
    // the report is made per file, neither per component nor per tick.
    Load("a", R"({"objects": [{"name": "A", "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "bad"}]},
        {"name": "B", "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "bad"}]}]})");
    Ticks(3);
    auto* a = Scene::Find("A")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(a->skeletonData(), nullptr);
    EXPECT_TRUE(a->pieces().empty());
    EXPECT_EQ(a->FindSlot("x"), nullptr);
    EXPECT_EQ(logs.Errors(), 1);
}

// Each text breaks one rule of the format. ParentAfterChild has b name c before c is listed, so
// parents have to come first. UnknownSetupAttachment starts a slot with an attachment it does not
// define. KeysOutOfOrder steps back from 1 to 0.5 s, and NonFiniteOffset gives a word where a
// number belongs.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSkeleton,
    ::testing::Values(
        BadSkeleton{"NotJson", "{bones"}, BadSkeleton{"NoBones", R"({"bones": []})"},
        BadSkeleton{
            "ParentAfterChild",
            R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}, {"name": "c", "parent": "a"}]})"},
        BadSkeleton{
            "UnknownSetupAttachment",
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})"},
        BadSkeleton{
            "KeysOutOfOrder",
            R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [[1, 0], [0.5, 3]]}}}}})"},
        BadSkeleton{"NonFiniteOffset", R"({"bones": [{"name": "a", "x": "far"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
