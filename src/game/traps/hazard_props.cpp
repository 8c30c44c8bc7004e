/*
 * Four independent props, each keeping a small state flag or timer chain of its own. The door's
 * message handlers all end in one break step, the pillar polls a ray and swaps two objects when
 * the answer changes, the sprayer runs on Invoke calls that schedule one another, and the lump
 * reacts to its first collision. Start has to run first, since it finds the animators and decides
 * whether the pillar and the sprayer work at all.
 */
#include "game/traps/hazard_props.h"

#include "game/traps/trap_util.h"
#include "platform/physics.h"

namespace kv {

// --- Breakable door ---

void HamMo::Start() {
    hp = 3;  // whatever the level data says
    anim = GetComponent<Animator>();
}

void HamMo::Hit(Vec2) {
    if (open_) return;
    // Counting from 3, the first hit leaves 2 and shows cuaHam1; the second leaves 1 and falls
    // through to BreakDoor. Hit2 and Exp skip the count and break the door at once.
    hp -= 1;
    if (hp == 2) {
        if (SpriteRenderer* r = CuaHam.get()) r->sprite = cuaHam1;
        return;
    }
    BreakDoor();
}

void HamMo::Hit2(Vec2) {
    BreakDoor();
}

void HamMo::Exp() {
    BreakDoor();
}

void HamMo::BreakDoor() {
    if (open_) return;
    // Set before anything is removed, so later hits and explosions return early and the break runs
    // once.
    open_ = true;
    if (SpriteRenderer* r = CuaHam.get()) {
        // The door's look may sit on the door's own object: drop only the look.
        if (r->gameObject() == gameObject())
            Scene::Destroy(r);
        else
            Scene::Destroy(r->gameObject());
    }
    // The colliders are switched off and the door's own object stays, because its Animator still
    // has to receive the "Hit" trigger below.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    if (GameObject* o = CuaThong.get()) Scene::Destroy(o);
    if (Animator* a = anim.get()) a->SetTrigger("Hit");
}

void HamMo::Reflect(ClassBuilder& b) {
    b.field("cuaHam1", &HamMo::cuaHam1)
        .field("cuaHam2", &HamMo::cuaHam2)
        .field("CuaHam", &HamMo::CuaHam)
        .field("CuaThong", &HamMo::CuaThong)
        .field("hp", &HamMo::hp)
        .field("anim", &HamMo::anim)
        .handler("Hit", &HamMo::Hit)
        .handler("Hit2", &HamMo::Hit2)
        .handler("Exp", &HamMo::Exp);
}

// --- Poison pillar ---

void CotPhunDoc::Start() {
    // dir and bichan are reflected fields, yet they are reset here, so values from the level data
    // do not survive Start and the ray points up.
    dir = {0, 1};
    bichan = false;
    if (GameObject* t = DocTran.get()) t->SetActive(false);
    // broken_ begins as true and is cleared only after this check, so Update stays idle on a
    // pillar that lacks its nozzle marker or its stream.
    if (!Trigger || !DocRoi) {
        traps::ReportOnce(reported_, *this,
                          !Trigger ? "no nozzle marker (Trigger)" : "no poison stream (DocRoi)");
        if (GameObject* r = DocRoi.get()) r->SetActive(false);
        return;
    }
    broken_ = false;
}

void CotPhunDoc::Update() {
    if (broken_) return;
    const Vec2 nozzle = Trigger.get()->transform().position().xy();
    const bool blocked = static_cast<bool>(Physics2D::Raycast(nozzle, dir, kReach, layer));
    // bichan holds the previous answer of the ray, which reaches kReach units from the nozzle.
    // Comparing against it means the two objects are switched once per change and not on every
    // frame.
    if (!bichan && blocked) {
        bichan = true;
        if (GameObject* r = DocRoi.get()) r->SetActive(false);
        if (GameObject* t = DocTran.get()) t->SetActive(true);
    } else if (bichan && !blocked) {
        bichan = false;
        if (GameObject* r = DocRoi.get()) r->SetActive(true);
        if (GameObject* t = DocTran.get()) t->SetActive(false);
    }
}

void CotPhunDoc::Reflect(ClassBuilder& b) {
    b.field("DocRoi", &CotPhunDoc::DocRoi)
        .field("DocTran", &CotPhunDoc::DocTran)
        .field("Trigger", &CotPhunDoc::Trigger)
        .field("layer", &CotPhunDoc::layer)
        .field("dir", &CotPhunDoc::dir)
        .field("bichan", &CotPhunDoc::bichan);
}

// --- Timed sprayer ---

void CotPhunDocSole::Start() {
    // The negated comparisons catch NaN, and isfinite catches infinity. phunTime has to be above
    // zero because it is the only pause between phun and NgungPhun, which keep calling each other.
    if (!PhunPart || !DocSat || !(phunTime > 0) || !(delayt >= 0) || !std::isfinite(phunTime) ||
        !std::isfinite(delayt)) {
        traps::ReportOnce(reported_, *this,
                          !PhunPart ? "no spray (PhunPart)"
                          : !DocSat ? "no deadly poison (DocSat)"
                                    : "phunTime must be > 0 and delayt >= 0");
        if (GameObject* d = DocSat.get()) d->SetActive(false);
        return;
    }
    // With PhunSau the first spray waits one phunTime; without it the delay is zero.
    Invoke("phun", PhunSau ? phunTime : 0);
}

void CotPhunDocSole::phun() {
    if (ParticleSystem* p = PhunPart.get()) p->Play();
    // DocSat follows the spray by delayt at both ends. With phunTime 3 and delayt 0.5, the spray
    // runs from 0 to 3, DocSat is active from 0.5 to 3.5, and the next spray begins at 6.
    Invoke("DocSatOn", delayt);
    Invoke("NgungPhun", phunTime);
}

void CotPhunDocSole::NgungPhun() {
    if (ParticleSystem* p = PhunPart.get()) p->Stop();
    Invoke("DocSatOff", delayt);
    Invoke("phun", phunTime);
}

void CotPhunDocSole::DocSatOn() {
    if (GameObject* d = DocSat.get()) d->SetActive(true);
}

void CotPhunDocSole::DocSatOff() {
    if (GameObject* d = DocSat.get()) d->SetActive(false);
}

void CotPhunDocSole::Reflect(ClassBuilder& b) {
    b.field("PhunPart", &CotPhunDocSole::PhunPart)
        .field("PhunSau", &CotPhunDocSole::PhunSau)
        .field("phunTime", &CotPhunDocSole::phunTime)
        .field("delayt", &CotPhunDocSole::delayt)
        .field("DocSat", &CotPhunDocSole::DocSat)
        .handler("phun", &CotPhunDocSole::phun)
        .handler("NgungPhun", &CotPhunDocSole::NgungPhun)
        .handler("DocSatOn", &CotPhunDocSole::DocSatOn)
        .handler("DocSatOff", &CotPhunDocSole::DocSatOff);
}

// --- Lump ---

void CucMau::Start() {
    anim = GetComponent<Animator>();
    action = false;
}

void CucMau::OnCollisionEnter2D(const Collision2D&) {
    // Only the first collision counts, and the other body is not examined, so landing on the
    // ground sets it off just as a touch by the ninja does.
    if (action) return;
    action = true;
    if (Animator* a = anim.get()) a->SetEnabled(true);
}

void CucMau::Reflect(ClassBuilder& b) {
    b.field("anim", &CucMau::anim).field("action", &CucMau::action);
}

KV_COMPONENT(HamMo);
KV_COMPONENT(CotPhunDoc);
KV_COMPONENT(CotPhunDocSole);
KV_COMPONENT(CucMau);

}  // namespace kv
