#pragma once
// Client-layer listener interfaces: what the host's callbacks are forwarded
// to. The controls implement them.
#include <string>

namespace kv {

class ISDKListener {
public:
    virtual ~ISDKListener() = default;
    virtual void onFinish(int paramInt, const std::string& paramString) = 0;
};

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void onLoaded(const std::string& param) = 0;
    virtual void onError(const std::string& param, const std::string& error) = 0;
    virtual void onDismissed(const std::string& param) = 0;
};

class RAdListener {
public:
    virtual ~RAdListener() = default;
    virtual void onRewarded() = 0;
    virtual void onRewardedVideoAdFailedToLoad(const std::string& param) = 0;
    virtual void onRewardedVideoAdLoaded() = 0;
    virtual void onVideoCloseWithOutRewarded() = 0;
};

}  // namespace kv
