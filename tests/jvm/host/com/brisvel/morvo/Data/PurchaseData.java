package com.brisvel.morvo.Data;

public final class PurchaseData {
    private PurchaseData() {}

    public static native void processKeyValue(int key, String value);
}
