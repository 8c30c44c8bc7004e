// The controller's field table, start-up and small shared helpers.
#include <cmath>

#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/fi_tieu_pool.h"
#include "game/player/ninja_ctx.h"
#include "game/player/ninja_movement_script.h"
#include "game/player/ninja_platform_root.h"
#include "game/player/xac_chet_chay.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace kv {

// Copies references from the sprite's context, resets the run state, creates the follower object
// and links the corpse. The context copy has to come first: the wall-grip rate and the disguise
// sprite further down work through WallGripParticles and Transformer, which may be filled in only
// here.
void NinjaMovementScript::Start() {
    if (GameObject* sprite = MySpriteOBJ.get()) {
        // The copy is all or nothing. With a context present, its values replace those already
        // held, even where one of its references is unset; without one, the references from the
        // field table stay in use.
        if (const NinjaCTX* ctx = sprite->GetComponent<NinjaCTX>()) {
            dashPos = ctx->dashPos;
            trainLine = ctx->trainLine;
            FiPos = ctx->FiPos;
            ragdoll1 = ctx->ragdoll1;
            Transformer = ctx->Transformer;
            ninjaroot = ctx->ninjaroot;
            AnimatorController = ctx->AnimatorController;
            WallGripParticles = ctx->WallGripParticles;
            JumpParticles_floor = ctx->JumpParticles_floor;
            JumpParticles_wall = ctx->JumpParticles_wall;
            JumpParticles_doublejump = ctx->JumpParticles_doublejump;
            Particles_DeathBoom = ctx->Particles_DeathBoom;
        }
    }
    // The hub is optional: it is fetched once and tested before both uses, so a scene without one
    // still starts the ninja.
    MainEventsLog* hub = MainEventsLog_script.get();
    if (hub) hub->FadeIn();

    const float now = Time::time();
    Btn_Left_bool = false;
    dashing = false;
    isDieing = false;
    dangphattiengtreo = false;
    // The right-button flag starts set and the left one clear, in line with PlayerLooksRight,
    // which is set to true further down.
    Btn_Right_bool = true;
    canFi = true;
    stoping = true;
    // PlayerSpeed is the source value, so whatever PlayerSpeedtg held before is lost at each
    // start.
    PlayerSpeedtg = PlayerSpeed;
    isTransing = false;
    // These two stamps start one second in the past, while the dash and transform stamps start at
    // the present. With a clock of 12, tgbv and tgtrans become 11, and timeToDash and timeToTrans
    // become 12.
    tgbv = tgtrans = now - 1;
    timeToDash = timeToTrans = now;
    timeCheckingAdd = 0;

    // The hub's values win over those held by the ninja. To tune these four in a level that has a
    // hub, change them there; the ninja's own numbers count only when no hub is set.
    if (hub) {
        DashCoolDown = hub->dashCoolDown;
        TransCoolDown = hub->transCoolDown;
        timeTrans = hub->transTime;
        timeBV = hub->timeBV;
    }

    // Both contact lists are also in the field table, so they could hold entries before the first
    // contact. Start empties them so that the ninja begins with no ground or wall.
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
    if (GameObject* t = camTarget.get()) {
        camTargetStartPos = t->transform().localPosition();
        // The second camera position mirrors the first in x and drops its depth: a local start of
        // (3, 1, -2) gives (-3, 1, 0). Both are measured before the target is moved by later code,
        // so they must be taken here.
        camTargetStartIventPos = {-camTargetStartPos.x, camTargetStartPos.y, 0};
    }
    DoubleJump = true;
    // These four limits are assigned on start, so numbers given for them through the field table
    // are overwritten. To change the accepted range, change it here.
    Ground_X_MIN = -0.75f;
    Ground_X_MAX = 0.75f;
    Ground_Y_MIN = 0.5f;
    Ground_Y_MAX = 1.0f;
    // Until another checkpoint is stored, the place where the ninja started serves as the
    // checkpoint, so the field holds a usable position from the start.
    ActiveCheckpoint = transform().position();

    // The follower comes from the template if one is set and is otherwise a bare object. Both
    // paths then meet in the same block, which gives them the same name and makes sure that the
    // component is there.
    GameObject* follower = NinjaPlatformRootTemplate.valid()
                               ? Scene::Instantiate(NinjaPlatformRootTemplate, Vec3{}, Vec3{})
                               : Scene::CreateObject("NINJA_PlatformRoot");
    if (follower) {
        follower->SetName("NINJA_PlatformRoot");
        NinjaPlatformRoot* root = follower->GetComponent<NinjaPlatformRoot>();
        // A template without the component still has to carry the ninja.
        if (!root) root = follower->AddComponent<NinjaPlatformRoot>();
        // The component pointer is kept rather than the object, so that other code can set
        // RootedTo directly. If no follower could be made, this field is left as it was.
        NinjaPlatformRoot_ = root;
    }

    // The rate for gripping is stored here, but the emitter itself is set to zero at once, so no
    // wall particles appear while the ninja is not on a wall.
    WallGripEmissionRate = 10;
    SetWallGripRate(0);
    PlayerLooksRight = true;
    // This must be read while the sprite still has its unmirrored scale. FaceLeft and FaceRight
    // both build on it, so a capture taken while the sprite faced left would swap the two
    // directions.
    if (GameObject* sprite = MySpriteOBJ.get())
        MySpriteOriginalScale = sprite->transform().localScale();

    // The corpse lies where the ninja died, so it must not move with the
    // ninja: it leaves the ninja's hierarchy for the scene root.
    if (GameObject* corpse = ragdollTotal.get()) {
        corpse->transform().SetParent(nullptr, true);
        // The link goes both ways: the ninja needs the corpse to show its death, and the corpse
        // reads PlayerLooksRight to choose its own facing. Without the back link the corpse falls
        // back to facing right.
        if (XacChetChay* x = corpse->GetComponent<XacChetChay>()) {
            caiXac = x;
            x->playerScript = this;
        }
    }
    // A tagged pool replaces the one from the field table, and becomes null if the tagged object
    // lacks the component. With no tagged object the earlier reference stays.
    if (GameObject* pool = Scene::FindWithTag(FiTieuPool::kTag))
        fiPool = pool->GetComponent<FiTieuPool>();
    Freezz = false;
    Checking = false;
    cameraScript = Scene::FindWithTag("Cam");

    // The stored choice replaces the disguise sprite only when it is not empty; otherwise the
    // sprite set on the object remains.
    if (GameObject* t = Transformer.get()) {
        if (auto* sr = t->GetComponent<SpriteRenderer>()) {
            const std::string chosen = Prefs::GetString("TransInUse");
            if (!chosen.empty()) sr->sprite = chosen;
        }
    }
}

// --- helpers ------------------------------------------------------------------

Rigidbody2D* NinjaMovementScript::body() const {
    // Looked up on each call, not cached, so it follows the component if that is replaced. The
    // result can be null, and callers have to test it.
    return GetComponent<Rigidbody2D>();
}

// Turns the vector (0, 1) by the z rotation of the object, or of the ninja itself when o is null.
// At 0 degrees the result is (0, 1), at 90 degrees it is (-1, 0). The angle is changed to radians
// first because sin and cos expect them.
Vec2 NinjaMovementScript::Up(GameObject* o) const {
    const float a =
        (o ? o->transform().eulerAngles().z : transform().eulerAngles().z) * Mathf::PI / 180;
    return {-std::sin(a), std::cos(a)};
}

// Turns (1, 0) in the same way, so for the same object the result is perpendicular to Up: at 90
// degrees it is (0, 1). It ignores which way the sprite is facing, since that is done by scale and
// not by rotation.
Vec2 NinjaMovementScript::Right(GameObject* o) const {
    const float a =
        (o ? o->transform().eulerAngles().z : transform().eulerAngles().z) * Mathf::PI / 180;
    return {std::cos(a), std::sin(a)};
}

// Angle in degrees from reference to bodyDir, positive when the turn is clockwise. From (0, 1),
// the direction (1, 0) gives 90 and (-1, 0) gives -90.
float NinjaMovementScript::SignedAngle(Vec2 reference, Vec2 bodyDir) {
    const Vec2 r = reference.Normalized();
    const Vec2 u = bodyDir.Normalized();
    // Rounding can push the dot product of two unit vectors slightly past 1, and acos would then
    // return NaN. The clamp prevents that.
    const float c = Mathf::Clamp(Vec2::Dot(r, u), -1, 1);
    float a = std::acos(c) * 180 / Mathf::PI;
    // acos gives only the size, from 0 to 180; these two tests give the sign, and both are needed.
    // From (1, 0) to (0, -1), the first test turns 90 into -90 and the second turns it back to 90,
    // the clockwise result. From (1, 0) to (0, 1), only the first applies and -90 remains.
    if (r.x > u.x) a = -a;
    if (u.y < -r.y) a = -a;
    return a;
}

// Negates the x of the captured scale, not of the current one, so calling it twice does not turn
// the sprite back. The flag changes even without a sprite, because the dash ghosts and the corpse
// read it.
void NinjaMovementScript::FaceLeft() {
    PlayerLooksRight = false;
    if (GameObject* s = MySpriteOBJ.get())
        s->transform().SetLocalScale(
            {-MySpriteOriginalScale.x, MySpriteOriginalScale.y, MySpriteOriginalScale.z});
}

// Restores the whole captured scale, which also undoes other scale changes made to the sprite in
// the meantime.
void NinjaMovementScript::FaceRight() {
    PlayerLooksRight = true;
    if (GameObject* s = MySpriteOBJ.get()) s->transform().SetLocalScale(MySpriteOriginalScale);
}

// Sets a steady rate, unlike Emit, which releases a given number of particles at once. A rate of 0
// ends the stream without hiding the object.
void NinjaMovementScript::SetWallGripRate(float rate) {
    if (ParticleSystem* ps = WallGripParticles.get()) ps->rateOverTime = rate;
}

// This helper and the ones below accept an unset reference and do nothing, so effects, sounds and
// animation stay optional and callers need no tests of their own.
void NinjaMovementScript::Emit(const Ref<ParticleSystem>& ps, int n) {
    if (ParticleSystem* p = ps.get()) p->Emit(n);
}

void NinjaMovementScript::PlaySound(const Ref<AudioSource>& src) {
    if (AudioSource* s = src.get()) s->Play();
}

// A change made while no Animator is set is dropped, not kept for later, so a state that matters
// has to be set again once the Animator is known.
void NinjaMovementScript::SetAnimBool(const char* name, bool v) {
    if (Animator* a = AnimatorController.get()) a->SetBool(name, v);
}

void NinjaMovementScript::SetAnimTrigger(const char* name) {
    if (Animator* a = AnimatorController.get()) a->SetTrigger(name);
}

// --- field table --------------------------------------------------------------

void NinjaMovementScript::Reflect(ClassBuilder& b) {
    using N = NinjaMovementScript;
    // The strings are the names by which members are found through reflection, so they are
    // independent of the C++ names: changing a string breaks whatever looks it up, while renaming
    // a member does not. NinjaPlatformRoot_ shows the difference, being listed without its
    // underscore. Settings and run-time state stand side by side here, and Start overwrites a good
    // part of both.
    b.field("PlayerSpeed", &N::PlayerSpeed)
        .field("PlayerSpeedtg", &N::PlayerSpeedtg)
        .field("PlayerSpeedTrans", &N::PlayerSpeedTrans)
        .field("maxVelocity", &N::maxVelocity)
        .field("JumpForce", &N::JumpForce)
        .field("dashSpeed", &N::dashSpeed)
        .field("gravityScalef", &N::gravityScalef)
        .field("dashLayer", &N::dashLayer)
        .field("timeToMoveTarget", &N::timeToMoveTarget)
        .field("forceUp", &N::forceUp)
        .field("FiCoolDown", &N::FiCoolDown)
        .field("FiGCoolDown", &N::FiGCoolDown)
        .field("timeForChecking", &N::timeForChecking)
        .field("DashCoolDown", &N::DashCoolDown)
        .field("TransCoolDown", &N::TransCoolDown)
        .field("timeBV", &N::timeBV)
        .field("timeTrans", &N::timeTrans)
        .field("MaxSkillDash", &N::MaxSkillDash)
        .field("MySpriteOBJ", &N::MySpriteOBJ)
        .field("NinjaVisualRoot", &N::NinjaVisualRoot)
        .field("camTarget", &N::camTarget)
        .field("MainEventsLog_script", &N::MainEventsLog_script)
        .field("NinjaPlatformRootTemplate", &N::NinjaPlatformRootTemplate)
        .field("NinjaPlatformRoot", &N::NinjaPlatformRoot_)
        .field("AnimatorController", &N::AnimatorController)
        .field("dashPos", &N::dashPos)
        .field("trainLine", &N::trainLine)
        .field("FiPos", &N::FiPos)
        .field("ragdoll1", &N::ragdoll1)
        .field("Transformer", &N::Transformer)
        .field("ninjaroot", &N::ninjaroot)
        .field("WallGripParticles", &N::WallGripParticles)
        .field("JumpParticles_floor", &N::JumpParticles_floor)
        .field("JumpParticles_wall", &N::JumpParticles_wall)
        .field("JumpParticles_doublejump", &N::JumpParticles_doublejump)
        .field("Particles_DeathBoom", &N::Particles_DeathBoom)
        .field("ragdollTotal", &N::ragdollTotal)
        .field("AudioSource_Jump", &N::AudioSource_Jump)
        .field("AudioSource_Fi", &N::AudioSource_Fi)
        .field("AudioSource_Dash", &N::AudioSource_Dash)
        .field("AudioSource_Wall", &N::AudioSource_Wall)
        .field("effectController", &N::effectController)
        .field("fiPool", &N::fiPool)
        .field("cameraScript", &N::cameraScript)
        .field("CheckParticle", &N::CheckParticle)
        .field("checkAudio", &N::checkAudio)
        .field("checkParticleInstance", &N::checkParticleInstance)
        .field("dm", &N::dm)
        .field("caiXac", &N::caiXac)
        .field("Btn_Left_bool", &N::Btn_Left_bool)
        .field("Btn_Right_bool", &N::Btn_Right_bool)
        .field("Btn_Jump_bool", &N::Btn_Jump_bool)
        .field("JustPressedSpace", &N::JustPressedSpace)
        .field("IsGrounded", &N::IsGrounded)
        .field("WallTouch", &N::WallTouch)
        .field("GroundedToObjectsList", &N::GroundedToObjectsList)
        .field("WalledToObjectsList", &N::WalledToObjectsList)
        .field("DoubleJump", &N::DoubleJump)
        .field("DJ_available", &N::DJ_available)
        .field("j2", &N::j2)
        .field("JumpForceCount", &N::JumpForceCount)
        .field("walljump_count", &N::walljump_count)
        .field("NoNeedForSafeJump_bool", &N::NoNeedForSafeJump_bool)
        .field("PlayerLooksRight", &N::PlayerLooksRight)
        .field("MySpriteOriginalScale", &N::MySpriteOriginalScale)
        .field("stoping", &N::stoping)
        .field("UpInTheAir_Counter", &N::UpInTheAir_Counter)
        .field("CollisionStayCounter", &N::CollisionStayCounter)
        .field("CollisionBugThreshold", &N::CollisionBugThreshold)
        .field("FixStateTimer", &N::FixStateTimer)
        .field("Ground_X_MIN", &N::Ground_X_MIN)
        .field("Ground_X_MAX", &N::Ground_X_MAX)
        .field("Ground_Y_MIN", &N::Ground_Y_MIN)
        .field("Ground_Y_MAX", &N::Ground_Y_MAX)
        .field("WallGripEmissionRate", &N::WallGripEmissionRate)
        .field("dangphattiengtreo", &N::dangphattiengtreo)
        .field("camTargetStartPos", &N::camTargetStartPos)
        .field("camTargetStartIventPos", &N::camTargetStartIventPos)
        .field("ActiveCheckpoint", &N::ActiveCheckpoint)
        .field("dashing", &N::dashing)
        .field("isTransing", &N::isTransing)
        .field("Checking", &N::Checking)
        .field("Freezz", &N::Freezz)
        .field("isDieing", &N::isDieing)
        .field("canFi", &N::canFi)
        .field("dashOk", &N::dashOk)
        .field("timeCheckingAdd", &N::timeCheckingAdd)
        .field("BVed", &N::BVed)
        .field("tgbv", &N::tgbv)
        .field("tgtrans", &N::tgtrans)
        .field("timeToDash", &N::timeToDash)
        .field("timeToTrans", &N::timeToTrans)
        .handler("Button_Left_press", &N::Button_Left_press)
        .handler("Button_Left_release", &N::Button_Left_release)
        .handler("Button_Right_press", &N::Button_Right_press)
        .handler("Button_Right_release", &N::Button_Right_release)
        .handler("Button_Jump_press", &N::Button_Jump_press)
        .handler("Button_Jump_release", &N::Button_Jump_release)
        .handler("Button_Fi_press", &N::Button_Fi_press)
        .handler("Button_Dash_press", &N::Button_Dash_press)
        .handler("Button_Trans_press", &N::Button_Trans_press)
        .handler("Button_Check_press", &N::Button_Check_press)
        .handler("Button_Check_release", &N::Button_Check_release)
        .handler("AnBV", &N::AnBV)
        .handler("CritEnemy", &N::CritEnemy)
        .handler("FootStep", &N::FootStep)
        .handler("EnterCheckPointCash", &N::EnterCheckPointCash)
        .handler("NinjaBiDinhDoc", &N::NinjaBiDinhDoc)
        .handler("NinjaBiMuoiDot", &N::NinjaBiMuoiDot)
        .handler("NinjaBiChay", &N::NinjaBiChay)
        .handler("Exp", &N::Exp)
        .handler("NinjaBiSetGiat", &N::NinjaBiSetGiat)
        .handler("NinjaBiXien", &N::NinjaBiXien)
        .handler("NinjaBiBan", &N::NinjaBiBan)
        .handler("NinjaBiTrapDam", &N::NinjaBiTrapDam)
        .handler("NinjaDiesKillZone", &N::NinjaDiesKillZone)
        .handler("NinjaDies", &N::NinjaDies)
        .handler("iDie", &N::iDie)
        .handler("BackToCP", &N::BackToCP)
        .handler("iReborn", &N::iReborn)
        .handler("iHetMang", &N::iHetMang)
        .handler("getct", &N::getct)
        .handler("TrapHold", &N::TrapHold)
        .handler("EnterCheckPoint", &N::EnterCheckPoint)
        .handler("CongFinish", &N::CongFinish)
        .handler("CongBai1", &N::CongBai1)
        .handler("CongPortal", &N::CongPortal)
        .handler("AnTien", &N::AnTien)
        .handler("AnTienTo", &N::AnTienTo)
        .handler("AnMau", &N::AnMau)
        .handler("AnDM", &N::AnDM)
        .handler("AnScroll", &N::AnScroll)
        .handler("NinjaKilledEnemy", &N::NinjaKilledEnemy)
        .handler("NinjaKilledEnemyNoRw", &N::NinjaKilledEnemyNoRw);
}

KV_COMPONENT(NinjaMovementScript);

}  // namespace kv
