package com.brisvel.morvo.Data;

public final class InviteData {
    private InviteData() {}

    public static native void processKeyValue(int key, String value);
}
