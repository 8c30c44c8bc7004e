#pragma once
// Breakable containers: the wooden barrel (ThungGo) and the porcelain jar
// (CaiLo). Any single hit breaks them and releases what they hold.
#include <vector>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

/// What a container holds. Both classes carry the same values.
enum class LoaiChumKind : int { Tien, Enemy, Bonus, PhiTieu, Special };

class BreakableContainer : public Component {
public:
    LoaiChumKind loai = LoaiChumKind::Tien;
    bool tienTo = false;
    TemplateRef tuiTien, tuiTienTo;
    std::vector<TemplateRef> enemy, bonus;
    TemplateRef phiTieu, spec;
    float force = 0;

    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    void Exp();

protected:
    /// Splinters or shards at the container's own position.
    virtual void SprayBreak(Vec2 p) = 0;
    void Break();
    template <class C>
    static void ReflectAll(ClassBuilder& b) {
        b.field("loai", &C::loai, {"Tien", "Enemy", "Bonus", "PhiTieu", "Special"})
            .field("tienTo", &C::tienTo)
            .field("tuiTien", &C::tuiTien)
            .field("tuiTienTo", &C::tuiTienTo)
            .field("enemy", &C::enemy)
            .field("bonus", &C::bonus)
            .field("phiTieu", &C::phiTieu)
            .field("spec", &C::spec)
            .field("force", &C::force)
            .handler("Hit", &C::Hit)
            .handler("Hit2", &C::Hit2)
            .handler("DashOver", &C::DashOver)
            .handler("Exp", &C::Exp);
    }

private:
    bool broken_ = false;
};

class ThungGo : public BreakableContainer {
public:
    using LoaiChum = LoaiChumKind;
    static void Reflect(ClassBuilder& b) { ReflectAll<ThungGo>(b); }

protected:
    void SprayBreak(Vec2 p) override;
};

class CaiLo : public BreakableContainer {
public:
    using LoaiChum = LoaiChumKind;
    static void Reflect(ClassBuilder& b) { ReflectAll<CaiLo>(b); }

protected:
    void SprayBreak(Vec2 p) override;
};

}  // namespace kv
