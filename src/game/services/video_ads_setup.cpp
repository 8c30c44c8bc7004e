#include "game/services/video_ads_setup.h"

#include "game/services/utils.h"
#include "platform/ads.h"

namespace kv {

void InitializeVideoAds() {
    const ServiceSettings& s = Utils::Settings();
    ConfigureVideoAds(VideoAdsOptions{s.houseAdsEnabled, s.houseAdSeconds, s.VideoAdsClassName,
                                      s.VideoAdsListenerClassName});
    GetVideoAdsService().Initialize(s.videoGameId);
}

}  // namespace kv
