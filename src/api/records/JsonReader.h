#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <picojson.h>

#include "engine/core/Object.h"

class VQAPIError;

/// The top-level object of a server answer: the first JSON value of the body, white space before it and whatever
/// follows it ignored. Nothing when the body holds no JSON value, when the value is no object, or when picojson gives
/// up on it (a number such as 1e999 makes it throw).
std::optional<picojson::object> parseAnswerObject(std::string_view body);

/// A JSON number cut toward zero and held to the range of the field it goes into.
int saturatedInt(double number);
std::int64_t saturatedInt64(double number);

/// Reads a JSON object that came from outside without trusting its shape. A key that is absent or holds another
/// type gives the fallback, the empty value unless a caller says otherwise; numbers are cut toward zero and
/// saturate at the field's range. No read throws.
class JsonReader {
public:
    JsonReader() = default;
    explicit JsonReader(const picojson::object* object) : m_object(object) {}

    /// True when there is no object to read at all.
    bool isEmpty() const { return m_object == nullptr; }
    bool has(const std::string& key) const { return find(key) != nullptr; }

    int integer(const std::string& key, int fallback = 0) const;
    std::int64_t integer64(const std::string& key, std::int64_t fallback = 0) const;
    /// True when the number, cut toward zero, is not 0.
    bool flag(const std::string& key, bool fallback = false) const;
    std::string text(const std::string& key, const std::string& fallback = "") const;
    /// A number that is to pick one of `count` things: nothing unless it is a whole number from 0 to count − 1.
    std::optional<std::size_t> index(const std::string& key, std::size_t count) const;

    /// The object under the key, or nothing when the key holds no object.
    std::optional<JsonReader> object(const std::string& key) const;
    /// The objects of the array under the key, in order; other elements are passed over. Empty without an array.
    std::vector<JsonReader> objects(const std::string& key) const;
    /// The texts of the array under the key; a number or a flag in it is written out as JSON writes it, anything
    /// else gives an empty text. Nothing when the key holds no array.
    std::optional<std::vector<std::string>> texts(const std::string& key) const;

    const picojson::object* raw() const { return m_object; }

private:
    const picojson::value* find(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;

    const picojson::object* m_object = nullptr;
};

/// What a request's callback was handed: the answer object, or an error. Reads the object as a JsonReader.
class Answer : public JsonReader {
public:
    Answer(const picojson::object* result, const VQAPIError* error)
        : JsonReader(error ? nullptr : result), m_error(error) {}

    /// The request went through and the server said "OK".
    bool ok() const { return !isEmpty() && status() == "OK"; }
    /// The request brought no answer object: its error tells why.
    bool failed() const { return isEmpty(); }
    std::string status() const { return text("status"); }
    const VQAPIError* error() const { return m_error; }

private:
    const VQAPIError* m_error;
};

/// One record for each object, made by `read`, in order; a null from `read` is left out.
template <class T, class Read>
std::vector<engine::Ref<T>> readAll(const std::vector<JsonReader>& objects, Read read) {
    std::vector<engine::Ref<T>> records;
    records.reserve(objects.size());
    for (const JsonReader& object : objects) {
        if (T* record = read(object)) records.emplace_back(record);
    }
    return records;
}

/// The same with the record's own reader, `T::createFrom`.
template <class T>
std::vector<engine::Ref<T>> readAll(const std::vector<JsonReader>& objects) {
    return readAll<T>(objects, [](const JsonReader& object) { return T::createFrom(object); });
}
