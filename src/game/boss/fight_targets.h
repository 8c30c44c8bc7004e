#pragma once
// What both halves of the serpent's fight, the boss and its soul orb, look up
// when they start: the ninja (his object and his movement) and the level's hub.
#include "platform/handle.h"

namespace kv {

class MainEventsLog;
class NinjaMovementScript;

/// Points each reference at what the scene holds; one the scene lacks is
/// left as it was.
void FindFightTargets(ObjectRef& player, Ref<NinjaMovementScript>& playerScript,
                      Ref<MainEventsLog>& hub);

}  // namespace kv
