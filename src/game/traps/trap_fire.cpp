/*
 * Runs fire and hum hazards only while the ninja is within 20 units along x. Each Start looks up
 * the ninja once; Trap3 then checks the distance every frame in Update, while Trap6 and Trap7 act
 * when their sound handlers are called by name, one burst per call. Their Start also checks the
 * settings, and a failed check sets broken_, which makes the handler return at once, and stops the
 * Animator.
 */
#include "game/traps/trap_fire.h"

#include "game/traps/trap_util.h"
#include "platform/animation.h"

namespace kv {
namespace {

constexpr float kHearing = 20;

// Only x counts, so height does not matter, and a missing player reads as far away. With the trap
// at x 100, a ninja at 80 is near (60 to 100) and one at 79 is not (59 to 99).
bool Near(const ObjectRef& player, const Component& trap) {
    GameObject* p = player.get();
    return p && traps::Within(trap.transform().position().x, p->transform().position().x, kHearing);
}

/// A trap whose settings cannot work stops its own animation, so the parts
/// that clip shows and moves stay where they are.
void Freeze(Component& trap) {
    if (auto* a = trap.GetComponent<Animator>()) a->SetEnabled(false);
}

}  // namespace

void Trap3::Start() {
    player = traps::FindPlayer();
}

void Trap3::Update() {
    AudioSource* s = trap3AudioSource.get();
    if (!s) return;
    if (Near(player, *this)) {
        // Asked every frame: a source that is already sounding keeps going.
        if (!s->isPlaying()) s->Play();
    } else {
        s->Stop();
    }
}

void Trap3::Reflect(ClassBuilder& b) {
    b.field("trap3AudioSource", &Trap3::trap3AudioSource).field("player", &Trap3::player);
}

void Trap6::Start() {
    player = traps::FindPlayer();
    int markers = 0;
    for (const ObjectRef& m : vec3) markers += m.get() != nullptr;
    // Every entry must be set and there must be at least two: two markers plus an empty slot give
    // size 3 against 2 and are refused.
    if (!TiaLua.valid() || markers < 2 || static_cast<int>(vec3.size()) != markers) {
        broken_ = true;
        traps::ReportOnce(
            reported_, *this,
            !TiaLua.valid() ? "no fire spout template (TiaLua)" : "needs two spout markers (vec3)");
        Freeze(*this);
    }
}

void Trap6::Trap6PlaySound() {
    if (broken_) return;
    if (!Near(player, *this)) {
        if (AudioSource* s = trap6AudioSource.get()) s->Stop();
        return;
    }
    if (AudioSource* s = trap6AudioSource.get()) s->Play();
    // A longer list passes the check in Start, but only its first two markers spout.
    for (int i = 0; i < 2; ++i) {
        const Transform& m = vec3[i].get()->transform();
        Scene::Instantiate(TiaLua, m.position(), m.eulerAngles());
    }
}

void Trap6::Reflect(ClassBuilder& b) {
    b.field("trap6AudioSource", &Trap6::trap6AudioSource)
        .field("TiaLua", &Trap6::TiaLua)
        .field("vec3", &Trap6::vec3)
        .field("player", &Trap6::player)
        .handler("Trap6PlaySound", &Trap6::Trap6PlaySound);
}

void Trap7::Start() {
    player = traps::FindPlayer();
    if (!TiaLua || !Up) {
        broken_ = true;
        traps::ReportOnce(reported_, *this,
                          !TiaLua ? "no flame jet (TiaLua)" : "no jet marker (Up)");
        Freeze(*this);
    }
}

void Trap7::Trap7PlaySound() {
    if (broken_) return;
    if (!Near(player, *this)) {
        if (AudioSource* s = trap7AudioSource.get()) s->Stop();
        return;
    }
    if (AudioSource* s = trap7AudioSource.get()) s->Play();
    // Unlike Trap6 this reuses one jet, so it is moved to the marker before each Play.
    ParticleSystem* jet = TiaLua.get();
    jet->transform().SetPosition(Up.get()->transform().position());
    jet->Play();
}

void Trap7::Reflect(ClassBuilder& b) {
    b.field("trap7AudioSource", &Trap7::trap7AudioSource)
        .field("TiaLua", &Trap7::TiaLua)
        .field("Up", &Trap7::Up)
        .field("player", &Trap7::player)
        .handler("Trap7PlaySound", &Trap7::Trap7PlaySound);
}

KV_COMPONENT(Trap3);
KV_COMPONENT(Trap6);
KV_COMPONENT(Trap7);

}  // namespace kv
