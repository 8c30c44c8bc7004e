package org.kavelor.host;

public interface AdsListener {
    void onLoaded(String param);

    void onError(String param, String error);

    void onDismissed(String param);
}
