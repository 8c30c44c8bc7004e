#pragma once
// Settings of the service layer: the host's class names, which must match the
// host build, and the identifiers the game hands to the host at start. They
// come from data/config/services.json; the class-name defaults below are the
// same values.
#include <string>

namespace kv {

struct ServiceSettings {
    // Host classes and interfaces (fully qualified, dotted).
    std::string SDKNewClassName = "org.kavelor.host.SDKNew";
    std::string AdsClassName = "org.kavelor.host.AdsConfig";
    std::string FirebaseTrackingClassName = "org.kavelor.host.FirebaseTracking";
    std::string RewardedActivityClassName = "org.kavelor.host.RewardedActivity";
    std::string SDKListenerClassName = "org.kavelor.host.RequestListener";
    std::string AdsListenerClassName = "org.kavelor.host.AdsListener";
    std::string RewardedListenerClassName = "org.kavelor.host.RewardedVideoListener";
    std::string PushClassName = "com.example.abc.pushnoty2.PushUtil";
    std::string VideoAdsClassName = "org.kavelor.host.VideoAds";
    std::string VideoAdsListenerClassName = "org.kavelor.host.VideoAdsListener";

    // Identifiers passed to the host at start. They exist only in the
    // settings file of the build; without it they are empty.
    std::string admobInterstitialId;
    std::string flurryId;
    std::string firebaseAppId;
    std::string firebaseKey;
    std::string videoGameId;

    /// The host on desktop: "none" (offline clients), "simulated" (a
    /// stand-in that answers like the publisher's host) or "silent" (a
    /// stand-in that never answers). The environment
    /// variable KAVELOR_HOST overrides it.
    std::string host = "none";
    double simulatedAnswerSeconds = 1.5;
    bool simulatedAdsFill = true;
    std::string simulatedPromotion;

    /// Title of every reminder notification.
    std::string gameTitle = "Kavelor";
    /// Whether the desktop video-ads service offers its house ad.
    bool houseAdsEnabled = true;
    /// Seconds a house ad runs before it counts as watched to the end.
    double houseAdSeconds = 5.0;
};

/// Reads settings from JSON text; members that are absent keep their
/// defaults. Malformed text or a member of the wrong type gives the defaults
/// for that member and an entry in `error` (when given), never an exception.
ServiceSettings ParseServiceSettings(const std::string& jsonText, std::string* error = nullptr);

/// The settings of this run: loaded once from data/config/services.json
/// (logged and defaulted when the file is missing or broken).
namespace Utils {
const ServiceSettings& Settings();
/// Loads the settings from a file now (the runtime passes its data folder's
/// copy); false, a log line and the defaults when it cannot.
bool LoadSettingsFile(const std::string& path);
/// Replaces the settings (tests, the headless runner's options).
void SetSettings(ServiceSettings settings);
}  // namespace Utils

}  // namespace kv
