package com.brisvel.morvo.Data;

public final class FriendData {
    private FriendData() {}

    public static native void processKeyValue(int key, String value);
}
