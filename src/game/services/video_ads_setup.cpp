/*
 * Passes the service settings on to the video-ads service and, on desktop, to the simulated host.
 * Both functions read Utils::Settings, so whichever runs first may trigger the load of the
 * settings file.
 */
#include "game/services/video_ads_setup.h"

#include "game/services/utils.h"
#include "platform/ads.h"
#include "platform/app.h"
#include "platform/host_bridge.h"

namespace kv {

void InitializeVideoAds() {
    const ServiceSettings& s = Utils::Settings();
    // Only the Android host has a video service; elsewhere the house ad plays.
    const bool android = Application::isAndroid();
    // Configured before Initialize, so the service has its options when it starts.
    ConfigureVideoAds(VideoAdsOptions{s.houseAdsEnabled, s.houseAdSeconds,
                                      android ? s.VideoAdsClassName : std::string(),
                                      android ? s.VideoAdsListenerClassName : std::string()});
    GetVideoAdsService().Initialize(s.videoGameId);
}

void InstallDesktopHostIfConfigured() {
    const ServiceSettings& s = Utils::Settings();
    if (Application::isAndroid() || GetHostBridge()) return;
    // With "none" no bridge is installed. The last option below is true for "simulated" and false
    // for "silent".
    if (s.host != "simulated" && s.host != "silent") return;
    InstallSimulatedHost(SimulatedHostOptions{s.simulatedAnswerSeconds, s.simulatedAdsFill,
                                              s.simulatedPromotion, s.SDKNewClassName,
                                              s.AdsClassName, s.host == "simulated"});
}

}  // namespace kv
