/*
 * Sells disguises and puts them in use. Tapping an ItemScript wakes the shared ChoiseBtn and hands
 * it the item's name, price and specChar; ChoiseBtn sorts these into a muako state, and ClickOk
 * acts on that state. Prefs carries the lasting facts: an item's own name is the key that holds 1
 * once it is bought, and keys::TransInUse holds the name of the one in use. The components call
 * back by handler name ("Reset", "Sellect"), so those strings must match the ones registered in
 * Reflect.
 */
#include "game/menus/shop.h"

#include "game/menus/mainlv.h"
#include "game/menus/menu_prefs.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"

namespace kv {
namespace {
void Show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

// --- items -----------------------------------------------------------------------

void ItemScript::OnEnable() {
    // A special item keeps whatever text its price label already has, since its price in coins is
    // not offered.
    if (specChar.empty())
        if (Text* t = priceText.get()) t->text = std::to_string(price);
    Reset();
}

// Rebuilds the item's look from Prefs and drops its highlight. Being in use is tested before
// ownership, so exactly one of tInUse, tPrice and tBuyed is switched on. ChoiseBtn also sends this
// to its listed items on each selection.
void ItemScript::Reset() {
    Show(quangSang, false);
    inUse = Prefs::GetString(keys::TransInUse);
    coin = menu::ReadCoins();
    if (itemName == inUse) {
        Show(tInUse, true);
        Show(tPrice, false);
        Show(tBuyed, false);
    } else {
        const bool owned = Prefs::GetInt(itemName) == 1;
        Show(tPrice, !owned);
        Show(tBuyed, owned);
        Show(tInUse, false);
    }
}

void ItemScript::Sellect() {
    ChoiseBtn* c = choiseButton.get();
    if (!c) return;
    // Activation comes before the hand-over because ChoiseBtn::OnEnable loads the coin balance
    // that ItemSellected compares with the price.
    c->gameObject()->SetActive(true);
    c->ItemSellected(itemName, price, gameObject(), specChar);
    // The highlight goes on last: ItemSellected resets the listed items, this one normally among
    // them, and would switch it off again.
    Show(quangSang, true);
}

void ItemScript::Reflect(ClassBuilder& b) {
    b.field("itemName", &ItemScript::itemName)
        .field("price", &ItemScript::price)
        .field("specChar", &ItemScript::specChar)
        .field("choiseButton", &ItemScript::choiseButton)
        .field("quangSang", &ItemScript::quangSang)
        .field("tPrice", &ItemScript::tPrice)
        .field("tBuyed", &ItemScript::tBuyed)
        .field("tInUse", &ItemScript::tInUse)
        .field("inUse", &ItemScript::inUse)
        .field("coin", &ItemScript::coin)
        .field("priceText", &ItemScript::priceText)
        .handler("Sellect", &ItemScript::Sellect)
        .handler("Reset", &ItemScript::Reset);
}

// --- the action button -----------------------------------------------------------

void ChoiseBtn::OnEnable() {
    coin = menu::ReadCoins();
    if (Text* t = coinText.get()) t->text = std::to_string(coin);
}

// Decides what the button offers for the item. The order of the tests matters: in use, then owned,
// then special, and only then the price, so an owned special item can be used and an owned item is
// never judged by its cost. With 250 coins, an unowned ordinary item at 300 gives a red BUY that
// ClickOk refuses; at 250 it can be bought, leaving 0.
void ChoiseBtn::ItemSellected(const std::string& iName, int iPrice, GameObject* t,
                              const std::string& iSpecChar) {
    for (auto& o : item)
        if (GameObject* g = o.get()) g->SendMessage("Reset", {}, SendOptions::DontRequireReceiver);
    itemName = iName;
    price = iPrice;
    // Kept so that ClickOk can select the same item again after a purchase or a change of use.
    curr = t;
    specChar = iSpecChar;
    inUse = Prefs::GetString(keys::TransInUse);
    const char* label = "BUY";
    Color tint = gold;
    if (itemName == inUse) {
        mua = muako::muaroidangdung;
        label = "USE";
        tint = gray;
    } else if (Prefs::GetInt(itemName) == 1) {
        mua = muako::muaroikodung;
        label = "USE";
    } else if (!specChar.empty()) {
        mua = muako::khoacmnr;
        label = "UNLOCK";
    } else if (coin < price) {
        mua = muako::deodutienmua;
        tint = red;
    } else {
        mua = muako::chuamuonmua;
    }
    if (Text* x = TextBtn.get()) {
        x->text = label;
        x->color = tint;
    }
}

// Trusts the state set by the last ItemSellected and does not test the price again, so the state
// must be renewed after whatever changes ownership, use or coins.
void ChoiseBtn::ClickOk() {
    mainlv* m = main.get();
    switch (mua) {
        case muako::muaroidangdung:
        case muako::deodutienmua:
            if (m) m->ClickLevelSellectFalse();
            return;
        case muako::muaroikodung:
            if (m) m->ClickNomal();
            // Overwriting the single saved name also takes the previous disguise out of use.
            Prefs::SetString(keys::TransInUse, itemName);
            Prefs::Save();
            break;
        case muako::chuamuonmua:
            if (m) m->ClickBuy();
            // Buying does not put the item in use; that takes a second click.
            coin -= price;
            Prefs::SetInt(keys::Coin, coin);
            Prefs::SetInt(itemName, 1);
            Prefs::Save();
            if (Text* t = coinText.get()) t->text = std::to_string(coin);
            break;
        case muako::khoacmnr:
            if (m) m->ClickBuy();
            Show(shopCanvas, false);
            Show(specialPanel, true);
            // Leaves without selecting the item again, as the shop has just been hidden and
            // nothing was bought.
            return;
    }
    // Runs the item's Sellect, which comes back into ItemSellected and works out the new state.
    // Without it a second click after a purchase would still find chuamuonmua and charge the price
    // again.
    if (GameObject* c = curr.get()) c->SendMessage("Sellect", {}, SendOptions::DontRequireReceiver);
}

void ChoiseBtn::Reflect(ClassBuilder& b) {
    b.field("item", &ChoiseBtn::item)
        .field("TextBtn", &ChoiseBtn::TextBtn)
        .field("coinText", &ChoiseBtn::coinText)
        .field("gold", &ChoiseBtn::gold)
        .field("red", &ChoiseBtn::red)
        .field("gray", &ChoiseBtn::gray)
        .field("main", &ChoiseBtn::main)
        .field("shopCanvas", &ChoiseBtn::shopCanvas)
        .field("specialPanel", &ChoiseBtn::specialPanel)
        .field("coin", &ChoiseBtn::coin)
        .field("itemName", &ChoiseBtn::itemName)
        .field("price", &ChoiseBtn::price)
        .field("specChar", &ChoiseBtn::specChar)
        .field("curr", &ChoiseBtn::curr)
        .field("inUse", &ChoiseBtn::inUse)
        .field("mua", &ChoiseBtn::mua,
               {"muaroidangdung", "muaroikodung", "chuamuonmua", "deodutienmua", "khoacmnr"})
        .handler("ClickOk", &ChoiseBtn::ClickOk);
}

// --- the panel -----------------------------------------------------------------

void ShopCanvas::Awake() {
    // SlideLevel is called by name during the tween, so the string must match the handler
    // registered below. The row travels from beginvalue to 0 in one second.
    Tween::ValueTo(gameObject(), {{"from", beginvalue},
                                  {"to", 0.0f},
                                  {"time", 1.0f},
                                  {"easetype", std::string("easeOutQuad")},
                                  {"onUpdate", std::string("SlideLevel")}});
}

void ShopCanvas::OnEnable() {
    coin = menu::ReadCoins();
    dm = menu::ReadDiamonds();
    if (Text* t = coinText.get()) t->text = std::to_string(coin);
    if (Text* t = dmText.get()) t->text = std::to_string(dm);
    // The button stays hidden until an item is tapped; ItemScript::Sellect shows it again.
    if (ChoiseBtn* c = choiseBtn.get()) c->gameObject()->SetActive(false);
}

// Moves the row along x only and keeps the y and z it has at that moment.
void ShopCanvas::SlideLevel(float x) {
    if (GameObject* row = content.get()) {
        const Vec3 p = row->transform().localPosition();
        row->transform().SetLocalPosition({x, p.y, p.z});
    }
}

void ShopCanvas::RefreshAndSave() {
    // The store's balance, not the copy read when the panel opened: purchases
    // made meanwhile stay paid for.
    coin = menu::ReadCoins();
    dm = menu::ReadDiamonds();
    if (Text* t = coinText.get()) t->text = std::to_string(coin);
    if (Text* t = dmText.get()) t->text = std::to_string(dm);
    Prefs::SetInt(keys::Coin, coin);
    Prefs::SetInt(keys::DM, dm);
    Prefs::Save();
}

void ShopCanvas::Reflect(ClassBuilder& b) {
    b.field("coinText", &ShopCanvas::coinText)
        .field("dmText", &ShopCanvas::dmText)
        .field("content", &ShopCanvas::content)
        .field("choiseBtn", &ShopCanvas::choiseBtn)
        .field("coin", &ShopCanvas::coin)
        .field("dm", &ShopCanvas::dm)
        .field("beginvalue", &ShopCanvas::beginvalue)
        .handler("SlideLevel", &ShopCanvas::SlideLevel)
        .handler("RefreshAndSave", &ShopCanvas::RefreshAndSave);
}

KV_COMPONENT(ItemScript);
KV_COMPONENT(ChoiseBtn);
KV_COMPONENT(ShopCanvas);

}  // namespace kv
