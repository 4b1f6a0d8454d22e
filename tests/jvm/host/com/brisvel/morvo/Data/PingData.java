package com.brisvel.morvo.Data;

import com.brisvel.morvo.test.Calls;

public final class PingData {
    private PingData() {}

    public static native void notifyTargetUpdateNetwork();
    public static native void notifyTargetUpdateLag();
    public static native void notifyTargetUpdateTimeout();

    public static int getNewestPingMS_() { Calls.add("PingData.getNewestPingMS_"); return 87; }
}
