// The native entries that the Android side calls, and the library's hand-over to the JVM that loads it.

#include <jni.h>

#include "toolkit/bridge/KELAdBoard.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformUtil.h"
#include "toolkit/bridge/jni/KELJniPlatformSide.h"

using namespace KelKit;

namespace {

KELJniPlatformSide*& jniSide() {
    static KELJniPlatformSide* side = nullptr;
    return side;
}

}  // namespace

extern "C" {

// The JVM calls this when it loads the library. Until then no platform side is set from here, and
// bridge calls answer nothing.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Lives as long as the library: the JVM never unloads it.
    static KELJniPlatformSide side{vm};
    jniSide() = &side;
    // The bridge keeps only a weak reference; the static above is what keeps the object alive.
    setPlatformSide(&side);
    // The same version that KELJniPlatformSide asks for when it fetches a thread's environment.
    return JNI_VERSION_1_6;
}

// ---- Keys and dialogs --------------------------------------------------------------------------------------

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitAndroidNative_onBack(JNIEnv*, jclass) {
    // The function's name spells out the Java package, class and method, so renaming either side
    // alone breaks the link. The handler runs on the Java thread that made the call, and the
    // shared object is created here if it does not exist yet.
    KELAndroid::sharedAndroid()->onBack();
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitAndroidNative_onMenu(JNIEnv*, jclass) {
    KELAndroid::sharedAndroid()->onMenu();
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitAndroidNative_onButton(JNIEnv*, jclass, jint code) {
    KELAndroid::sharedAndroid()->onButton(code);
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitDialogNative_didSelectedDialog(JNIEnv*, jclass, jint index) {
    // Only the index crosses; the tag and button count are added from what the shared dialog
    // object stored when it was shown.
    KELDialog::sharedDialog()->didSelectedDialog(index);
}

// ---- Platform utilities ------------------------------------------------------------------------------------

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitPlatformUtilNative_setResourcePath(JNIEnv* env, jclass, jstring path) {
    // The text is copied into a native string, so it stays valid after the Java reference has
    // ended.
    KELPlatformUtil::setResourcePath(jniText(env, path));
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitPlatformUtilNative_didEndSaveCameraRoll(JNIEnv*, jclass) {
    KELPlatformUtil::didEndSaveCameraRoll();
}

JNIEXPORT jstring JNICALL Java_org_KelKit_lib_KelKitPlatformUtilNative_getServerEnv(JNIEnv* env, jclass) {
    // The new string is a local reference that passes to Java as the result, so it must not be
    // deleted here. Java gets null if the string could not be made.
    return jniString(env, KELPlatformUtil::getServerEnv());
}

// ---- Billing -----------------------------------------------------------------------------------------------

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitInAppPurchaseNative_success(JNIEnv* env, jclass, jstring data,
                                                                             jstring signature) {
    // A null text from Java arrives as "".
    KELInAppPurchase::successGPlay(jniText(env, data), jniText(env, signature));
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitInAppPurchaseNative_failure(JNIEnv*, jclass, jint code) {
    KELInAppPurchase::failureGPlay(code);
}

// ---- Banner ------------------------------------------------------------------------------------------------

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitAdBoardNative_didMadeAd(JNIEnv*, jclass) {
    KELAdBoard::sharedAdBoard()->didEndMakeAdBoardAuto();
}

JNIEXPORT void JNICALL Java_org_KelKit_lib_KelKitAdBoardNative_resetAdBoardStatus(JNIEnv*, jclass) {
    KELAdBoard::sharedAdBoard()->reset();
}

}  // extern "C"
