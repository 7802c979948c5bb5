/*
 * Parses a body into a picojson object and reads typed values out of it. Keyed reads go through
 * find(), which gives null for a missing object or key, and the numeric ones then through
 * number(), which checks the type; the double is cut or range-checked before it becomes an
 * integer. A reader, nested ones included, holds a bare pointer into the parsed tree, so that tree
 * must outlive it and stay unchanged.
 */
#include "api/records/JsonReader.h"

#include <cmath>
#include <exception>
#include <limits>

std::optional<picojson::object> parseAnswerObject(std::string_view body) {
    picojson::value value;
    std::string error;
    try {
        picojson::parse(value, body.begin(), body.end(), &error);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Bad syntax is reported through the error text and not by a throw, so both ways of failing
    // need their own check.
    if (!error.empty() || !value.is<picojson::object>()) return std::nullopt;
    return std::move(value.get<picojson::object>());
}

namespace {

// Casting a double that lies outside the integer's range is undefined, so the range is checked
// first. For 32 bits, 3e9 gives 2147483647, -3e9 gives -2147483648 and -2.9 gives -2.
template <class Integer>
Integer saturated(double number) {
    if (std::isnan(number)) return 0;
    const double cut = std::trunc(number);
    // Both bounds are powers of two, so the doubles hold them exactly.
    constexpr double kLow = static_cast<double>(std::numeric_limits<Integer>::min());
    // The maximum itself would not do as a bound: for 64 bits, 2^63 - 1 has no exact double and
    // rounds up to 2^63. The negated minimum is exact, and as it is one past the maximum the test
    // below is >=.
    constexpr double kHigh = -kLow;
    if (cut < kLow) return std::numeric_limits<Integer>::min();
    if (cut >= kHigh) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(cut);
}

}  // namespace

int saturatedInt(double number) {
    return saturated<std::int32_t>(number);
}

std::int64_t saturatedInt64(double number) {
    return saturated<std::int64_t>(number);
}

const picojson::value* JsonReader::find(const std::string& key) const {
    if (!m_object) return nullptr;
    const auto found = m_object->find(key);
    return found == m_object->end() ? nullptr : &found->second;
}

std::optional<double> JsonReader::number(const std::string& key) const {
    const picojson::value* value = find(key);
    if (!value || !value->is<double>()) return std::nullopt;
    return value->get<double>();
}

int JsonReader::integer(const std::string& key, int fallback) const {
    const auto value = number(key);
    return value ? saturatedInt(*value) : fallback;
}

std::int64_t JsonReader::integer64(const std::string& key, std::int64_t fallback) const {
    const auto value = number(key);
    return value ? saturatedInt64(*value) : fallback;
}

bool JsonReader::flag(const std::string& key, bool fallback) const {
    const auto value = number(key);
    // A JSON true or false is no number, so it gives the fallback; 0.5 is cut to 0 and reads as
    // false.
    return value ? std::trunc(*value) != 0 : fallback;
}

std::string JsonReader::text(const std::string& key, const std::string& fallback) const {
    const picojson::value* value = find(key);
    return value && value->is<std::string>() ? value->get<std::string>() : fallback;
}

std::optional<std::size_t> JsonReader::index(const std::string& key, std::size_t count) const {
    const auto value = number(key);
    // Compared as doubles before the cast, so no huge or negative number can turn into a valid
    // index. With a count of 3, 2 passes, while 3, 1.5 and -1 give nothing.
    if (!value || *value < 0 || *value != std::trunc(*value) || *value >= static_cast<double>(count)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*value);
}

std::optional<JsonReader> JsonReader::object(const std::string& key) const {
    const picojson::value* value = find(key);
    if (!value || !value->is<picojson::object>()) return std::nullopt;
    return JsonReader(&value->get<picojson::object>());
}

std::vector<JsonReader> JsonReader::objects(const std::string& key) const {
    std::vector<JsonReader> objects;
    const picojson::value* value = find(key);
    if (!value || !value->is<picojson::array>()) return objects;
    for (const picojson::value& element : value->get<picojson::array>()) {
        // A skipped element leaves no gap, so positions in the result can differ from those in the
        // JSON array.
        if (element.is<picojson::object>()) objects.emplace_back(&element.get<picojson::object>());
    }
    return objects;
}

std::optional<std::vector<std::string>> JsonReader::texts(const std::string& key) const {
    const picojson::value* value = find(key);
    if (!value || !value->is<picojson::array>()) return std::nullopt;
    std::vector<std::string> texts;
    for (const picojson::value& element : value->get<picojson::array>()) {
        if (element.is<std::string>()) {
            texts.push_back(element.get<std::string>());
        } else if (element.is<double>() || element.is<bool>()) {
            texts.push_back(element.serialize());
        } else {
            // The empty text holds the element's place, so the texts after it keep their index.
            texts.emplace_back();
        }
    }
    return texts;
}
