#pragma once

#include <string>

#include "engine/core/Object.h"

namespace KelKit {

/// Told when a picture has been saved to the device's gallery.
class KELPlatformUtilCameraRollDelegate : public virtual engine::Watchable {
public:
    virtual void didEndSaveCameraRoll() {}
};

/// What the game needs from the device besides dialogs, keys and billing. Each getter answers "" when the platform
/// side cannot answer.
class KELPlatformUtil {
public:
    static std::string getPlatformName() { return "android"; }
    static std::string getLanguage();
    static std::string getVersion();
    static std::string getDeviceName();
    static std::string getOSVersion();
    static std::string getPalvaneID();
    /// Opens the URL in the browser.
    static void openUrl(const std::string& url);
    /// Saves RGBA pixels to the gallery; ignored while a save is running. With `freeWhenDone` the pixels, from
    /// malloc, are freed when the save has finished.
    static void saveToCameraRoll(unsigned char* pixels, int width, int height,
                                 KELPlatformUtilCameraRollDelegate* delegate, bool freeWhenDone);
    /// Whether the application package holds "assets/" followed by the path.
    static bool isXMLFileExist(const std::string& path);
    /// The server environment word, which the platform side reads back.
    static void setServerEnv(const std::string& word);
    static std::string getServerEnv();

    // From the platform side.
    static void setResourcePath(const std::string& path);
    static const std::string& getResourcePath();
    static void didEndSaveCameraRoll();
};

/// Opens the platform's mail composer.
class KELMail {
public:
    static void startMail(const std::string& to, const std::string& secondAddress, const std::string& subject,
                          const std::string& body);
};

/// The device's push registration key, and local notifications by id.
class KELPushNotification {
public:
    /// "" while the device has no key.
    static std::string getPushKey();
    static void setPushKey(const std::string& key);
    /// Shows `message` `delay` seconds from now; a notification of the same id is replaced.
    static void show(const std::string& message, int delay, int id);
    static void cancel(int id);
};

}  // namespace KelKit
