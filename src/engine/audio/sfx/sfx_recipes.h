#pragma once
// Sound-effect recipes. Each takes a variant number (1, 2, ...) so clip arrays
// get several takes of one sound, and is deterministic for a given variant.
#include "engine/audio/synth/pcm_clip.h"

namespace kv::sfx {

// Impacts and materials (sfx_impacts.cpp).
PcmClip ImpactWood(int variant);
PcmClip ImpactMetal(int variant);
PcmClip ImpactStone(int variant);
PcmClip ImpactPorcelain(int variant);
PcmClip ImpactFlesh(int variant);
PcmClip ImpactGoo(int variant);
PcmClip Crit(int variant);
PcmClip BarrelBreak(int variant);
PcmClip Footstep(int variant);
PcmClip TrapSnap(int variant);
PcmClip CageLand(int variant);

// Trap mechanisms (sfx_traps.cpp).
PcmClip SpikeStrike(int variant);
PcmClip TrapDrop(int variant);
PcmClip DoorBreak(int variant);
PcmClip TargetStrike(int variant);
PcmClip GateOpen(int variant);

// Pickups, rewards and interface (sfx_pickups.cpp).
PcmClip Coin(int variant);
PcmClip Diamond(int variant);
PcmClip TingTing(int variant);
PcmClip Scroll(int variant);
PcmClip LifePickup(int variant);
PcmClip Revive(int variant);
PcmClip Shield(int variant);
PcmClip Checkpoint(int variant);
PcmClip CheckpointSummon(int variant);
PcmClip Click(int variant);
PcmClip ClickRefuse(int variant);
PcmClip ClickPlay(int variant);
PcmClip ClickBuy(int variant);
PcmClip ClickWin(int variant);
PcmClip CountTick(int variant);

// Movement, weapons and hazards (sfx_hazards.cpp, sfx_motion.cpp).
PcmClip Jump(int variant);
PcmClip Throw(int variant);
PcmClip Dash(int variant);
PcmClip WallSlide(int variant);
PcmClip DisguisePuff(int variant);
PcmClip SwordSlash(int variant);
PcmClip SpearThrust(int variant);
PcmClip GunShot(int variant);
PcmClip GunReload(int variant);
PcmClip GunAim(int variant);
PcmClip RifleShot(int variant);    // sfx_rifle.cpp
PcmClip RifleReload(int variant);  // sfx_rifle.cpp
PcmClip BowShot(int variant);
PcmClip Explosion(int variant);
PcmClip Fuse(int variant);
PcmClip Electric(int variant);
PcmClip FireBurst(int variant);
PcmClip FireJet(int variant);
PcmClip PoisonHiss(int variant);
PcmClip SawHum(int variant);
PcmClip Portal(int variant);
PcmClip Thunder(int variant);
PcmClip BeeDeath(int variant);
// Creatures (sfx_creatures.cpp).
PcmClip BeeBuzz(int variant);
PcmClip BowDraw(int variant);
PcmClip FlyerSquash(int variant);
PcmClip BossLeap(int variant);
PcmClip BossLand(int variant);
PcmClip BossTeleportOut(int variant);
PcmClip BossTeleportIn(int variant);

// Voices (sfx_voices.cpp): the ninja, the soldiers and the serpent.
PcmClip JumpVoice(int variant);
PcmClip DashTaunt(int variant);
PcmClip CheckpointVoice(int variant);
PcmClip TrappedVoice(int variant);
PcmClip CagedVoice(int variant);
PcmClip Death(int variant);
PcmClip DeathPoison(int variant);
PcmClip DeathBurn(int variant);
PcmClip DeathFall(int variant);
PcmClip EnemyShout(int variant);
PcmClip EnemyShoutSpear(int variant);
PcmClip EnemyHurt(int variant);
PcmClip EnemyDeath(int variant);
PcmClip CageGuard(int variant);
PcmClip BossRoar(int variant);
PcmClip BossStab(int variant);
PcmClip BossHurt(int variant);
PcmClip BossDeath(int variant);
PcmClip BossBlast(int variant);

}  // namespace kv::sfx
