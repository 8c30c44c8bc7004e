#include "game/level/hud_text.h"

#include "platform/random.h"
#include "platform/reflect.h"

namespace kv {

namespace {
// Push that sends an amount flying; the rigid body's mass in the template
// decides how high it goes.
constexpr float kFlyForce = 1500.0f;
// Floating texts draw above everything else of the level.
constexpr int kTextSortingOrder = 50;
// The "Show" animation has shrunk the text away by then (1.1 s); the text is
// parked, so its body no longer falls through the level every step.
constexpr float kParkAfter = 1.2f;
}  // namespace

std::string HUDTextChild::FormatAmount(int value) {
    return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

void HUDTextChild::Awake() {
    if (!t) t = GetComponent<TextMesh>();
    if (!anim) anim = GetComponent<Animator>();
    if (!rb) rb = GetComponent<Rigidbody2D>();
}

void HUDTextChild::Start() {
    if (TextMesh* text = t.get()) text->sortingOrder = kTextSortingOrder;
}

void HUDTextChild::Present(const std::string& text, Color c, Vec3 p) {
    if (TextMesh* mesh = t.get()) {
        mesh->text = text;
        mesh->color = c;
    }
    transform().SetPosition(p);
    if (Animator* a = anim.get()) a->SetTrigger("Show");
    CancelInvoke("Park");
    Invoke("Park", kParkAfter);
}

void HUDTextChild::Park() {
    gameObject()->SetActive(false);
}

void HUDTextChild::ShowOut(int textShow, Color c, GameObject* p) {
    Present(FormatAmount(textShow), c, p ? p->transform().position() : transform().position());
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // A text taken over while still flying (or long fallen) starts afresh,
    // so every amount rises the same way.
    body->SetVelocity({0, 0});
    const float x = Random::Range(-0.5f, 0.5f);
    body->AddForce(Vec2{x, 1}.Normalized() * kFlyForce);
}

void HUDTextChild::ShowPos(const std::string& textShow, Color c, Vec3 p) {
    Present(textShow, c, p);
}

void HUDTextChild::Reflect(ClassBuilder& b) {
    b.field("t", &HUDTextChild::t)
        .field("anim", &HUDTextChild::anim)
        .field("rb", &HUDTextChild::rb)
        .handler("Park", &HUDTextChild::Park);
}

HUDTextChild* HUDText::GetCoinHUD() {
    if (coinHUD.empty()) return nullptr;
    if (c >= static_cast<int>(coinHUD.size()) || c < 0) c = 0;
    return coinHUD[c++].get();
}

void HUDText::ShowCoinHudOut(int coin, GameObject* p) {
    if (HUDTextChild* h = GetCoinHUD()) {
        h->gameObject()->SetActive(true);
        h->ShowOut(coin, coinColor, p);
    }
}

void HUDText::ShowDMHudOut(int dm, GameObject* p) {
    if (HUDTextChild* h = GetCoinHUD()) {
        h->gameObject()->SetActive(true);
        h->ShowOut(dm, dmColor, p);
    }
}

void HUDText::ShowHudPos(Vec3 p) {
    if (HUDTextChild* h = GetCoinHUD()) {
        h->gameObject()->SetActive(true);
        h->ShowPos("Critical", critColor, p);
    }
}

void HUDText::Reflect(ClassBuilder& b) {
    b.field("coinColor", &HUDText::coinColor)
        .field("dmColor", &HUDText::dmColor)
        .field("critColor", &HUDText::critColor)
        .field("coinHUD", &HUDText::coinHUD)
        .field("c", &HUDText::c)
        .handler("ShowHudPos", &HUDText::ShowHudPos);
}

KV_COMPONENT(HUDTextChild);
KV_COMPONENT(HUDText);

}  // namespace kv
