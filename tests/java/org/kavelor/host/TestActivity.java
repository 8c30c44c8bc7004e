package org.kavelor.host;

/** Stands in for the game's Android activity. */
public class TestActivity {
    private final TestContext context = new TestContext();
    private final TestIntent intent = new TestIntent();

    public String getPackageName() {
        return "org.kavelor.test";
    }

    public TestContext getApplicationContext() {
        return context;
    }

    public TestIntent getIntent() {
        return intent;
    }
}
