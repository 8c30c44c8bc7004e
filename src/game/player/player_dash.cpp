/*
 * Passes animation events on to the dash ghosts and the player script, both of which may be unset
 * without stopping the other.
 */
#include "game/player/player_dash.h"

#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"

namespace kv {

void PlayerDash::ShowGhost(int i) {
    // The index comes from animation data; one past the ghost list is ignored.
    if (i < 0 || i >= static_cast<int>(DGhost.size())) return;
    GameObject* ghost = DGhost[i].get();
    if (!ghost) return;
    const NinjaMovementScript* player = playerScript.get();
    // With no player linked, the ghost faces right.
    const bool right = !player || player->PlayerLooksRight;
    ghost->transform().SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
    if (auto* a = ghost->GetComponent<Animator>()) a->SetTrigger("Show");
    // The ghost is placed at this object's position at the moment of the event and is not moved
    // again here, so it stays behind as the ninja dashes on.
    ghost->transform().SetPosition(transform().position());
}

void PlayerDash::Step() {
    if (NinjaMovementScript* player = playerScript.get()) player->FootStep();
}

void PlayerDash::Reflect(ClassBuilder& b) {
    b.field("DGhost", &PlayerDash::DGhost)
        .field("playerScript", &PlayerDash::playerScript)
        .field("anim", &PlayerDash::anim)
        .handler("ShowGhost", &PlayerDash::ShowGhost)
        .handler("Step", &PlayerDash::Step);
}

KV_COMPONENT(PlayerDash);

}  // namespace kv
