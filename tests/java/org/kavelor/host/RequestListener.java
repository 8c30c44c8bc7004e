package org.kavelor.host;

public interface RequestListener {
    void onFinish(int code, String message);
}
