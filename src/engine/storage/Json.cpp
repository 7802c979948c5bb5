/*
 * Parses JSON by giving picojson a context of its own, whose callbacks build the value in place.
 * Each context writes to one slot of the tree; for an array item or object member it makes an
 * inner context on the new slot with one level less to spend. A callback that returns false ends
 * the whole parse, which `parseJson` sees as a non-empty error text.
 */
#include "engine/storage/Json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 64;

// picojson's own context throws on infinite numbers and lets objects nest without limit.
class TolerantContext {
public:
    TolerantContext(picojson::value* out, std::size_t depth) : m_out(out), m_depth(depth) {}

    bool set_null() {
        *m_out = picojson::value();
        return true;
    }
    bool set_bool(bool b) {
        *m_out = picojson::value(b);
        return true;
    }
    bool set_number(double number) {
        if (std::isnan(number)) return false;
        // 1e999 is read as infinity and stored as the largest double; -1e999 becomes its negative.
        if (std::isinf(number)) number = std::copysign(std::numeric_limits<double>::max(), number);
        *m_out = picojson::value(number);
        return true;
    }
    template <class Iter>
    bool parse_string(picojson::input<Iter>& in) {
        *m_out = picojson::value(picojson::string_type, false);
        return picojson::_parse_string(m_out->get<std::string>(), in);
    }
    bool parse_array_start() {
        // The outermost value starts with 64, so the 64th nested array still has 1 and opens,
        // while a 65th has 0 and is refused.
        if (m_depth == 0) return false;
        *m_out = picojson::value(picojson::array_type, false);
        return true;
    }
    template <class Iter>
    bool parse_array_item(picojson::input<Iter>& in, std::size_t) {
        auto& items = m_out->get<picojson::array>();
        items.emplace_back();
        // The pointer to the last item holds during the inner parse, because `items` grows again
        // only after that returns.
        TolerantContext inner(&items.back(), m_depth - 1);
        return picojson::_parse(inner, in);
    }
    bool parse_array_stop(std::size_t) { return true; }
    bool parse_object_start() {
        if (m_depth == 0) return false;
        *m_out = picojson::value(picojson::object_type, false);
        return true;
    }
    template <class Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key) {
        // A repeated key yields the same slot, so the last value wins: {"a":1,"a":2} gives 2.
        TolerantContext inner(&m_out->get<picojson::object>()[key], m_depth - 1);
        return picojson::_parse(inner, in);
    }
    bool parse_object_stop() { return true; }

private:
    picojson::value* m_out;
    std::size_t m_depth;
};

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<picojson::value> parseJson(std::string_view text) {
    picojson::value value;
    TolerantContext context(&value, kMaxDepth);
    std::string error;
    const char* end = picojson::_parse(context, text.begin(), text.end(), &error);
    if (!error.empty()) return std::nullopt;
    // The parser stops after the first value, so the rest is checked here: "1 \n" passes, "1 2"
    // does not.
    for (; end != text.end(); ++end) {
        if (!isJsonSpace(*end)) return std::nullopt;
    }
    return value;
}

}  // namespace engine
