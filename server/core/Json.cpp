/*
 * Parses JSON text into `Value` trees, writes them back, and gives tolerant access to their
 * contents. `Reader` walks the text once by recursive descent: `m_at` is the next unread byte, and
 * an empty optional from any step travels up and refuses the whole text. Accessors on a value of
 * another type return a fallback or a shared empty object, so callers can chain lookups without
 * testing each step. Writing mirrors the tree and replaces bytes that are no UTF-8, which parsing
 * lets through.
 */
#include "server/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "server/core/Text.h"

namespace mirufo::server::json {

namespace {

// These four are handed out by reference when a lookup misses or the type differs, so they must
// live as long as the program.
const Value kNull;
const std::string kEmptyText;
const Array kEmptyArray;
const Object kEmptyObject;

/// Reads one value after another from the front of the text, with the limits of the caller.
class Reader {
public:
    // Text and limits are referred to, not copied, so both must outlive the reader; `parse` uses
    // it up within one expression.
    Reader(std::string_view text, const Limits& limits) : m_text(text), m_limits(limits) {}

    std::optional<Value> document() {
        if (m_text.size() > m_limits.maxBytes) return std::nullopt;
        skipSpace();
        auto value = readValue(0);
        skipSpace();
        // Anything after the one value refuses the text: for "1 2" reading stops at 2 of 3 bytes.
        if (!value || m_at != m_text.size()) return std::nullopt;
        return value;
    }

private:
    std::optional<Value> readValue(int depth) {
        // The outermost value has depth 0, and scalars count as well. With a `maxDepth` of 1,
        // "[1]" passes, but in "[[1]]" the number sits at depth 2 and is refused. The limit also
        // bounds the recursion, and with it the stack.
        if (depth > m_limits.maxDepth || m_at >= m_text.size()) return std::nullopt;
        switch (m_text[m_at]) {
            case '{': return readObject(depth);
            case '[': return readArray(depth);
            case '"': {
                auto text = readString();
                if (!text) return std::nullopt;
                return Value(std::move(*text));
            }
            case 't': return word("true", Value::boolean(true));
            case 'f': return word("false", Value::boolean(false));
            case 'n': return word("null", Value());
            default: return readNumber();
        }
    }

    std::optional<Value> word(std::string_view spelling, Value value) {
        // Near the end of the text `substr` gives a shorter piece, which compares unequal, so no
        // length test is needed.
        if (m_text.substr(m_at, spelling.size()) != spelling) return std::nullopt;
        m_at += spelling.size();
        return value;
    }

    std::optional<Value> readObject(int depth) {
        ++m_at;
        Object object;
        skipSpace();
        if (take('}')) return Value(std::move(object));
        while (true) {
            skipSpace();
            // This also refuses a trailing comma: in {"a":1,} the next character is the closing
            // brace.
            if (peek() != '"') return std::nullopt;
            auto key = readString();
            skipSpace();
            if (!key || !take(':')) return std::nullopt;
            skipSpace();
            auto value = readValue(depth + 1);
            if (!value) return std::nullopt;
            // When a key comes twice, the later value replaces the earlier one.
            object.set(std::move(*key), std::move(*value));
            skipSpace();
            if (take('}')) return Value(std::move(object));
            if (!take(',')) return std::nullopt;
        }
    }

    std::optional<Value> readArray(int depth) {
        ++m_at;
        Array array;
        skipSpace();
        if (take(']')) return Value(std::move(array));
        while (true) {
            skipSpace();
            // After a comma a value must follow: for "[1,]" the bracket reaches `readNumber`,
            // which finds no digit.
            auto value = readValue(depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
            skipSpace();
            if (take(']')) return Value(std::move(array));
            if (!take(',')) return std::nullopt;
        }
    }

    std::optional<std::string> readString() {
        ++m_at;
        std::string text;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') return text;
            // Raw control characters must be escaped in JSON. Without the cast, bytes from 0x80 up
            // could be negative and would be refused with them.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size()) return std::nullopt;
            switch (m_text[m_at++]) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': {
                    auto code = readEscapedCharacter();
                    if (!code) return std::nullopt;
                    appendUtf8(text, *code);
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<char32_t> readHex4() {
        if (m_at + 4 > m_text.size()) return std::nullopt;
        unsigned value = 0;
        const auto* first = m_text.data() + m_at;
        const auto [end, error] = std::from_chars(first, first + 4, value, 16);
        // `from_chars` stops quietly at the first character that is no digit, so for "12G4" the
        // end position is what shows the fault.
        if (error != std::errc() || end != first + 4) return std::nullopt;
        m_at += 4;
        return static_cast<char32_t>(value);
    }

    // A surrogate pair makes one character; a lone half becomes U+FFFD rather than bytes that are no UTF-8.
    std::optional<char32_t> readEscapedCharacter() {
        auto code = readHex4();
        if (!code) return std::nullopt;
        if (*code >= 0xDC00 && *code <= 0xDFFF) return U'\uFFFD';
        if (*code < 0xD800 || *code > 0xDBFF) return code;
        // A high half with no further escape behind it stands alone; nothing has been consumed
        // past it, so reading goes on from there.
        if (m_text.substr(m_at, 2) != "\\u") return U'\uFFFD';
        const auto mark = m_at;
        m_at += 2;
        auto low = readHex4();
        if (!low) return std::nullopt;
        if (*low < 0xDC00 || *low > 0xDFFF) {
            // The second escape is no low half, so it is left to be read again as a character of
            // its own: D800 followed by 0041 gives U+FFFD and then "A".
            m_at = mark;
            return U'\uFFFD';
        }
        // Each half carries ten bits. For D83D and DE00: 0x3D << 10 is 0xF400, the low half adds
        // 0x200, and with 0x10000 that makes U+1F600.
        return 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }

    std::optional<Value> readNumber() {
        const auto start = m_at;
        take('-');
        // A leading zero stands alone. For "012" the number ends after the "0", and the caller
        // refuses the "12" left over.
        if (take('0')) {
        } else if (!digits()) {
            return std::nullopt;
        }
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digits()) return std::nullopt;
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            ++m_at;
            if (!take('+')) take('-');
            if (!digits()) return std::nullopt;
        }
        const auto* first = m_text.data() + start;
        const auto* last = m_text.data() + m_at;
        if (whole) {
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(first, last, integer);
            // A whole number beyond 64 bits falls through and is read as a double:
            // 9223372036854775808 is one more than the largest integer and becomes about 9.22e18.
            if (error == std::errc() && end == last) return Value(integer);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // JSON has no infinity, so a number too large for a double, such as 1e999, is refused.
        if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
        return Value(number);
    }

    bool digits() {
        const auto start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
        return m_at > start;
    }

    void skipSpace() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    // At the end of the text this gives a zero character, which matches nothing the reader looks
    // for, so `take` cannot step past the end.
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++m_at;
        return true;
    }

    // The first byte tells the length and the others carry six bits each. U+3042 takes the
    // three-byte branch: 0xE0 | 3, 0x80 | 1 and 0x80 | 2 give E3 81 82. `readEscapedCharacter` has
    // already replaced lone surrogates, so none is written here.
    static void appendUtf8(std::string& text, char32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string_view m_text;
    const Limits& m_limits;
    std::size_t m_at = 0;
};

void writeString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto length = server::text::sequenceLength(text.substr(i));
        // The bytes written are U+FFFD in UTF-8. Moving on by a single byte lets the next intact
        // character be picked up again.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        // Characters of several bytes are copied whole and unescaped, so other scripts stay
        // readable in the output.
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    // Six characters and the closing zero need 7 of the 8 bytes.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Value& value, bool indented, int depth) {
    // Starts a line at two spaces per level, and does nothing in compact form, so the array and
    // object branches serve both forms.
    const auto newline = [&](int level) {
        if (!indented) return;
        out += '\n';
        out.append(static_cast<std::size_t>(level) * 2, ' ');
    };
    if (value.isNull()) {
        out += "null";
    } else if (value.isBoolean()) {
        out += value.integer() ? "true" : "false";
    } else if (value.isInteger()) {
        out += std::to_string(value.integer());
    } else if (value.isNumber()) {
        char number[32];
        // 17 significant digits are enough to read the same double back. A double without a
        // fraction loses its type, though: 2.0 is written as "2" and is parsed as an integer.
        std::snprintf(number, sizeof number, "%.17g", value.number());
        out += number;
    } else if (value.isString()) {
        writeString(out, value.text());
    } else if (value.isArray()) {
        const auto& array = value.array();
        out += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out += ',';
            newline(depth + 1);
            writeValue(out, array[i], indented, depth + 1);
        }
        // Skipped for an empty array, which stays "[]" on one line.
        if (!array.empty()) newline(depth);
        out += ']';
    } else {
        const auto& members = value.object().members();
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) out += ',';
            newline(depth + 1);
            writeString(out, members[i].key);
            out += indented ? ": " : ":";
            writeValue(out, members[i].value, indented, depth + 1);
        }
        if (!members.empty()) newline(depth);
        out += '}';
    }
}

}  // namespace

Object::Object(std::initializer_list<Member> members) {
    // Going through `set` keeps keys unique: of two members with the same key, the later value
    // wins.
    for (const auto& member : members) set(member.key, member.value);
}

const Value* Object::find(std::string_view key) const {
    for (const auto& member : m_members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

// The pointer holds until a member is added or erased, since either may move the others.
Value* Object::find(std::string_view key) {
    for (auto& member : m_members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

const Value& Object::operator[](std::string_view key) const {
    const auto* found = find(key);
    return found ? *found : kNull;
}

// An existing key keeps its place and takes the new value; a new one goes to the end. Written
// objects therefore keep the order in which their keys first came.
Object& Object::set(std::string key, Value value) {
    if (auto* existing = find(key)) {
        *existing = std::move(value);
    } else {
        m_members.push_back({std::move(key), std::move(value)});
    }
    return *this;
}

bool Object::erase(std::string_view key) {
    for (auto it = m_members.begin(); it != m_members.end(); ++it) {
        if (it->key == key) {
            m_members.erase(it);
            return true;
        }
    }
    return false;
}

// Order counts: {"a":1,"b":2} and {"b":2,"a":1} are not equal.
bool Object::operator==(const Object& other) const {
    return m_members == other.m_members;
}

Value Value::boolean(bool on) {
    Value value;
    value.m_data = on;
    return value;
}

// A boolean is no number, even though `integer` reads it as 1 or 0.
bool Value::isNumber() const {
    return std::holds_alternative<std::int64_t>(m_data) || std::holds_alternative<double>(m_data);
}

std::int64_t Value::integer(std::int64_t fallback) const {
    if (const auto* integer = std::get_if<std::int64_t>(&m_data)) return *integer;
    if (const auto* on = std::get_if<bool>(&m_data)) return *on ? 1 : 0;
    if (const auto* number = std::get_if<double>(&m_data)) {
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
        // The bound is 2^63, as the largest integer itself has no exact double. Casting a double
        // outside the range is undefined, so it is clamped first; inside it the fraction is cut
        // toward zero, and -2.7 gives -2.
        if (*number >= 9.2233720368547758e18) return kMax;
        if (*number <= -9.2233720368547758e18) return kMin;
        return static_cast<std::int64_t>(*number);
    }
    return fallback;
}

int Value::integer32(int fallback) const {
    // Other types are sorted out first so that the caller's fallback is returned. Numbers are
    // clamped, not wrapped: 3000000000 gives 2147483647.
    if (!isNumber() && !isBoolean()) return fallback;
    const auto wide = integer();
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

double Value::number(double fallback) const {
    if (const auto* number = std::get_if<double>(&m_data)) return *number;
    // Integers beyond 2^53 may be rounded here. A boolean gets the fallback, unlike in `integer`.
    if (const auto* integer = std::get_if<std::int64_t>(&m_data)) return static_cast<double>(*integer);
    return fallback;
}

const std::string& Value::text() const {
    const auto* text = std::get_if<std::string>(&m_data);
    return text ? *text : kEmptyText;
}

const Array& Value::array() const {
    const auto* array = std::get_if<Array>(&m_data);
    return array ? *array : kEmptyArray;
}

const Object& Value::object() const {
    const auto* object = std::get_if<Object>(&m_data);
    return object ? *object : kEmptyObject;
}

const Value& Value::operator[](std::string_view key) const {
    // `object` is empty for other types, so indexing a string or a null gives null again and
    // lookups can be chained.
    const auto* found = object().find(key);
    return found ? *found : kNull;
}

std::optional<Value> parse(std::string_view text, const Limits& limits) {
    return Reader(text, limits).document();
}

std::string write(const Value& value, bool indented) {
    std::string out;
    writeValue(out, value, indented, 0);
    // The indented form ends with a line break like a text file; the compact one has none, so it
    // can be sent as it is.
    if (indented) out += '\n';
    return out;
}

}  // namespace mirufo::server::json
