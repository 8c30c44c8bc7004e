/*
 * Runs the skill upgrade panels: loads a skill's level and the balance, lights the bought nodes,
 * selects the next one and sells it. Nodes are numbered from 1, while the object lists, prices and
 * texts are indexed from 0. StarTree holds the whole flow and reaches each skill's level, saved
 * key and texts through virtual methods. Sellect leaves its verdict in the purchase state that
 * UpgrageIt obeys, so a selection must follow every change of level or balance.
 */
#include "game/menus/star_tree.h"

#include <algorithm>

#include "game/menus/mainlv.h"
#include "game/menus/menu_prefs.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"

namespace kv {
namespace {
// An index outside the list is ignored, so a list shorter than kNodes, or a selection of node 0,
// does no harm here.
void Show(const std::vector<ObjectRef>& list, int k, bool on) {
    if (k >= 0 && k < static_cast<int>(list.size()))
        if (GameObject* g = list[static_cast<size_t>(k)].get()) g->SetActive(on);
}
void Say(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->text = s;
}
void Tint(const Ref<Text>& t, Color c) {
    if (Text* x = t.get()) x->color = c;
}
}  // namespace

// Takes the node number, so node 1 reads entry 0. A number outside the list costs 0.
int StarTree::Price(const std::vector<int>& prices, int i) const {
    return i >= 1 && i <= static_cast<int>(prices.size()) ? prices[static_cast<size_t>(i - 1)] : 0;
}

void StarTree::ShowBalance() {
    Say(coinText, std::to_string(coin));
    Say(dmText, std::to_string(dm));
}

void StarTree::OnEnable() {
    coin = menu::ReadCoins();
    dm = menu::ReadDiamonds();
    ShowBalance();
    if (menu::CreateInt(Key(), 0)) Prefs::Save();
    // Loads the level from Prefs, so it has to run before SelectNext, which chooses a node from
    // that level.
    BrightUp();
    DesellectAll();
    SelectNext();
}

// Level 3 selects node 4. Levels 6 and 7 both select node 7: at 6 it is still for sale, at 7
// Sellect marks it upRoi. AtTopLevels runs in both cases.
void StarTree::SelectNext() {
    if (level() < 6) {
        Sellect(level() + 1);
    } else {
        Sellect(7);
        AtTopLevels();
    }
}

// Reads the level afresh from Prefs into the skill's field, then lights nodes 1 up to that level
// and darkens the rest. A level changed only in memory is lost here.
void StarTree::BrightUp() {
    // A saved level out of 0..7 shows as the nearest valid one.
    *LevelField() = std::clamp(Prefs::GetInt(Key()), 0, kNodes);
    for (int k = 0; k < kNodes; ++k) Show(br, k, k + 1 <= level());
}

void StarTree::DesellectAll() {
    for (int k = 0; k < kNodes; ++k) Show(v, k, false);
}

void StarTree::Sellect(int i) {
    DesellectAll();
    Show(v, i - 1, true);
    // Only the node right after the current level can be bought; bought nodes and those further
    // ahead both become upRoi. Both currencies must suffice: with the default prices, 2500 coins
    // and 15 diamonds at level 2 fail for node 3, which costs 2000 and 20.
    if (i == level() + 1) {
        if (coin >= Price(coinPrice, i) && dm >= Price(dmPrice, i)) {
            Tint(upgrageText, Sang);
            up = upko::okUpDc;
        } else {
            Tint(upgrageText, KoDuCoin);
            up = upko::thieuTien;
        }
    } else {
        Tint(upgrageText, Toi);
        up = upko::upRoi;
    }
    ShowInfo(i);
}

void StarTree::ShowInfo(int i) {
    // The guard protects the index into Descriptions(), which has exactly kNodes entries and no
    // range check of its own.
    if (i < 1 || i > kNodes) return;
    Say(coinPriceText, std::to_string(Price(coinPrice, i)));
    Say(dmPriceText, std::to_string(Price(dmPrice, i)));
    Say(infoText, Descriptions()[static_cast<size_t>(i - 1)]);
}

// Relies on okUpDc, which Sellect sets only for node level() + 1 when both prices are covered.
// From level 0 with 600 coins and 6 diamonds, the default prices leave 100 and 1, the level
// becomes 1, and node 2 is then selected as thieuTien.
void StarTree::UpgrageIt() {
    if (up != upko::okUpDc) {
        if (mainlv* m = main.get()) m->ClickLevelSellectFalse();
        return;
    }
    if (mainlv* m = main.get()) m->ClickBuy();
    // Both prices are taken before the level goes up; afterwards level() + 1 would name the
    // following, dearer node.
    coin -= Price(coinPrice, level() + 1);
    dm -= Price(dmPrice, level() + 1);
    *LevelField() += 1;
    Prefs::SetInt(keys::Coin, coin);
    Prefs::SetInt(keys::DM, dm);
    // Must come before BrightUp, which reloads the level from Prefs and would otherwise undo the
    // upgrade.
    Prefs::SetInt(Key(), level());
    Prefs::Save();
    BrightUp();
    SelectNext();
    ShowBalance();
}

void StarTree::Reflect(ClassBuilder& b) {
    b.field("v", &StarTree::v)
        .field("br", &StarTree::br)
        .field("coinPrice", &StarTree::coinPrice)
        .field("dmPrice", &StarTree::dmPrice)
        .field("Sang", &StarTree::Sang)
        .field("KoDuCoin", &StarTree::KoDuCoin)
        .field("Toi", &StarTree::Toi)
        .field("coinPriceText", &StarTree::coinPriceText)
        .field("dmPriceText", &StarTree::dmPriceText)
        .field("infoText", &StarTree::infoText)
        .field("upgrageText", &StarTree::upgrageText)
        .field("coinText", &StarTree::coinText)
        .field("dmText", &StarTree::dmText)
        .field("coin", &StarTree::coin)
        .field("dm", &StarTree::dm)
        .field("main", &StarTree::main)
        .field("up", &StarTree::up, {"okUpDc", "thieuTien", "upRoi"})
        .handler("Sellect", &StarTree::Sellect)
        .handler("UpgrageIt", &StarTree::UpgrageIt)
        .handler("ShowInfo", &StarTree::ShowInfo)
        .handler("BrightUp", &StarTree::BrightUp)
        .handler("DesellectAll", &StarTree::DesellectAll);
}

// --- the four skills ------------------------------------------------------------

const char* StarTreeDash::Key() const {
    return keys::DashLevel;
}
const std::array<const char*, StarTree::kNodes>& StarTreeDash::Descriptions() const {
    // Entry 0 belongs to node 1. The array is static so that the returned reference stays valid
    // after the call.
    static const std::array<const char*, kNodes> d{
        "Cooldown -1s",
        "Cooldown -1s",
        "Cooldown -1s",
        "Cooldown -1s",
        "Cooldown -1s",
        "Cooldown -1s",
        "Cooldown -1s                       Destroys bear traps"};
    return d;
}
// Only ever shows the shield; below level 6 it keeps the state the scene gave it.
void StarTreeDash::AtTopLevels() {
    if (GameObject* s = shield.get()) s->SetActive(true);
}
void StarTreeDash::Reflect(ClassBuilder& b) {
    // Reflect is static, so the shared fields and handlers are registered only because each skill
    // calls the base version itself.
    StarTree::Reflect(b);
    b.field("dashLevel", &StarTreeDash::dashLevel).field("shield", &StarTreeDash::shield);
}

const char* StarTreeFi::Key() const {
    return keys::FiLevel;
}
const std::array<const char*, StarTree::kNodes>& StarTreeFi::Descriptions() const {
    static const std::array<const char*, kNodes> d{
        "Critical chance +3%", "Critical chance +3%", "Critical chance +4%", "Critical chance +4%",
        "Critical chance +5%", "Critical chance +5%", "Critical chance +5%"};
    return d;
}
void StarTreeFi::Reflect(ClassBuilder& b) {
    StarTree::Reflect(b);
    b.field("fiLevel", &StarTreeFi::fiLevel);
}

const char* StarTreeHP::Key() const {
    return keys::HPLevel;
}
const std::array<const char*, StarTree::kNodes>& StarTreeHP::Descriptions() const {
    // These texts are only displayed by ShowInfo; changing one does not change the bonus.
    static const std::array<const char*, kNodes> d{
        "Maximum life +1", "Shield duration +2s", "Maximum life +1", "Shield duration +2s",
        "Maximum life +1", "Shield duration +3s", "Maximum life +1"};
    return d;
}
void StarTreeHP::Reflect(ClassBuilder& b) {
    StarTree::Reflect(b);
    b.field("hpLevel", &StarTreeHP::hpLevel);
}

const char* StarTreeTrans::Key() const {
    return keys::TransLevel;
}
const std::array<const char*, StarTree::kNodes>& StarTreeTrans::Descriptions() const {
    static const std::array<const char*, kNodes> d{
        "Cooldown -1s", "Disguise duration +1s", "Cooldown -1s", "Disguise duration +1s",
        "Cooldown -1s", "Disguise duration +1s", "Cooldown -2s"};
    return d;
}
void StarTreeTrans::Reflect(ClassBuilder& b) {
    StarTree::Reflect(b);
    b.field("transLevel", &StarTreeTrans::transLevel);
}

// StarTree itself is abstract and cannot be registered; only the concrete skills are.
KV_COMPONENT(StarTreeDash);
KV_COMPONENT(StarTreeFi);
KV_COMPONENT(StarTreeHP);
KV_COMPONENT(StarTreeTrans);
KV_COMPONENT(UpgrageCanvas);

}  // namespace kv
