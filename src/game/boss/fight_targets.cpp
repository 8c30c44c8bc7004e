/*
 * Resolves two tags to objects and takes a script from each; a tagged object without its script
 * sets that reference to null, replacing any earlier value.
 */
#include "game/boss/fight_targets.h"

#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/scene.h"

namespace kv {

void FindFightTargets(ObjectRef& player, Ref<NinjaMovementScript>& playerScript,
                      Ref<MainEventsLog>& hub) {
    if (GameObject* p = Scene::FindWithTag("Player")) {
        player = p;
        playerScript = p->GetComponent<NinjaMovementScript>();
    }
    if (GameObject* h = Scene::FindWithTag("MainEventLog")) hub = h->GetComponent<MainEventsLog>();
}

}  // namespace kv
