#pragma once
// Floating texts over the level: coin and diamond amounts that fly up at a
// random slant, and the "Critical" text. A fixed pool of HUDTextChild objects
// is reused in cyclic order (the oldest text is taken over), so showing a
// number never creates an object.
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kv {

class ClassBuilder;

/// One pooled text: its world text, its "Show" animation and the body that
/// makes an amount fly.
class HUDTextChild : public Component {
public:
    Ref<TextMesh> t;
    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;

    /// "+12", "-300", "0"; the gain flies up at a random slant from p.
    void ShowOut(int textShow, Color c, GameObject* p);
    void ShowPos(const std::string& textShow, Color c, Vec3 p);
    /// Switches the spent text off (its body with it) until it is shown again.
    void Park();

    /// The number as shown: a "+" before values of 1 or more.
    static std::string FormatAmount(int value);

    void Awake() override;
    void Start() override;
    static void Reflect(ClassBuilder& b);

private:
    void Present(const std::string& text, Color c, Vec3 p);
};

class HUDText : public Component {
public:
    Color coinColor{1.0f, 0.8f, 0.1f, 1};
    Color dmColor{0.2f, 0.65f, 1.0f, 1};
    Color critColor{1.0f, 0.25f, 0.15f, 1};
    std::vector<Ref<HUDTextChild>> coinHUD;  // the pool, at least one
    int c = 0;                               // next pool index

    void ShowCoinHudOut(int coin, GameObject* p);
    void ShowDMHudOut(int dm, GameObject* p);
    void ShowHudPos(Vec3 p);
    /// The next pooled text in cyclic order; null when the pool is empty.
    HUDTextChild* GetCoinHUD();

    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
