package com.brisvel.morvo;

import com.brisvel.morvo.test.Calls;
import com.brisvel.morvo.test.Connection;

/** The app's main class: the game's engine entries and the host's own methods. */
public final class GameInstance {
    private GameInstance() {}

    public static native void nativeStart(int width, int height, String packageFolder, String writableFolder,
                                          boolean drawing);
    public static native void nativeFrame(float seconds);
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native void nativeKey(int key);
    public static native void nativeText(String text);
    public static native void nativePause();
    public static native void nativeResume();

    public static native void facebookDidLogin();
    public static native void nativeTwitterDidLogin();
    public static native void nativeNotifyReadFileFromHttpURL(byte[] data, long length, long target, long owner);
    public static native void nativeNotifyWriteFileFromHttpURL(int ok, long target, long owner);
    public static native void setIsEnableAutoLogin(int on);
    public static native void setNeedRefreshLobby(int need);
    public static native void nativeExitGame();
    public static native void nativeSwitchToLobbyScene();

    public static void postMessage(int message, int first, int second, Object object) {
        Calls.add("GameInstance.postMessage", message, first, second, object);
    }

    /** Online only with a connection. */
    public static boolean getNetworkStatus_() {
        Calls.add("GameInstance.getNetworkStatus_");
        return Connection.Current.connection != null;
    }
    /** The account that the device remembers from its last login. */
    public static String rememberedAccount = Calls.NICKNAME;

    public static String getRememberedAccount_() {
        Calls.add("GameInstance.getRememberedAccount_");
        return rememberedAccount;
    }
    public static String getRememberedPassword_() { Calls.add("GameInstance.getRememberedPassword_"); return null; }
    /** The token of the device's Facebook sign-in. */
    public static String facebookToken = "token";

    public static String getFacebookToken_() {
        Calls.add("GameInstance.getFacebookToken_");
        return facebookToken;
    }
    public static void updateRememberedAccountPassword_(String account, String password) {
        Calls.add("GameInstance.updateRememberedAccountPassword_", account, password);
    }
    public static void updateFacebook_() { Calls.add("GameInstance.updateFacebook_"); }
    public static String getGameVersion_() { Calls.add("GameInstance.getGameVersion_"); return "1.0.0"; }
    public static String getUUID_() { Calls.add("GameInstance.getUUID_"); return "uuid"; }
    public static String getWebUrlParam_() { Calls.add("GameInstance.getWebUrlParam_"); return "a=1"; }
    public static boolean getWebViewIsShowing_() { Calls.add("GameInstance.getWebViewIsShowing_"); return false; }
    public static String getGameString(String key) { Calls.add("GameInstance.getGameString", key); return null; }
    public static String getCurrentCountry() { Calls.add("GameInstance.getCurrentCountry"); return "TW"; }
    public static boolean getLBSEnable_() { Calls.add("GameInstance.getLBSEnable_"); return false; }
    public static double getLBSLatitude_() { Calls.add("GameInstance.getLBSLatitude_"); return 25.5; }
    public static double getLBSLongitude_() { Calls.add("GameInstance.getLBSLongitude_"); return 121.5; }

    /** The two integers of the newest download, which the host hands back with its end. */
    public static long downloadTarget, downloadOwner;

    public static void readFileFromHttpURL_(String url, int timeout, int attempts, long target, long owner) {
        Calls.add("GameInstance.readFileFromHttpURL_", url, timeout, attempts);
        downloadTarget = target;
        downloadOwner = owner;
        Connection connection = Connection.Current.connection;
        if (connection != null) connection.download(url, null, false, target, owner);
    }
    public static void writeFileFromHttpURL_(String url, String path, int timeout, int attempts, long target,
                                             long owner) {
        Calls.add("GameInstance.writeFileFromHttpURL_", url, path, timeout, attempts);
        downloadTarget = target;
        downloadOwner = owner;
        Connection connection = Connection.Current.connection;
        if (connection != null) connection.download(url, path, false, target, owner);
    }
    public static void writeZipFileFromHttpURL_(String url, String path, int timeout, int attempts, long target,
                                                long owner) {
        Calls.add("GameInstance.writeZipFileFromHttpURL_", url, path, timeout, attempts);
        Connection connection = Connection.Current.connection;
        if (connection != null) connection.download(url, path, true, target, owner);
    }

    // What the engine asks of its host.
    public static void showMessageBox_(String message, String title, String button) {
        Calls.add("GameInstance.showMessageBox_", message, title, button);
    }
    public static void showKeyboard_(int kind) { Calls.add("GameInstance.showKeyboard_", kind); }
    public static void hideKeyboard_() { Calls.add("GameInstance.hideKeyboard_"); }
    public static void quit_() { Calls.add("GameInstance.quit_"); }
    public static void startAnalyticsSession_(String key) { Calls.add("GameInstance.startAnalyticsSession_"); }
    public static void endAnalyticsSession_() { Calls.add("GameInstance.endAnalyticsSession_"); }
    public static void logAnalyticsEvent_(String name, String[] parameters) {
        Calls.add("GameInstance.logAnalyticsEvent_", name, parameters);
    }
}
