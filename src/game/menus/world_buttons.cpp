/*
 * Turns touches on world sprites into menu actions. A press tints the sprite, plays the click and
 * lets Pressed decide whether to arm tg; a release restores the tint and runs Released only if tg
 * was armed. Level buttons and the quit flow share saved state through Prefs: a level's number is
 * its key, and Quit reads level 5's entry before it brings up the rate panel. The panel's buttons
 * set, or leave alone, the Rated flag that Quit loads in Start.
 */
#include "game/menus/world_buttons.h"

#include "game/menus/menu_prefs.h"
#include "game/state/saved_keys.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {
void Tint(const Ref<SpriteRenderer>& r, Color c) {
    if (SpriteRenderer* s = r.get()) s->color = c;
}
}  // namespace

void WorldButton::OnPress_IE(int) {
    Tint(ButtonEnabledSprite, ColorON);
    if (AudioSource* a = click.get()) a->Play();
    Pressed();
}

void WorldButton::OnRelease_IE(int) {
    // The tint is restored even when tg is false, so a locked level button does not stay darkened.
    Tint(ButtonEnabledSprite, ColorOFF);
    if (!tg) return;
    // Cleared before Released runs, so a second release without a new press does nothing.
    tg = false;
    Released();
}

void WorldButton::Reflect(ClassBuilder& b) {
    b.field("ColorON", &WorldButton::ColorON)
        .field("ColorOFF", &WorldButton::ColorOFF)
        .field("ButtonEnabledSprite", &WorldButton::ButtonEnabledSprite)
        .field("click", &WorldButton::click)
        .field("tg", &WorldButton::tg)
        .handler("OnPress_IE", &WorldButton::OnPress_IE)
        .handler("OnRelease_IE", &WorldButton::OnRelease_IE);
}

// --- numbered level list ------------------------------------------------------

void LevelSelectButton::Start() {
    if (Text* t = LevelText.get()) t->text = std::to_string(level);
    levelKey = std::to_string(level);
    SpriteRenderer* r = starRenderer.get();
    if (Prefs::HasKey(levelKey)) {
        star = Prefs::GetInt(levelKey);
        // The saved value is an index: 0 shows the lock, 1 an open level without stars, 4 three
        // stars. A value outside 0 to 4 leaves the sprite as it was.
        const std::string* pics[5] = {&lockSprite, &star_0, &star_1, &star_2, &star_3};
        if (r && star >= 0 && star <= 4) r->sprite = *pics[star];
    } else {
        // With no entry yet, level 1 starts open with 1 and other levels start locked with 0.
        star = levelKey == "1" ? 1 : 0;
        Prefs::SetInt(levelKey, star);
        Prefs::Save();
        if (r) r->sprite = star == 1 ? star_0 : lockSprite;
    }
}

void LevelSelectButton::Released() {
    if (GameObject* s = show.get()) s->SetActive(true);
    // The scene is loaded by the bare number, so level 7 needs a scene named "7".
    SceneManager::LoadScene(levelKey);
}

void LevelSelectButton::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
    b.field("level", &LevelSelectButton::level)
        .field("levelKey", &LevelSelectButton::levelKey)
        .field("star", &LevelSelectButton::star)
        .field("LevelText", &LevelSelectButton::LevelText)
        .field("starRenderer", &LevelSelectButton::starRenderer)
        .field("lockSprite", &LevelSelectButton::lockSprite)
        .field("star_0", &LevelSelectButton::star_0)
        .field("star_1", &LevelSelectButton::star_1)
        .field("star_2", &LevelSelectButton::star_2)
        .field("star_3", &LevelSelectButton::star_3)
        .field("show", &LevelSelectButton::show);
}

// Acts on the press and leaves tg false, so the release only restores the tint.
void NextPageButton::Pressed() {
    if (GameObject* g = bang.get()) g->transform().SetPosition(Vec3);
}

void NextPageButton::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
    b.field("bang", &NextPageButton::bang).field("Vec3", &NextPageButton::Vec3);
}

// --- quit and the rate panel ------------------------------------------------

void Quit::Start() {
    // The Rate key stands for all three values: when it is missing, the whole set is written with
    // its defaults.
    if (!Prefs::HasKey(keys::Rate)) {
        rate = 0;
        rated = 0;
        tx = 1;
        Prefs::SetInt(keys::Rate, rate);
        Prefs::SetInt(keys::Rated, rated);
        Prefs::SetInt(keys::Tanxuat, tx);
        Prefs::Save();
    } else {
        rate = Prefs::GetInt(keys::Rate);
        rated = Prefs::GetInt(keys::Rated);
        tx = Prefs::GetInt(keys::Tanxuat, 1);
    }
}

void Quit::Released() {
    if (rated == 0 && Prefs::HasKey("5") && Prefs::GetInt("5") >= 1) {
        // With tx at 1, the count goes 0 to 1 and then 1 to 2 on two quits; the third finds 2 > 1,
        // resets it to 0 and moves the panel in instead of quitting. The count is saved each time
        // because it must outlive the app.
        if (rate > tx) {
            rate = 0;
            Prefs::SetInt(keys::Rate, 0);
            Prefs::Save();
            Log("Do somethings here!");
            if (GameObject* g = bang.get()) g->transform().SetPosition(Vec3);
            return;
        }
        rate += 1;
        Prefs::SetInt(keys::Rate, rate);
        Prefs::Save();
    }
    Log("Quit");
    Application::Quit();
}

void Quit::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
    b.field("bang", &Quit::bang)
        .field("Vec3", &Quit::Vec3)
        .field("rate", &Quit::rate)
        .field("rated", &Quit::rated)
        .field("tx", &Quit::tx);
}

void RateOk::Released() {
    Log("Ok,quit");
    // Saved before quitting, so that the next Quit::Start loads 1 and Quit stops counting towards
    // the panel.
    Prefs::SetInt(keys::Rated, 1);
    Prefs::Save();
    Application::OpenURL(storeUrl);
    Application::Quit();
}

void RateOk::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
    b.field("storeUrl", &RateOk::storeUrl);
}

void RateNo::Released() {
    Log("No,quit");
    Prefs::SetInt(keys::Rated, 1);
    Prefs::Save();
    Application::Quit();
}

void RateNo::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
}

void RateLater::Released() {
    // Nothing is saved here, so rated stays 0 and the count that Quit has just reset starts again.
    Log("Later,quit");
    Application::Quit();
}

void RateLater::Reflect(ClassBuilder& b) {
    WorldButton::Reflect(b);
}

KV_COMPONENT(LevelSelectButton);
KV_COMPONENT(NextPageButton);
KV_COMPONENT(Quit);
KV_COMPONENT(RateOk);
KV_COMPONENT(RateNo);
KV_COMPONENT(RateLater);

}  // namespace kv
