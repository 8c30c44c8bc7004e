/*
 * Runs a boss from the start of its encounter through patrol, chase and the choice of attack.
 * Active plays a story the first time and otherwise schedules ChienLuon, which clears EnemyDead
 * and so lets FixedUpdate and the summons act. Each physics step then patrols between the inner
 * markers or chases the ninja, as canSeePlayer decides. The attacking flag is shared by summons
 * and attack styles, and holds back the normal movement while it is set.
 */
#include "game/boss/orochi_boss.h"

#include <algorithm>

#include "game/boss/fight_targets.h"
#include "game/boss/orochi_soul.h"
#include "game/enemies/soldier_moves.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "game/state/saved_keys.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace kv {

namespace {
constexpr float kCeiling = 30;  // a ninja this high (a dead one, lifted) is out of reach
constexpr float kRetry = 1.0f;  // a summon asked for during an attack waits this long
// Wait between Active and ChienLuon when no story plays.
constexpr float kFightDelay = 1.0f;
}  // namespace

// --- start-up ------------------------------------------------------------------------

void OrochiBoss::Start() {
    // A second run would take maxHP and hpcu from whatever hp is by then, and record the sprite's
    // scale again after it may have been turned.
    if (started_) return;
    started_ = true;
    FindFightTargets(player, PlayerScript, mainEvent);
    target = boderInL;
    // The scale has to be recorded before FaceTarget below, which hands it on as the sprite's
    // original size.
    if (GameObject* v = MySpriteOBJ.get()) MySpriteOriginalScale = v->transform().localScale();
    dir = {1, 0};
    timeToBeDash = 0;
    maxHP = hpcu = hp;
    FaceTarget(walker::PointOf(target).x);
    // The health bar stays hidden until Active skips the story or ChienLuon starts the fight.
    for (const ObjectRef& o : HpImage)
        if (GameObject* g = o.get()) g->SetActive(false);
    ReportBadData();
    DetachChildren();
}

// Collects every problem into one log entry, separated by semicolons, and changes nothing.
void OrochiBoss::ReportBadData() const {
    std::string problems;
    auto add = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
    if (attackDistance.size() != attackingTime.size())
        add("attackDistance has " + std::to_string(attackDistance.size()) +
            " entries and attackingTime " + std::to_string(attackingTime.size()) +
            ", only the styles both cover are used");
    if (attackDistance.empty() || attackingTime.empty()) add("no attack style: it only chases");
    if (!SummonPoint) add("SummonPoint is missing: the orb appears above the boss");
    if (HpImage.empty() || !hpOrochiFill) add("the health bar (HpImage, hpOrochiFill) is missing");
    if (!boderInL || !boderInR || !boderOutL || !boderOutR) add("a border marker is missing");
    if (!problems.empty()) LogError("OrochiBoss '" + gameObject()->name() + "': " + problems);
}

void OrochiBoss::DetachChildren() {
    // Markers and effects ride in the template so a level places them with
    // the boss; once placed they must stay where they are while it moves
    // (it leaves the view during its teleport and its black blast).
    std::vector<GameObject*> parts;
    for (const ObjectRef* m : {&boderInL, &boderInR, &boderOutL, &boderOutR, &SummonPoint,
                               &skillEff, &bl, &golemCol, &rockCol, &ChemFxObj})
        parts.push_back(m->get());
    for (const Ref<ParticleSystem>* p : {&RoiFx, &TeleOut, &TeleIn, &explBlack})
        if (ParticleSystem* s = p->get()) parts.push_back(s->gameObject());
    for (GameObject* o : parts) {
        // Only direct children are moved; a part nested under another one travels with it. An
        // object listed twice is detached once, because its parent has changed by the second pass.
        if (!o || o->transform().parent() != &transform()) continue;
        o->transform().SetParent(nullptr, true);
        detached_.push_back(o);
    }
}

// Detached parts are no longer below the boss, so they have to be destroyed here. Some may already
// be gone, hence the check on each reference.
void OrochiBoss::OnDestroy() {
    for (const ObjectRef& o : detached_)
        if (GameObject* g = o.get()) Scene::Destroy(g);
    detached_.clear();
}

// Distances and times are paired by index, so three distances and two times give two usable
// styles.
int OrochiBoss::StyleCount() const {
    return static_cast<int>(std::min(attackDistance.size(), attackingTime.size()));
}

// --- encounter and fight start ---------------------------------------------------------

void OrochiBoss::Active() {
    if (Prefs::HasKey(keys::S1)) {
        story = false;
        for (const ObjectRef& o : HpImage)
            if (GameObject* g = o.get()) g->SetActive(true);
        Invoke("ChienLuon", kFightDelay);
        return;
    }
    // The key is saved before the story plays, so leaving midway does not bring the story back at
    // the next encounter.
    Prefs::SetInt(keys::S1, 1);
    Prefs::Save();
    story = true;
    if (MainEventsLog* hub = mainEvent.get()) hub->RemoveControl();
    if (NinjaMovementScript* n = PlayerScript.get()) {
        // Releasing both directions ends a run that was still held when control was taken away.
        n->Button_Left_release();
        n->Button_Right_release();
        // The arena holds still under the story: keys pressed meanwhile
        // neither run nor jump the ninja.
        n->Freezz = true;
        // Speed the ninja already had is removed too, so he does not slide on into the arena.
        if (Rigidbody2D* rb = n->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
    }
    // Nothing on this path schedules ChienLuon; it has to be called by its handler name when the
    // story ends.
    if (Animator* a = storyAnimationUI.get()) {
        a->gameObject()->SetActive(true);
        a->SetTrigger("Action");
    } else {
        // Without its dialog the story could never end: fight at once.
        LogError("OrochiBoss '" + gameObject()->name() + "': storyAnimationUI is missing");
        Invoke("ChienLuon", kFightDelay);
    }
}

void OrochiBoss::ChienLuon() {
    // EnemyDead also stands for "not fighting yet", so it is still set when a fight may start.
    if (!EnemyDead || hp <= 0) return;  // already fighting, or beaten
    // Only the story froze the ninja, so without it his Freezz flag is left as it is.
    if (story)
        if (NinjaMovementScript* n = PlayerScript.get()) n->Freezz = false;
    story = false;
    if (MainEventsLog* hub = mainEvent.get()) hub->GetControl();
    for (const ObjectRef& o : HpImage)
        if (GameObject* g = o.get()) g->SetActive(true);
    EnemyDead = false;
    if (Animator* a = anim.get()) a->SetBool("Active", true);
    // This must follow the clearing of EnemyDead; otherwise Summon would do no more than schedule
    // another try.
    Summon();
}

void OrochiBoss::Summon() {
    if (EnemyDead || attacking) {
        // The request repeats every kRetry seconds until the boss is free, and lapses once hp
        // reaches zero.
        if (hp > 0) Invoke("Summon", kRetry);
        return;
    }
    // Set before the animation starts, so the boss stands still and further summons wait until
    // SummonBee clears it.
    attacking = true;
    Trigger("Summon");
}

void OrochiBoss::SummonBee() {
    // The animation event may come after the boss has died; no orb appears then.
    if (EnemyDead) return;
    attacking = false;
    if (OrochiSoul* s = soul.get()) {
        const Vec3 at = SummonPoint ? SummonPoint.get()->transform().position()
                                    : transform().position() + Vec3{0, 3, 0};
        s->Summoned(at);
    }
}

// --- the physics step ----------------------------------------------------------------

void OrochiBoss::FixedUpdate() {
    if (EnemyDead) return;
    const NinjaMovementScript* ninja = PlayerScript.get();
    // This comes before the attacking test, so the boss goes back to patrolling even if an attack
    // is marked as running.
    if (ninja && ninja->isTransing) {
        LoseSight();
        Patrol();
        return;
    }
    if (attacking) return;
    const Vec3 n = NinjaPos();
    const bool inArena =
        n.x > walker::PointOf(boderOutL).x && n.x < walker::PointOf(boderOutR).x && n.y < kCeiling;
    // NinjaPos gives the origin when there is no ninja, and the origin may lie inside the arena,
    // so the reference is tested as well.
    if (!player || !inArena) {
        LoseSight();
        Patrol();
        return;
    }
    if (canSeePlayer) {
        Chase();
        // Chase may just have started an attack; losing sight now would clear the "Follow"
        // animation state in the middle of it.
        if (attacking) return;
        // Sight is lost only when the line meets something other than the ninja. A line that meets
        // nothing keeps the chase going.
        const RaycastHit2D line = Physics2D::Linecast(Eye(), NinjaPos().xy(), layer);
        if (line && !walker::HitsPlayer(line)) LoseSight();
        return;
    }
    // Noticing takes a hit on the ninja along the facing direction. The boss still makes one
    // patrol step now and chases from the next physics step.
    if (walker::HitsPlayer(walker::CastAhead(Eye(), dir, watchDistance, layer))) {
        canSeePlayer = true;
        if (Animator* a = anim.get()) a->SetBool("Follow", true);
    }
    Patrol();
}

void OrochiBoss::LoseSight() {
    // Returning early means the animator is told only when the state really changes.
    if (!canSeePlayer) return;
    canSeePlayer = false;
    if (Animator* a = anim.get()) a->SetBool("Follow", false);
}

// The first step after a chase still heads for the ninja, because Chase left him as the target.
// NextTarget then receives the two inner markers, and the boss turns to whatever it returns.
void OrochiBoss::Patrol() {
    walker::StepTowardX(transform(), walker::PointOf(target).x, speed * Time::deltaTime());
    target = walker::NextTarget(target, X(), {boderInL, boderInR}, dir.x > 0);
    FaceTarget(walker::PointOf(target).x);
}

void OrochiBoss::Chase() {
    target = player;
    const int styles = StyleCount();
    // Style 2 needs at least three styles and takes over once the wait has passed: with timeWait
    // 10 and maxTimeWait 5, from just after time 15.
    if (startTrans && styles > 2 && Time::time() > maxTimeWait + timeWait) attackStyle = 2;
    walker::StepTowardX(transform(), NinjaPos().x, speedFollow * Time::deltaTime());
    FaceTarget(NinjaPos().x);
    // With no styles the upper bound below would be -1, and std::clamp is undefined when the upper
    // bound is less than the lower.
    if (styles == 0) return;
    attackStyle = std::clamp(attackStyle, 0, styles - 1);
    // The ray is one unit shorter than the set distance, so 4 strikes within 3. A distance of 1 or
    // less gives no reach, and that style does not start here.
    const float reach = attackDistance[attackStyle] - 1;
    if (reach > 0 && walker::HitsPlayer(walker::CastAhead(Eye(), dir, reach, layer)))
        StartStyle(attackStyle);
}

void OrochiBoss::FaceTarget(float targetX) {
    walker::TurnToward({MySpriteOBJ, MySpriteOriginalScale, dir}, X(), targetX);
}

// --- small helpers -------------------------------------------------------------------

float OrochiBoss::X() const {
    return transform().position().x;
}

// Sight lines start at startPoint, or one unit above the boss's position if it is not set.
Vec2 OrochiBoss::Eye() const {
    if (const GameObject* s = startPoint.get()) return s->transform().position().xy();
    return transform().position().xy() + Vec2{0, 1};
}

// Without a ninja this is the zero vector, which looks like a real position, so callers have to
// check `player` themselves.
Vec3 OrochiBoss::NinjaPos() const {
    if (const GameObject* p = player.get()) return p->transform().position();
    return {};
}

Rigidbody2D* OrochiBoss::Body() const {
    return GetComponent<Rigidbody2D>();
}

void OrochiBoss::Trigger(const char* name) {
    if (Animator* a = anim.get()) a->SetTrigger(name);
}

// The strings are what scene data and calls by name use. Invoke passes "ChienLuon" and "Summon" in
// this class, so renaming either handler means changing those calls too.
void OrochiBoss::Reflect(ClassBuilder& b) {
    using B = OrochiBoss;
    b.field("boderInL", &B::boderInL)
        .field("boderInR", &B::boderInR)
        .field("boderOutL", &B::boderOutL)
        .field("boderOutR", &B::boderOutR)
        .field("speed", &B::speed)
        .field("speedFollow", &B::speedFollow)
        .field("hp", &B::hp)
        .field("maxHP", &B::maxHP)
        .field("hpcu", &B::hpcu)
        .field("watchDistance", &B::watchDistance)
        .field("attackDistance", &B::attackDistance)
        .field("attackingTime", &B::attackingTime)
        .field("attackStyle", &B::attackStyle)
        .field("PlayerScript", &B::PlayerScript)
        .field("player", &B::player)
        .field("mainEvent", &B::mainEvent)
        .field("EnemyDead", &B::EnemyDead)
        .field("canSeePlayer", &B::canSeePlayer)
        .field("attacking", &B::attacking)
        .field("startPoint", &B::startPoint)
        .field("target", &B::target)
        .field("dir", &B::dir)
        .field("layer", &B::layer)
        .field("jumpDir", &B::jumpDir)
        .field("force", &B::force)
        .field("gocBan", &B::gocBan)
        .field("ExplorRadius", &B::ExplorRadius)
        .field("anim", &B::anim)
        .field("MySpriteOBJ", &B::MySpriteOBJ)
        .field("MySpriteOriginalScale", &B::MySpriteOriginalScale)
        .field("ChemFx1", &B::ChemFx1)
        .field("ChemFx2", &B::ChemFx2)
        .field("ChemFxObj", &B::ChemFxObj)
        .field("RoiFx", &B::RoiFx)
        .field("TeleOut", &B::TeleOut)
        .field("TeleIn", &B::TeleIn)
        .field("explBlack", &B::explBlack)
        .field("trainBlack", &B::trainBlack)
        .field("skillEff", &B::skillEff)
        .field("bl", &B::bl)
        .field("golemCol", &B::golemCol)
        .field("rockCol", &B::rockCol)
        .field("skill1", &B::skill1)
        .field("skill2nhay", &B::skill2nhay)
        .field("skill2td", &B::skill2td)
        .field("skill3out", &B::skill3out)
        .field("skill3in", &B::skill3in)
        .field("skill1Clip", &B::skill1Clip)
        .field("hurtAudio", &B::hurtAudio)
        .field("roarAudio", &B::roarAudio)
        .field("deathAudio", &B::deathAudio)
        .field("blastAudio", &B::blastAudio)
        .field("hurtClip", &B::hurtClip)
        .field("timeToBeDash", &B::timeToBeDash)
        .field("startTrans", &B::startTrans)
        .field("maxTimeWait", &B::maxTimeWait)
        .field("timeWait", &B::timeWait)
        .field("newpos", &B::newpos)
        .field("ol", &B::ol)
        .field("targetPosition", &B::targetPosition)
        .field("lobHeight", &B::lobHeight)
        .field("lobTime", &B::lobTime)
        .field("timeSkill3", &B::timeSkill3)
        .field("soul", &B::soul)
        .field("SummonPoint", &B::SummonPoint)
        .field("hpOrochiFill", &B::hpOrochiFill)
        .field("HpImage", &B::HpImage)
        .field("story", &B::story)
        .field("storyAnimationUI", &B::storyAnimationUI)
        .handler("Active", &B::Active)
        .handler("ChienLuon", &B::ChienLuon)
        .handler("Summon", &B::Summon)
        .handler("SummonBee", &B::SummonBee)
        .handler("Hit", &B::Hit)
        .handler("DashOver", &B::DashOver)
        .handler("HPValueUpdateImage", &B::HPValueUpdateImage)
        .handler("iDied", &B::iDied)
        .handler("loadEnd", &B::loadEnd)
        .handler("Xien", &B::Xien)
        .handler("XienFx", &B::XienFx)
        .handler("RoiXuong", &B::RoiXuong)
        .handler("TransOut", &B::TransOut)
        .handler("TransIn", &B::TransIn)
        .handler("CleanUp", &B::CleanUp)
        .handler("Roar", &B::Roar)
        .handler("EndFlash", &B::EndFlash);
}

KV_COMPONENT(OrochiBoss);

}  // namespace kv
