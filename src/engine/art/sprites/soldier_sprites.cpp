// Soldier frames. Every frame of every kind shares one canvas (288 x 160 px,
// 64 px/unit) and one pivot (the feet, 144 px across and 152 px down), so
// long weapons fit and clips never jitter. Kinds differ by silhouette first
// (headgear and weapon), then by colour within the faction's red and bronze.
#include <cmath>
#include <functional>
#include <string>

#include "engine/art/effects.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/soldier_figure.h"

namespace kv::art {

namespace {

// At 64 pixels to the unit this leaves 2.25 units on either side of the feet, 2.375 above them and
// 0.125 below. A longer weapon or a higher pose has to stay inside that.
constexpr int kW = 288, kH = 160;
constexpr float kPivotX = 144, kPivotY = 152;
constexpr float kTwoPi = 2 * Mathf::PI;
const Color kOutline = {0.05f, 0.03f, 0.03f, 1};
const Color kRim = {1.0f, 0.80f, 0.62f, 1};

// The soldier frames all go through here, which is what gives them one canvas, pivot and outline.
// The shield board and the muzzle flash build their own smaller drafts.
Sprite Render(const SoldierPose& pose, const SoldierLook& look) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawSoldier(d.canvas(), pose, look);
    return d.FinishSticker(kOutline, 2.6f, kRim, 0.55f);
}

// --- looks ----------------------------------------------------------------------------

SoldierLook Faction() {
    // The base for the look functions below: each one starts from this copy and overrides what
    // differs, so a colour changed here reaches the kinds that do not set it. weapon stays None,
    // chestPlate true and satchel false unless a look says otherwise.
    SoldierLook l;
    l.style.suit = {0.64f, 0.17f, 0.15f, 1};
    l.style.suitDark = {0.34f, 0.08f, 0.08f, 1};
    l.style.suitLight = {0.86f, 0.36f, 0.28f, 1};
    l.style.wraps = {0.30f, 0.24f, 0.20f, 1};
    l.style.scarf = {0.80f, 0.60f, 0.27f, 1};  // the belt
    l.style.scarfDark = {0.48f, 0.32f, 0.12f, 1};
    l.armour = {0.76f, 0.55f, 0.25f, 1};
    l.armourDark = {0.44f, 0.29f, 0.12f, 1};
    l.armourLight = {0.97f, 0.84f, 0.52f, 1};
    l.accent = {0.88f, 0.16f, 0.12f, 1};
    return l;
}

SoldierLook SwordLook() {
    SoldierLook l = Faction();
    l.gear = Headgear::Crested;
    l.weapon = Weapon::Dao;
    return l;
}

SoldierLook DuelistLook() {
    SoldierLook l = Faction();
    l.style.suit = {0.32f, 0.10f, 0.19f, 1};
    l.style.suitDark = {0.14f, 0.04f, 0.08f, 1};
    l.style.suitLight = {0.52f, 0.22f, 0.33f, 1};
    l.style.scarf = {0.85f, 0.15f, 0.15f, 1};
    l.style.scarfDark = {0.50f, 0.06f, 0.08f, 1};
    // The accent colours the headband and its tails, so they stand out pale against this look's
    // dark suit.
    l.accent = {0.96f, 0.95f, 0.92f, 1};
    l.gear = Headgear::Headband;
    l.weapon = Weapon::Katana;
    l.chestPlate = false;
    return l;
}

SoldierLook SpearLook() {
    SoldierLook l = Faction();
    l.gear = Headgear::StrawHat;
    l.weapon = Weapon::Spear;
    return l;
}

SoldierLook RifleLook() {
    SoldierLook l = Faction();
    l.style.suit = {0.52f, 0.20f, 0.14f, 1};
    l.style.suitDark = {0.26f, 0.09f, 0.06f, 1};
    l.style.suitLight = {0.74f, 0.36f, 0.24f, 1};
    l.gear = Headgear::Cap;
    l.weapon = Weapon::Rifle;
    l.chestPlate = false;
    l.satchel = true;
    return l;
}

SoldierLook ChargerLook() {
    SoldierLook l = Faction();
    // suitLight is not set here, so it keeps the value from Faction.
    l.style.suit = {0.50f, 0.12f, 0.10f, 1};
    l.style.suitDark = {0.26f, 0.05f, 0.05f, 1};
    l.gear = Headgear::Horned;
    l.weapon = Weapon::Pike;
    return l;
}

SoldierLook ShieldLook() {
    SoldierLook l = Faction();
    l.armour = {0.50f, 0.52f, 0.58f, 1};
    l.armourDark = {0.24f, 0.25f, 0.30f, 1};
    l.armourLight = {0.80f, 0.82f, 0.88f, 1};
    // Iron does two things: it selects the helmet, and it makes DrawSoldier use the wider chest
    // plate.
    l.gear = Headgear::Iron;
    // With no weapon, DrawSoldier also skips the gripping fist, and the shield is supplied as a
    // separate sprite.
    l.weapon = Weapon::None;
    return l;
}

SoldierLook BomberLook() {
    SoldierLook l = Faction();
    l.accent = {0.95f, 0.48f, 0.12f, 1};
    l.gear = Headgear::Bandana;
    l.weapon = Weapon::Grenade;
    l.chestPlate = false;
    l.satchel = true;
    return l;
}

// --- poses ----------------------------------------------------------------------------

// How the front arm carries the weapon: arm angles and the weapon's.
struct Carry {
    // The arm and weapon angles use different zeros. An arm at 0 hangs down and reaches forward
    // level at about 1.57, while a weapon at 0 is already level and points up at -1.57. The
    // forearm angle is absolute, not relative to the upper arm.
    float upperArm, forearm, weapon, grip = 0;
};

FigurePose Gait(int i, int n, float amp, float lean, float bob) {
    // The phase divides one full cycle by n, so frame n would equal frame 0 and the loop closes
    // without a repeated frame.
    const float ph = kTwoPi * i / n;
    FigurePose p;
    auto leg = [amp](float a, float& thigh, float& shin) {
        // The thigh swings as a sine, and the knee bends further while the cosine is positive,
        // that is while the leg moves forward, so the foot lifts on the way through. With amp 0.42
        // the bend is 0.2 + 0.504 = 0.704 at a = 0, and just 0.2 at the front of the swing, where
        // the thigh is at 0.42 and the shin at 0.22.
        thigh = amp * std::sin(a);
        const float bend = 0.2f + amp * 1.2f * std::max(0.0f, std::cos(a));
        shin = thigh - bend;
    };
    leg(ph, p.frontThigh, p.frontShin);
    // Half a cycle apart, one leg swings forward while the other pushes back. In frame 0 the front
    // leg passes with a bent knee as the back leg stands nearly straight.
    leg(ph + Mathf::PI, p.backThigh, p.backShin);
    // The back arm moves in step with the front leg, so it swings against the back leg. The front
    // arm is left for Carried to set.
    p.backUpperArm = amp * 0.9f * std::sin(ph), p.backForearm = p.backUpperArm + 0.7f;
    p.lean = lean;
    // The hip is highest when the legs pass and lowest at full stride, twice a cycle, hence the
    // absolute cosine. With a bob of 0.02, frame 0 gives -0.52 and frame 1 gives -0.51.
    p.hip = {0.0f, -0.50f - bob * std::fabs(std::cos(ph))};
    return p;
}

SoldierPose Carried(FigurePose body, Carry c) {
    SoldierPose s;
    // The front arm belongs to the carry: whatever the body had there is overwritten. The result
    // is a fresh SoldierPose, so flags such as hurtFace or hideWeapon have to be set on it
    // afterwards.
    body.frontUpperArm = c.upperArm;
    body.frontForearm = c.forearm;
    s.body = body;
    s.weaponAngle = c.weapon;
    s.gripShift = c.grip;
    return s;
}

// breathe is meant to run from -1 to 1, with 0 as the neutral pose that the strikes, hurt and
// dying frames start from and then adjust.
FigurePose Stance(float breathe) {
    FigurePose p;
    p.lean = 0.10f + 0.02f * breathe;
    // Thigh and shin move in opposite directions, so breathing works the knee: the front bend is
    // 0.33 at rest and 0.42 - 0.01 = 0.41 at breathe = 1.
    p.frontThigh = 0.38f + 0.04f * breathe, p.frontShin = 0.05f - 0.04f * breathe;
    p.backThigh = -0.32f + 0.04f * breathe, p.backShin = -0.40f - 0.04f * breathe;
    p.backUpperArm = -0.25f, p.backForearm = 0.35f;
    p.squashY = 1.0f + 0.012f * breathe;
    return p;
}

SoldierPose Hurt(Carry c) {
    FigurePose p = Stance(0);
    p.lean = -0.30f;
    p.headTilt = -0.25f;
    p.frontThigh = 0.55f, p.frontShin = 0.25f, p.backThigh = -0.15f, p.backShin = -0.45f;
    p.backUpperArm = -1.0f, p.backForearm = -0.5f;
    // The recoil is added to the kind's own carry, so one function serves weapons held in
    // different ways. The sword's walking carry of 0.35, 1.3, -1.05 becomes 0.85, 1.7, -1.55, with
    // the blade thrown almost upright.
    SoldierPose s = Carried(p, {c.upperArm + 0.5f, c.forearm + 0.4f, c.weapon - 0.5f, c.grip});
    s.hurtFace = true;
    return s;
}

SoldierPose Dying(int i) {
    SoldierPose s;
    // p refers to the body inside s, so assigning Stance(0) to it replaces that body in place. The
    // front arm is set directly here without Carried, which leaves weaponAngle and gripShift at 0.
    FigurePose& p = s.body;
    s.hurtFace = true;
    switch (i) {
        case 0:  // struck: thrown back, arms flung
            p = Stance(0);
            p.lean = -0.45f;
            p.headTilt = -0.3f;
            p.frontUpperArm = 2.2f, p.frontForearm = 2.6f;
            p.backUpperArm = -2.0f, p.backForearm = -2.4f;
            p.frontThigh = 0.5f, p.frontShin = 0.3f;
            break;
        case 1:  // toppling backward, the weapon slipping
            p = Stance(0);
            // From this frame on the fall is placed by hand: spin turns the body backward, and the
            // hip drops from -0.56 through -0.34 to -0.27 as it nears the ground.
            p.planted = false;
            p.spin = -0.7f;
            p.hip = {-0.15f, -0.56f};
            p.frontUpperArm = 2.5f, p.frontForearm = 2.9f;
            p.backUpperArm = -1.6f, p.backForearm = -2.0f;
            p.frontThigh = 0.9f, p.frontShin = 0.6f;
            // DrawSoldier lays a dropped weapon at one fixed spot, so it stays still through the
            // remaining frames while the body falls.
            s.weaponDropped = true;
            break;
        case 2:  // hitting the ground
            p = Stance(0);
            p.planted = false;
            p.spin = -1.35f;
            p.hip = {-0.22f, -0.34f};
            p.frontUpperArm = 2.0f, p.frontForearm = 2.4f;
            p.backUpperArm = -1.2f, p.backForearm = -1.4f;
            p.frontThigh = 1.1f, p.frontShin = 0.6f;
            s.weaponDropped = true;
            break;
        default:  // lying still
            p = Stance(0);
            p.planted = false;
            // A spin of -1.57 is a quarter turn backward, which puts the body on its back. As this
            // is the default case, an index above 3 also gives the lying pose.
            p.spin = -1.57f;
            p.hip = {-0.25f, -0.27f};
            p.frontUpperArm = 1.7f, p.frontForearm = 1.9f;
            p.backUpperArm = -1.4f, p.backForearm = -1.6f;
            p.frontThigh = 0.25f, p.frontShin = 0.1f;
            p.backThigh = -0.05f, p.backShin = -0.1f;
            s.weaponDropped = true;
            s.anger = 0;
            break;
    }
    return s;
}

// A kind's art: its look, its walking and running carry, and its strike.
struct KindArt {
    // The kinds below fill this struct by position, so reordering or inserting a field here shifts
    // their values without a change at the place of use.
    std::string prefix;
    SoldierLook look;
    Carry walk, run, guard;
    float walkLean = 0.08f, runLean = 0.3f;
    std::function<SoldierPose(int)> strike;  // four frames; nullptr: none
};

// Sword: overhead wind-up, the blade reaches out level on frame 2.
SoldierPose SwordStrike(int i) {
    // Each frame starts from the neutral stance and states just what differs, so a frame that
    // leaves the legs alone keeps standing. The other strikes work the same way.
    FigurePose p = Stance(0);
    switch (i) {
        case 0:
            p.lean = -0.08f;
            return Carried(p, {2.5f, 3.1f, -2.1f});
        case 1:
            p.lean = -0.16f;
            p.frontThigh = 0.30f;
            // The blade points backward over the head at -2.6, so the next frame, at 0.02, makes
            // one large sweep forward.
            return Carried(p, {2.8f, 3.5f, -2.6f});
        case 2:
            p.lean = 0.32f;
            p.frontThigh = 0.75f, p.frontShin = 0.25f, p.backThigh = -0.55f, p.backShin = -0.75f;
            p.backUpperArm = -0.9f, p.backForearm = -0.5f;
            return Carried(p, {1.62f, 1.58f, 0.02f});
        default:
            p.lean = 0.38f;
            p.frontThigh = 0.7f, p.frontShin = 0.22f, p.backThigh = -0.5f, p.backShin = -0.7f;
            return Carried(p, {1.0f, 0.75f, 0.95f});
    }
}

// Duelist: a low draw and a fast lunging cut.
SoldierPose DuelistStrike(int i) {
    FigurePose p = Stance(0);
    switch (i) {
        case 0:
            p.lean = 0.05f;
            return Carried(p, {-0.5f, 0.3f, -2.6f});
        case 1:
            p.lean = -0.05f;
            // y is down, so -0.46 is lower than the gait's base of -0.50: a crouch before the
            // lunge.
            p.hip = {0, -0.46f};
            return Carried(p, {-0.9f, -0.2f, -2.9f});
        case 2:
            p.lean = 0.42f;
            p.frontThigh = 0.95f, p.frontShin = 0.35f, p.backThigh = -0.7f, p.backShin = -0.9f;
            p.backUpperArm = -1.2f, p.backForearm = -0.9f;
            // The cut gains reach from several parts at once: the lean goes from -0.05 to 0.42,
            // the legs split wide, and the arm straightens to about level.
            return Carried(p, {1.65f, 1.6f, -0.06f});
        default:
            p.lean = 0.45f;
            p.frontThigh = 0.9f, p.frontShin = 0.3f, p.backThigh = -0.65f, p.backShin = -0.85f;
            return Carried(p, {1.3f, 1.0f, 0.55f});
    }
}

// Spear guard: draws the spear back, then thrusts it level at full reach.
SoldierPose SpearStrike(int i) {
    FigurePose p = Stance(0);
    switch (i) {
        case 0:
            p.lean = 0.0f;
            return Carried(p, {0.2f, 1.5f, -0.05f, 0.45f});
        case 1:
            p.lean = -0.12f;
            p.backThigh = -0.45f;
            // The hand slides up the shaft while the arm goes back, so the tip is 1.76 - 0.55 =
            // 1.21 ahead of the hand. In the next frame a shift of 0.30 makes that 1.46, adding to
            // the reach of the arm.
            return Carried(p, {-0.35f, 1.25f, -0.02f, 0.55f});
        case 2:
            p.lean = 0.35f;
            p.frontThigh = 0.8f, p.frontShin = 0.3f, p.backThigh = -0.6f, p.backShin = -0.8f;
            return Carried(p, {1.55f, 1.58f, 0.0f, 0.30f});
        default:
            p.lean = 0.25f;
            p.frontThigh = 0.6f, p.frontShin = 0.2f, p.backThigh = -0.45f, p.backShin = -0.65f;
            return Carried(p, {1.2f, 1.45f, 0.03f, 0.40f});
    }
}

// Rifle: brings the gun down and primes it, aims level, then the recoil.
SoldierPose RifleStrike(int i) {
    FigurePose p = Stance(0);
    // Set once for the whole strike; it survives because Carried replaces the front arm alone.
    p.backUpperArm = 1.0f, p.backForearm = 1.75f;  // the rear hand at the stock
    switch (i) {
        case 0:
            return Carried(p, {0.9f, 1.9f, -0.9f, 0.1f});
        case 1:
            p.lean = 0.05f;
            return Carried(p, {1.15f, 1.65f, -0.35f, 0.1f});
        case 2:
            p.lean = 0.12f;
            p.headTilt = 0.08f;
            return Carried(p, {1.45f, 1.62f, 0.0f, 0.1f});
        default:
            p.lean = -0.05f;
            p.headTilt = -0.05f;
            // Against the level aim of the frame before, the muzzle kicks up by 0.18 and the body
            // rocks back.
            return Carried(p, {1.55f, 1.85f, -0.18f, 0.1f});
    }
}

// Bomber: arm back with the grenade, over the shoulder, release, follow-through.
SoldierPose BomberThrow(int i) {
    FigurePose p = Stance(0);
    SoldierPose s;
    switch (i) {
        case 0:
            p.lean = -0.10f;
            s = Carried(p, {-1.1f, -1.9f, -1.6f});
            break;
        case 1:
            p.lean = -0.22f;
            p.frontThigh = 0.5f;
            s = Carried(p, {-2.2f, -2.8f, -1.6f});
            break;
        case 2:
            p.lean = 0.25f;
            p.frontThigh = 0.6f, p.backThigh = -0.45f;
            // The upper arm goes from -2.2 to 2.5, which reads as a swing over the top, since both
            // values lie close to straight up at 3.14. Blending the two numbers directly would
            // instead take the arm down past the hip.
            s = Carried(p, {2.5f, 2.2f, -0.8f});
            break;
        default:
            p.lean = 0.35f;
            p.frontThigh = 0.6f, p.backThigh = -0.45f;
            s = Carried(p, {1.2f, 0.8f, 0.0f});
            // The grenade has left the hand by now. The flag has to follow the Carried call, which
            // would otherwise reset it, and it also removes the gripping fist.
            s.hideWeapon = true;
            break;
    }
    return s;
}

KindArt Sword() {
    return {"soldier_sword",
            SwordLook(),
            {0.35f, 1.3f, -1.05f},
            {0.9f, 2.1f, -1.2f},
            {0.9f, 1.9f, -0.9f},
            0.08f,
            0.3f,
            SwordStrike};
}
KindArt Duelist() {
    return {"soldier_duelist",
            DuelistLook(),
            {0.5f, 1.2f, -0.35f},
            {0.9f, 1.5f, -0.2f},
            {1.0f, 1.75f, -0.6f},
            0.12f,
            0.42f,
            DuelistStrike};
}
KindArt SpearGuard() {
    // The spear is carried almost upright on the walk at -1.35 and lowered to -0.5 for the run.
    // Its shift of about 0.4 puts the hand well up the shaft, leaving 0.72 + 0.4 = 1.12 of it
    // behind.
    return {"soldier_spear",
            SpearLook(),
            {0.3f, 1.45f, -1.35f, 0.4f},
            {0.6f, 1.6f, -0.5f, 0.4f},
            {0.9f, 1.6f, -0.25f, 0.45f},
            0.06f,
            0.28f,
            SpearStrike};
}
KindArt Rifleman() {
    // In walk and run the angle beyond -1.57 points the muzzle up and backward, and the negative
    // shift moves the gun along that line, as if it rested on the shoulder. Guard brings it
    // forward again.
    return {"soldier_rifle",
            RifleLook(),
            {0.15f, 2.3f, -2.0f, -0.25f},
            {0.3f, 2.2f, -2.2f, -0.25f},
            {0.9f, 1.9f, -0.9f, 0.1f},
            0.06f,
            0.26f,
            RifleStrike};
}
KindArt Charger() {
    // The pike stays within 0.02 of level in all three carries, and the walk already leans 0.3.
    // The null strike means AddKind registers no attack frames.
    return {"soldier_charger",
            ChargerLook(),
            {0.9f, 1.5f, 0.02f, 0.35f},
            {1.3f, 1.55f, 0.0f, 0.25f},
            {0.9f, 1.5f, 0.0f, 0.35f},
            0.3f,
            0.52f,
            nullptr};
}

void AddKind(SpriteCatalogue& out, const KindArt& k) {
    // The entries added here are functions that draw on demand. They capture k by value because it
    // refers to an element of a temporary list in AddSoldierSprites, which is gone by the time
    // they run; capturing by reference would leave them dangling.
    const std::string& pre = k.prefix;
    for (int i = 0; i < 6; ++i) {
        out[pre + "_walk_" + std::to_string(i)] = [k, i] {
            return Render(Carried(Gait(i, 6, 0.42f, k.walkLean, 0.02f), k.walk), k.look);
        };
        out[pre + "_run_" + std::to_string(i)] = [k, i] {
            // The run differs from the walk by a wider swing (0.78 against 0.42), twice the bob,
            // more lean and its own carry.
            return Render(Carried(Gait(i, 6, 0.78f, k.runLean, 0.04f), k.run), k.look);
        };
    }
    for (int i = 0; i < 2; ++i)
        out[pre + "_guard_" + std::to_string(i)] = [k, i] {
            // The two guard frames are the ends of the breath, with a lean of 0.08 and then 0.12.
            return Render(Carried(Stance(i == 0 ? -1.0f : 1.0f), k.guard), k.look);
        };
    out[pre + "_hurt"] = [k] { return Render(Hurt(k.walk), k.look); };
    for (int i = 0; i < 4; ++i) {
        out[pre + "_die_" + std::to_string(i)] = [k, i] { return Render(Dying(i), k.look); };
        // An empty std::function throws when called, so the test is made before the entry is
        // added; the stored lambda can then call strike without checking.
        if (k.strike) {
            // The weapon decides the name, so the rifle's frames are found as soldier_rifle_aim_0
            // to _3 and those of the others under _strike_.
            const std::string name = pre + (k.look.weapon == Weapon::Rifle ? "_aim_" : "_strike_");
            out[name + std::to_string(i)] = [k, i] { return Render(k.strike(i), k.look); };
        }
    }
}

// --- the shield bearer: its body holds the shield arm; the shield is its own sprite ---

SoldierPose ShieldArm(FigurePose p, bool raised) {
    // The zero is the weapon angle, which has no visible effect as this look carries no weapon.
    return Carried(p, raised ? Carry{1.25f, 2.0f, 0} : Carry{0.95f, 1.35f, 0});
}

void AddShieldBearer(SpriteCatalogue& out) {
    const SoldierLook look = ShieldLook();
    for (int i = 0; i < 6; ++i) {
        out["soldier_shield_walk_" + std::to_string(i)] = [look, i] {
            return Render(ShieldArm(Gait(i, 6, 0.36f, 0.06f, 0.02f), true), look);
        };
        out["soldier_shield_walklow_" + std::to_string(i)] = [look, i] {
            return Render(ShieldArm(Gait(i, 6, 0.40f, 0.18f, 0.02f), false), look);
        };
        out["soldier_shield_run_" + std::to_string(i)] = [look, i] {
            return Render(ShieldArm(Gait(i, 6, 0.78f, 0.42f, 0.04f), false), look);
        };
    }
    for (int i = 0; i < 3; ++i)
        out["soldier_shield_lower_" + std::to_string(i)] = [look, i] {
            // The arm goes from the raised to the lowered values of ShieldArm: t is 0, 0.5 and 1,
            // giving an upper arm of 1.25, 1.10 and 0.95 and a forearm of 2.0, 1.675 and 1.35. A
            // change to ShieldArm needs the same change here, or the clip will jump at its ends.
            FigurePose p = Stance(0);
            p.lean = 0.06f + 0.08f * i;
            const float t = i / 2.0f;
            return Render(Carried(p, {1.25f - 0.3f * t, 2.0f - 0.65f * t, 0}), look);
        };
    for (int i = 0; i < 4; ++i)
        out["soldier_shield_die_" + std::to_string(i)] = [look, i] {
            return Render(Dying(i), look);
        };
    out["soldier_shield_board"] = [] {
        // 0.5 x 1.3 units of planks in an iron rim, spikes all round and a
        // spiked boss: deadly from every side.
        SpriteDraft d(72, 112, 36, 56);
        Canvas& c = d.canvas();
        const Color ink = {0.04f, 0.03f, 0.03f, 1};
        const Color steel = {0.88f, 0.90f, 0.94f, 1}, steelDark = {0.42f, 0.45f, 0.52f, 1};
        Path spikes;
        for (int s = 0; s < 5; ++s) {
            // y takes the values -0.52, -0.26, 0, 0.26 and 0.52. The spikes start at x = 0.20,
            // inside the board's edge at 0.24, so the board drawn next hides their bases.
            const float y = -0.52f + 0.26f * s;
            spikes.PolygonPath({{0.20f, y - 0.06f}, {0.38f, y}, {0.20f, y + 0.06f}});
        }
        spikes.PolygonPath({{-0.08f, -0.60f}, {0.0f, -0.80f}, {0.08f, -0.60f}});
        spikes.PolygonPath({{-0.08f, 0.60f}, {0.0f, 0.80f}, {0.08f, 0.60f}});
        c.Stroke(spikes, 0.05f, ink);
        c.Fill(spikes, Paint::Linear({0.2f, 0}, {0.38f, 0}, steel, steelDark));
        Path board;
        board.RoundRect(-0.24f, -0.64f, 0.48f, 1.28f, 0.16f);
        c.Stroke(board, 0.07f, ink);
        c.Fill(board, Paint::Linear({-0.24f, 0}, {0.24f, 0}, Color{0.40f, 0.25f, 0.13f, 1},
                                    Color{0.62f, 0.42f, 0.22f, 1}));
        for (float x : {-0.08f, 0.08f})
            c.Stroke(Polyline({{x, -0.6f}, {x, 0.6f}}), 0.015f, Color{0.30f, 0.18f, 0.08f, 1});
        c.Stroke(Path().RoundRect(-0.21f, -0.61f, 0.42f, 1.22f, 0.14f), 0.05f,
                 Color{0.30f, 0.31f, 0.36f, 1});
        // A red demon-face emblem around the boss.
        Path emblem;
        emblem.Circle({0.02f, 0}, 0.16f);
        c.Fill(emblem, Color{0.80f, 0.12f, 0.10f, 1});
        Path boss;
        boss.Circle({0.02f, 0}, 0.08f);
        c.Stroke(boss, 0.04f, ink);
        c.Fill(boss, Paint::Radial({0.0f, -0.03f}, 0.1f, steel, steelDark));
        Path bossSpike;
        // The spike starts inside the boss, which ends at x = 0.10, and runs to 0.30, past the
        // board's front edge. It is drawn last so that it appears to stand out from the shield.
        bossSpike.PolygonPath({{0.06f, -0.05f}, {0.30f, 0.0f}, {0.06f, 0.05f}});
        c.Stroke(bossSpike, 0.04f, ink);
        c.Fill(bossSpike, steel);
        return d.FinishSticker(kOutline, 2.0f, kRim, 0.5f);
    };
}

// --- the grenade thrower --------------------------------------------------------------

void AddBomber(SpriteCatalogue& out) {
    const SoldierLook look = BomberLook();
    for (int i = 0; i < 4; ++i) {
        out["soldier_bomber_idle_" + std::to_string(i)] = [look, i] {
            // b takes the values 0, 1, 0 and -1, so frames 0 and 2 share a pose and the breath
            // loops evenly. The same b moves the arm between 0.20 and 0.30.
            const float b = std::sin(kTwoPi * i / 4);
            return Render(Carried(Stance(b), {0.25f + 0.05f * b, 0.7f, -0.3f}), look);
        };
        out["soldier_bomber_throw_" + std::to_string(i)] = [look, i] {
            return Render(BomberThrow(i), look);
        };
        out["soldier_bomber_die_" + std::to_string(i)] = [look, i] {
            // The grenade is not left lying about: it went with the throw or the fall.
            SoldierPose p = Dying(i);
            // Dying marks the weapon as dropped from its second frame on; hideWeapon takes
            // priority over that in DrawSoldier and keeps the grenade out of all four frames.
            p.hideWeapon = true;
            return Render(p, look);
        };
    }
    // These are the idle carry's values at b = 0, so the flinch starts from the idle arm; keep the
    // two in step.
    out["soldier_bomber_hurt"] = [look] { return Render(Hurt({0.25f, 0.7f, -0.3f}), look); };
}

Sprite MuzzleFlash() {
    // A hot star of flame leaving the muzzle along +x, pivot at its root.
    SpriteDraft d(80, 56, 8, 28);
    Canvas& c = d.canvas();
    Path outer;
    outer.MoveTo({0, -0.10f})
        .LineTo({0.45f, -0.30f})
        .LineTo({0.38f, -0.10f})
        .LineTo({1.05f, 0})
        .LineTo({0.38f, 0.10f})
        .LineTo({0.45f, 0.30f})
        .LineTo({0, 0.10f})
        .Close();
    c.Fill(outer, Paint::Linear({0, 0}, {1.0f, 0}, Color{1.0f, 0.70f, 0.15f, 1},
                                Color{1.0f, 0.35f, 0.05f, 0.6f}));
    Path inner;
    inner.Ellipse({0.25f, 0}, 0.25f, 0.09f);
    c.Fill(inner, Color{1.0f, 0.97f, 0.80f, 1});
    // The glow works on the finished pixels, so it comes after both fills and before Finish. Using
    // Finish and not FinishSticker leaves the flame without the dark outline the soldiers have.
    Glow(d.image(), Color{1.0f, 0.75f, 0.3f, 1}, 4.0f, 0.8f);
    return d.Finish();
}

}  // namespace

void AddSoldierSprites(SpriteCatalogue& out) {
    for (const KindArt& k : {Sword(), Duelist(), SpearGuard(), Rifleman(), Charger()})
        AddKind(out, k);
    AddShieldBearer(out);
    AddBomber(out);
    // The function itself is stored, not its result, so the flash is drawn on demand like the
    // other entries.
    out["soldier_muzzle_flash"] = MuzzleFlash;
}

}  // namespace kv::art
