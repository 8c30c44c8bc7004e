package org.kavelor.host;

/** Stands in for the application context. */
public class TestContext {}
