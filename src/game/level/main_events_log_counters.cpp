// Coins, diamonds, scrolls, lives and the check price: held here until a
// death, a checkpoint return or the finish saves them.
#include "game/level/hud_text.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/random.h"

namespace kv {

// Draws the value once, so the total, the text and the floating number agree. Any nonzero t takes
// the big-coin range. CheckEnough runs last because it compares the raised total with the price.
void MainEventsLog::AnTien(int t, GameObject* p) {
    const int value =
        t != 0 ? Random::Range(minCoinTo, maxCoinTo) : Random::Range(minCoinNho, maxCoinNho);
    coin += value;
    if (CoinText) CoinText->text = std::to_string(coin);
    if (HUDOut) HUDOut->ShowCoinHudOut(value, p);
    CheckEnough();
}

void MainEventsLog::AnTien(int t, Vec3 p) {
    AnTien(t, AnchorAt(p));
}

void MainEventsLog::AnDM(GameObject* p) {
    const int value = Random::Range(minDM, maxDM);
    dM += value;
    if (DMText) DMText->text = std::to_string(dM);
    if (HUDOut) HUDOut->ShowDMHudOut(value, p);
    CheckEnough();
}

void MainEventsLog::AnDM(Vec3 p) {
    AnDM(AnchorAt(p));
}

void MainEventsLog::AnScroll() {
    newScroll += 1;
    if (ScrollText) ScrollText->text = "x " + std::to_string(newScroll);
}

void MainEventsLog::AnMau() {
    Life += 1;
    ShowLife();
}

// Takes both prices without testing the balance, so callers must have seen enoughToCheck true;
// otherwise the totals go negative.
void MainEventsLog::TruPhiCheck() {
    coin -= checkCoin;
    dM -= checkDm;
    if (CoinText) CoinText->text = std::to_string(coin);
    if (DMText) DMText->text = std::to_string(dM);
    if (HUDOut) {
        // The price floats from the player, or from the hub itself when no player is linked.
        GameObject* at = NinjaMovScript ? NinjaMovScript->gameObject() : gameObject();
        HUDOut->ShowCoinHudOut(-checkCoin, at);
        HUDOut->ShowDMHudOut(-checkDm, at);
    }
    CheckEnough();
}

void MainEventsLog::CheckEnough() {
    // Both prices must be met, and an exact match counts: at prices of 100 and 2, totals of 100
    // and 2 pass, while 100 and 1 do not. FiGPress reads this flag before it starts a charge.
    enoughToCheck = !(coin < checkCoin || dM < checkDm);
    if (CheckCoolDown) CheckCoolDown->SetFillAmount(enoughToCheck ? 0.0f : 1.0f);
}

}  // namespace kv
