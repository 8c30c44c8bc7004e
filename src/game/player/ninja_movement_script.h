#pragma once
// The player ninja's controller. One class, split by concern over several
// files: ninja_startup.cpp (fields table, start-up), ninja_movement.cpp
// (frame and physics-step work, jumping), ninja_contacts.cpp (ground/wall
// classification, riding), ninja_abilities.cpp (throw, dash, disguise,
// shield, paid checkpoint), ninja_buttons.cpp (button and keyboard input).
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

class Rigidbody2D;
class Animator;
class ParticleSystem;
class AudioSource;
class MainEventsLog;
class EffectController;
class FiTieuPool;
class NinjaPlatformRoot;
class XacChetChay;
class Collider2D;

class NinjaMovementScript : public Component {
public:
    // Tuning values (scene).
    float PlayerSpeed = 0;
    float PlayerSpeedtg = 0;
    float PlayerSpeedTrans = 0;
    float maxVelocity = 0;
    float JumpForce = 0;
    float dashSpeed = 0;
    float gravityScalef = 0;
    int dashLayer = 0;  // layer mask
    float timeToMoveTarget = 1.0f;
    float forceUp = 0;
    float FiCoolDown = 0;
    float FiGCoolDown = 3.0f;
    float timeForChecking = 0;

    // Skill values copied from the level hub at start.
    float DashCoolDown = 0;
    float TransCoolDown = 0;
    float timeBV = 0;
    float timeTrans = 0;
    bool MaxSkillDash = false;  // written by the hub

    // References (scene, or taken from NinjaCTX at start).
    ObjectRef MySpriteOBJ;
    ObjectRef NinjaVisualRoot;
    ObjectRef camTarget;
    Ref<MainEventsLog> MainEventsLog_script;
    TemplateRef NinjaPlatformRootTemplate;
    Ref<NinjaPlatformRoot> NinjaPlatformRoot_;  // field name "NinjaPlatformRoot"
    Ref<Animator> AnimatorController;
    ObjectRef dashPos, trainLine, FiPos, ragdoll1, Transformer, ninjaroot;
    Ref<ParticleSystem> WallGripParticles, JumpParticles_floor, JumpParticles_wall,
        JumpParticles_doublejump, Particles_DeathBoom;
    ObjectRef ragdollTotal;
    Ref<AudioSource> AudioSource_Jump, AudioSource_Fi, AudioSource_Dash, AudioSource_Wall;
    Ref<EffectController> effectController;
    Ref<FiTieuPool> fiPool;
    /// The camera object (tag "Cam") carrying CameraFollowTarget.
    ObjectRef cameraScript;
    Ref<ParticleSystem> CheckParticle;
    Ref<AudioSource> checkAudio;
    TemplateRef checkParticleInstance;
    TemplateRef dm;

    // Movement state.
    bool Btn_Left_bool = false;
    bool Btn_Right_bool = true;
    bool Btn_Jump_bool = false;
    int JustPressedSpace = 0;
    bool IsGrounded = false;
    bool WallTouch = false;
    std::vector<ObjectRef> GroundedToObjectsList;
    std::vector<ObjectRef> WalledToObjectsList;
    bool DoubleJump = false;
    bool DJ_available = false;
    int j2 = 2;
    float JumpForceCount = 0;
    float walljump_count = 0;
    bool NoNeedForSafeJump_bool = false;
    bool PlayerLooksRight = true;
    Vec3 MySpriteOriginalScale{1, 1, 1};
    bool stoping = true;
    int UpInTheAir_Counter = 0;
    int CollisionStayCounter = 0;
    int CollisionBugThreshold = 0;
    int FixStateTimer = 0;
    float Ground_X_MIN = 0, Ground_X_MAX = 0, Ground_Y_MIN = 0, Ground_Y_MAX = 0;
    int WallGripEmissionRate = 0;
    bool dangphattiengtreo = false;
    Vec3 camTargetStartPos;
    Vec3 camTargetStartIventPos;
    Vec3 ActiveCheckpoint;

    // Flags shared with the damage and ability code.
    bool dashing = false;
    bool isTransing = false;
    bool Checking = false;
    bool Freezz = false;
    bool isDieing = false;
    /// The run key ("a" or "d") last pressed and still held, 0 for none.
    char heldRunKey_ = 0;

    // Ability state.
    bool canFi = true;
    int dashOk = 0;
    float timeCheckingAdd = 0;
    bool BVed = false;
    float tgbv = 0;
    float tgtrans = 0;
    float timeToDash = 0;
    float timeToTrans = 0;

    // Movement input (gameplay controls and keyboard).
    void Button_Left_press();
    void Button_Left_release();
    void Button_Right_press();
    void Button_Right_release();
    void Button_Jump_press();
    void Button_Jump_release();

    // Abilities.
    void Button_Fi_press();
    void Button_Dash_press();
    void Button_Trans_press();
    void Button_Check_press();
    void Button_Check_release();
    void AnBV();
    void CritEnemy();
    void FootStep();
    void EnterCheckPointCash(Vec3 p);

    // Damage (ninja_damage.cpp). Each kind of harm has its own handler so the
    // protections (shield, dash) can differ per kind.
    void NinjaBiDinhDoc();
    void NinjaBiMuoiDot();
    void NinjaBiChay();
    void Exp();
    void NinjaBiSetGiat();
    void NinjaBiXien();
    void NinjaBiBan();
    void NinjaBiTrapDam();
    void NinjaDiesKillZone();
    /// The archer's arrow (a named message): killed as by a shot.
    void NinjaDies();
    void iDie(std::string kind);
    void BackToCP();
    void iReborn();
    void iHetMang();
    void getct();
    void TrapHold(float t);
    void EnterCheckPoint(Vec3 p);
    void CongFinish(GameObject* camObj);
    void CongBai1(GameObject* camObj);
    void CongPortal(GameObject* camObj);

    // Pickups and kill rewards (ninja_rewards.cpp).
    void AnTien(Vec3 p);
    void AnTienTo(Vec3 p);
    void AnMau(Vec3 p);
    void AnDM(Vec3 p);
    void AnScroll(Vec3 p);
    void NinjaKilledEnemy(Vec3 p);
    void NinjaKilledEnemyNoRw(Vec3 p);

    /// The corpse controller on ragdollTotal (taken at start).
    Ref<XacChetChay> caiXac;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnCollisionStay2D(const Collision2D& c) override;
    void OnCollisionExit2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    static void Reflect(ClassBuilder& b);

    /// The signed angle used by every righting torque (degrees).
    static float SignedAngle(Vec2 reference, Vec2 body);

private:
    Rigidbody2D* body() const;
    Vec2 Up(GameObject* o) const;
    Vec2 Right(GameObject* o) const;
    void FaceLeft();
    void FaceRight();
    void SetWallGripRate(float rate);
    void AttachTo(GameObject* o);
    void Detach();
    static int CountIn(const std::vector<ObjectRef>& list, GameObject* o);
    static bool RemoveOne(std::vector<ObjectRef>& list, GameObject* o);
    bool InGroundWindow(Vec2 n) const;
    void Emit(const Ref<ParticleSystem>& ps, int n);
    void PlaySound(const Ref<AudioSource>& src);
    void SetAnimBool(const char* name, bool v);
    void SetAnimTrigger(const char* name);

    // Frame and physics-step pieces.
    void ReadKeyboard();
    void ResumeHeldRunKey();
    void HorizontalControl(Rigidbody2D& rb);
    void DashTravel(Rigidbody2D& rb);
    void UpdateAnimator(Rigidbody2D& rb);
    void CheckHoldTimer();
    void WallJump(Rigidbody2D& rb);
    void RecoverContacts(const Collision2D& c, Rigidbody2D& rb);
    void TurnFromWall(Vec2 n);

    // Abilities.
    Routine ThrowRoutine();
    Routine ThrowCooldownRoutine();
    Routine DashRoutine();
    void StartTrans();
    void EndTrans();

    // Damage.
    /// True when this hit starts a death: not dying and not protected.
    bool Lethal(bool shieldProtects, bool dashProtects) const;
    void AdjustFollowSpeed(float delta);
    void ExitGate(GameObject* camObj, int finish, bool runRight);
    Routine HoldRoutine(float t);
};

}  // namespace kv
