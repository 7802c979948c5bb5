package org.KelKit.lib;

/** What the Android side calls in the library. */
public final class KelKitInAppPurchaseNative {
    private KelKitInAppPurchaseNative() {}

    public static native void success(String purchaseData, String signature);
    public static native void failure(int code);
}
