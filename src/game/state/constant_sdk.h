#pragma once
// Service state kept for the whole run: a plain holder of statics with no
// behaviour of its own.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/more_app.h"

namespace kv {

class SDKControl;
class RewaredAdControl;

struct ConstantSdk {
    /// The service bridge facade; made by the start-up screen.
    static std::shared_ptr<SDKControl> sdkControl;
    /// The cross-promotion entries; absent until the host delivers them.
    static std::optional<std::vector<MoreAppObject>> listMoreApp;
    /// Slot for the host's rewarded video and the id it loads with.
    static std::shared_ptr<RewaredAdControl> rewardAds;
    static std::string IDRewarded;
};

}  // namespace kv
