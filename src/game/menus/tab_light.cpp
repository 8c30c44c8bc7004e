/*
 * Copies the panel's own active flag to the light, calling SetActive only when they differ; a
 * missing reference leaves things alone.
 */
#include "game/menus/tab_light.h"

namespace kv {

void TabLight::Follow() {
    GameObject* p = panel.get();
    GameObject* l = light.get();
    if (!p || !l) return;
    if (l->activeSelf() != p->activeSelf()) l->SetActive(p->activeSelf());
}

void TabLight::Reflect(ClassBuilder& b) {
    b.field("panel", &TabLight::panel).field("light", &TabLight::light);
}

KV_COMPONENT(TabLight);

}  // namespace kv
