package com.brisvel.morvo.Communication;

import com.brisvel.morvo.test.Calls;
import com.brisvel.morvo.test.Connection;

/** The login layer. */
public final class GetHost {
    private GetHost() {}

    public static native void notifyTargetLoginResult(String text);
    public static native String getChangeUrl(String url);

    public static void reLoginInit_() { Calls.add("GetHost.reLoginInit_"); }
    public static void reLogin_() { Calls.add("GetHost.reLogin_"); }
    public static void regisiterByString_(String request) { Calls.add("GetHost.regisiterByString_", request); }
    public static void loginByAccountAndPassword_(String account, String password) {
        Calls.add("GetHost.loginByAccountAndPassword_", account, password);
    }
    public static void loginByFacebook_() { Calls.add("GetHost.loginByFacebook_"); }
    public static void loginByYahoo_() { Calls.add("GetHost.loginByYahoo_"); }
    public static void loginByTwitter_() { Calls.add("GetHost.loginByTwitter_"); }
    public static void loginByTrial_() {
        Calls.add("GetHost.loginByTrial_");
        if (Connection.Current.connection != null) Connection.Current.connection.loginAsGuest();
    }
}
