#pragma once
// The disguise shop: a row of items (ItemScript), one shared action button
// (ChoiseBtn) whose label and effect follow the selected item's state, and
// the panel (ShopCanvas) that shows the balance and slides the row in.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace kv {

class mainlv;
class ChoiseBtn;

class ItemScript : public Component {
public:
    std::string itemName;
    int price = 0;
    /// Non-empty: a special item that coins cannot buy.
    std::string specChar;
    Ref<ChoiseBtn> choiseButton;
    ObjectRef quangSang, tPrice, tBuyed, tInUse;
    std::string inUse;
    int coin = 0;
    Ref<Text> priceText;

    void Sellect();
    void Reset();
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

enum class muako : int {
    muaroidangdung = 0,
    muaroikodung = 1,
    chuamuonmua = 2,
    deodutienmua = 3,
    khoacmnr = 4
};

class ChoiseBtn : public Component {
public:
    std::vector<ObjectRef> item;
    Ref<Text> TextBtn, coinText;
    Color gold{1, 0.8f, 0.25f, 1}, red{0.95f, 0.3f, 0.25f, 1}, gray{0.55f, 0.55f, 0.6f, 1};
    Ref<mainlv> main;
    ObjectRef shopCanvas;
    /// Shown instead of the shop when a special item is tapped.
    ObjectRef specialPanel;
    int coin = 0;
    std::string itemName;
    int price = 0;
    std::string specChar;
    ObjectRef curr;
    std::string inUse;
    muako mua = muako::muaroidangdung;

    void ItemSellected(const std::string& iName, int iPrice, GameObject* t,
                       const std::string& iSpecChar);
    void ClickOk();
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

class ShopCanvas : public Component {
public:
    Ref<Text> coinText, dmText;
    ObjectRef content;
    Ref<ChoiseBtn> choiseBtn;
    int coin = 0, dm = 0;
    float beginvalue = 900;

    void SlideLevel(float x);
    /// Shows and stores the balance as the store holds it now.
    void RefreshAndSave();
    void Awake() override;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
