/*
 * Runs the corpse through a cycle of hidden, shown and hidden again. Each death action goes
 * through ShowAt, which places, activates and turns the corpse, and then adds its own trigger and
 * particles. The burn death also sets startRun and frees the body, after which Update pushes it
 * with a fading force. HideNow is what clears that state, so it has to run between a burn death
 * and the next death of another kind.
 */
#include "game/player/xac_chet_chay.h"

#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"

namespace kv {

void NinjaDieCTX::Reflect(ClassBuilder& b) {
    b.field("MauXanh", &NinjaDieCTX::MauXanh)
        .field("MauDo", &NinjaDieCTX::MauDo)
        .field("SetGiat", &NinjaDieCTX::SetGiat)
        .field("Lua", &NinjaDieCTX::Lua);
}

KV_COMPONENT(NinjaDieCTX);

void XacChetChay::Start() {
    // Start can be reached from ShowAt, from HideNow and as the component's own start. Without
    // this guard a later run would take a new startPos and hide a corpse already on show.
    if (started_) return;
    started_ = true;
    startPos = transform().position().xy();
    if (GameObject* v = MySpriteOBJ.get()) {
        if (!anim) anim = v->GetComponent<Animator>();
        if (const NinjaDieCTX* ctx = v->GetComponent<NinjaDieCTX>()) {
            MauXanh = ctx->MauXanh;
            MauDo = ctx->MauDo;
            SetGiat = ctx->SetGiat;
            Lua = ctx->Lua;
        }
        const Vec3 s = v->transform().localScale();
        newScaleRight = s;
        // Mirrors x for the left-facing scale and fixes z at 1: (2, 2, 1) gives (-2, 2, 1).
        newScaleLeft = {-s.x, s.y, 1};
    }
    // Update wears ForceMove down, so the full value is kept here for the next burn.
    forc = ForceMove;
    // With x and rotation frozen, the corpse can still fall but neither slides nor tips over.
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>())
        rb->SetConstraints(kFreezePositionX | kFreezeRotation);
    gameObject()->SetActive(false);
}

void XacChetChay::Update() {
    if (!startRun) return;
    const float dt = Time::deltaTime();
    const NinjaMovementScript* ninja = playerScript.get();
    const bool right = !ninja || ninja->PlayerLooksRight;
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>())
        rb->AddForce({(right ? ForceMove : -ForceMove) * dt, 0}, ForceMode2D::Force);
    // The force shrinks by a share of itself per frame. With timeToMove 1.5 and a frame of 0.02 s
    // the share is 0.03, so 600 becomes 582.
    ForceMove = Mathf::Lerp(ForceMove, 0, timeToMove * dt);
}

void XacChetChay::ShowAt(Vec2 p) {
    // An action may come before this object's own start (a death in the
    // first frame); the start-up must not hide the corpse afterwards.
    Start();
    // Keeps the corpse's own z, so its depth in the scene does not change with the place of death.
    transform().SetPosition({p.x, p.y, transform().position().z});
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
    gameObject()->SetActive(true);
    const NinjaMovementScript* ninja = playerScript.get();
    const bool right = !ninja || ninja->PlayerLooksRight;
    if (GameObject* v = MySpriteOBJ.get())
        v->transform().SetLocalScale(right ? newScaleRight : newScaleLeft);
}

void XacChetChay::Trigger(const char* name) {
    if (Animator* a = anim.get()) a->SetTrigger(name);
}

void XacChetChay::PlayPs(const Ref<ParticleSystem>& ps) {
    if (ParticleSystem* p = ps.get()) p->Play();
}

void XacChetChay::DocAction(Vec2 p) {
    ShowAt(p);
    Trigger("Doc");
    PlayPs(MauXanh);
}

void XacChetChay::XienAction(Vec2 p) {
    ShowAt(p);
    // About half of these deaths borrow the "Doc" animation; the particles are MauDo in both
    // cases.
    Trigger(Random::Range(0, 100) < 50 ? "Die" : "Doc");
    PlayPs(MauDo);
}

void XacChetChay::BanAction(Vec2 p) {
    XienAction(p);
}

void XacChetChay::ChayAction(Vec2 p) {
    ShowAt(p);
    startRun = true;
    // The run needs movement along x, which the constraints set in Start would block.
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) rb->SetConstraints(kFreezeNone);
    ForceMove = forc;
    Trigger("Chay");
    PlayPs(Lua);
}

void XacChetChay::GiatAction(Vec2 p) {
    ShowAt(p);
    Trigger("Giat");
    PlayPs(SetGiat);
}

void XacChetChay::HideNow() {
    // Makes sure startPos has been recorded before the corpse is sent back to it.
    Start();
    startRun = false;
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) {
        rb->SetVelocity({0, 0});
        rb->SetConstraints(kFreezePositionX | kFreezeRotation);
    }
    transform().SetPosition({startPos.x, startPos.y, transform().position().z});
    // A burn leaves rotation free, so the corpse may have tipped over and is set upright for its
    // next use.
    transform().SetEulerAngles({0, 0, 0});
    for (const Ref<ParticleSystem>* ps : {&MauXanh, &MauDo, &SetGiat, &Lua})
        if (ParticleSystem* p = ps->get()) p->Stop();
    gameObject()->SetActive(false);
}

void XacChetChay::Reflect(ClassBuilder& b) {
    using X = XacChetChay;
    b.field("MySpriteOBJ", &X::MySpriteOBJ)
        .field("MauXanh", &X::MauXanh)
        .field("MauDo", &X::MauDo)
        .field("SetGiat", &X::SetGiat)
        .field("Lua", &X::Lua)
        .field("timeToMove", &X::timeToMove)
        .field("ForceMove", &X::ForceMove)
        .field("startRun", &X::startRun)
        .field("playerScript", &X::playerScript)
        .field("anim", &X::anim)
        .field("startPos", &X::startPos)
        .field("forc", &X::forc)
        .field("newScaleLeft", &X::newScaleLeft)
        .field("newScaleRight", &X::newScaleRight)
        .handler("DocAction", &X::DocAction)
        .handler("XienAction", &X::XienAction)
        .handler("BanAction", &X::BanAction)
        .handler("ChayAction", &X::ChayAction)
        .handler("GiatAction", &X::GiatAction)
        .handler("HideNow", &X::HideNow);
}

KV_COMPONENT(XacChetChay);

}  // namespace kv
