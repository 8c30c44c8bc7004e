#pragma once
// The upgrade tree: one panel of seven nodes per skill. A node shows its
// prices and what it adds; the upgrade button buys the next level for both
// its coin and its diamond price. StarTreeDash, StarTreeFi, StarTreeHP and
// StarTreeTrans differ only in their key, their texts and the dash panel's
// shield.
#include <array>
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class mainlv;

/// Purchase state of the selected node.
enum class upko : int { okUpDc = 0, thieuTien = 1, upRoi = 2 };

class StarTree : public Component {
public:
    static constexpr int kNodes = 7;
    std::vector<ObjectRef> v, br;
    std::vector<int> coinPrice{500, 1000, 2000, 3500, 5500, 8000, 12000};
    std::vector<int> dmPrice{5, 10, 20, 35, 55, 80, 120};
    Color Sang{1, 0.85f, 0.3f, 1}, KoDuCoin{0.95f, 0.3f, 0.25f, 1}, Toi{0.45f, 0.45f, 0.5f, 1};
    Ref<Text> coinPriceText, dmPriceText, infoText, upgrageText, coinText, dmText;
    int coin = 0, dm = 0;
    Ref<mainlv> main;
    upko up = upko::upRoi;

    void Sellect(int i);
    void UpgrageIt();
    void ShowInfo(int i);
    void BrightUp();
    void DesellectAll();
    int level() const { return *LevelField(); }

    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

protected:
    virtual const char* Key() const = 0;
    virtual const std::array<const char*, kNodes>& Descriptions() const = 0;
    virtual int* LevelField() = 0;
    const int* LevelField() const { return const_cast<StarTree*>(this)->LevelField(); }
    /// The dash panel's shield, shown from level 6 on.
    virtual void AtTopLevels() {}

private:
    int Price(const std::vector<int>& prices, int i) const;
    void ShowBalance();
    void SelectNext();
};

class StarTreeDash : public StarTree {
public:
    int dashLevel = 0;
    ObjectRef shield;
    static void Reflect(ClassBuilder& b);

protected:
    const char* Key() const override;
    const std::array<const char*, kNodes>& Descriptions() const override;
    int* LevelField() override { return &dashLevel; }
    void AtTopLevels() override;
};

class StarTreeFi : public StarTree {
public:
    int fiLevel = 0;
    static void Reflect(ClassBuilder& b);

protected:
    const char* Key() const override;
    const std::array<const char*, kNodes>& Descriptions() const override;
    int* LevelField() override { return &fiLevel; }
};

class StarTreeHP : public StarTree {
public:
    int hpLevel = 0;
    static void Reflect(ClassBuilder& b);

protected:
    const char* Key() const override;
    const std::array<const char*, kNodes>& Descriptions() const override;
    int* LevelField() override { return &hpLevel; }
};

class StarTreeTrans : public StarTree {
public:
    int transLevel = 0;
    static void Reflect(ClassBuilder& b);

protected:
    const char* Key() const override;
    const std::array<const char*, kNodes>& Descriptions() const override;
    int* LevelField() override { return &transLevel; }
};

/// The container of the four panels; no behaviour of its own.
class UpgrageCanvas : public Component {};

}  // namespace kv
