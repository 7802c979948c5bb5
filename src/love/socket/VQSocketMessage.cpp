/*
 * Builds a JSON object by appending to one string that starts as an open brace. The adders write a
 * key and then its value, and return the message for chaining. The closing brace goes only on the
 * copy that str() returns, so members can still be added afterwards.
 */
#include "love/socket/VQSocketMessage.h"

#include <cmath>
#include <cstdio>

void VQSocketMessage::key(std::string_view key) {
    // A size of 1 means that only the opening brace is there, so the first member gets no comma.
    if (m_text.size() > 1) m_text += ',';
    m_text += quoted(key);
    m_text += ':';
}

VQSocketMessage& VQSocketMessage::integer(std::string_view name, std::int64_t value) {
    key(name);
    m_text += std::to_string(value);
    return *this;
}

VQSocketMessage& VQSocketMessage::text(std::string_view name, std::string_view value) {
    key(name);
    m_text += quoted(value);
    return *this;
}

VQSocketMessage& VQSocketMessage::decimal(std::string_view name, double value) {
    // "nan" and "inf" would make the whole message unreadable.
    if (!std::isfinite(value)) value = 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", value);
    key(name);
    m_text += digits;
    return *this;
}

VQSocketMessage& VQSocketMessage::json(std::string_view name, std::string_view value) {
    key(name);
    m_text += value;
    return *this;
}

std::string VQSocketMessage::quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}
