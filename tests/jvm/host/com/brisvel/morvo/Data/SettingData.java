package com.brisvel.morvo.Data;

public final class SettingData {
    private SettingData() {}

    public static native void processKeyValue(int key, String value);
}
