package com.brisvel.morvo.Data;

import com.brisvel.morvo.test.Calls;

public final class LobbyInfo {
    private LobbyInfo() {}

    public static native void processKeyValue(int key, String value);

    public static void startGetOnlineNumber_() { Calls.add("LobbyInfo.startGetOnlineNumber_"); }
    public static void stopGetOnlineNumber_() { Calls.add("LobbyInfo.stopGetOnlineNumber_"); }
}
