package com.brisvel.morvo.Data;

public final class CompeteData {
    private CompeteData() {}

    public static native void processKeyValue(int key, String value);
}
