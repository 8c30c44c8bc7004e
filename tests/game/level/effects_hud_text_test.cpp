/*
 * Checks the pooled floating texts that show coin amounts, a second kind of amount and critical
 * hits. The fixture loads the effects scene with a Ninja beside it, then keeps pointers to the two
 * HUDText pools, one for amounts and one for the critical text. A show call takes the next child
 * of a pool in cyclic order, fills in text, colour and place, and the following ticks run its
 * flight and animation until it is switched off. Several tests shrink the pool first, so that a
 * text is taken over while still in use. One tick is 0.02 s.
 */
#include <gtest/gtest.h>

#include "game/level/effects_fixture.h"
#include "game/level/hud_text.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sprite.h"

namespace kv::test {
namespace {

// Zero is the boundary: 1 is the smallest value that gets a plus, and a negative number shows just
// its own minus.
TEST(HUDTextFormat, GainsCarryAPlusLossesAMinusZeroNeither) {
    const std::pair<int, const char*> rows[] = {{12, "+12"},     {1, "+1"},  {25, "+25"},
                                                {0, "0"},        {-3, "-3"}, {-300, "-300"},
                                                {-3000, "-3000"}};
    for (auto [v, want] : rows) EXPECT_EQ(HUDTextChild::FormatAmount(v), want) << v;
}

class HUDTextTest : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        // The leading comma lets the fragment follow on from other entries of an object list. The
        // position is the one the amount tests expect a text to start from.
        LoadEffects(R"(, {"name": "Ninja", "position": [4, 1]})");
        hudOut = Find("HUDOut")->GetComponent<HUDText>();
        hudCrit = Find("HUDCrit")->GetComponent<HUDText>();
        ninja = Scene::Find("Ninja");
    }
    // The path is relative to the Effects root and may go deeper, as in HUDOut/Amount3. The result
    // is dereferenced unchecked, so the path must exist.
    GameObject* Find(const std::string& path) const {
        return Scene::Find("Effects")->transform().Find(path)->gameObject();
    }
    // Uses at(), so an index outside a shrunken pool throws instead of reading a stale entry.
    HUDTextChild* Pooled(HUDText* h, int i) const { return h->coinHUD.at(i).get(); }
    HUDText* hudOut = nullptr;
    HUDText* hudCrit = nullptr;
    GameObject* ninja = nullptr;
};

TEST_F(HUDTextTest, PoolStartsHiddenAndIsTakenInCyclicOrder) {
    ASSERT_EQ(hudOut->coinHUD.size(), 5u);
    for (auto& r : hudOut->coinHUD) EXPECT_FALSE(r->gameObject()->activeSelf());
    std::vector<HUDTextChild*> got;
    for (int i = 0; i < 7; ++i) got.push_back(hudOut->GetCoinHUD());
    // Seven requests on five texts give 0, 1, 2, 3, 4, 0, 1. Nothing is handed back in between: a
    // text is reused by its turn, whether or not it is free.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], Pooled(hudOut, i % 5)) << i;
    hudOut->c = 99;  // out of range: back to the first
    EXPECT_EQ(hudOut->GetCoinHUD(), Pooled(hudOut, 0));
    // The cursor c holds the index to hand out next, so after serving text 0 it stands at 1.
    EXPECT_EQ(hudOut->c, 1);
}

TEST_F(HUDTextTest, FiveQuickCoinsOnAPoolOfThreeReuseTheFirstForTheFourth) {
    // Shrinking the list only takes the last two out of rotation. Their objects stay in the scene,
    // which lets Amount3 be checked below.
    hudOut->coinHUD.resize(3);
    const int values[] = {12, 7, 30, 5, 9};
    for (int v : values) {
        hudOut->ShowCoinHudOut(v, ninja);
        Ticks(1);
    }
    // The fourth took over text 0, the fifth text 1; text 2 still shows the third.
    EXPECT_EQ(Pooled(hudOut, 0)->t->text, "+5");
    EXPECT_EQ(Pooled(hudOut, 1)->t->text, "+9");
    EXPECT_EQ(Pooled(hudOut, 2)->t->text, "+30");
    EXPECT_FALSE(Find("HUDOut/Amount3")->activeSelf()) << "outside the pool: never used";
}

TEST_F(HUDTextTest, AnAmountAppearsAtTheNinjaInItsColourAndFliesUpAtASlant) {
    Random::Seed(5);
    hudOut->ShowCoinHudOut(-300, ninja);
    HUDTextChild* h = Pooled(hudOut, 0);
    EXPECT_TRUE(h->gameObject()->activeInHierarchy());
    EXPECT_EQ(h->t->text, "-300");
    EXPECT_EQ(h->t->color, hudOut->coinColor);
    EXPECT_EQ(h->transform().position(), Vec3(4, 1, 0));
    Ticks(1);
    // Text, colour and place are checked straight after the call; drawing order, animator state
    // and velocity only once a tick has run.
    EXPECT_EQ(h->t->sortingOrder, 50) << "numbers draw above the level";
    EXPECT_TRUE(h->anim->IsInState("Show"));
    const Vec2 v = h->rb->velocity();
    EXPECT_GT(v.y, 0);
    // The sideways share is random, so the test bounds the ratio instead of an exact value. With
    // an upward speed of 4, for instance, x may lie between -2 and 2.
    EXPECT_LE(std::abs(v.x), v.y * 0.5f + 1e-4f) << "the slant is at most 0.5 sideways per 1 up";
    Ticks(10);
    EXPECT_GT(h->transform().position().y, 1.5f);

    // The amount and DM calls share one pool and cursor, so this second text is child 1 although
    // it is of the other kind.
    hudOut->ShowDMHudOut(0, ninja);
    HUDTextChild* d = Pooled(hudOut, 1);
    EXPECT_EQ(d->t->text, "0");
    EXPECT_EQ(d->t->color, hudOut->dmColor);
}

TEST_F(HUDTextTest, ATextTakenOverMidFlightJumpsToItsNewPlaceAndRisesAgain) {
    // With a single text in the pool the second call must take over the one still in flight.
    hudOut->coinHUD.resize(1);
    hudOut->ShowCoinHudOut(10, ninja);
    Ticks(150);  // 3 s: long past the top of its flight, falling
    HUDTextChild* h = Pooled(hudOut, 0);
    ASSERT_LT(h->rb->velocity().y, 0);
    // Moving the ninja between the calls shows that the place is read anew on each show and not
    // kept from the first.
    ninja->transform().SetPosition({-6, 3, 0});
    hudOut->ShowCoinHudOut(20, ninja);
    EXPECT_EQ(h->t->text, "+20");
    EXPECT_EQ(h->transform().position(), Vec3(-6, 3, 0));
    Ticks(1);
    EXPECT_GT(h->rb->velocity().y, 0) << "rises like a fresh number, whatever its old fall";
    EXPECT_TRUE(h->anim->IsInState("Show"));
}

TEST_F(HUDTextTest, CriticalTextShowsAtThePointInTheCriticalColourAndStays) {
    hudCrit->ShowHudPos({2, 5, 0});
    HUDTextChild* h = Pooled(hudCrit, 0);
    EXPECT_EQ(h->t->text, "Critical");
    EXPECT_EQ(h->t->color, hudCrit->critColor);
    // Unlike an amount, this text must not drift: 0.4 s later it is still at the given point,
    // within rounding.
    Ticks(20);
    EXPECT_NEAR(h->transform().position().x, 2, 1e-4);
    EXPECT_NEAR(h->transform().position().y, 5, 1e-4);
    Ticks(60);  // the show is over: the text is hidden again
    EXPECT_TRUE(h->anim->IsInState("Hidden"));
    EXPECT_EQ(h->transform().localScale().x, 0);
}

TEST_F(HUDTextTest, SpentTextsAreParkedInsteadOfFallingForEver) {
    hudOut->ShowCoinHudOut(10, ninja);
    HUDTextChild* h = Pooled(hudOut, 0);
    Ticks(50);  // 1 s: still showing
    EXPECT_TRUE(h->gameObject()->activeSelf());
    // 50 + 15 ticks make 1.3 s since the show, against 1 s at the check above.
    Ticks(15);  // past the show: off, its body out of the simulation
    EXPECT_FALSE(h->gameObject()->activeSelf());
    const float y = h->transform().position().y;
    // Ten seconds of simulation must not move the body at all, hence the exact comparison of
    // floats.
    Ticks(500);
    EXPECT_EQ(h->transform().position().y, y);
    // Shown again, it flies again, and a re-show restarts the wait.
    hudOut->coinHUD.resize(1);
    hudOut->ShowCoinHudOut(5, ninja);
    Ticks(50);
    hudOut->ShowCoinHudOut(6, ninja);
    // This is 2 s after the first of the two shows but only 1 s after the second. Had the re-show
    // not restarted the wait, the text would be off by now.
    Ticks(50);
    EXPECT_TRUE(h->gameObject()->activeSelf());
    EXPECT_GT(h->rb->velocity().y, -20.0f);
}

TEST_F(HUDTextTest, EmptyPoolOrMissingPartsShowNothingAndDoNotFail) {
    hudOut->coinHUD.clear();
    // An empty pool yields null, so both show calls below have to cope with having no text to
    // fill.
    EXPECT_EQ(hudOut->GetCoinHUD(), nullptr);
    hudOut->ShowCoinHudOut(5, ninja);
    hudOut->ShowHudPos({0, 0, 0});
    // This child has neither a text, a body nor an animator, and it starts inactive. The amount
    // call also gets a null object to appear at.
    Load("a", R"({"objects": [{"name": "H", "components": [{"type": "HUDText", "coinHUD": ["H/T"]}],
        "children": [{"name": "T", "active": false, "components": [{"type": "HUDTextChild"}]}]}]})");
    auto* bare = Scene::Find("H")->GetComponent<HUDText>();
    bare->ShowCoinHudOut(5, nullptr);
    bare->ShowHudPos({1, 1, 0});
    Ticks(2);
    // The place is still set when the other parts are absent. The lookup includes inactive
    // objects, so it works whatever the active state of T.
    EXPECT_EQ(Scene::FindIncludingInactive("T")->transform().position(), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace kv::test
