package org.kavelor.host;

/**
 * Ad configuration, interstitials, banners, exit ads, promotion list and rating text. Interstitial
 * calls with a parameter take it before the activity, as the real host does; a placement whose
 * name starts with "fail" reports an error instead of loading.
 */
public final class AdsConfig {
    private static AdsListener listener;
    private static boolean exitLoaded;
    private static String moreApp;

    private AdsConfig() {}

    /** Test control: the promotion text getMoreApp returns (null: none). */
    public static void setMoreApp(String text) {
        moreApp = text;
    }

    /** Test control: what isExitAdLoaded answers until the next loadExitAds. */
    public static void setExitLoaded(boolean loaded) {
        exitLoaded = loaded;
    }

    public static void onBackPress(TestActivity a) {
        HostLog.call(AdsConfig.class, "onBackPress", a);
    }

    public static void showTest(TestActivity a, String str) {
        HostLog.call(AdsConfig.class, "showTest", a, str);
    }

    public static void showExitAds(TestActivity a) {
        HostLog.call(AdsConfig.class, "showExitAds", a);
    }

    public static void loadExitAds(TestActivity a) {
        HostLog.call(AdsConfig.class, "loadExitAds", a);
        exitLoaded = true;
    }

    public static boolean isExitAdLoaded() {
        HostLog.call(AdsConfig.class, "isExitAdLoaded");
        return exitLoaded;
    }

    public static String getMoreApp(TestActivity a) {
        HostLog.call(AdsConfig.class, "getMoreApp", a);
        return moreApp;
    }

    public static String getRatingDialog(TestActivity a) {
        HostLog.call(AdsConfig.class, "getRatingDialog", a);
        return "Rate Kavelor";
    }

    public static void setDefaultAds(TestActivity a, String param, String type, String idads,
            int first, int next, int freAds, int freBottomAds, int back, int color) {
        HostLog.call(AdsConfig.class, "setDefaultAds", a, param, type, idads, first, next, freAds,
                freBottomAds, back, color);
    }

    public static void setDefaultAds(TestActivity a, String type, String idads, int first,
            int next, int freAds, int freBottomAds, int back, int color) {
        HostLog.call(AdsConfig.class, "setDefaultAds", a, type, idads, first, next, freAds,
                freBottomAds, back, color);
    }

    public static void setAdListener(AdsListener l) {
        HostLog.call(AdsConfig.class, "setAdListener", l);
        listener = l;
    }

    public static void loadAds(String param, TestActivity a) {
        HostLog.call(AdsConfig.class, "loadAds", param, a);
        if (listener == null) return;
        if (param.startsWith("fail")) listener.onError(param, "no fill");
        else listener.onLoaded(param);
    }

    public static void loadAds(TestActivity a) {
        HostLog.call(AdsConfig.class, "loadAds", a);
    }

    public static void showAds(String param, TestActivity a) {
        HostLog.call(AdsConfig.class, "showAds", param, a);
        if (listener != null) listener.onDismissed(param);
    }

    public static void showAds(TestActivity a) {
        HostLog.call(AdsConfig.class, "showAds", a);
    }

    public static void loadAndShowAds(String param, TestActivity a) {
        HostLog.call(AdsConfig.class, "loadAndShowAds", param, a);
    }

    public static void showBanner(TestActivity a, int position) {
        HostLog.call(AdsConfig.class, "showBanner", a, position);
    }

    public static void hideBanner(TestActivity a) {
        HostLog.call(AdsConfig.class, "hideBanner", a);
    }
}
