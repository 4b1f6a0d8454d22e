package com.brisvel.engine;

import com.brisvel.morvo.test.Calls;

/** The engine's own helpers. */
public final class EngineHelper {
    private EngineHelper() {}

    public static String getDeviceVersion() { Calls.add("EngineHelper.getDeviceVersion"); return "14"; }
    public static String getCurrentLanguage() { Calls.add("EngineHelper.getCurrentLanguage"); return "zh"; }
    public static String getPackageName() { Calls.add("EngineHelper.getPackageName"); return "com.brisvel.morvo"; }
}
