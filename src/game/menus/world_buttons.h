#pragma once
// Buttons drawn in the world and pressed through the touch dispatcher:
// the numbered level list, its page mover, and the quit button with the
// rate panel it can bring up.
#include <string>

#include "platform/audio.h"
#include "platform/reflect.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace kv {

/// Tints a sprite while pressed and plays a click; the base of the others.
class WorldButton : public Component {
public:
    Color ColorON{0.7f, 0.7f, 0.7f, 1};
    Color ColorOFF{1, 1, 1, 1};
    Ref<SpriteRenderer> ButtonEnabledSprite;
    Ref<AudioSource> click;
    bool tg = false;

    void OnPress_IE(int touch);
    void OnRelease_IE(int touch);
    static void Reflect(ClassBuilder& b);

protected:
    virtual void Pressed() { tg = true; }
    /// Runs on a release that follows a press on this button.
    virtual void Released() {}
};

class LevelSelectButton : public WorldButton {
public:
    int level = 1;
    std::string levelKey;
    int star = 0;
    Ref<Text> LevelText;
    Ref<SpriteRenderer> starRenderer;
    std::string lockSprite = "padlock", star_0 = "star_off", star_1 = "star_on", star_2 = "star_on",
                star_3 = "star_on";
    ObjectRef show;

    void Start() override;
    static void Reflect(ClassBuilder& b);

protected:
    void Pressed() override { tg = star > 0; }
    void Released() override;
};

class NextPageButton : public WorldButton {
public:
    ObjectRef bang;
    kv::Vec3 Vec3{};
    static void Reflect(ClassBuilder& b);

protected:
    void Pressed() override;
};

class Quit : public WorldButton {
public:
    ObjectRef bang;
    kv::Vec3 Vec3{};
    int rate = 0, rated = 0, tx = 1;

    void Start() override;
    static void Reflect(ClassBuilder& b);

protected:
    void Released() override;
};

class RateOk : public WorldButton {
public:
    /// This game's store page (a setting).
    std::string storeUrl = "https://play.google.com/store/apps/details?id=org.kavelor.game";
    static void Reflect(ClassBuilder& b);

protected:
    void Released() override;
};

class RateNo : public WorldButton {
public:
    static void Reflect(ClassBuilder& b);

protected:
    void Released() override;
};

class RateLater : public WorldButton {
public:
    static void Reflect(ClassBuilder& b);

protected:
    void Released() override;
};

}  // namespace kv
