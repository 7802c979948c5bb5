/*
 * Carries out the bridge's calls through JNI. A call's signature is parsed into one letter for
 * each argument and one for the result; these letters then steer both the conversion of the
 * arguments in toJni and the choice of the JNI call in callReturning. Every failure on the way
 * ends in an empty optional, with any Java exception cleared. The results are native copies, so
 * nothing of them depends on the local references, which LocalFrame releases at the end.
 */
#include "toolkit/bridge/jni/KELJniPlatformSide.h"

#include <cstring>
#include <vector>

#include "toolkit/bridge/KELUtf16.h"

namespace KelKit {
namespace {

/// The few JNI types that cross: Z I J F, texts (T) and bytes (B); V only as a result.
struct Signature {
    std::vector<char> arguments;
    char result = 0;
};

std::optional<Signature> parse(const std::string& signature) {
    Signature parsed;
    std::size_t at = 0;
    // Reads one type and moves `at` past it; 0 stands for the end of the text or a type that is
    // not supported.
    auto next = [&]() -> char {
        if (at >= signature.size()) return 0;
        const char c = signature[at++];
        switch (c) {
            case 'Z':
            case 'I':
            case 'J':
            case 'F':
            case 'V': return c;
            case 'L':
                // The L is already consumed, so the 17 characters compared are the rest of the
                // name with its semicolon. A shorter remainder simply does not match.
                if (signature.compare(at, 17, "java/lang/String;") != 0) return 0;
                at += 17;
                return 'T';
            case '[':
                if (at >= signature.size() || signature[at] != 'B') return 0;
                ++at;
                return 'B';
            default: return 0;
        }
    };
    if (signature.empty() || signature[at++] != '(') return std::nullopt;
    while (at < signature.size() && signature[at] != ')') {
        const char c = next();
        // V is fine as a result but cannot be an argument.
        if (!c || c == 'V') return std::nullopt;
        parsed.arguments.push_back(c);
    }
    if (at >= signature.size()) return std::nullopt;
    ++at;
    parsed.result = next();
    // Anything left after the result type makes the whole signature invalid.
    if (!parsed.result || at != signature.size()) return std::nullopt;
    return parsed;
}

/// Drops an exception that a look-up or a call left; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// The local references of one call, let go however it ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) {}
    ~LocalFrame() {
        for (jobject object : m_objects)
            if (object) m_env->DeleteLocalRef(object);
    }
    // A copy would delete the same references a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    template <class T>
    T keep(T object) {
        // Null may be kept too; the destructor skips it.
        m_objects.push_back(object);
        return object;
    }

private:
    JNIEnv* m_env;
    std::vector<jobject> m_objects;
};

std::optional<std::int64_t> number(const KELPlatformValue& value) {
    if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
    return std::nullopt;
}

}  // namespace

std::string jniText(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    // The text is fetched as UTF-16 because JNI's own UTF functions use a modified form, in which
    // an emoji is written as two separately encoded surrogates.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env)) return {};
    return utf16ToUtf8(units);
}

// Gives a local reference that the caller must release or return to Java, or null when the string
// cannot be made. The length is passed explicitly, so a zero character does not end the text.
jstring jniString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8ToUtf16(text);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env)) return nullptr;
    return string;
}

namespace {

/// Puts one argument into the JNI value its signature letter asks for; false when the argument is of another
/// kind. Strings and byte arrays live in `locals`.
bool toJni(JNIEnv* env, LocalFrame& locals, char kind, const KELPlatformValue& argument, jvalue& value) {
    switch (kind) {
        case 'Z': {
            const auto* flag = std::get_if<bool>(&argument);
            if (!flag) return false;
            value.z = *flag ? JNI_TRUE : JNI_FALSE;
            return true;
        }
        case 'I': {
            const auto* v = std::get_if<std::int32_t>(&argument);
            if (!v) return false;
            value.i = *v;
            return true;
        }
        case 'J': {
            const auto v = number(argument);
            if (!v) return false;
            value.j = *v;
            return true;
        }
        case 'F': {
            const auto* v = std::get_if<float>(&argument);
            if (!v) return false;
            value.f = *v;
            return true;
        }
        case 'T': {
            const auto* text = std::get_if<std::string>(&argument);
            if (!text) return false;
            value.l = locals.keep(jniString(env, *text));
            if (!value.l) return false;
            return true;
        }
        case 'B': {
            const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&argument);
            if (!bytes) return false;
            const auto size = static_cast<jsize>(bytes->size());
            jbyteArray array = locals.keep(env->NewByteArray(size));
            // clearException comes first so that it runs even when the array is null; a failed
            // allocation leaves both a null and an exception.
            if (clearException(env) || !array) return false;
            env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes->data()));
            value.l = array;
            return true;
        }
    }
    return false;
}

/// Calls the static method and reads its result, by the signature letter of the result.
KELPlatformValue callReturning(JNIEnv* env, LocalFrame& locals, char kind, jclass type, jmethodID id,
                               const jvalue* passed) {
    KELPlatformValue result;
    switch (kind) {
        case 'V': env->CallStaticVoidMethodA(type, id, passed); break;
        case 'Z': result = env->CallStaticBooleanMethodA(type, id, passed) == JNI_TRUE; break;
        case 'I': result = static_cast<std::int32_t>(env->CallStaticIntMethodA(type, id, passed)); break;
        case 'J': result = static_cast<std::int64_t>(env->CallStaticLongMethodA(type, id, passed)); break;
        case 'F': result = static_cast<float>(env->CallStaticFloatMethodA(type, id, passed)); break;
        case 'T': {
            auto text = static_cast<jstring>(locals.keep(env->CallStaticObjectMethodA(type, id, passed)));
            // With an exception pending the text must not be read, so this is checked before
            // jniText makes further JNI calls.
            if (!env->ExceptionCheck() && text) result = jniText(env, text);
            break;
        }
        case 'B': {
            auto array = static_cast<jbyteArray>(locals.keep(env->CallStaticObjectMethodA(type, id, passed)));
            if (!env->ExceptionCheck() && array) {
                std::vector<std::uint8_t> bytes(static_cast<std::size_t>(env->GetArrayLength(array)));
                env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                        reinterpret_cast<jbyte*>(bytes.data()));
                result = std::move(bytes);
            }
            break;
        }
    }
    return result;
}

}  // namespace

// An environment belongs to one thread, so it is asked for on each call and never stored. A thread
// that the JVM does not know yet is attached first; other errors give null.
JNIEnv* KELJniPlatformSide::environment() const {
    if (!m_vm) return nullptr;
    void* env = nullptr;
    const jint status = m_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (m_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

std::optional<KELPlatformValue> KELJniPlatformSide::callStaticMethod(const std::string& className,
                                                                     const std::string& method,
                                                                     const std::string& signature,
                                                                     std::span<const KELPlatformValue> arguments) {
    const auto parsed = parse(signature);
    // The count must match before anything is called, as JNI would otherwise read values that were
    // never supplied.
    if (!parsed || parsed->arguments.size() != arguments.size()) return std::nullopt;
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    // Declared before the first reference is made, so that each return below releases what has
    // been collected so far.
    LocalFrame locals(env);

    jclass type = locals.keep(env->FindClass(className.c_str()));
    // A failed look-up leaves an exception as well as a null, and it has to be cleared before the
    // bridge can go on using JNI.
    if (clearException(env) || !type) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    if (clearException(env) || !id) return std::nullopt;

    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // One argument that does not fit stops everything before the Java method runs.
        if (!toJni(env, locals, parsed->arguments[i], arguments[i], values[i])) return std::nullopt;
    }
    const KELPlatformValue result =
        callReturning(env, locals, parsed->result, type, id, values.empty() ? nullptr : values.data());
    // A method that threw answers nothing.
    if (clearException(env)) return std::nullopt;
    // For a void method this is a filled optional holding std::monostate, which callers such as
    // saveToCameraRoll take as success.
    return result;
}

}  // namespace KelKit
