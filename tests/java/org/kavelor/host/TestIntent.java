package org.kavelor.host;

import java.util.HashMap;
import java.util.Map;

/** Stands in for the launch intent and its string extras. */
public class TestIntent {
    private final Map<String, String> extras = new HashMap<>();

    public void putExtra(String name, String value) {
        extras.put(name, value);
    }

    public boolean hasExtra(String name) {
        return extras.containsKey(name);
    }

    public String getStringExtra(String name) {
        return extras.get(name);
    }

    public void removeExtra(String name) {
        extras.remove(name);
    }
}
