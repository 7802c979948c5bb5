package org.KelKit.lib;

/** What the Android side calls in the library. */
public final class KelKitPlatformUtilNative {
    private KelKitPlatformUtilNative() {}

    public static native void setResourcePath(String path);
    public static native void didEndSaveCameraRoll();
    public static native String getServerEnv();
}
