/*
 * Holds the current platform side and sends the bridge's calls to it. The helpers all end in the
 * call() overload that takes a class name; it asks for the current side each time, so a replaced
 * side takes effect with the next call.
 */
#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {
namespace {

// Made at first use, so it can be set even during static initialisation. The reference is weak:
// whoever sets the side must keep it alive.
engine::Weak<KELPlatformSide>& currentSide() {
    static engine::Weak<KELPlatformSide> side;
    return side;
}

}  // namespace

void setPlatformSide(KELPlatformSide* side) {
    currentSide() = side;
}

KELPlatformSide* getPlatformSide() {
    return currentSide();
}

namespace bridge {

std::optional<KELPlatformValue> call(const char* className, const char* method, const char* signature,
                                     std::vector<KELPlatformValue> arguments) {
    KELPlatformSide* side = getPlatformSide();
    if (!side) return std::nullopt;
    // A void method that ran gives a filled optional holding std::monostate, so callers can tell
    // success from an empty answer.
    return side->callStaticMethod(className, method, signature, arguments);
}

std::optional<KELPlatformValue> call(const char* method, const char* signature,
                                     std::vector<KELPlatformValue> arguments) {
    return call(kActivityClass, method, signature, std::move(arguments));
}

std::string callForText(const char* className, const char* method, std::vector<KELPlatformValue> arguments,
                        const char* signature) {
    const auto answer = call(className, method, signature, std::move(arguments));
    // An answer of another type is treated like no answer.
    const auto* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return text ? *text : std::string{};
}

bool callForBool(const char* method, const char* signature, std::vector<KELPlatformValue> arguments) {
    const auto answer = call(method, signature, std::move(arguments));
    const auto* flag = answer ? std::get_if<bool>(&*answer) : nullptr;
    return flag && *flag;
}

}  // namespace bridge
}  // namespace KelKit
