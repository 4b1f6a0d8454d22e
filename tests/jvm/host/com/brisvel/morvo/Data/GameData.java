package com.brisvel.morvo.Data;

public final class GameData {
    private GameData() {}

    public static native void processKeyValue(int key, String value);
}
