// The game's side of the JVM check: each native method of org.mirufo.check.BridgeCheck drives the bridge as the
// game would, and tells Java what the bridge heard.

#include <jni.h>
#include <jvmti.h>

#include <string>
#include <vector>

#include "toolkit/bridge/BGMEngine.h"
#include "toolkit/bridge/KELAdBoard.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformSide.h"
#include "toolkit/bridge/KELPlatformUtil.h"
#include "toolkit/bridge/jni/KELJniPlatformSide.h"

using namespace KelKit;

namespace {

// Built at the first use and shared by the listener, which appends, and the native `heard` method,
// which empties it. It has no lock, so the two must not run at the same time.
std::vector<std::string>& heard() {
    static std::vector<std::string> log;
    return log;
}

// One object serves all three delegates and turns each callback into one line of text that Java
// can compare: `onDialogButton(118, 1, 0)` becomes "dialog 118 1 0".
struct Listener : engine::Object, KELAndroidDelegate, KELDialogDelegate, KELInAppPurchaseManagerDelegate {
    void onAndroidHardBack() override { heard().emplace_back("back"); }
    void onAndroidHardMenu() override { heard().emplace_back("menu"); }
    void onAndroidHardButton(int code) override { heard().push_back("button " + std::to_string(code)); }
    void onDialogButton(int tag, int count, int index) override {
        heard().push_back("dialog " + std::to_string(tag) + " " + std::to_string(count) + " " + std::to_string(index));
    }
    void didEndPurchaseGPlay(std::string data, std::string signature) override {
        heard().push_back("bought " + data + " " + signature);
    }
    void didEndFailedGPlay(int code) override { heard().push_back("failed " + std::to_string(code)); }
};

// The bridge is given the address of this object, so it is static and stays valid after `listen`
// has returned.
Listener& listener() {
    static Listener shared;
    return shared;
}

jstring answer(JNIEnv* env, const std::string& text) {
    return jniString(env, text);
}

}  // namespace

extern "C" {

// Java has to call this before it sets off any callback, as nothing reaches the log until the
// listener is registered.
JNIEXPORT void JNICALL Java_org_mirufo_check_BridgeCheck_listen(JNIEnv*, jclass) {
    KELAndroid::sharedAndroid()->setDelegate(&listener());
    KELDialog::sharedDialog()->setDelegate(&listener());
    KELInAppPurchase::addTransactionObserver(&listener());
}

// Hands over the lines in the order they came, each ended by a newline, and empties the log, so
// every call tells only what happened since the one before. With nothing heard the text is empty.
JNIEXPORT jstring JNICALL Java_org_mirufo_check_BridgeCheck_heard(JNIEnv* env, jclass) {
    std::string text;
    for (const std::string& line : heard()) text += line + "\n";
    heard().clear();
    return answer(env, text);
}

JNIEXPORT void JNICALL Java_org_mirufo_check_BridgeCheck_showDialogs(JNIEnv* env, jclass, jstring title,
                                                                     jstring message) {
    const std::string t = jniText(env, title);
    const std::string m = jniText(env, message);
    // Each dialog has its own tag, so the "dialog" lines in the log can be told apart. The third
    // call passes false as its last argument, so both values of that flag cross the bridge, and
    // the Japanese labels and url put text outside ASCII through the conversion.
    KELDialog* dialog = KELDialog::sharedDialog();
    dialog->show1Button(118, t, m, "OK", true);
    dialog->show1ButtonWithURL(1000, t, m, "OK", "https://example.com/お知らせ", true);
    dialog->show2ButtonWithURL(119, t, m, "キャンセル", "OK", "https://example.com/", false);
    dialog->show2Button(9999, t, m, "キャンセル", "OK", true);
}

JNIEXPORT jstring JNICALL Java_org_mirufo_check_BridgeCheck_device(JNIEnv* env, jclass) {
    // The order of the six values is a contract with the Java side, which gets them as one string.
    // An empty value still leaves its separator, so the places of the others do not shift.
    return answer(env, KELPlatformUtil::getDeviceName() + "|" + KELPlatformUtil::getOSVersion() + "|" +
                           KELPlatformUtil::getVersion() + "|" + KELPushNotification::getPushKey() + "|" +
                           KELPlatformUtil::getLanguage() + "|" + KELPlatformUtil::getPlatformName());
}

JNIEXPORT void JNICALL Java_org_mirufo_check_BridgeCheck_callEverything(JNIEnv* env, jclass, jstring text) {
    // The caller's text is passed on inside a url, a mail, a notification, a key and a file name,
    // so one awkward string tries the conversion on each of these ways.
    const std::string t = jniText(env, text);
    KELPlatformUtil::openUrl("https://example.com/?q=" + t);
    KELMail::startMail("support@example.com", "", "【ミルフォ】お問い合わせ", t);
    KELPushNotification::show(t, 3600, 1);
    KELPushNotification::cancel(1);
    KELPushNotification::setPushKey("key-" + t);
    // Two pixels by one at four bytes each make 8 bytes, all different, so a swapped or lost byte
    // would show in what arrives.
    unsigned char pixels[2 * 1 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
    KELPlatformUtil::saveToCameraRoll(pixels, 2, 1, nullptr, false);
    KELPlatformUtil::didEndSaveCameraRoll();
    // The two purchases differ only in the last flag.
    KELInAppPurchase::buyItem("coin100", true, false);
    KELInAppPurchase::buyItem("coin100", true, true);
    // 9,000,000,000 is above 2,147,483,647, the largest 32-bit int, so a score narrowed on its way
    // to Java would arrive changed.
    KELScoreBoard::sharedScoreBoard()->sendScore("総資産", 9'000'000'000LL);
    BGMEngine::sharedBGMEngine(1)->load("bgm/" + t + ".ogg");
    BGMEngine::sharedBGMEngine(1)->volume(0.5f, 0);
    BGMEngine::sharedBGMEngine(1)->play();  // throws on the Java side
}

JNIEXPORT void JNICALL Java_org_mirufo_check_BridgeCheck_setServerEnv(JNIEnv* env, jclass, jstring word) {
    KELPlatformUtil::setServerEnv(jniText(env, word));
}

JNIEXPORT jstring JNICALL Java_org_mirufo_check_BridgeCheck_resourcePath(JNIEnv* env, jclass) {
    return answer(env, KELPlatformUtil::getResourcePath());
}

/// Methods and classes that the Java side lacks: nothing happens, getters answer "", no exception is left.
JNIEXPORT jboolean JNICALL Java_org_mirufo_check_BridgeCheck_missingLeavesNothingPending(JNIEnv* env, jclass) {
    // The exception state is asked after every step because a pending Java exception makes most
    // further JNI calls invalid and would surface in Java once this method returns. Once `sound`
    // is false, the `&&` chains skip the remaining `bridge::call` checks.
    bool sound = KELPlatformUtil::getPalvaneID().empty() && !env->ExceptionCheck();
    // The setter returns nothing, so the exception check after it is the only sign of how the call
    // went.
    KELAdBoard::sharedAdBoard()->setAdmobID("none");
    sound = sound && !env->ExceptionCheck();
    // A failed class lookup in JNI leaves an exception pending until someone clears it, so a false
    // result alone is not enough and both are checked.
    sound = sound &&
            !bridge::call("org/KelKit/lib/NoSuchActivity", "openUrl", "(Ljava/lang/String;)V", {std::string("x")}) &&
            !env->ExceptionCheck();
    // A signature that does not fit the arguments is not called at all.
    sound = sound && !bridge::call("openUrl", "(Ljava/lang/String;)V", {7}) && !env->ExceptionCheck();
    return sound ? JNI_TRUE : JNI_FALSE;
}

/// The JNI local references held right now, as the JVM's heap walk reports them among its roots.
long localReferences(JNIEnv* env) {
    // Every failure on the way answers -1, which cannot be mistaken for a count, as a real one is
    // zero or more.
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK || vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK)
        return -1;
    jvmtiCapabilities wanted{};
    // FollowReferences refuses to run in an environment that lacks this capability.
    wanted.can_tag_objects = 1;
    if (tools->AddCapabilities(&wanted) != JVMTI_ERROR_NONE) return -1;
    jvmtiHeapCallbacks callbacks{};
    // JVMTI takes a plain function pointer, so the lambda captures nothing and reaches the counter
    // through the user data pointer, the last argument of FollowReferences below.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<long*>(count);
        return 0;  // roots only: nothing behind them is walked
    };
    long count = 0;
    // No heap filter, no class filter and no starting object: the walk begins at the heap roots,
    // where the local references are reported. Those of other threads are among them, so a single
    // count says little and callers compare two.
    if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) return -1;
    return count;
}

/// Many calls inside one native method; answers how many local references they left behind.
JNIEXPORT jlong JNICALL Java_org_mirufo_check_BridgeCheck_referencesLeftByCalls(JNIEnv* env, jclass, jint count) {
    // The JVM frees local references by itself only when a native method returns to Java, so both
    // counts have to be taken inside this one. With a `count` of 1000, a call that forgot one
    // reference each round would show as about 1000, and calls that tidy up as 0.
    const long before = localReferences(env);
    jint answered = 0;
    for (jint i = 0; i < count; ++i) {
        // Counts the rounds in which Java really gave a version. Without this, calls that never
        // got through would leave no references either and look like a good result.
        answered += KELPlatformUtil::getOSVersion().empty() ? 0 : 1;
        KELDialog::sharedDialog()->show1Button(i, "題", "本文", "OK", true);
        KELInAppPurchase::getPurchaseData("coin100");
        KELPlatformUtil::getLanguage();
        BGMEngine::sharedBGMEngine(0)->play();
        BGMEngine::sharedBGMEngine(0)->load("曲");
        KELInAppPurchase::buyItem("coin100", true, true);
        unsigned char pixel[4] = {1, 2, 3, 4};
        KELPlatformUtil::saveToCameraRoll(pixel, 1, 1, nullptr, false);
        KELPlatformUtil::didEndSaveCameraRoll();
    }
    const long after = localReferences(env);
    // A measurement that failed, or a round without an answer, gives -1 instead of a difference
    // that would mean nothing.
    if (before < 0 || after < 0 || answered != count) return -1;
    return after - before;
}

}  // extern "C"
