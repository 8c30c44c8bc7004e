package org.kavelor.host;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;

/** Records every call the stand-in host classes receive, in the bridge's own notation. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void call(Class<?> owner, String method, Object... args) {
        StringBuilder b = new StringBuilder(owner.getName()).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            b.append(describe(args[i]));
        }
        calls.add(b.append(')').toString());
    }

    /** Every recorded call since the last take, one per line. */
    public static synchronized String take() {
        String out = String.join("\n", calls);
        calls.clear();
        return out;
    }

    static String describe(Object o) {
        if (o == null) return "null";
        if (o instanceof Boolean) return "bool:" + o;
        if (o instanceof Integer) return "int:" + o;
        if (o instanceof Long) return "long:" + o;
        if (o instanceof Float) return "float:" + o;
        if (o instanceof Double) return "double:" + o;
        if (o instanceof String) return "string:\"" + o + "\"";
        if (o instanceof TestActivity) return "object:activity";
        if (o instanceof TestContext) return "object:context";
        if (Proxy.isProxyClass(o.getClass()))
            return "object:proxy:" + o.getClass().getInterfaces()[0].getName();
        return "object:" + o.getClass().getName();
    }
}
