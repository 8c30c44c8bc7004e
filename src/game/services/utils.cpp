/*
 * Turns the text of config/services.json into a ServiceSettings and keeps one copy in g_settings
 * for the run. The first Settings call with nothing stored runs LoadSettingsFile, which hands the
 * text to ParseServiceSettings, which fills the members through Read. Problems are gathered in one
 * string joined by "; " and logged, while each bad value falls back to its default, so a caller
 * gets a usable object either way.
 */
#include "game/services/utils.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app.h"
#include "platform/log.h"

namespace kv {
namespace {

// An absent key leaves `out` alone, so the member initialisers of ServiceSettings act as the
// defaults. A failed conversion throws before the assignment, which keeps the default too:
// "flurryId": 5 adds an error and the id stays empty.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out, std::string& errors) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        errors += std::string(errors.empty() ? "" : "; ") + "\"" + key + "\" has the wrong type";
    }
}

// Empty until a load or SetSettings fills it; that emptiness is what makes Settings load the file.
std::optional<ServiceSettings> g_settings;

std::string SettingsPath() {
    return Application::dataPath() + "/config/services.json";
}

}  // namespace

ServiceSettings ParseServiceSettings(const std::string& jsonText, std::string* error) {
    ServiceSettings s;
    std::string errors;
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors = "not a JSON object";
    } else {
        Read(j, "SDKNewClassName", s.SDKNewClassName, errors);
        Read(j, "AdsClassName", s.AdsClassName, errors);
        Read(j, "FirebaseTrackingClassName", s.FirebaseTrackingClassName, errors);
        Read(j, "RewardedActivityClassName", s.RewardedActivityClassName, errors);
        Read(j, "SDKListenerClassName", s.SDKListenerClassName, errors);
        Read(j, "AdsListenerClassName", s.AdsListenerClassName, errors);
        Read(j, "RewardedListenerClassName", s.RewardedListenerClassName, errors);
        Read(j, "PushClassName", s.PushClassName, errors);
        Read(j, "VideoAdsClassName", s.VideoAdsClassName, errors);
        Read(j, "VideoAdsListenerClassName", s.VideoAdsListenerClassName, errors);
        Read(j, "admobInterstitialId", s.admobInterstitialId, errors);
        Read(j, "flurryId", s.flurryId, errors);
        Read(j, "firebaseAppId", s.firebaseAppId, errors);
        Read(j, "firebaseKey", s.firebaseKey, errors);
        Read(j, "videoGameId", s.videoGameId, errors);
        Read(j, "host", s.host, errors);
        Read(j, "simulatedAnswerSeconds", s.simulatedAnswerSeconds, errors);
        Read(j, "simulatedAdsFill", s.simulatedAdsFill, errors);
        Read(j, "simulatedPromotion", s.simulatedPromotion, errors);
        Read(j, "gameTitle", s.gameTitle, errors);
        Read(j, "houseAdsEnabled", s.houseAdsEnabled, errors);
        Read(j, "houseAdSeconds", s.houseAdSeconds, errors);
        // Both ends are excluded: 0 and 600 are refused and become the default 5.0, while 599.5
        // passes.
        if (!(s.houseAdSeconds > 0 && s.houseAdSeconds < 600)) {
            errors += std::string(errors.empty() ? "" : "; ") + "\"houseAdSeconds\" out of range";
            s.houseAdSeconds = ServiceSettings{}.houseAdSeconds;
        }
    }
    // The comparison is exact, so "Simulated" with a capital is refused and becomes "none".
    if (s.host != "none" && s.host != "simulated" && s.host != "silent") {
        errors +=
            std::string(errors.empty() ? "" : "; ") + "\"host\" is none, simulated nor silent";
        s.host = "none";
    }
    // Unlike houseAdSeconds, zero is allowed here; -1 or 60 goes back to 1.5.
    if (!(s.simulatedAnswerSeconds >= 0 && s.simulatedAnswerSeconds < 60)) {
        errors +=
            std::string(errors.empty() ? "" : "; ") + "\"simulatedAnswerSeconds\" out of range";
        s.simulatedAnswerSeconds = ServiceSettings{}.simulatedAnswerSeconds;
    }
    if (error) *error = errors;
    return s;
}

namespace Utils {

bool LoadSettingsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        LogWarning(path + ": cannot read service settings; using the built-in defaults");
        // Stores the defaults even on failure, because Settings dereferences g_settings right
        // after this call.
        g_settings.emplace();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // The result is kept even when `error` is filled: members that parsed well hold the file's
    // values.
    g_settings = ParseServiceSettings(text.str(), &error);
    if (!error.empty()) LogWarning(path + ": " + error + "; using defaults there");
    return error.empty();
}

const ServiceSettings& Settings() {
    if (!g_settings) {
        LoadSettingsFile(SettingsPath());
        // The environment is consulted only on this first, lazy load; settings stored earlier by
        // LoadSettingsFile or SetSettings are returned as they are.
        if (const char* host = std::getenv("KAVELOR_HOST")) {
            const std::string h = host;
            if (h == "none" || h == "simulated" || h == "silent")
                g_settings->host = h;
            else
                LogWarning("KAVELOR_HOST=" + h + " is none, simulated nor silent; ignored");
        }
    }
    return *g_settings;
}

// Stores the values without the range checks of ParseServiceSettings, and keeps Settings from
// loading the file later.
void SetSettings(ServiceSettings settings) {
    g_settings = std::move(settings);
}

}  // namespace Utils
}  // namespace kv
