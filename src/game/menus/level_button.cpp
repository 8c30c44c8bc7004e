/*
 * Start derives the slot's saved key from its mode and number, creates the entry if it is absent,
 * and lets Refresh turn the saved value into the lock and stars. Sellect then acts as a two-step
 * switch on clickNum: the first tap stores the level in GameParam and readies the play button, the
 * second asks that button to start it. OnEnable and DeSellect put the switch back to its first
 * step. A gate closed through CheckFirstLevel overrides the saved value.
 */
#include "game/menus/level_button.h"

#include "game/menus/mainlv.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/scroll_numb.h"
#include "game/state/game_param.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"

namespace kv {
namespace {
void SetInteractable(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get())
        if (auto* b = g->GetComponent<Button>()) b->interactable = on;
}
void Send(const ObjectRef& o, const char* msg, MessageArg arg = {}) {
    if (GameObject* g = o.get()) g->SendMessage(msg, arg, SendOptions::DontRequireReceiver);
}
}  // namespace

void LevelButton::Start() {
    // Boss slots keep the text they have in the scene.
    if (modeName != NameMode::Boss)
        if (Text* t = text_Number.get()) t->text = std::to_string(numberLevel);
    lvname = LevelName(modeName, numberLevel);
    s = lvname + keys::ScrollSuffix;
    // Only an absent key is written, so saved progress survives. "truc1" starts open at 1; the
    // others start locked at 0 with a scroll count of 0.
    if (!Prefs::HasKey(lvname)) {
        if (lvname == "truc1") {
            Prefs::SetInt(lvname, 1);
        } else {
            Prefs::SetInt(lvname, 0);
            Prefs::SetInt(s, 0);
        }
        Prefs::Save();
    }
    Refresh();
    if (GameObject* m = mainScript.get()) mailS = m->GetComponent<mainlv>();
}

void LevelButton::Refresh() {
    lvValue = Prefs::GetInt(lvname);
    lvScroll = menu::LevelScrolls(lvname);
    // Needs a saved value of exactly 1 and an open gate. The lock and the stars are opposites: one
    // is shown when the other is hidden.
    canPlay = !Checked && lvValue == 1;
    if (GameObject* lock = iconLock.get()) lock->SetActive(!canPlay);
    if (ScrollNumb* st = stars.get()) {
        st->gameObject()->SetActive(canPlay);
        st->ShowStar(lvScroll);
    }
}

void LevelButton::OnEnable() {
    if (GameObject* g = quangSang.get()) g->SetActive(false);
    // Coming back to the page drops the selection, so the next tap selects and does not start the
    // level.
    clickNum = 1;
}

void LevelButton::DeSellect() {
    if (GameObject* g = quangSang.get()) g->SetActive(false);
    clickNum = 1;
}

void LevelButton::CheckFirstLevel() {
    // Before Start has run the name is still empty; setting Checked is then enough, because Start
    // calls Refresh itself.
    Checked = true;
    // A gate that closes after the slot started locks it at once.
    if (!lvname.empty()) Refresh();
}

void LevelButton::Sellect() {
    const mainlv* m = mailS.get();
    if (!(m && m->gm) && !canPlay) {
        // A refused tap returns before GameParam or clickNum change. The level chosen earlier
        // stays stored, but the play button is switched off.
        Send(mainScript, "ClickLevelSellectFalse");
        Send(playButton, "LevelNotUnlock");
        SetInteractable(playButton, false);
        return;
    }
    if (clickNum != 1) {
        Send(mainScript, "ClickPlayButton");
        Send(playButton, "PlayLevelSellected");
        return;
    }
    // Stored before the play button is told of the selection, so GameParam already names this
    // level when the message arrives.
    GameParam::SetCurentMode(modeName);
    GameParam::SetCurentLevel(numberLevel);
    SetInteractable(playButton, true);
    Send(playButton, "LevelSellected", gameObject());
    if (GameObject* g = quangSang.get()) g->SetActive(true);
    clickNum = 2;
    Send(mainScript, "ClickLevelSellect");
}

void LevelButton::Reflect(ClassBuilder& b) {
    b.field("modeName", &LevelButton::modeName, {"truc", "nui", "rung", "Boss"})
        .field("numberLevel", &LevelButton::numberLevel)
        .field("lvname", &LevelButton::lvname)
        .field("s", &LevelButton::s)
        .field("lvValue", &LevelButton::lvValue)
        .field("lvScroll", &LevelButton::lvScroll)
        .field("canPlay", &LevelButton::canPlay)
        .field("clickNum", &LevelButton::clickNum)
        .field("Checked", &LevelButton::Checked)
        .field("playButton", &LevelButton::playButton)
        .field("quangSang", &LevelButton::quangSang)
        .field("iconLock", &LevelButton::iconLock)
        .field("mainScript", &LevelButton::mainScript)
        .field("text_Number", &LevelButton::text_Number)
        .field("stars", &LevelButton::stars)
        .handler("Sellect", &LevelButton::Sellect)
        .handler("DeSellect", &LevelButton::DeSellect)
        .handler("CheckFirstLevel", &LevelButton::CheckFirstLevel);
}

KV_COMPONENT(LevelButton);

}  // namespace kv
