package com.example.abc.pushnoty2;

import org.kavelor.host.HostLog;
import org.kavelor.host.TestActivity;

/** Local notifications: records what would be scheduled and cancelled. */
public final class PushUtil {
    private PushUtil() {}

    public static void start(Object context, int id, String title, String des, int one,
            int timeDelay, String callBack) {
        HostLog.call(PushUtil.class, "start", context, id, title, des, one, timeDelay, callBack);
    }

    public static void startSpecial(Object context, int id, String title, String des, int one,
            int timeDelay, String callBack) {
        HostLog.call(PushUtil.class, "startSpecial", context, id, title, des, one, timeDelay,
                callBack);
    }

    public static void clearAllNotification(Object context) {
        HostLog.call(PushUtil.class, "clearAllNotification", context);
    }

    public static void CancelScheduledNotification(TestActivity activity, int id) {
        HostLog.call(PushUtil.class, "CancelScheduledNotification", activity, id);
    }
}
