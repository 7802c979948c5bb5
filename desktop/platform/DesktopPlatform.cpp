/*
 * Answers the calls the game makes to the phone, from a table keyed by class, method and
 * signature. The constructor fills the table, install() connects it to the game and starts a
 * repeating tick(), and callStaticMethod() finds and runs the entries. Dialogs, notifications,
 * links and music channels keep their state in the one shared object. tick() drops answered
 * dialogs, moves open ones to the running scene and shows the notifications that are due. Dialog
 * answers go back to the game through KELDialog, or to the store when it asked.
 */
#include "desktop/platform/DesktopPlatform.h"

#include <sys/utsname.h>

#include <cstdio>

#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/Handover.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace mirufo::desktop {
namespace {

using KelKit::KELPlatformValue;

constexpr auto kVersion = "1.1.0";
constexpr auto kLanguage = "ja";
// Only its address matters, as the key of the timer in install().
constexpr char kTickKey = 0;

// An index out of range or an argument of another type reads as an empty string. The result refers
// into the arguments or to the static string, so whatever outlives the call must copy it.
const std::string& text(std::span<const KELPlatformValue> arguments, std::size_t index) {
    static const std::string none;
    const auto* value = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : none;
}

// Missing or not a bool reads as false.
bool flag(std::span<const KELPlatformValue> arguments, std::size_t index) {
    const auto* value = index < arguments.size() ? std::get_if<bool>(&arguments[index]) : nullptr;
    return value && *value;
}

// Missing or not a 32-bit integer reads as 0.
int number(std::span<const KELPlatformValue> arguments, std::size_t index) {
    const auto* value = index < arguments.size() ? std::get_if<std::int32_t>(&arguments[index]) : nullptr;
    return value ? *value : 0;
}

// Gives the system's name and release, such as "Linux 6.1.0", or else the hardware, such as
// "Desktop x86_64". If uname() fails, a fixed word stands in.
std::string machine(bool system) {
    utsname names{};
    if (uname(&names) != 0) return system ? "Linux" : "Desktop";
    return system ? std::string(names.sysname) + " " + names.release : std::string("Desktop ") + names.machine;
}

}  // namespace

// Built on the first call and kept until the program ends, so the table's entries and the timer
// can capture this.
DesktopPlatform& DesktopPlatform::shared() {
    static DesktopPlatform platform;
    return platform;
}

// The signature is part of the key, which keeps overloads apart: buyItem is stored as the class
// name followed by ".buyItem(Ljava/lang/String;ZZ)V". Defining the same key again replaces the
// entry.
void DesktopPlatform::define(const char* className, const char* method, const char* signature, Method body) {
    m_methods[std::string(className) + "." + method + signature] = std::move(body);
}

DesktopPlatform::DesktopPlatform() {
    using namespace KelKit;
    const char* activity = kActivityClass;
    constexpr auto kText = "()Ljava/lang/String;";

    // Dialogs: the URL variants open their link on OK, the last button.
    define(activity, "showDialog1Button", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
           [this](Arguments a) {
               // The null answer makes showDialog() supply the one that reports to the game. The
               // call returns at once, before the player has chosen.
               showDialog(text(a, 0), text(a, 1), {text(a, 2)}, "", flag(a, 3), nullptr);
               return KELPlatformValue{};
           });
    define(activity, "showDialog1ButtonWithUrl",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", [this](Arguments a) {
               // The link follows the button's caption, which moves the cancelable flag to
               // argument 4.
               showDialog(text(a, 0), text(a, 1), {text(a, 2)}, text(a, 3), flag(a, 4), nullptr);
               return KELPlatformValue{};
           });
    define(activity, "showDialog2Button",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", [this](Arguments a) {
               showDialog(text(a, 0), text(a, 1), {text(a, 2), text(a, 3)}, "", flag(a, 4), nullptr);
               return KELPlatformValue{};
           });
    define(activity, "showDialog2ButtonWithUrl",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
           [this](Arguments a) {
               // Two captions come before the link here, so the link is argument 4 and the flag
               // argument 5.
               showDialog(text(a, 0), text(a, 1), {text(a, 2), text(a, 3)}, text(a, 4), flag(a, 5), nullptr);
               return KELPlatformValue{};
           });

    // The machine.
    define(activity, "getVersion", kText, [](Arguments) { return KELPlatformValue{std::string(kVersion)}; });
    define(activity, "getOSVersion", kText, [](Arguments) { return KELPlatformValue{machine(true)}; });
    define(kEngineHelperClass, "getDeviceModel", kText, [](Arguments) { return KELPlatformValue{machine(false)}; });
    define(kEngineHelperClass, "getCurrentLanguage", kText,
           [](Arguments) { return KELPlatformValue{std::string(kLanguage)}; });
    define(activity, "openUrl", "(Ljava/lang/String;)V", [this](Arguments a) {
        // A link that isWebLink() rejects is dropped without being noted.
        if (isWebLink(text(a, 0))) handOver(text(a, 0));
        return KELPlatformValue{};
    });
    define(activity, "startMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           [this](Arguments a) {
               // The mailto link is built here, so it does not pass through isWebLink(), which
               // guards the links given by the game.
               handOver(mailtoLink(text(a, 0), text(a, 1), text(a, 2), text(a, 3)));
               return KELPlatformValue{};
           });

    // Notifications: a desktop has no push service, so no key until the game sets one.
    define(activity, "getPushKey", kText, [this](Arguments) { return KELPlatformValue{m_pushKey}; });
    define(activity, "setPushKey", "(Ljava/lang/String;)V", [this](Arguments a) {
        m_pushKey = text(a, 0);
        return KELPlatformValue{};
    });
    define(activity, "showLocalNotification", "(Ljava/lang/String;II)V", [this](Arguments a) {
        const int id = number(a, 2);
        // A new notification with the same id replaces the waiting one, so an id is never queued
        // twice.
        std::erase_if(m_notifications, [id](const Notification& n) { return n.id == id; });
        // The delay is in seconds of the engine's clock: set at 100 with a delay of 30, it is due
        // at 130. With a delay of 0 the next tick() shows it.
        m_notifications.push_back({id, text(a, 0), engine::clock::preciseNow() + number(a, 1)});
        return KELPlatformValue{};
    });
    define(activity, "cancelLocalNotification", "(I)V", [this](Arguments a) {
        const int id = number(a, 0);
        // Reaches only notifications still waiting; one already shown stays in
        // m_notificationsShown.
        std::erase_if(m_notifications, [id](const Notification& n) { return n.id == id; });
        return KELPlatformValue{};
    });

    // The store.
    define(activity, "addTransactionObserver", "()V", [this](Arguments) {
        m_store.observerRegistered();
        return KELPlatformValue{};
    });
    define(activity, "canMakePayments", "()Z", [](Arguments) { return KELPlatformValue{true}; });
    define(activity, "buyItem", "(Ljava/lang/String;ZZ)V", [this](Arguments a) {
        // Only the product is read; the two booleans in the signature have no effect.
        m_store.buy(text(a, 0));
        return KELPlatformValue{};
    });
    define(activity, "getIsPurchase", "(Ljava/lang/String;)Z",
           [this](Arguments a) { return KELPlatformValue{m_store.holds(text(a, 0))}; });
    define(activity, "getPurchaseData", "(Ljava/lang/String;)Ljava/lang/String;",
           [this](Arguments a) { return KELPlatformValue{m_store.purchaseData(text(a, 0))}; });
    define(activity, "getPurchaseSignature", "(Ljava/lang/String;)Ljava/lang/String;",
           [this](Arguments a) { return KELPlatformValue{m_store.purchaseSignature(text(a, 0))}; });
    // The store asks through a dialog with its own answer, so KELDialog hears nothing of it. Index
    // 1 is the buying button; the back key answers 0 and so declines.
    m_store.setConfirm([this](const std::string& productId, std::function<void(bool)> answer) {
        showDialog("購入の確認", "「" + productId + "」を購入しますか？\n（お試しのストアです。代金はかかりません）",
                   {"キャンセル", "購入する"}, "", true,
                   [answer = std::move(answer)](int index) { answer(index == 1); });
    });

    // Music channels, all played by the engine's one music track.
    define(activity, "loadBGM", "(ILjava/lang/String;)V", [this](Arguments a) {
        // Loading a channel again replaces its file. Nothing plays until playBGM names the
        // channel.
        m_music[number(a, 0)] = text(a, 1);
        engine::Audio::getInstance()->preloadMusic(text(a, 1));
        return KELPlatformValue{};
    });
    define(activity, "playBGM", "(I)V", [this](Arguments a) {
        const auto track = m_music.find(number(a, 0));
        // A channel that was never loaded is ignored, and whatever is playing goes on.
        if (track != m_music.end()) engine::Audio::getInstance()->playMusic(track->second, true);
        return KELPlatformValue{};
    });
    // The channel number is not looked at here or in pauseBGM and volumeBGM, because there is only
    // one track to act on.
    define(activity, "stopBGM", "(I)V", [](Arguments) {
        engine::Audio::getInstance()->stopMusic();
        return KELPlatformValue{};
    });
    define(activity, "pauseBGM", "(I)V", [](Arguments) {
        engine::Audio::getInstance()->pauseMusic();
        return KELPlatformValue{};
    });
    define(activity, "volumeBGM", "(IF)V", [](Arguments a) {
        // Without a float as the second argument the volume stays as it was.
        const auto* volume = a.size() > 1 ? std::get_if<float>(&a[1]) : nullptr;
        if (volume) engine::Audio::getInstance()->setMusicVolume(*volume);
        return KELPlatformValue{};
    });
}

// The table can be reached by the game only after this. The timer is never paused, so dialogs
// still follow the scene and notifications still come due while other timers rest.
void DesktopPlatform::install() {
    KelKit::setPlatformSide(this);
    engine::Scheduler::shared().schedule(
        &m_ticker, &kTickKey, [this](float) { tick(); }, 0, engine::kRepeatForever, 0, engine::TimerPause::never);
}

void DesktopPlatform::setDataFolder(const std::string& folder) {
    m_store.setFile(folder + "/store.json");
}

// Nothing means that no such method is defined. A void method returns an empty value instead, so
// the caller can tell the two apart.
std::optional<KELPlatformValue> DesktopPlatform::callStaticMethod(const std::string& className,
                                                                  const std::string& method,
                                                                  const std::string& signature,
                                                                  std::span<const KELPlatformValue> arguments) {
    const auto found = m_methods.find(className + "." + method + signature);
    if (found == m_methods.end()) return std::nullopt;
    // A copy: a method may show a dialog whose answer defines nothing, but the table must not move under it.
    const Method body = found->second;
    return body(arguments);
}

// ---- Dialogs and keys --------------------------------------------------------------------------------------

void DesktopPlatform::showDialog(const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, const std::string& url, bool cancelable,
                                 std::function<void(int)> answer) {
    // The index of the last button: 0 with one button, 1 with two. With two buttons the first
    // therefore never opens the link.
    const int last = static_cast<int>(buttons.size()) - 1;
    if (!answer) {
        // A dialog of the game: its answer goes back through the dialog bridge, as the phone's would.
        answer = [this, url, last](int index) {
            if (!url.empty() && index == last && isWebLink(url)) handOver(url);
            KelKit::KELDialog::sharedDialog()->didSelectedDialog(index);
        };
    }
    DesktopDialog* dialog = DesktopDialog::create(title, message, buttons, cancelable, std::move(answer));
    // The list holds its own reference, so a dialog survives between scenes and while no scene is
    // running.
    m_dialogs.emplace_back(dialog);
    // Puts the dialog on the running scene at once instead of at the next timer call; without a
    // scene it waits in the list.
    tick();
}

// Searches from the newest back. An answered dialog stays in the list until the next tick(), so it
// has to be skipped here.
DesktopDialog* DesktopPlatform::topDialog() const {
    for (auto dialog = m_dialogs.rbegin(); dialog != m_dialogs.rend(); ++dialog)
        if (!(*dialog)->isAnswered()) return *dialog;
    return nullptr;
}

void DesktopPlatform::backKey() {
    if (DesktopDialog* dialog = topDialog()) {
        // As the phone's back key does on a dialog: the first button, without opening any link.
        if (dialog->isCancelable()) dialog->answer(0);
        // A dialog that is not cancelable stays open but still takes the key, so the game beneath
        // does not react to it.
        return;
    }
    KelKit::KELAndroid::sharedAndroid()->onBack();
}

// The link is noted in every case, and opened only when m_opensForReal is set. A failed opening is
// reported on standard error and the game goes on.
void DesktopPlatform::handOver(const std::string& link) {
    m_handedOver.push_back(link);
    if (m_opensForReal && !openOnDesktop(link)) std::fprintf(stderr, "mirufo: could not open %s\n", link.c_str());
}

void DesktopPlatform::tick() {
    // Answered dialogs go; the others stay on whichever scene is running now.
    std::erase_if(m_dialogs, [](const auto& dialog) { return dialog->isAnswered(); });
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    for (const auto& dialog : m_dialogs) {
        // Before the first scene the dialogs wait, and one already on the running scene is left
        // alone.
        if (!scene || dialog->getParent() == scene) continue;
        const engine::Ref<DesktopDialog> keep = dialog;
        // The dialog must leave its old parent before the new scene can take it; being added there
        // runs its onEnter() and registers it for touches again.
        dialog->removeFromParent();
        scene->addChild(dialog, DesktopDialog::kZOrder);
    }
    const double now = engine::clock::preciseNow();
    // Goes through the list in the order the notifications were set, not by due time: if those due
    // at 12 and 11 are both found at 12.5, the one set first is shown first.
    for (auto due = m_notifications.begin(); due != m_notifications.end();) {
        if (due->due > now) {
            ++due;
            continue;
        }
        const std::string line = "通知 " + std::to_string(due->id) + ": " + due->message;
        // Kept whether or not the line is printed, so notifications can be checked without reading
        // the output.
        m_notificationsShown.push_back(line);
        if (m_opensForReal) {
            std::printf("%s\n", line.c_str());
            // Flushed so that the line appears at once even when the output goes to a pipe or a
            // file.
            std::fflush(stdout);
        }
        // erase() returns the next entry, so the loop steps forward itself only over those not yet
        // due.
        due = m_notifications.erase(due);
    }
}

}  // namespace mirufo::desktop
