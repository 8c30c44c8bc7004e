package org.kavelor.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Routes the methods of a host interface proxy to the game's native code.
 * Ships with the game (in the APK on Android); the native side registers
 * invokeNative with RegisterNatives when it creates its bridge.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;

    private NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    /** A proxy implementing {@code iface} whose calls reach the native callback {@code handle}. */
    public static Object create(Class<?> iface, long handle) {
        return Proxy.newProxyInstance(
                iface.getClassLoader(), new Class<?>[] {iface}, new NativeInvocationHandler(handle));
    }

    private static native Object invokeNative(long handle, String method, Object[] args);

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        // Object's own methods answer here, so that collections in the host
        // can hold proxies without a trip into native code.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals":
                    return proxy == args[0];
                case "hashCode":
                    return System.identityHashCode(proxy);
                default:
                    return "NativeProxy@" + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        Object result = invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
        Class<?> type = method.getReturnType();
        if (result == null && type.isPrimitive() && type != void.class) return zeroOf(type);
        return result;
    }

    private static Object zeroOf(Class<?> type) {
        if (type == boolean.class) return Boolean.FALSE;
        if (type == char.class) return (char) 0;
        if (type == byte.class) return (byte) 0;
        if (type == short.class) return (short) 0;
        if (type == int.class) return 0;
        if (type == long.class) return 0L;
        if (type == float.class) return 0f;
        return 0d;
    }
}
