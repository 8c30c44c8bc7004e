/*
 * Checks the life of objects and components by loading small scenes, running frames with Ticks and
 * reading what the probes recorded. Probes append their callbacks to the shared list g_events,
 * which the tests clear before the action they want to observe; updates show up in each probe's
 * count instead. Scene changes and destruction take effect at the end of a frame, so those tests
 * look both before and after a tick. Later tests cover references read from data, tag lookups and
 * transforms.
 */
#include <gtest/gtest.h>

#include "platform/time.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Holds a live parent and child plus one object that starts inactive, so a test can see order
// within a tree and what is left asleep.
const char* kTwoProbes = R"({"objects": [
  {"name": "Root", "components": [{"type": "Probe", "label": "root"}],
   "children": [{"name": "Kid", "components": [{"type": "Probe", "label": "kid"}]}]},
  {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "off"}]}
]})";

class Lifecycle : public WorldFixture {
protected:
    // g_events outlives a single test, so entries from an earlier one must be dropped before the
    // scene is loaded.
    void SetUp() override {
        WorldFixture::SetUp();
        g_events.clear();
    }
};

TEST_F(Lifecycle, AwakeAndEnableAtLoadStartBeforeFirstUpdate) {
    Load("a", kTwoProbes);
    // Each object gets Awake and OnEnable together before its child's turn. Off is missing because
    // it is inactive.
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.Awake", "root.OnEnable", "kid.Awake",
                                                  "kid.OnEnable"}));
    g_events.clear();
    Ticks(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.Start", "kid.Start"}));
    // Start and the first update fall in the same tick, so the count is already 1.
    EXPECT_EQ(Scene::Find("Root")->GetComponent<Probe>()->count, 1);
}

TEST_F(Lifecycle, InactiveParentMakesChildNotLiveAndWakesLater) {
    Load("a", kTwoProbes);
    GameObject* root = Scene::Find("Root");
    GameObject* kid = root->transform().GetChild(0)->gameObject();
    g_events.clear();
    // Only the root's own flag changes. The kid keeps activeSelf true, yet it is not live because
    // its parent isn't, and it gets OnDisable too.
    root->SetActive(false);
    EXPECT_FALSE(kid->activeInHierarchy());
    EXPECT_TRUE(kid->activeSelf());
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.OnDisable", "kid.OnDisable"}));
    Ticks(2);
    EXPECT_EQ(kid->GetComponent<Probe>()->count, 0);  // never updated while not live

    // Off has never been active, so the lookup must include inactive objects.
    GameObject* off = Scene::FindIncludingInactive("Off");
    g_events.clear();
    off->SetActive(true);  // first activation wakes it
    EXPECT_EQ(g_events, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdateButObjectStaysLive) {
    Load("a", kTwoProbes);
    Ticks(1);
    auto* p = Scene::Find("Root")->GetComponent<Probe>();
    p->SetEnabled(false);
    Ticks(3);
    EXPECT_EQ(p->count, 1);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    p->SetEnabled(true);
    Ticks(1);
    // The three ticks spent disabled are not made up for: one update before and one after give 2.
    EXPECT_EQ(p->count, 2);
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrame) {
    Load("a", kTwoProbes);
    GameObject* root = Scene::Find("Root");
    // The references turn false once their target is destroyed, so they can be tested after the
    // tick, when the raw root pointer must no longer be used.
    ObjectRef ref(root);
    Ref<Probe> kidProbe(root->transform().GetChild(0)->gameObject()->GetComponent<Probe>());
    Ticks(1);
    Scene::Destroy(root);
    EXPECT_TRUE(ref);  // still there during the frame
    g_events.clear();
    Ticks(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidProbe);  // children go with their parent
    // The whole tree is disabled before the first OnDestroy, so a component being destroyed finds
    // its parent and children already disabled.
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.OnDisable", "kid.OnDisable",
                                                  "root.OnDestroy", "kid.OnDestroy"}));
}

// Asking twice in one frame (or for a child and then its parent) must not
// reach freed memory at the end of the frame, and OnDestroy runs once.
TEST_F(Lifecycle, DestroyTwiceInOneFrameIsHarmless) {
    Load("a", kTwoProbes);
    GameObject* root = Scene::Find("Root");
    GameObject* kid = root->transform().GetChild(0)->gameObject();
    Probe* kidProbe = kid->GetComponent<Probe>();
    Ticks(1);
    g_events.clear();
    // Destroys only the component, twice; the kid itself stays and can be used in the second half.
    Scene::Destroy(kidProbe);
    Scene::Destroy(kidProbe);
    Ticks(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"kid.OnDisable", "kid.OnDestroy"}));
    EXPECT_EQ(kid->GetComponent<Probe>(), nullptr);

    ObjectRef rootRef(root), kidRef(kid);
    g_events.clear();
    Scene::Destroy(kid);
    Scene::Destroy(root);
    Scene::Destroy(root);
    // Names a component whose object is already queued, so the same probe is reached by two routes
    // but must get one OnDestroy.
    Scene::Destroy(root->GetComponent<Probe>());
    Ticks(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(kidRef);
    // The kid adds no events here because its only probe was destroyed in the first half.
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.OnDisable", "root.OnDestroy"}));
    Ticks(1);  // nothing left over for the next frame
}

TEST_F(Lifecycle, DelayedDestroyWaitsInScaledTime) {
    Load("a", kTwoProbes);
    ObjectRef ref(Scene::Find("Root"));
    Scene::Destroy(ref.get(), 0.1f);
    Time::SetTimeScale(0);
    // Twenty ticks would be far more than the delay, but at scale 0 no game time passes.
    Ticks(20);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    // A tick is 0.02 s of game time, so five make up the 0.1 s delay.
    Ticks(5);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, SceneChangeKeepsPersistentObjects) {
    Load("a", kTwoProbes);
    GameObject* root = Scene::Find("Root");
    Scene::DontDestroyOnLoad(root);
    // Off is not marked persistent and must go with the old scene even though it is inactive.
    ObjectRef keep(root), gone(Scene::FindIncludingInactive("Off"));
    dir.Write("scenes/b.json", R"({"objects": [{"name": "New"}]})");
    SceneManager::LoadScene("b");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "a");  // applied at the end of the frame
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
    EXPECT_TRUE(keep);
    EXPECT_FALSE(gone);
    EXPECT_NE(Scene::Find("New"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

TEST_F(Lifecycle, ReferencesAndListsAreReadFromData) {
    // "B/C" is a path through a parent, "B/C:Probe" picks a component on that object, and "."
    // means the object itself. A is listed before B, so references to objects later in the data
    // must resolve too.
    Load(
        "a",
        R"({"templates": {"Bolt": {"name": "Bolt", "components": [{"type": "Probe", "label": "bolt", "peer": "."}]}},
      "objects": [
      {"name": "A", "components": [{"type": "Probe", "other": "B/C", "peer": "B/C:Probe", "numbers": [1, 2, 3], "spawn": "Bolt"}]},
      {"name": "B", "children": [{"name": "C", "tag": "Player", "components": [{"type": "Probe", "label": "c"}]}]}]})");
    auto* a = Scene::Find("A")->GetComponent<Probe>();
    EXPECT_EQ(a->other->name(), "C");
    EXPECT_EQ(a->peer->label, "c");
    EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Scene::FindWithTag("Player")->name(), "C");
    GameObject* bolt = Scene::Instantiate(a->spawn, Vec3{3, 4, 0});
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->transform().position(), (Vec3{3, 4, 0}));
    // A template's own references point into the copy.
    EXPECT_EQ(bolt->GetComponent<Probe>()->peer.get(), bolt->GetComponent<Probe>());
    // Copying a live instance must redirect its self-reference as well; otherwise the copy's peer
    // would still point to bolt.
    GameObject* copy = Scene::Instantiate(bolt, Vec3{});
    EXPECT_EQ(copy->GetComponent<Probe>()->peer.get(), copy->GetComponent<Probe>());
}

// Tag lookups go through an index; it must answer as a scan of the scene in
// creation order would, through retagging, deactivation and destruction.
TEST_F(Lifecycle, TagLookupsFollowRetagsActivationAndDestruction) {
    Load("a", R"({"objects": [
      {"name": "First", "tag": "Enemy"},
      {"name": "Second", "tag": "Enemy"},
      {"name": "Plain"},
      {"name": "Hidden", "active": false, "tag": "Enemy"}]})");
    EXPECT_EQ(Scene::FindWithTag("Enemy")->name(), "First");
    // Hidden has the tag but is inactive, so it isn't counted until it is switched on.
    EXPECT_EQ(Scene::FindAllWithTag("Enemy").size(), 2u);
    // A later retag of the older object still finds it first.
    Scene::Find("First")->SetTag("Boss");
    // Plain gets the tag before First gets it back. An index kept in order of tagging would list
    // First last, while creation order puts it in front.
    Scene::Find("Plain")->SetTag("Enemy");
    Scene::Find("First")->SetTag("Enemy");
    auto all = Scene::FindAllWithTag("Enemy");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "First");
    EXPECT_EQ(all[1]->name(), "Second");
    EXPECT_EQ(all[2]->name(), "Plain");
    EXPECT_EQ(Scene::FindWithTag("Boss"), nullptr);
    Scene::FindIncludingInactive("Hidden")->SetActive(true);
    EXPECT_EQ(Scene::FindAllWithTag("Enemy").size(), 4u);
    Scene::Destroy(Scene::Find("First"));
    Ticks(1);
    EXPECT_EQ(Scene::FindWithTag("Enemy")->name(), "Second");
    // Objects made in code are newer than those from the scene, so this one comes last in the
    // list.
    GameObject* made = Scene::CreateObject("Made");
    made->SetTag("Enemy");
    EXPECT_EQ(Scene::FindAllWithTag("Enemy").back(), made);
    // "Untagged" is everything without a tag, found by a scan.
    EXPECT_EQ(Scene::FindWithTag("Untagged"), nullptr);
    Scene::CreateObject("Loose");
    EXPECT_EQ(Scene::FindWithTag("Untagged")->name(), "Loose");
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
    Load("a", R"({"objects": [{"name": "P", "position": [10, 0], "scale": [-1, 1],
      "children": [{"name": "K", "position": [2, 1]}]}]})");
    Transform& k = Scene::Find("K")->transform();
    // The parent's scale of -1 mirrors the child's x: 10 + (-1 * 2) = 8, while y stays 0 + 1 = 1.
    EXPECT_FLOAT_EQ(k.position().x, 8);  // mirrored parent
    EXPECT_FLOAT_EQ(k.position().y, 1);
    k.SetPosition({0, 0, 0});
    // Setting a world position solves for the local one through the mirrored parent: (0 - 10) / -1
    // = 10.
    EXPECT_FLOAT_EQ(k.localPosition().x, 10);
    Scene::Find("P")->transform().SetPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(k.position().y, 5);
}

}  // namespace
}  // namespace kv::test
