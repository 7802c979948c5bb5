#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list, as sprite sheets and particle systems are written in.
///
/// Lookups never fail: a missing key, an index past the end or a value of another type gives the empty value,
/// and the typed getters give the empty value of their type, so a reader asks for what it wants and goes on.
class PlistValue {
public:
    enum class Type { None, String, Number, Boolean, Data, Array, Dictionary };

    Type type() const { return m_type; }
    bool isNone() const { return m_type == Type::None; }

    /// The value under key in a dictionary.
    const PlistValue& operator[](std::string_view key) const;
    /// The element at index of an array, or the value at index of a dictionary, in file order.
    const PlistValue& at(std::size_t index) const;
    std::size_t size() const { return m_items.size(); }
    /// A dictionary's keys, in file order.
    const std::vector<std::string>& keys() const { return m_keys; }

    /// A string, or the decoded bytes of data; "" for the rest.
    const std::string& text() const;
    /// A number; a boolean counts 1 or 0 and a string is read as a number.
    double number(double fallback = 0) const;
    /// number(), saturated to the int range.
    int integer(int fallback = 0) const;
    /// A boolean; a number is true unless 0; a string is true when "true", "yes" or a non-zero number.
    bool boolean() const;

    static const PlistValue& none();

private:
    friend class PlistBuilder;

    Type m_type = Type::None;
    std::string m_text;
    double m_number = 0;
    std::vector<PlistValue> m_items;
    std::vector<std::string> m_keys;
};

/// The top value of the property list in xml; none when the text is not one.
PlistValue readPlist(std::string_view xml);

}  // namespace engine
