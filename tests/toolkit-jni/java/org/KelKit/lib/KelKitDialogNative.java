package org.KelKit.lib;

/** What the Android side calls in the library. */
public final class KelKitDialogNative {
    private KelKitDialogNative() {}

    public static native void didSelectedDialog(int index);
}
