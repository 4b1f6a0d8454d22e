package com.brisvel.morvo.Data;

public final class ShopData {
    private ShopData() {}

    public static native void processKeyValue(int key, String value);
}
