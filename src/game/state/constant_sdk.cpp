/*
 * Gives the static service slots their storage; they start empty, so GameParam tests sdkControl
 * before using it.
 */
#include "game/state/constant_sdk.h"

#include "game/services/ad_controls.h"
#include "game/services/sdk_control.h"

namespace kv {

std::shared_ptr<SDKControl> ConstantSdk::sdkControl;
std::optional<std::vector<MoreAppObject>> ConstantSdk::listMoreApp;
std::shared_ptr<RewaredAdControl> ConstantSdk::rewardAds;
std::string ConstantSdk::IDRewarded;

}  // namespace kv
