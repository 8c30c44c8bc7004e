#pragma once
// The facade game code uses for the host's service layer. Created once at
// start-up and kept in ConstantSdk::sdkControl; each operation forwards to
// the client of the same meaning.
#include <memory>
#include <optional>
#include <string>

#include "game/services/clients.h"
#include "game/services/event.h"
#include "game/services/event_args.h"
#include "game/services/listeners.h"

namespace kv {

namespace detail {
// The facade's event and its listener method share the name onFinish; this
// base takes the host's call so that the facade can own the event.
class SDKFinishListener : public ISDKListener {
public:
    void onFinish(int paramInt, const std::string& paramString) final {
        HandleHostFinish(paramInt, paramString);
    }

protected:
    virtual void HandleHostFinish(int paramInt, const std::string& paramString) = 0;
};
}  // namespace detail

class SDKControl : public detail::SDKFinishListener {
public:
    SDKControl();
    ~SDKControl() override;
    SDKControl(const SDKControl&) = delete;
    SDKControl& operator=(const SDKControl&) = delete;

    /// Raised when the host finished initialising.
    Event<SDKControl, SDKInitListenerEventArgs> onFinish;

    void startSDK();
    void initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                 const std::string& firebaseKey);
    void initializeFirebaseTracking(const std::string& s1, const std::string& s2,
                                    const std::string& s3, const std::string& s4,
                                    const std::string& s5);
    void initializeFacbookAds();
    void OnPause();
    void OnResume();
    void LogEventFirebase(const std::string& s1, const std::string& s2);
    void exitApp();
    void showTest(const std::string& str);
    void showExitAds();
    void loadExitAds();
    bool isExitAdsLoad();
    std::optional<std::string> getMoreApp();
    std::string getRatingDialog();
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                       int first, int next, int freAds, int freBottomAds, int back, int color);
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, int first,
                               int next, int freAds, int freBottomAds, int back, int color);
    /// The activity's package name; empty without a host.
    std::string GetPackageName();
    /// Opens the store's details page of this application.
    void RateGame();

    const std::string& packagename() const { return packagename_; }
    SDKClient& client() { return *client_; }

private:
    void HandleHostFinish(int paramInt, const std::string& paramString) override;

    std::unique_ptr<SDKClient> client_;
    std::string packagename_;
};

}  // namespace kv
