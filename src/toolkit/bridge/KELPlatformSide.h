#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace KelKit {

/// The class of the Android side whose static methods the bridge calls.
inline constexpr const char* kActivityClass = "org/KelKit/lib/KelKitActivity";
/// The engine's own Android helper, which knows the device's model and language.
inline constexpr const char* kEngineHelperClass = "org/KelKit/lib/KelKitEngineHelper";

/// One argument or result that crosses to the platform side: a boolean, an int, a long, a float, a text or bytes.
/// A void method answers std::monostate, and so does a method that returns a null text.
using KELPlatformValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::uint8_t>>;

/// The platform side as the bridge sees it: static methods of a class, found by name and JNI signature, any of
/// which may be missing. JNI implements it on a device; the desktop implements it in the window.
class KELPlatformSide : public virtual engine::Watchable {
public:
    /// Calls the method with arguments that match the signature. Empty when the class or the method cannot be
    /// found, the arguments do not fit, or the call failed; the platform side is left as it was.
    virtual std::optional<KELPlatformValue> callStaticMethod(const std::string& className, const std::string& method,
                                                             const std::string& signature,
                                                             std::span<const KELPlatformValue> arguments) = 0;
};

/// The platform side that the bridge calls from now on; none (every method missing) by default.
void setPlatformSide(KELPlatformSide* side);
KELPlatformSide* getPlatformSide();

/// The bridge's calls, looked up anew every time. Nothing happens when the method is missing.
namespace bridge {

std::optional<KELPlatformValue> call(const char* className, const char* method, const char* signature,
                                     std::vector<KELPlatformValue> arguments = {});
/// A static method of the activity class.
std::optional<KELPlatformValue> call(const char* method, const char* signature,
                                     std::vector<KELPlatformValue> arguments = {});
/// The text a method returns; "" when it is missing or returns none.
std::string callForText(const char* className, const char* method, std::vector<KELPlatformValue> arguments = {},
                        const char* signature = "()Ljava/lang/String;");
/// The answer of a method of the activity class returning a boolean; false when it is missing.
bool callForBool(const char* method, const char* signature, std::vector<KELPlatformValue> arguments = {});

}  // namespace bridge
}  // namespace KelKit
