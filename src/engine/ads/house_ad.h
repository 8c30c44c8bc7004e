#pragma once
// The desktop video-ads service: a full-screen card of our own standing in
// for a rewarded video. It runs on unscaled time and holds the game's time
// scale at 0 while it shows, restoring it before reporting the result.
#include <functional>
#include <string>

#include "platform/ads.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class HouseAdService : public VideoAdsService {
public:
    HouseAdService(bool enabled, double seconds) : enabled_(enabled), seconds_(seconds) {}
    void Initialize(std::string_view gameId) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;

    /// The card on screen, or null.
    class HouseAdCard* Showing() const;

private:
    bool enabled_;
    double seconds_;
    bool initialized_ = false;
    Ref<class HouseAdCard> card_;
};

/// The card: a full-screen panel over the game with the game's title, a
/// count-down and a close button. Counts real seconds; Escape or its close
/// button ends it early.
class HouseAdCard : public Component {
public:
    static constexpr const char* kClassName = "HouseAdCard";
    std::string placement;
    float seconds = 5;
    float elapsed = 0;

    void Begin(std::function<void(ShowResult)> onResult);
    /// Closes the card: Skipped before the end, Finished after it.
    void Close();
    float SecondsLeft() const { return seconds - elapsed; }

    void Update() override;
    void OnDestroy() override;
    static void Reflect(ClassBuilder& b);

private:
    void BuildCard();
    void End(ShowResult result, bool destroyCard);
    Ref<Text> countdown_;
    std::function<void(ShowResult)> onResult_;
    float savedTimeScale_ = 1;
    bool ended_ = true;
};

}  // namespace kv
