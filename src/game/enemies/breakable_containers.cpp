/*
 * Turns whatever strikes a container into a single break that releases its contents. Hit and Hit2
 * go straight to Break, while DashOver and Exp first ask the subclass for its effect through
 * SprayBreak. Break picks one template according to loai, spawns it at the container's position,
 * may push it, and destroys the container. The shared broken_ flag makes later strikes do nothing.
 */
#include "game/enemies/breakable_containers.h"

#include "game/enemies/ranged_common.h"
#include "game/level/effect_controller.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace kv {

void BreakableContainer::Hit(Vec2) {
    Break();
}
void BreakableContainer::Hit2(Vec2) {
    Break();
}

// The shuriken sprays its own effect; the dash and explosions need one.
void BreakableContainer::DashOver() {
    // Checked here as well as in Break, because the spray comes first and would otherwise show
    // again on a second dash.
    if (broken_) return;
    SprayBreak(transform().position().xy());
    Break();
}
void BreakableContainer::Exp() {
    DashOver();
}

void BreakableContainer::Break() {
    if (broken_) return;
    // Set before anything spawns, so another strike on the same container cannot release a second
    // item.
    broken_ = true;
    const Vec3 at = transform().position();
    const char* kind = "";
    const TemplateRef* chosen = nullptr;
    Vec2 push;
    // The direction is normalized so the push is equally strong whatever its lean. A draw of 0.5
    // gives about (0.45, 0.89), roughly 27 degrees off vertical. Special contents get no push.
    if (loai != LoaiChumKind::Special) push = Vec2{Random::Range(-0.5f, 0.5f), 1}.Normalized();
    switch (loai) {
        case LoaiChumKind::Tien:
            chosen = tienTo ? &tuiTienTo : &tuiTien;
            kind = tienTo ? "tuiTienTo" : "tuiTien";
            break;
        case LoaiChumKind::Enemy:
        case LoaiChumKind::Bonus: {
            const auto& list = loai == LoaiChumKind::Enemy ? enemy : bonus;
            kind = loai == LoaiChumKind::Enemy ? "enemy" : "bonus";
            if (list.empty())
                enemies::ReportOnce(gameObject(),
                                    std::string(kind) + " list is empty; it held nothing");
            else
                chosen =
                    &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
            break;
        }
        case LoaiChumKind::PhiTieu:
            chosen = &phiTieu;
            kind = "phiTieu";
            break;
        case LoaiChumKind::Special:
            chosen = &spec;
            kind = "spec";
            break;
    }
    // An empty list leaves chosen null and an unset template is not valid; both skip the spawn but
    // still reach the Destroy below.
    if (chosen && chosen->valid()) {
        GameObject* out = Scene::Instantiate(*chosen, at);
        if (!out) {
            enemies::ReportOnce(gameObject(), std::string(kind) + " template '" + chosen->name +
                                                  "' cannot be made; it held nothing");
        } else {
            // Only a released enemy gets a random whole-degree turn about z.
            if (loai == LoaiChumKind::Enemy)
                out->transform().SetEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
            if (loai != LoaiChumKind::Special)
                if (Rigidbody2D* rb = out->GetComponent<Rigidbody2D>()) rb->AddForce(push * force);
        }
    }
    Scene::Destroy(gameObject());
}

void ThungGo::SprayBreak(Vec2 p) {
    if (EffectController* fx = EffectController::Find()) fx->ToeThungGo(p);
}

void CaiLo::SprayBreak(Vec2 p) {
    if (EffectController* fx = EffectController::Find()) fx->ToeSu(p);
}

KV_COMPONENT(ThungGo);
KV_COMPONENT(CaiLo);

}  // namespace kv
