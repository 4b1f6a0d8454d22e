package com.brisvel.morvo.Communication;

import com.brisvel.morvo.test.Calls;
import com.brisvel.morvo.test.Connection;

/** The server connection. */
public final class DataProcess {
    private DataProcess() {}

    public static native void notifyTargetSocketResult(String text);

    /** How many lines went out; the test of many lines counts them rather than keeping them. */
    public static int linesSent;

    public static void sendString(String line) {
        if (++linesSent <= 100) Calls.add("DataProcess.sendString", line);
        if (Connection.Current.connection != null) Connection.Current.connection.send(line);
    }
    public static void sendCustomStringToSelf(String line) {
        Calls.add("DataProcess.sendCustomStringToSelf", line);
        if (Connection.Current.connection != null) Connection.Current.connection.sendToSelf(line);
    }
    public static void disconnect_() { Calls.add("DataProcess.disconnect_"); }
    public static void disconnectWithReconnect_() { Calls.add("DataProcess.disconnectWithReconnect_"); }
    public static void errorLogEnable_(int on) { Calls.add("DataProcess.errorLogEnable_", on); }
    public static boolean startReconnect_() { Calls.add("DataProcess.startReconnect_"); return true; }
}
