package org.KelKit.lib;

import java.util.ArrayList;
import java.util.List;

/** The activity's static methods as the library calls them; each call is written down for the check to read. */
public final class KelKitActivity {
    public static final List<String> calls = new ArrayList<>();
    public static boolean payments = true;

    private KelKitActivity() {}

    public static void showDialog1Button(String title, String message, String button, boolean flag) {
        calls.add("showDialog1Button|" + title + "|" + message + "|" + button + "|" + flag);
    }

    public static void showDialog1ButtonWithUrl(String title, String message, String button, String url, boolean flag) {
        calls.add("showDialog1ButtonWithUrl|" + title + "|" + message + "|" + button + "|" + url + "|" + flag);
    }

    public static void showDialog2Button(String title, String message, String first, String second, boolean flag) {
        calls.add("showDialog2Button|" + title + "|" + message + "|" + first + "|" + second + "|" + flag);
    }

    public static void showDialog2ButtonWithUrl(
            String title, String message, String first, String second, String url, boolean flag) {
        calls.add("showDialog2ButtonWithUrl|" + title + "|" + message + "|" + first + "|" + second + "|" + url + "|"
                + flag);
    }

    public static String getVersion() {
        return "1.1.0";
    }

    public static String getOSVersion() {
        return "Android 4.0.3 🍣";
    }

    /** The device has no push key yet. */
    public static String getPushKey() {
        return null;
    }

    public static void setPushKey(String key) {
        calls.add("setPushKey|" + key);
    }

    public static void openUrl(String url) {
        calls.add("openUrl|" + url);
    }

    public static void startMail(String to, String second, String subject, String body) {
        calls.add("startMail|" + to + "|" + second + "|" + subject + "|" + body);
    }

    public static void showLocalNotification(String message, int delay, int id) {
        calls.add("showLocalNotification|" + message + "|" + delay + "|" + id);
    }

    public static void cancelLocalNotification(int id) {
        calls.add("cancelLocalNotification|" + id);
    }

    public static void saveToCameraRoll(byte[] pixels, int width, int height) {
        calls.add("saveToCameraRoll|" + pixels.length + "|" + pixels[pixels.length - 1] + "|" + width + "|" + height);
    }

    public static void addTransactionObserver() {
        calls.add("addTransactionObserver");
    }

    public static boolean canMakePayments() {
        return payments;
    }

    public static void buyItem(String productId, boolean consumable, boolean restore) {
        calls.add("buyItem|" + productId + "|" + consumable + "|" + restore);
    }

    public static boolean getIsPurchase(String productId) {
        return productId.equals("coin100");
    }

    public static String getPurchaseData(String productId) {
        return "{\"productId\":\"" + productId + "\",\"memo\":\"コイン🪙\"}";
    }

    public static String getPurchaseSignature(String productId) {
        return "署名";
    }

    public static void sendScore(String board, long score) {
        calls.add("sendScore|" + board + "|" + score);
    }

    public static void loadBGM(int channel, String file) {
        calls.add("loadBGM|" + channel + "|" + file);
    }

    public static void volumeBGM(int channel, float volume) {
        calls.add("volumeBGM|" + channel + "|" + volume);
    }

    /** Throws, as a broken platform method might. */
    public static void playBGM(int channel) {
        throw new IllegalStateException("no music here");
    }
}
