package org.kavelor.host;

/** Service start and init. Calls its listeners back: init at once, start from another thread. */
public final class SDKNew {
    private SDKNew() {}

    public static void start(TestActivity activity, int code, RequestListener listener)
            throws InterruptedException {
        HostLog.call(SDKNew.class, "start", activity, code, listener);
        Thread t = new Thread(() -> listener.onFinish(code, "started"));
        t.start();
        t.join();
    }

    public static void init(
            int code,
            TestActivity activity,
            String flurryId,
            String firebaseAppId,
            String firebaseKey,
            RequestListener listener) {
        HostLog.call(SDKNew.class, "init", code, activity, flurryId, firebaseAppId, firebaseKey,
                listener);
        if (flurryId.isEmpty()) throw new IllegalArgumentException("empty analytics key");
        listener.onFinish(code, "init " + flurryId);
    }

    public static void initializeF(TestActivity activity) {
        HostLog.call(SDKNew.class, "initializeF", activity);
    }

    public static void onPause() {
        HostLog.call(SDKNew.class, "onPause");
    }

    public static void onResume() {
        HostLog.call(SDKNew.class, "onResume");
    }
}
