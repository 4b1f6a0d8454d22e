package com.brisvel.morvo.Data;

public final class LobbyAction {
    private LobbyAction() {}

    public static native void processKeyValue(int key, String value);
}
