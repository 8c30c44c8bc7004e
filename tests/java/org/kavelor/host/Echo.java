package org.kavelor.host;

/** Probes of the bridge's boxing: overloads by kind, results of every kind, failures. */
public final class Echo {
    private Echo() {}

    public static String kind(int v) { return "int " + v; }

    public static String kind(long v) { return "long " + v; }

    public static String kind(float v) { return "float " + v; }

    public static String kind(double v) { return "double " + v; }

    public static String kind(boolean v) { return "boolean " + v; }

    public static String kind(String v) { return "String " + v; }

    public static String kind(TestActivity v) { return "activity"; }

    public static String kind(Object v) { return v == null ? "null" : "Object"; }

    public static String widen(long v) { return "long " + v; }

    public static int plusOne(int v) { return v + 1; }

    public static long twice(long v) { return v * 2; }

    public static float half(float v) { return v / 2; }

    public static double third(double v) { return v / 3; }

    public static boolean not(boolean v) { return !v; }

    public static String mark(String v) { return v + " \u2713 \uD83E\uDD77"; }

    public static Object nothing() { return null; }

    public static void voidCall() {}

    public static TestContext context() { return new TestContext(); }

    public static boolean isContext(Object o) { return o instanceof TestContext; }

    public static void boom() { throw new IllegalStateException("boom"); }
}
