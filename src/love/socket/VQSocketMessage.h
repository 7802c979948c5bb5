#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One realtime message on its way out, written by hand: a flat JSON object whose first member is "type", with no
/// white space, members in the order they are added. Without a type it writes a plain object, such as an item.
class VQSocketMessage {
public:
    VQSocketMessage() = default;
    explicit VQSocketMessage(std::string_view type) { text("type", type); }

    VQSocketMessage& integer(std::string_view key, std::int64_t value);
    VQSocketMessage& text(std::string_view key, std::string_view value);
    /// A number as C's %g writes it; a value that is no number goes out as 0.
    VQSocketMessage& decimal(std::string_view key, double value);
    /// A member whose value is JSON written already, such as an array of objects.
    VQSocketMessage& json(std::string_view key, std::string_view value);

    /// The finished text.
    std::string str() const { return m_text + '}'; }

    /// A JSON string: quotes, backslashes and control characters escaped, every other byte as it stands.
    static std::string quoted(std::string_view text);

private:
    void key(std::string_view key);

    std::string m_text = "{";
};
