package org.KelKit.lib;

/** The engine's helper: it knows the device model, but not the language. */
public final class KelKitEngineHelper {
    private KelKitEngineHelper() {}

    public static String getDeviceModel() {
        return "SH-01D";
    }
}
