package org.kavelor.host;

public final class FirebaseTracking {
    private FirebaseTracking() {}

    public static void initializeAppX(
            TestActivity activity, String s1, String s2, String s3, String s4, String s5) {
        HostLog.call(FirebaseTracking.class, "initializeAppX", activity, s1, s2, s3, s4, s5);
    }

    public static void logEvent(TestActivity activity, String s1, String s2) {
        HostLog.call(FirebaseTracking.class, "logEvent", activity, s1, s2);
    }
}
