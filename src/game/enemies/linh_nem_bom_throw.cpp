// The grenade thrower's aiming and throw. Until they land the thrower keeps
// its place, takes hits and dies like the other soldiers but throws nothing.
#include "game/enemies/linh_nem_bom.h"

namespace kv {

void LinhNemBom::StartThrowing() {}

void LinhNemBom::ThrowStep() {}

void LinhNemBom::Nem() {}

}  // namespace kv
