/*
 * Sends the player object a death message when it touches the zone, and hides the zone's visual at
 * start.
 */
#include "game/level/kill_zone.h"

#include "game/level/trigger_util.h"
#include "platform/sprite.h"

namespace kv {

void KillZone::Start() {
    if (GameObject* mesh = MyMeshrenderer.get()) {
        // The visual may be the zone's own object: hide its renderer, not the zone.
        if (mesh == gameObject()) {
            // Deactivating the whole object here would also take away the collider that kills.
            if (auto* r = mesh->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
        } else {
            mesh->SetActive(false);
        }
    }
}

void KillZone::OnCollisionEnter2D(const Collision2D& c) {
    if (!trigger::IsPlayer(c)) return;
    // Looked up by tag only while the reference is empty; later contacts reuse it.
    if (!NinjaScript) NinjaScript = ObjectRef(Scene::FindWithTag(trigger::kPlayerTag));
    if (GameObject* p = NinjaScript.get()) p->SendMessage("NinjaDiesKillZone");
}

void KillZone::Reflect(ClassBuilder& b) {
    b.field("MyMeshrenderer", &KillZone::MyMeshrenderer)
        .field("NinjaScript", &KillZone::NinjaScript);
}

KV_COMPONENT(KillZone);

}  // namespace kv
