#pragma once

#include <jni.h>

#include <string>

#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {

/// The platform side on a device: static Java methods called through JNI. Texts cross as UTF-16, since the
/// JVM's modified UTF-8 would break emoji; every local reference is let go before a call returns, and a failed
/// look-up or a throwing method leaves no exception pending.
class KELJniPlatformSide final : public KELPlatformSide {
public:
    explicit KELJniPlatformSide(JavaVM* vm) : m_vm(vm) {}

    std::optional<KELPlatformValue> callStaticMethod(const std::string& className, const std::string& method,
                                                     const std::string& signature,
                                                     std::span<const KELPlatformValue> arguments) override;

    /// The game thread's environment, attaching the thread the first time.
    JNIEnv* environment() const;

private:
    JavaVM* m_vm;
};

/// Texts of the platform side in UTF-8; "" for null.
std::string jniText(JNIEnv* env, jstring text);
/// A new local string, or null when the JVM could not make one.
jstring jniString(JNIEnv* env, const std::string& text);

}  // namespace KelKit
