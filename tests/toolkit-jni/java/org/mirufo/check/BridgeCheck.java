package org.mirufo.check;

import java.util.ArrayList;
import java.util.List;
import org.KelKit.lib.KelKitActivity;
import org.KelKit.lib.KelKitAndroidNative;
import org.KelKit.lib.KelKitDialogNative;
import org.KelKit.lib.KelKitInAppPurchaseNative;
import org.KelKit.lib.KelKitPlatformUtilNative;

/** Loads the library into this JVM and checks the calls out of it and into it. */
public final class BridgeCheck {
    static native void listen();
    static native String heard();
    static native void showDialogs(String title, String message);
    static native String device();
    static native void callEverything(String text);
    static native void setServerEnv(String word);
    static native String resourcePath();
    static native boolean missingLeavesNothingPending();
    static native long referencesLeftByCalls(int count);

    private static int passed = 0;
    private static int failed = 0;

    private static void check(String name, Object expected, Object actual) {
        if (expected.equals(actual)) {
            ++passed;
            System.out.println("ok   " + name);
        } else {
            ++failed;
            System.out.println("FAIL " + name + "\n  expected: " + expected + "\n  actual:   " + actual);
        }
    }

    private static List<String> takeCalls() {
        List<String> calls = new ArrayList<>(KelKitActivity.calls);
        KelKitActivity.calls.clear();
        return calls;
    }

    public static void main(String[] args) {
        System.loadLibrary("mirufo");
        System.loadLibrary("mirufo_bridge_check");
        final String title = "お知らせ 🎉";
        final String message = "ゲームを終了しますか？\n家族👨‍👩‍👧と𠮷野家";

        listen();
        check("registering the observer calls the platform", List.of("addTransactionObserver"), takeCalls());

        showDialogs(title, message);
        check("dialogs carry Japanese and emoji out", List.of(
                "showDialog1Button|" + title + "|" + message + "|OK|true",
                "showDialog1ButtonWithUrl|" + title + "|" + message + "|OK|https://example.com/お知らせ|true",
                "showDialog2ButtonWithUrl|" + title + "|" + message + "|キャンセル|OK|https://example.com/|false",
                "showDialog2Button|" + title + "|" + message + "|キャンセル|OK|true"), takeCalls());

        KelKitDialogNative.didSelectedDialog(1);
        KelKitAndroidNative.onBack();
        KelKitAndroidNative.onMenu();
        KelKitAndroidNative.onButton(82);
        KelKitInAppPurchaseNative.success("{\"memo\":\"コイン🪙\"}", "署名✍");
        KelKitInAppPurchaseNative.failure(6);
        check("keys, answers and purchases come in",
                "dialog 9999 2 1\nback\nmenu\nbutton 82\nbought {\"memo\":\"コイン🪙\"} 署名✍\nfailed 6\n", heard());

        check("getters bring texts in, and a null text is empty", "SH-01D|Android 4.0.3 🍣|1.1.0|||android", device());

        callEverything("夜😴");
        check("every kind of argument goes out", List.of(
                "openUrl|https://example.com/?q=夜😴",
                "startMail|support@example.com||【ミルフォ】お問い合わせ|夜😴",
                "showLocalNotification|夜😴|3600|1",
                "cancelLocalNotification|1",
                "setPushKey|key-夜😴",
                "saveToCameraRoll|8|8|2|1",
                "buyItem|coin100|true|false",
                "sendScore|総資産|9000000000",
                "loadBGM|1|bgm/夜😴.ogg",
                "volumeBGM|1|0.5"), takeCalls());
        check("a restore reports what the platform holds",
                "bought {\"productId\":\"coin100\",\"memo\":\"コイン🪙\"} 署名\n", heard());

        setServerEnv("pro🌏");
        check("the server environment goes back as UTF-16", "pro🌏", KelKitPlatformUtilNative.getServerEnv());
        KelKitPlatformUtilNative.setResourcePath("/data/app/ミルフォ.apk");
        check("the resource path comes in", "/data/app/ミルフォ.apk", resourcePath());

        check("a missing method or class leaves no exception pending", true, missingLeavesNothingPending());
        check("calls leave no local reference behind", 0L, referencesLeftByCalls(300));
        takeCalls();

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
