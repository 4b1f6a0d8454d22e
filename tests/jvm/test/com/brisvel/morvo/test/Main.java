package com.brisvel.morvo.test;

import com.brisvel.morvo.Communication.DataProcess;
import com.brisvel.morvo.Communication.GetHost;
import com.brisvel.morvo.Data.AchieveData;
import com.brisvel.morvo.Data.CompeteData;
import com.brisvel.morvo.Data.DesktopData;
import com.brisvel.morvo.Data.FriendData;
import com.brisvel.morvo.Data.GameData;
import com.brisvel.morvo.Data.InviteData;
import com.brisvel.morvo.Data.LobbyAction;
import com.brisvel.morvo.Data.LobbyInfo;
import com.brisvel.morvo.Data.PingData;
import com.brisvel.morvo.Data.ProfileData;
import com.brisvel.morvo.Data.PurchaseData;
import com.brisvel.morvo.Data.SettingData;
import com.brisvel.morvo.Data.ShopData;
import com.brisvel.morvo.GameInstance;
import java.util.List;

/**
 * Plays the host of the library in a real VM. "library": starts the game without a surface, runs frames, calls
 * every entry and sends many messages. "probe": the test's build of the library makes every host call, which this
 * host's methods must receive with the game's signatures. "surface": the test's build of the library draws its frames
 * on an offscreen surface.
 */
public final class Main {
    private static int failures;

    private Main() {}

    public static void main(String[] args) {
        System.load(args[1]);
        if (args[0].equals("library")) library(args[2], args[3]);
        else if (args[0].equals("surface")) surface(args[2], args[3]);
        else probe();
        if (failures > 0) {
            System.out.println(failures + " checks failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
    }

    static void check(boolean condition, String what) {
        if (condition) return;
        failures++;
        System.out.println("failed: " + what);
    }

    static void expect(Object actual, Object expected, String what) {
        check(expected.equals(actual), what + ": expected <" + expected + "> but got <" + actual + ">");
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) GameInstance.nativeFrame(1f / 60);
    }

    private static void library(String packageFolder, String writableFolder) {
        GameInstance.nativeStart(1280, 720, packageFolder, writableFolder, false);
        frames(30);
        // The start-up asks the host about the device and reports its system's version.
        check(Calls.made.contains("CodeUtility.checkIsPad_"), "the start-up asks whether the device is a tablet");
        check(Calls.made.contains("EngineHelper.getDeviceVersion"), "the start-up asks for the system's version");
        callEveryEntry();
        // Many messages, each its own call from Java, as the host's connection delivers them.
        for (int i = 0; i < 100_000; i++) GameData.processKeyValue(75 + i % 124, "[" + i + ",\"" + Calls.NICKNAME + "\"]");
        frames(30);
        GameInstance.nativeTouch(0, 1, 640, 360);
        GameInstance.nativeTouch(2, 1, 640, 360);
        GameInstance.nativeTouch(7, 1, 640, 360);
        GameInstance.nativeKey(0);
        GameInstance.nativeText(Calls.NICKNAME);
        GameInstance.nativePause();
        GameInstance.nativeResume();
        frames(10);
        GameInstance.nativeExitGame();
        frames(2);
    }

    private static void callEveryEntry() {
        String[] keyed = {"GameData", "AchieveData", "InviteData", "LobbyAction", "LobbyInfo", "FriendData",
                          "ProfileData", "ShopData", "SettingData", "PurchaseData", "CompeteData", "DesktopData"};
        GameData.processKeyValue(63, "[]");
        AchieveData.processKeyValue(58, "[]");
        InviteData.processKeyValue(46, "[]");
        LobbyAction.processKeyValue(43, "[]");
        LobbyInfo.processKeyValue(28, "1234");
        FriendData.processKeyValue(1, null);
        ProfileData.processKeyValue(14, Calls.NICKNAME);
        ShopData.processKeyValue(63, "[]");
        SettingData.processKeyValue(48, "[]");
        PurchaseData.processKeyValue(53, "[]");
        CompeteData.processKeyValue(71, "[]");
        DesktopData.processKeyValue(999, "anything");
        check(keyed.length == 12, "twelve message entries");

        DataProcess.notifyTargetSocketResult("disconnect");
        DataProcess.notifyTargetSocketResult(null);
        GetHost.notifyTargetLoginResult(null);
        String address = "http://host/" + Calls.NICKNAME;
        expect(GetHost.getChangeUrl(address), address, "an address with an emoji comes back whole");
        PingData.notifyTargetUpdateNetwork();
        PingData.notifyTargetUpdateLag();
        PingData.notifyTargetUpdateTimeout();
        GameInstance.facebookDidLogin();
        GameInstance.nativeTwitterDidLogin();
        GameInstance.nativeNotifyReadFileFromHttpURL(new byte[] {1, 2, 3}, 3, 0, 0);
        GameInstance.nativeNotifyReadFileFromHttpURL(null, 0, 16, 32);
        GameInstance.nativeNotifyWriteFileFromHttpURL(1, 16, 32);

        ProfileData.setSessionKey(Calls.NICKNAME);
        expect(ProfileData.getSessionKey(), Calls.NICKNAME, "a key with Chinese and an emoji survives both ways");
        check(ProfileData.getAccount() != null, "the own account is never null");
        check(ProfileData.getFaceBookOldSessionKey() != null, "the stored Facebook key is never null");
        ProfileData.setTMoney(9_000_000_000L);
        ProfileData.setPlayerPhotoImageData(null, 10);
        ProfileData.setPlayerPhotoImageData(new byte[] {1, 2}, 10);
        ProfileData.postNotificationMessage("NotifyGameEnterBackground");
        ProfileData.postNotificationMessage("NotifyGameEnterForeground");
        ProfileData.postNotificationMessageWithValue("NotifyWebViewAction", "");
        ProfileData.postNotificationMessageWithValue("NotifyWebViewAction", null);
        ProfileData.postNotificationMessageWithValue("NotifyWebViewAction", Calls.NICKNAME);
        ProfileData.datePickerChange("631152000");
        ProfileData.countryChange("TW");
        ProfileData.getVerifySMS("1234");
        ProfileData.goQuickPlay();
        GameInstance.setIsEnableAutoLogin(0);
        GameInstance.setNeedRefreshLobby(1);
        GameInstance.nativeSwitchToLobbyScene();
    }

    private static void surface(String packageFolder, String writableFolder) {
        check(HostProbe.openOffscreenSurface(1280, 720), "an offscreen surface can be made");
        GameInstance.nativeStart(1280, 720, packageFolder, writableFolder, true);
        frames(60);
        check(HostProbe.lastFrameDrawCalls() > 0, "the launch scene is drawn on the surface");
        GameInstance.nativePause();
        GameInstance.nativeResume();
        frames(10);
        check(HostProbe.lastFrameDrawCalls() > 0, "frames are drawn again after a resume");
    }

    private static void probe() {
        String answers = HostProbe.callEveryHostMethod();
        List<String> expectedCalls = List.of(
            "DataProcess.sendString sit 3 500",
            "DataProcess.sendCustomStringToSelf getDealerInfo []",
            "DataProcess.disconnect_",
            "DataProcess.disconnectWithReconnect_",
            "DataProcess.errorLogEnable_ 1",
            "GetHost.reLoginInit_",
            "GetHost.reLogin_",
            "GetHost.regisiterByString_ register",
            "GetHost.loginByAccountAndPassword_ " + Calls.NICKNAME + " pw",
            "GetHost.loginByFacebook_",
            "GetHost.loginByYahoo_",
            "GetHost.loginByTwitter_",
            "GetHost.loginByTrial_",
            "LobbyInfo.startGetOnlineNumber_",
            "LobbyInfo.stopGetOnlineNumber_",
            "GameInstance.updateRememberedAccountPassword_ amy pw",
            "GameInstance.updateFacebook_",
            "GameInstance.postMessage 0 0 0 null",
            "GameInstance.postMessage 8 0 0 [a, null, c]",
            "GameInstance.postMessage 13 0 0 631152000",
            "GameInstance.postMessage 20 0 12 http://x",
            "GameInstance.postMessage 22 0 0 [1.0, 2.0, 3.0, 4.0]",
            "GameInstance.postMessage 56 0 0 30019",
            "GameInstance.postMessage 55 0 0 [輪到你, 30019, null, null, e.mp3]",
            "GameInstance.getNetworkStatus_",
            "GameInstance.getWebViewIsShowing_",
            "DataProcess.startReconnect_",
            "GameInstance.getLBSEnable_",
            "PingData.getNewestPingMS_",
            "GameInstance.getRememberedAccount_",
            "GameInstance.getRememberedPassword_",
            "GameInstance.getFacebookToken_",
            "GameInstance.getGameVersion_",
            "GameInstance.getUUID_",
            "GameInstance.getWebUrlParam_",
            "EngineHelper.getDeviceVersion",
            "EngineHelper.getPackageName",
            "GameInstance.getCurrentCountry",
            "GameInstance.getGameString key",
            "GameInstance.getLBSLatitude_",
            "GameInstance.getLBSLongitude_");
        expect(String.join("\n", Calls.made), String.join("\n", expectedCalls), "the host calls");
        expect(answers, String.join("\n",
            "checkInternetConnection=false", "getWebViewIsShowing=false", "startReconnect=true", "getLBSEnable=false",
            "PingData_getNetMS=87", "getAccount=" + Calls.NICKNAME, "getPassword=", "getFBToken=token",
            "getGameVersion=1.0.0", "getUUID=uuid", "getWebUrlParam=a=1", "getDeviceVersion=14",
            "getBundleID=com.brisvel.morvo", "getCountry=TW", "getGameString=fallback", "getLBSPosition=true",
            "latitude=25.5", "longitude=121.5", ""), "the answers as the game read them");

        Calls.made.clear();
        HostProbe.startDownloads();
        long target = GameInstance.downloadTarget, owner = GameInstance.downloadOwner;
        check(target != 0 && owner != 0, "the download names its target and owner");
        GameInstance.nativeNotifyReadFileFromHttpURL(new byte[] {1, 2, 3, 4}, 3, target, owner);
        GameInstance.nativeNotifyWriteFileFromHttpURL(1, target, owner);
        expect(HostProbe.downloadResult(), "read=3 write=ok", "the downloads' ends");

        // Each line makes its own Java string; without a local frame per call the table of references would
        // overflow long before the end.
        DataProcess.linesSent = 0;
        HostProbe.sendMany(100_000);
        expect(DataProcess.linesSent, 100_000, "lines sent in one call");
    }
}
