/*
 * Switches groups of menu objects on request, and at start-up fills in missing audio settings
 * before applying them to the volume and theme music.
 */
#include "game/menus/main_btn.h"

#include <algorithm>

#include "game/state/saved_keys.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv {

void MainBtn::HireAndShow() {
    for (auto& o : ShowItem)
        if (GameObject* g = o.get()) g->SetActive(true);
    // Hiding comes second, so an object in both lists ends up hidden.
    for (auto& o : HireItems)
        if (GameObject* g = o.get()) g->SetActive(false);
}

void MainBtn::Reflect(ClassBuilder& b) {
    b.field("ShowItem", &MainBtn::ShowItem)
        .field("HireItems", &MainBtn::HireItems)
        .handler("HireAndShow", &MainBtn::HireAndShow);
}

void FirstScene::Start() {
    // Written on each start, outside the first-run check, so the first level is open whatever was
    // saved.
    Prefs::SetInt("truc1", 1);
    // This one key stands for all three defaults; if it exists, the others are left alone.
    if (!Prefs::HasKey(keys::AudioValue)) {
        Prefs::SetFloat(keys::AudioValue, 1.0f);
        Prefs::SetInt(keys::MusicOn, 1);
        Prefs::SetInt(keys::Theme, 0);
        Prefs::Save();
    }
    // A saved value outside the range is limited: 1.4 plays as 1.
    Audio::SetMasterVolume(std::clamp(Prefs::GetFloat(keys::AudioValue, 1.0f), 0.0f, 1.0f));
    if (Prefs::GetInt(keys::MusicOn) == 1)
        if (AudioSource* a = themeMusic.get()) a->Play();
    t = Time::time();
}

void FirstScene::Reflect(ClassBuilder& b) {
    b.field("themeMusic", &FirstScene::themeMusic).field("t", &FirstScene::t);
}

KV_COMPONENT(MainBtn);
KV_COMPONENT(FirstScene);

}  // namespace kv
