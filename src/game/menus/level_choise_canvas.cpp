/*
 * Brings the chooser up to date each time it is enabled: balances are read again, and one world
 * page is opened according to the saved unlock flags. The play button is disabled here and stays
 * so until other code enables it, as LevelButton::Sellect does for its own playButton.
 */
#include "game/menus/level_choise_canvas.h"

#include "game/menus/menu_prefs.h"
#include "platform/prefs.h"

namespace kv {

void LevelChoiseCanvas::OnEnable() {
    coin = menu::ReadCoins();
    dm = menu::ReadDiamonds();
    if (Text* t = coinText.get()) t->text = std::to_string(coin);
    if (Text* t = dmText.get()) t->text = std::to_string(dm);
    if (GameObject* p = playButton.get())
        if (auto* b = p->GetComponent<Button>()) b->interactable = false;
    if (GameObject* s = ScrollX3.get()) s->SetActive(false);
    GameObject* shown = truc.get();
    // Tested from the furthest world back, so with both "rung1" and "nui1" at 1 the nui page wins;
    // with no flag set, truc stays.
    if (Prefs::GetInt("Boss1") == 1)
        shown = boss.get();
    else if (Prefs::GetInt("nui1") == 1)
        shown = nui.get();
    else if (Prefs::GetInt("rung1") == 1)
        shown = rung.get();
    // Each page is compared with the chosen one, which also closes a page left open earlier.
    for (const ObjectRef* page : {&truc, &rung, &nui, &boss})
        if (GameObject* g = page->get()) g->SetActive(g == shown);
}

void LevelChoiseCanvas::Reflect(ClassBuilder& b) {
    b.field("coinText", &LevelChoiseCanvas::coinText)
        .field("dmText", &LevelChoiseCanvas::dmText)
        .field("coin", &LevelChoiseCanvas::coin)
        .field("dm", &LevelChoiseCanvas::dm)
        .field("playButton", &LevelChoiseCanvas::playButton)
        .field("ScrollX3", &LevelChoiseCanvas::ScrollX3)
        .field("truc", &LevelChoiseCanvas::truc)
        .field("rung", &LevelChoiseCanvas::rung)
        .field("nui", &LevelChoiseCanvas::nui)
        .field("boss", &LevelChoiseCanvas::boss);
}

KV_COMPONENT(LevelChoiseCanvas);

}  // namespace kv
