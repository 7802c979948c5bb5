package org.KelKit.lib;

/** What the Android side calls in the library. */
public final class KelKitAndroidNative {
    private KelKitAndroidNative() {}

    public static native void onBack();
    public static native void onMenu();
    public static native void onButton(int code);
}
