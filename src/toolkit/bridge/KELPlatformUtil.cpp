/*
 * Answers the game's questions about the device by calling static Java methods, and keeps the
 * little state that has to stay on the native side: the server word, the package path and the one
 * gallery save in progress. A save starts in saveToCameraRoll and stays open until the platform
 * side calls didEndSaveCameraRoll, which frees the pixels if asked and tells the delegate. The
 * package path must have been set before isXMLFileExist can find anything.
 */
#include "toolkit/bridge/KELPlatformUtil.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {
namespace {

// The one save in progress. While `busy` is set, `pixels` must stay valid if they are to be freed
// at the end; the default value means that no save is running.
struct Gallery {
    bool busy = false;
    unsigned char* pixels = nullptr;
    engine::Weak<KELPlatformUtilCameraRollDelegate> delegate;
    bool freeWhenDone = true;
};

struct PlatformState {
    std::string serverEnv;
    std::string resourcePath;
    Gallery gallery;
};

PlatformState& state() {
    static PlatformState shared;
    return shared;
}

}  // namespace

std::string KELPlatformUtil::getLanguage() {
    return bridge::callForText(kEngineHelperClass, "getCurrentLanguage");
}

std::string KELPlatformUtil::getVersion() {
    return bridge::callForText(kActivityClass, "getVersion");
}

std::string KELPlatformUtil::getDeviceName() {
    return bridge::callForText(kEngineHelperClass, "getDeviceModel");
}

std::string KELPlatformUtil::getOSVersion() {
    return bridge::callForText(kActivityClass, "getOSVersion");
}

std::string KELPlatformUtil::getPalvaneID() {
    return bridge::callForText(kActivityClass, "getPalvaneID");
}

void KELPlatformUtil::openUrl(const std::string& url) {
    bridge::call("openUrl", "(Ljava/lang/String;)V", {url});
}

void KELPlatformUtil::saveToCameraRoll(unsigned char* pixels, int width, int height,
                                       KELPlatformUtilCameraRollDelegate* delegate, bool freeWhenDone) {
    Gallery& gallery = state().gallery;
    // An ignored request changes nothing: the running save keeps its pixels and delegate, and the
    // new delegate is not called.
    if (gallery.busy || !pixels || width <= 0 || height <= 0) return;
    // Four bytes for each pixel, so 2 x 3 pixels make 24 bytes. The cast comes first so that the
    // product is not computed as an int, which 30000 x 30000 x 4 would overflow.
    std::vector<std::uint8_t> copy(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    // The record is complete before the call, in case the platform side reports the end while the
    // call still runs.
    gallery.busy = true;
    gallery.pixels = pixels;
    gallery.delegate = delegate;
    gallery.freeWhenDone = freeWhenDone;
    if (!bridge::call("saveToCameraRoll", "([BII)V", {std::move(copy), width, height})) {
        // Nobody will answer: the pixels stay the caller's, and the next save may start.
        gallery = Gallery{};
    }
}

bool KELPlatformUtil::isXMLFileExist(const std::string& path) {
    const std::string& package = state().resourcePath;
    if (package.empty()) return false;
    int error = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &error);
    if (!archive) return false;
    // An entry's index may be 0, so only a negative result means not found. The path "ui/a.xml" is
    // looked up as "assets/ui/a.xml", with case respected.
    const bool found = zip_name_locate(archive, ("assets/" + path).c_str(), 0) >= 0;
    // Closes the archive without writing anything back.
    zip_discard(archive);
    return found;
}

void KELPlatformUtil::setServerEnv(const std::string& word) {
    state().serverEnv = word;
}

std::string KELPlatformUtil::getServerEnv() {
    return state().serverEnv;
}

void KELPlatformUtil::setResourcePath(const std::string& path) {
    state().resourcePath = path;
}

const std::string& KELPlatformUtil::getResourcePath() {
    return state().resourcePath;
}

void KELPlatformUtil::didEndSaveCameraRoll() {
    Gallery& gallery = state().gallery;
    // With no save running, `pixels` is null and free does nothing.
    if (gallery.freeWhenDone) std::free(gallery.pixels);
    const engine::Weak<KELPlatformUtilCameraRollDelegate> delegate = gallery.delegate;
    // Reset before the delegate is told, so that it can start the next save from its callback;
    // resetting afterwards would wipe out that new save.
    gallery = Gallery{};
    if (KELPlatformUtilCameraRollDelegate* told = delegate) told->didEndSaveCameraRoll();
}

// ---- Mail and notifications --------------------------------------------------------------------------------

void KELMail::startMail(const std::string& to, const std::string& secondAddress, const std::string& subject,
                        const std::string& body) {
    bridge::call("startMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {to, secondAddress, subject, body});
}

std::string KELPushNotification::getPushKey() {
    return bridge::callForText(kActivityClass, "getPushKey");
}

void KELPushNotification::setPushKey(const std::string& key) {
    bridge::call("setPushKey", "(Ljava/lang/String;)V", {key});
}

void KELPushNotification::show(const std::string& message, int delay, int id) {
    // The delay goes before the id; both are plain ints, so the signature would not catch a swap.
    bridge::call("showLocalNotification", "(Ljava/lang/String;II)V", {message, delay, id});
}

void KELPushNotification::cancel(int id) {
    bridge::call("cancelLocalNotification", "(I)V", {id});
}

}  // namespace KelKit
