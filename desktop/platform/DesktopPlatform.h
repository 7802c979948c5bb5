#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/platform/PretendStore.h"
#include "engine/core/Object.h"
#include "toolkit/bridge/KELPlatformSide.h"

namespace mirufo::desktop {

class DesktopDialog;

/// The phone's side of the game on a desktop: dialogs drawn in the window, Esc as the back key, the machine's
/// names, local notifications as a line on standard output, links handed to the desktop, and a pretend store.
/// Methods it does not know are missing, as they may be on a phone.
class DesktopPlatform : public KelKit::KELPlatformSide {
public:
    /// A local notification the game has set: its id, its text and the moment of the game's clock it comes due.
    struct Notification {
        int id;
        std::string message;
        double due;
    };

    static DesktopPlatform& shared();

    /// From now on the bridge calls this side.
    void install();
    /// The data folder: the store keeps its payments there.
    void setDataFolder(const std::string& folder);
    /// Off for the driver: links and notifications are only written down, and nothing opens or prints.
    void setOpensForReal(bool real) { m_opensForReal = real; }
    /// The phone's back key: cancels the dialog on top when it may be cancelled, else goes to the game.
    void backKey();

    /// The web and mail links handed to the desktop, in order.
    const std::vector<std::string>& handedOver() const { return m_handedOver; }
    /// The notifications that came due, as the lines printed for them.
    const std::vector<std::string>& notificationsShown() const { return m_notificationsShown; }
    /// The notifications set and not yet due, in the order they were set.
    const std::vector<Notification>& notificationsScheduled() const { return m_notifications; }
    /// The dialog on top, or null.
    DesktopDialog* topDialog() const;
    PretendStore& store() { return m_store; }

    std::optional<KelKit::KELPlatformValue> callStaticMethod(
        const std::string& className, const std::string& method, const std::string& signature,
        std::span<const KelKit::KELPlatformValue> arguments) override;

private:
    using Arguments = std::span<const KelKit::KELPlatformValue>;
    using Method = std::function<KelKit::KELPlatformValue(Arguments)>;
    DesktopPlatform();
    void define(const char* className, const char* method, const char* signature, Method body);
    void showDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    const std::string& url, bool cancelable, std::function<void(int)> answer);
    void handOver(const std::string& link);
    /// Every step: the dialogs stay on the running scene, and notifications that came due are shown.
    void tick();

    std::map<std::string, Method> m_methods;
    std::vector<engine::Ref<DesktopDialog>> m_dialogs;
    std::vector<Notification> m_notifications;
    std::vector<std::string> m_handedOver;
    std::vector<std::string> m_notificationsShown;
    std::map<int, std::string> m_music;
    std::string m_pushKey;
    PretendStore m_store;
    bool m_opensForReal = true;
    engine::Object m_ticker;
};

}  // namespace mirufo::desktop
