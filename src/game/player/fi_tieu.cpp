/*
 * Flies a shuriken by casting a ray one step ahead, acting on what it meets and then moving. The
 * hit object's tag selects both the message it is sent and the effect shown, and OnHit tells
 * FixedUpdate whether to switch the shuriken off. Shurikens are deactivated, not destroyed, so
 * each activation must restart the lifetime through OnEnable.
 */
#include "game/player/fi_tieu.h"

#include <cmath>

#include "game/level/effect_controller.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {
namespace {

constexpr float kCameraReach = 15;    // beyond this the shuriken is off screen for good
constexpr float kPushForce = 200000;  // on loose "PL" props, enough to topple them

enum class Impact { Dat, Mau, Lua, Go, ThungGo, Su, MauXanh, Other };

// Any result but Other also marks the object as a target that gets a hit message, so adding a tag
// here changes behaviour as well as the effect.
Impact ImpactOf(const std::string& tag) {
    if (tag == "Wall") return Impact::Dat;
    if (tag == "Enemy") return Impact::Mau;
    if (tag == "Metal" || tag == "Trap") return Impact::Lua;
    if (tag == "Wood") return Impact::Go;
    if (tag == "ThungGo") return Impact::ThungGo;
    if (tag == "Su") return Impact::Su;
    if (tag == "Ong") return Impact::MauXanh;
    return Impact::Other;
}

}  // namespace

void FiTieu::Awake() {
    dir = dirF == DirFly::Right ? Vec2{1, 0} : Vec2{-1, 0};
    mainCam = Scene::FindWithTag("Cam");
    if (GameObject* e = Scene::FindWithTag("Effect"))
        effectScript = e->GetComponent<EffectController>();
}

void FiTieu::OnEnable() {
    // An absolute time, not a countdown. Reusing an object that is already active does not reach
    // this line; it has to be switched off and on.
    timeToLife = Time::time() + maxLifeTime;
}

void FiTieu::Effect(const std::string& tag, const RaycastHit2D& hit, bool asGolden) {
    EffectController* fx = effectScript.get();
    if (!fx) return;
    const Vec2 p = hit.point;
    // For the golden shuriken a "ThungGo" object counts as an ordinary surface, matching the
    // choice made in its OnHit.
    switch (asGolden && tag == "ThungGo" ? Impact::Other : ImpactOf(tag)) {
        case Impact::Dat:
            fx->ToeDat(p);
            break;
        case Impact::Mau:
            fx->ToeMau(p);
            break;
        case Impact::Lua:
            fx->ToeLua(p);
            break;
        case Impact::Go:
            fx->ToeGo(p);
            break;
        case Impact::ThungGo:
            // This effect is placed at the object's own position, where the others use the point
            // of contact.
            fx->ToeThungGo(hit.gameObject()->transform().position().xy());
            break;
        case Impact::Su:
            fx->ToeSu(p);
            break;
        case Impact::MauXanh:
            fx->ToeMauXanh(p);
            break;
        case Impact::Other:
            fx->ToeDat(p);
            break;
    }
}

bool FiTieu::OnHit(const RaycastHit2D& hit) {
    const std::string tag = hit.tag();
    GameObject* other = hit.gameObject();
    if (ImpactOf(tag) != Impact::Other) {
        // Targets without a "Hit" handler are allowed; the option keeps the message from being an
        // error for them.
        other->SendMessage("Hit", hit.point, SendOptions::DontRequireReceiver);
    } else if (tag == "PL") {
        if (Rigidbody2D* rb = hit.rigidbody()) rb->AddForceAtPosition(dir * kPushForce, hit.point);
    }
    Effect(tag, hit, false);
    return true;
}

bool FiTieuGolden::OnHit(const RaycastHit2D& hit) {
    const std::string tag = hit.tag();
    GameObject* other = hit.gameObject();
    const Impact kind = tag == "ThungGo" ? Impact::Other : ImpactOf(tag);
    if (kind != Impact::Other) {
        other->SendMessage("Hit2", hit.point, SendOptions::DontRequireReceiver);
    } else if (tag == "PL") {
        if (Rigidbody2D* rb = hit.rigidbody()) rb->AddForceAtPosition(dir * kPushForce, hit.point);
    }
    Effect(tag, hit, true);
    // Walls get "Hit2" and still stop it; enemies, metal, wood and the other targets let it pass.
    return kind == Impact::Dat || kind == Impact::Other;
}

void FiTieu::FixedUpdate() {
    // The ray is exactly as long as the move, so successive rays join without gaps: speed 10 over
    // 0.02 s gives 0.2.
    const float step = maxSpeed * Time::deltaTime();
    const Vec3 pos = transform().position();
    // A target the shuriken is already inside still counts as reached, so the
    // golden one keeps reporting while it passes through an enemy.
    const bool startInside = Physics2D::queriesStartInColliders();
    Physics2D::SetQueriesStartInColliders(true);
    const RaycastHit2D hit = Physics2D::Raycast(pos.xy(), dir, step, layer);
    // The setting is global to physics queries, so the previous value is put back straight after
    // the cast.
    Physics2D::SetQueriesStartInColliders(startInside);
    if (hit && OnHit(hit)) gameObject()->SetActive(false);
    // A plain shuriken stays put on a step with a hit, while the golden one advances regardless.
    if (!hit || MovesThroughHits()) transform().SetPosition(pos + Vec3(dir * step));
    DespawnIfGone();
}

void FiTieu::DespawnIfGone() {
    if (!gameObject()->activeSelf()) return;
    const GameObject* cam = mainCam.get();
    const float x = transform().position().x;
    // With the camera at x 100, the shuriken goes once it is below 85 or above 115. Without a
    // camera only the lifetime ends it.
    if ((cam && std::fabs(x - cam->transform().position().x) > kCameraReach) ||
        Time::time() > timeToLife)
        gameObject()->SetActive(false);
}

void FiTieu::Reflect(ClassBuilder& b) {
    b.field("dirF", &FiTieu::dirF, {"Left", "Right"})
        .field("maxSpeed", &FiTieu::maxSpeed)
        .field("mainCam", &FiTieu::mainCam)
        .field("dir", &FiTieu::dir)
        .field("layer", &FiTieu::layer)
        .field("timeToLife", &FiTieu::timeToLife)
        .field("maxLifeTime", &FiTieu::maxLifeTime)
        .field("effectScript", &FiTieu::effectScript);
}

KV_COMPONENT(FiTieu);
KV_COMPONENT(FiTieuGolden);

}  // namespace kv
