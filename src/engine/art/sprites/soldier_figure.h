#pragma once
// Soldiers drawn on the ninja's posable figure: a face with cartoon eyes
// under a kind's headgear, armour over the tunic, and a weapon in the front
// hand. Poses are in world units at the feet, y down, facing +x.
#include "engine/art/canvas.h"
#include "engine/art/sprites/ninja_figure.h"

namespace kv::art {

enum class Headgear { Crested, Headband, StrawHat, Cap, Horned, Iron, Bandana };
enum class Weapon { None, Dao, Katana, Spear, Rifle, Pike, Grenade };

struct SoldierLook {
    FigureStyle style;  // tunic in suit*, belt in scarf*
    Color armour, armourDark, armourLight;
    Color skin = {0.95f, 0.78f, 0.62f, 1};
    Color accent;  // crest, tassel, headband, hat band
    Headgear gear = Headgear::Crested;
    Weapon weapon = Weapon::None;
    bool chestPlate = true;
    bool satchel = false;
};

struct SoldierPose {
    FigurePose body;
    /// Weapon direction from the grip, radians on screen (0 forward, -pi/2 up).
    float weaponAngle = 0;
    /// Slide of the grip along the weapon (positive: the hand holds it further back).
    float gripShift = 0;
    /// Weapon lying on the ground ahead of the feet instead of in the hand.
    bool weaponDropped = false;
    bool hideWeapon = false;
    bool hurtFace = false;  // squeezed eyes, open mouth
    float anger = 0.8f;
};

/// Draws the whole soldier.
void DrawSoldier(Canvas& c, const SoldierPose& pose, const SoldierLook& look);
/// A weapon on its own with the grip at `grip` (used for dropped weapons).
void DrawWeapon(Canvas& c, Weapon w, Vec2 grip, float angle, const SoldierLook& look);

}  // namespace kv::art
