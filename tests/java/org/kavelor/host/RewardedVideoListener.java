package org.kavelor.host;

public interface RewardedVideoListener {
    void onRewarded();

    void onRewardedVideoAdLoaded();

    void onVideoCloseWithOutRewarded();

    void onRewardedVideoAdFailedToLoad(String param);
}
