/*
 * Releases a flying dragon when the player touches a trigger, and lets one strike turn it into a
 * pickup. The dragon's Start switches its own object off, so it must have run before HPFly
 * switches the object on. Update then flies it along its own axes until it is far enough behind
 * the ninja to be destroyed. Hit, Hit2 and DashOver all lead to DropHealth, where flyUp marks the
 * dragon as spent and also bends its path upward.
 */
#include "game/enemies/flying_dragon.h"

#include <cmath>

#include "game/enemies/ranged_common.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {
namespace {

/// The dragon is gone once it is this far behind the ninja.
constexpr float kBehindNinja = 25;

}  // namespace

void HPFly::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    // With its colliders off the trigger cannot fire again and re-release the dragon.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    if (GameObject* d = Dragon.get()) d->SetActive(true);
}

void HPFly::Reflect(ClassBuilder& b) {
    b.field("Dragon", &HPFly::Dragon);
}

void HPFlyDrogon::Start() {
    flyUp = false;
    player = enemies::FindPlayer();
    flySpeed = enemies::SaneNonNegative(gameObject(), "flySpeed", flySpeed, 0);
    // Waits inactive from here on; HPFly's trigger is what wakes it.
    gameObject()->SetActive(false);
}

void HPFlyDrogon::Update() {
    const float step = flySpeed * Time::deltaTime();
    // Along its own axes: a tilted dragon flies the way it points.
    const float a = transform().eulerAngles().z * Mathf::PI / 180.0f;
    // The angle is turned into radians first. At 0 degrees forward is (-1, 0) and up is (0, 1); at
    // 90 degrees forward is (0, -1) and up is (-1, 0).
    const Vec2 fwd{-std::cos(a), -std::sin(a)}, up{-std::sin(a), std::cos(a)};
    Vec2 d = fwd * step;
    // The climb is added to the forward step, so a fleeing dragon rises at 45 degrees to its
    // heading and covers about 1.41 times the distance.
    if (flyUp) d += up * step;
    transform().Translate({d.x, d.y, 0});
    GameObject* ninja = player.get();
    // Compares x only: with the ninja at 100 the dragon goes once it is below 75. Without a ninja
    // it is not removed here.
    if (ninja && transform().position().x < ninja->transform().position().x - kBehindNinja)
        Scene::Destroy(gameObject());
}

// Hit once: the collider goes and the dragon is already fleeing.
void HPFlyDrogon::DropHealth() {
    // Doubles as the once-only latch, so several strikes still drop a single pickup.
    if (flyUp) return;
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    flyUp = true;
    if (GameObject* chin = Chin.get()) chin->SetActive(false);
    if (CucMau.valid()) {
        // The pickup appears at the Pos marker, or at the dragon itself when no marker is set.
        const Vec3 at = Pos ? Pos->transform().position() : transform().position();
        if (!Scene::Instantiate(CucMau, at))
            enemies::ReportOnce(gameObject(), "CucMau '" + CucMau.name + "' cannot be made");
    }
}

void HPFlyDrogon::Hit(Vec2) {
    DropHealth();
}
void HPFlyDrogon::Hit2(Vec2) {
    DropHealth();
}
void HPFlyDrogon::DashOver() {
    DropHealth();
}

void HPFlyDrogon::Reflect(ClassBuilder& b) {
    b.field("flySpeed", &HPFlyDrogon::flySpeed)
        .field("CucMau", &HPFlyDrogon::CucMau)
        .field("Pos", &HPFlyDrogon::Pos)
        .field("Chin", &HPFlyDrogon::Chin)
        .field("player", &HPFlyDrogon::player)
        .field("flyUp", &HPFlyDrogon::flyUp)
        .handler("Hit", &HPFlyDrogon::Hit)
        .handler("Hit2", &HPFlyDrogon::Hit2)
        .handler("DashOver", &HPFlyDrogon::DashOver);
}

KV_COMPONENT(HPFly);
KV_COMPONENT(HPFlyDrogon);

}  // namespace kv
