#pragma once
// The video-ads service (rewarded videos) and the short on-screen message
// ("toast"). On Android both go to the host; on desktop the video service is
// a house ad of our own and the toast a line of text over the game.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

/// How a shown video ended.
enum class ShowResult { Failed, Skipped, Finished };

const char* ShowResultName(ShowResult r);

class VideoAdsService {
public:
    virtual ~VideoAdsService() = default;
    /// Starts the service with the publisher's game identifier. Calling it
    /// again with the same identifier does nothing.
    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether a video for the placement can be shown now.
    virtual bool IsReady(std::string_view placement) = 0;
    /// Shows a video; `onResult` runs exactly once, on the main thread, when
    /// it ends (Failed at once when it cannot show).
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> onResult) = 0;
    /// Delivers results that arrived from another thread; called every frame
    /// by the object that owns the rewarded flow.
    virtual void Poll() {}
};

/// How the engine builds its own service. Without a host: a full-screen
/// "house ad" card of `houseAdSeconds` that reports Finished when watched to
/// the end and Skipped when closed early (Escape or its close button); when
/// switched off it is never ready. With a host: the host class `hostClass`
/// ("initialize"(activity, gameId), "isReady"(placement) → bool,
/// "show"(activity, placement, listener)) and its listener interface
/// `hostListener` ("onFinish"(placement, "FINISHED" | "SKIPPED" | "FAILED")).
struct VideoAdsOptions {
    bool houseAdsEnabled = true;
    double houseAdSeconds = 5.0;
    std::string hostClass;
    std::string hostListener;
};

/// The service of this run, built from the options on first use unless one
/// was installed. Tests install fakes.
VideoAdsService& GetVideoAdsService();
/// Installs a service (null: build from the options again on next use).
void SetVideoAdsService(std::shared_ptr<VideoAdsService> service);
/// Sets the options; a service the engine built from other options is
/// rebuilt on next use, an installed one is kept.
void ConfigureVideoAds(VideoAdsOptions options);

/// Shows `message` briefly (about two seconds) without blocking the game.
void ShowToast(std::string_view message);
/// Replaces how toasts are shown (tests record them). An empty function
/// restores the default: the host's toast when a host exists, else a log
/// line and a line of text over the game for two seconds.
void SetToastHandler(std::function<void(std::string_view)> handler);

}  // namespace kv
