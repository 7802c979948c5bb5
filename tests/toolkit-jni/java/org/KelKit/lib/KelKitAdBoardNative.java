package org.KelKit.lib;

/** What the Android side calls in the library. */
public final class KelKitAdBoardNative {
    private KelKitAdBoardNative() {}

    public static native void didMadeAd();
    public static native void resetAdBoardStatus();
}
