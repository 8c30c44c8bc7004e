/*
 * Remembers the level picked in the menu and loads it when play is pressed. The level buttons'
 * messages set lvname and preTrans, and PlayLevelSellected then uses lvname as the scene name.
 */
#include "game/menus/play_button.h"

#include "game/menus/level_button.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/ui_manager.h"
#include "game/state/game_param.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {

// The earlier button is deselected before the new one is recorded, as preTrans holds only one. An
// object without a LevelButton leaves lvname as it was.
void PlayButton::LevelSellected(GameObject* t) {
    if (GameObject* pre = preTrans.get())
        pre->SendMessage("DeSellect", {}, SendOptions::DontRequireReceiver);
    if (t)
        if (auto* lb = t->GetComponent<LevelButton>()) lvname = lb->lvname;
    if (GameObject* sx = ScrollX3.get()) {
        // Activated first, because messages reach live objects only.
        sx->SetActive(true);
        sx->SendMessage("ShowStar", menu::LevelScrolls(lvname));
    }
    preTrans = ObjectRef(t);
}

void PlayButton::LevelNotUnlock() {
    if (GameObject* pre = preTrans.get())
        pre->SendMessage("DeSellect", {}, SendOptions::DontRequireReceiver);
    if (GameObject* sx = ScrollX3.get()) sx->SetActive(false);
}

void PlayButton::PlayLevelSellected() {
    if (lvname.empty()) return;  // nothing selected yet
    // Both keys default to 0, so a save without RandomRate goes straight to the level. Only truc3,
    // with RandomRate at 2 and no stored star rating, stops here instead of loading.
    if (lvname == "truc3" && Prefs::GetInt(GameParam::RandomRate, 0) == 2 &&
        Prefs::GetInt(GameParam::KeyEpRateStar, 0) == 0) {
        if (UIManager* ui = UIManager::instance.get()) {
            ui->ShowPopRateUs(true);
        } else {
            LogWarning("PlayButton: no UIManager for the required rating");
        }
        return;
    }
    if (GameObject* l = Loadding.get()) l->SetActive(true);
    SceneManager::LoadScene(lvname);
}

void PlayButton::Reflect(ClassBuilder& b) {
    b.field("ScrollX3", &PlayButton::ScrollX3)
        .field("Loadding", &PlayButton::Loadding)
        .field("preTrans", &PlayButton::preTrans)
        .field("lvname", &PlayButton::lvname)
        .handler("LevelSellected", &PlayButton::LevelSellected)
        .handler("LevelNotUnlock", &PlayButton::LevelNotUnlock)
        .handler("PlayLevelSellected", &PlayButton::PlayLevelSellected);
}

KV_COMPONENT(PlayButton);

}  // namespace kv
