package com.brisvel.morvo.Data;

public final class AchieveData {
    private AchieveData() {}

    public static native void processKeyValue(int key, String value);
}
