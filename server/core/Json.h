#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The server's own small JSON: a value tree, a reader that refuses what it cannot hold safely, and a writer.
/// Reading a value is tolerant: a missing key or another type gives the empty value, and numbers saturate.
namespace mirufo::server::json {

class Value;
struct Member;
using Array = std::vector<Value>;

/// An object that keeps its keys in the order they were set, so answers and the state file read naturally.
class Object {
public:
    Object() = default;
    Object(std::initializer_list<Member> members);
    // Defined below, once a member is a whole type.
    Object(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(const Object& other);
    Object& operator=(Object&& other) noexcept;
    ~Object();

    /// The value under `key`, or null when there is none.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// The value under `key`, or the null value.
    const Value& operator[](std::string_view key) const;
    /// Replaces the value under `key`, or adds it at the end.
    Object& set(std::string key, Value value);
    bool erase(std::string_view key);

    const std::vector<Member>& members() const { return m_members; }
    std::size_t size() const;
    bool empty() const;

    bool operator==(const Object& other) const;

private:
    std::vector<Member> m_members;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int number) : m_data(std::int64_t{number}) {}
    Value(std::int64_t number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(Array array) : m_data(std::move(array)) {}
    Value(Object object) : m_data(std::move(object)) {}
    /// Written as a number: flags go out as 0 and 1, never as JSON booleans.
    static Value flag(bool on) { return Value(on ? 1 : 0); }
    /// Only the reader makes booleans, from outside input.
    static Value boolean(bool on);

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(m_data); }
    bool isBoolean() const { return std::holds_alternative<bool>(m_data); }
    bool isNumber() const;
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_data); }
    bool isString() const { return std::holds_alternative<std::string>(m_data); }
    bool isArray() const { return std::holds_alternative<Array>(m_data); }
    bool isObject() const { return std::holds_alternative<Object>(m_data); }

    /// The number truncated toward zero and saturated to the range; `fallback` for anything else.
    std::int64_t integer(std::int64_t fallback = 0) const;
    int integer32(int fallback = 0) const;
    double number(double fallback = 0) const;
    /// The text, or "" for anything else.
    const std::string& text() const;
    /// The array or object, or an empty one for anything else.
    const Array& array() const;
    const Object& object() const;
    Array* arrayIfAny() { return std::get_if<Array>(&m_data); }
    Object* objectIfAny() { return std::get_if<Object>(&m_data); }

    /// The member under `key` of an object; the null value when this is no object or has no such key.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const { return m_data == other.m_data; }

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> m_data;
};

struct Member {
    std::string key;
    Value value;

    bool operator==(const Member& other) const = default;
};

inline Object::Object(const Object& other) = default;
inline Object::Object(Object&& other) noexcept = default;
inline Object& Object::operator=(const Object& other) = default;
inline Object& Object::operator=(Object&& other) noexcept = default;
inline Object::~Object() = default;
inline std::size_t Object::size() const {
    return m_members.size();
}
inline bool Object::empty() const {
    return m_members.empty();
}

/// What the reader accepts. Outside input gets small limits; the state file larger ones.
struct Limits {
    std::size_t maxBytes = 64 * 1024;
    int maxDepth = 32;
};

/// Reads one JSON text; white space may surround it, nothing else. Refuses broken syntax, numbers beyond a double,
/// nesting deeper than the limit and texts longer than it; duplicate keys keep the last value.
std::optional<Value> parse(std::string_view text, const Limits& limits = {});

/// Writes compact JSON, or with two-space indents for files people read. Bytes that are not UTF-8 become U+FFFD,
/// so the answer is valid JSON whatever a text holds.
std::string write(const Value& value, bool indented = false);

}  // namespace mirufo::server::json
