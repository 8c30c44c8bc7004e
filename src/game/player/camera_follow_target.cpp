/*
 * Moves the camera towards its target on x in each physics step and shifts the background roots by
 * a share of that same movement. ParallaxTiles separately finds the camera by its tag and
 * re-spaces its child tiles around the camera's x.
 */
#include "game/player/camera_follow_target.h"

#include <algorithm>
#include <cmath>

#include "game/player/camera_target.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/time.h"

namespace kv {

void CameraFollowTarget::Start() {
    if (FollowTargetOBJ) return;
    if (auto* marker = Scene::FindObjectOfType<CameraTarget>())
        FollowTargetOBJ = marker->gameObject();
}

void CameraFollowTarget::FixedUpdate() {
    GameObject* target = FollowTargetOBJ.get();
    if (!target) return;
    const Vec3 o = transform().position();
    Vec3 next = o;
    // Closes a fixed share of the gap per step: at speed 3 and a step of 0.02 s, a gap of 10
    // shrinks by 0.6.
    next.x =
        Mathf::Lerp(o.x, target->transform().position().x, FollowSpeed * Time::fixedDeltaTime());
    transform().SetPosition(next);
    const Vec3 d = next - o;
    // The smaller size bounds the loop, so neither a short nor a long root list reads past an
    // array.
    const size_t n = std::min(BackgroundROOTS.size(), kParallaxFactors.size());
    for (size_t k = 0; k < n; ++k)
        if (GameObject* root = BackgroundROOTS[k].get())
            root->transform().Translate(d * kParallaxFactors[k]);
}

void CameraFollowTarget::Reflect(ClassBuilder& b) {
    b.field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
        .field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
        .field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS);
}

void ParallaxTiles::LateUpdate() {
    if (!camera_) camera_ = ObjectRef(Scene::FindWithTag("Cam"));
    if (GameObject* cam = camera_.get()) Wrap(cam->transform().position().x);
}

void ParallaxTiles::Wrap(float centreX) {
    Transform& root = transform();
    const int count = root.childCount();
    // A zero strip length would make the division below meaningless.
    if (count == 0 || !(tileWidth > 0)) return;
    const float strip = tileWidth * static_cast<float>(count);
    const float rootX = root.position().x;
    for (int i = 0; i < count; ++i) {
        Transform* tile = root.GetChild(i);
        Vec3 local = tile->localPosition();
        // Tiles are placed by their left edge; compare their middles.
        const float offset = rootX + local.x + tileWidth * 0.5f - centreX;
        // Rounds to whole strips, so one pass suffices however far the camera jumped. Three
        // 32-wide tiles make a strip of 96; with the root at 0 and the centre at 100, the tile at
        // 0 has offset -84, shift -96, and lands at 96.
        const float shift = std::round(offset / strip) * strip;
        if (shift == 0) continue;
        local.x -= shift;
        tile->SetLocalPosition(local);
    }
}

void ParallaxTiles::Reflect(ClassBuilder& b) {
    b.field("tileWidth", &ParallaxTiles::tileWidth);
}

KV_COMPONENT(CameraFollowTarget);
KV_COMPONENT(ParallaxTiles);

}  // namespace kv
