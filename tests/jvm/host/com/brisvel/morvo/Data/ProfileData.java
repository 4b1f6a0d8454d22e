package com.brisvel.morvo.Data;

public final class ProfileData {
    private ProfileData() {}

    public static native void processKeyValue(int key, String value);
    public static native String getAccount();
    public static native String getSessionKey();
    public static native void setSessionKey(String key);
    public static native String getFaceBookOldSessionKey();
    public static native void setTMoney(long money);
    public static native void setPlayerPhotoImageData(byte[] data, int size);
    public static native void postNotificationMessage(String name);
    public static native void postNotificationMessageWithValue(String name, String value);
    public static native void datePickerChange(String date);
    public static native void countryChange(String country);
    public static native void getVerifySMS(String code);
    public static native void goQuickPlay();
}
