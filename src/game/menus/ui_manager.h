#pragma once
// The menu's popup controller: the rating popup (also raised as a required
// rating by the play button) and the quit popup. The daily-mission and
// big-bonus handlers are kept for the controls bound to them and do nothing.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class GameParam;

class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    ObjectRef popRate, Rate, Rate_success, textRate, textEpRate;
    std::vector<Ref<Image>> _Star;
    std::string starOn = "star_on", starOff = "star_off";
    ObjectRef popQuitGame;
    Ref<GameParam> gameParameter;
    int maxCountAds = 1;
    std::vector<int> maxCountWin{1, 3, 5};
    /// This game's store details page, without the application id (a setting).
    std::string storeDetailsBase = "https://play.google.com/store/apps/details?id=";

    void ShowPopRateUs(bool epRate);
    void HintPopRate();
    void Rate_Star(int index);
    void ShowPopQuit();
    void HintPopQuit();
    void QuitGame();

    void ShowDailyMission() {}
    void SetUpButtonDailyMission() {}
    void SetUpButtonDailyMissionInt(int) {}
    void StartCheckMission() {}
    void CheckMission(int) {}
    void CheckFillBigBonus() {}
    void BigBonusFull() {}
    void WatchAdsBigBonus() {}
    void GetBigBonusSuccess() {}
    void ShowPopGirl() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine ThankAfter(float seconds);
};

}  // namespace kv
