package org.kavelor.host;

/** Rewarded videos: loading with an empty id fails; showing pays; load-and-show closes early. */
public final class RewardedActivity {
    private static RewardedVideoListener listener;

    private RewardedActivity() {}

    public static void setRewardedVideoListener(RewardedVideoListener l) {
        HostLog.call(RewardedActivity.class, "setRewardedVideoListener", l);
        listener = l;
    }

    public static void loadRewarded(TestActivity a, String id) {
        HostLog.call(RewardedActivity.class, "loadRewarded", a, id);
        if (listener == null) return;
        if (id.isEmpty()) listener.onRewardedVideoAdFailedToLoad("no id");
        else listener.onRewardedVideoAdLoaded();
    }

    public static void loadAndShowRewarded(TestActivity a, String id) {
        HostLog.call(RewardedActivity.class, "loadAndShowRewarded", a, id);
        if (listener != null) listener.onVideoCloseWithOutRewarded();
    }

    public static void showRewarded(TestActivity a) {
        HostLog.call(RewardedActivity.class, "showRewarded", a);
        if (listener != null) listener.onRewarded();
    }

    public static String getRewardedAdsInfo(TestActivity a) {
        HostLog.call(RewardedActivity.class, "getRewardedAdsInfo", a);
        return "coins:2000";
    }
}
