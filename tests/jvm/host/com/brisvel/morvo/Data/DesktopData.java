package com.brisvel.morvo.Data;

public final class DesktopData {
    private DesktopData() {}

    public static native void processKeyValue(int key, String value);
}
