package com.brisvel.morvo.test;

/** A host without any of the game's methods: every host call of the game must give its safe answer. */
public final class BareMain {
    private BareMain() {}

    public static void main(String[] args) {
        System.load(args[0]);
        String answers = HostProbe.callEveryHostMethod();
        String expected = String.join("\n",
            "checkInternetConnection=true", "getWebViewIsShowing=true", "startReconnect=false", "getLBSEnable=true",
            "PingData_getNetMS=1000", "getAccount=", "getPassword=", "getFBToken=", "getGameVersion=", "getUUID=",
            "getWebUrlParam=", "getDeviceVersion=", "getBundleID=", "getCountry=unchanged",
            "getGameString=unchanged", "getLBSPosition=false", "latitude=0", "longitude=0", "");
        if (!expected.equals(answers)) {
            System.out.println("failed: the safe answers: expected <" + expected + "> but got <" + answers + ">");
            System.exit(1);
        }
        HostProbe.sendMany(1000);
        System.out.println("all checks passed");
    }
}
