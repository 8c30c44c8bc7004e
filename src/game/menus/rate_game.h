#pragma once
// The stand-alone five-star rating popup kept for the whole run, and the
// holder that makes one from either of two layouts.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class RateGame : public Component {
public:
    static inline Ref<RateGame> instance;
    std::vector<Ref<Image>> star;
    std::string starGold = "star_on", starFail = "star_off";
    ObjectRef main;
    /// This game's store details page, without the application id (a setting).
    std::string storeDetailsBase = "https://play.google.com/store/apps/details?id=";

    void ButtonStar(int index);
    void OpenPopUp(bool b);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine CloseAfter(int index);
};

class RateGameCallColtrol : public Component {
public:
    static inline Ref<RateGameCallColtrol> Instance;
    TemplateRef hc, vc;

    void CallRate(int index);
    void Awake() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
