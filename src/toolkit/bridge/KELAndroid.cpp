/*
 * Keeps one shared object for hardware keys and one for dialogs, each created on first use and
 * dropped by its end(). Key presses travel inward, from the platform side to the delegate. A
 * dialog travels outward through bridge::call once its tag and button count are stored, and the
 * pressed index comes back later through didSelectedDialog, which adds the stored pair. Both
 * objects hold their delegate weakly and read it anew for each event.
 */
#include "toolkit/bridge/KELAndroid.h"

#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {
namespace {

// Each T has its own static slot, handed out by reference so that sharedInstance() can fill it and
// end() can empty it.
template <class T>
engine::Ref<T>& instance() {
    static engine::Ref<T> shared;
    return shared;
}

// After end() has emptied the slot, the next call makes a new object without a delegate, so a
// listener must set itself again.
template <class T>
T* sharedInstance() {
    auto& shared = instance<T>();
    if (!shared) shared = engine::make<T>();
    return shared;
}

}  // namespace

// ---- Keys --------------------------------------------------------------------------------------------------

KELAndroid* KELAndroid::sharedAndroid() {
    return sharedInstance<KELAndroid>();
}

void KELAndroid::end() {
    instance<KELAndroid>() = nullptr;
}

void KELAndroid::onBack() {
    if (KELAndroidDelegate* delegate = m_delegate) delegate->onAndroidHardBack();
}

void KELAndroid::onMenu() {
    if (KELAndroidDelegate* delegate = m_delegate) delegate->onAndroidHardMenu();
}

void KELAndroid::onButton(int code) {
    if (KELAndroidDelegate* delegate = m_delegate) delegate->onAndroidHardButton(code);
}

// ---- Dialogs -----------------------------------------------------------------------------------------------

KELDialog* KELDialog::sharedDialog() {
    return sharedInstance<KELDialog>();
}

void KELDialog::end() {
    instance<KELDialog>() = nullptr;
}

void KELDialog::show1Button(int tag, const std::string& title, const std::string& message, const std::string& button,
                            bool flag) {
    // Tag and count are stored before the call, so that an answer arriving while the call still
    // runs already finds them.
    m_tag = tag;
    m_buttonCount = 1;
    // The values must follow the signature in order and kind: three texts for the three String
    // entries, then a bool for Z.
    bridge::call("showDialog1Button", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                 {title, message, button, flag});
}

void KELDialog::show1ButtonWithURL(int tag, const std::string& title, const std::string& message,
                                   const std::string& button, const std::string& url, bool flag) {
    m_tag = tag;
    m_buttonCount = 1;
    bridge::call("showDialog1ButtonWithUrl",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                 {title, message, button, url, flag});
}

void KELDialog::show2Button(int tag, const std::string& title, const std::string& message,
                            const std::string& firstButton, const std::string& secondButton, bool flag) {
    m_tag = tag;
    m_buttonCount = 2;
    bridge::call("showDialog2Button", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                 {title, message, firstButton, secondButton, flag});
}

void KELDialog::show2ButtonWithURL(int tag, const std::string& title, const std::string& message,
                                   const std::string& firstButton, const std::string& secondButton,
                                   const std::string& url, bool flag) {
    m_tag = tag;
    m_buttonCount = 2;
    bridge::call("showDialog2ButtonWithUrl",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                 {title, message, firstButton, secondButton, url, flag});
}

void KELDialog::didSelectedDialog(int index) {
    // After show2Button with tag 7, index 1 from the platform side is reported as (7, 2, 1).
    if (KELDialogDelegate* delegate = m_delegate) delegate->onDialogButton(m_tag, m_buttonCount, index);
}

}  // namespace KelKit
