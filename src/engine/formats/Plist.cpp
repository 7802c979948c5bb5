/*
 * Turns the XML of a property list into a tree of PlistValue and answers lookups on that tree.
 * readPlist parses the text and hands the first element under plist to PlistBuilder, which
 * recurses through dictionaries and arrays. One bad element anywhere fails the whole read, so a
 * caller gets a complete tree or the empty value. Lookups that find nothing return one shared
 * empty value, which lets them be chained without checks.
 */
#include "engine/formats/Plist.h"

#include <pugixml.hpp>

#include <limits>

#include "engine/formats/Reading.h"

namespace engine {

namespace {

// Deeper lists are not written by anything the game reads; refusing them keeps the stack safe.
constexpr int kMaxDepth = 32;

}  // namespace

class PlistBuilder {
public:
    static bool read(const pugi::xml_node& node, PlistValue& value, int depth) {
        // The top value has depth 0, so 33 nested levels are read and a 34th is refused.
        if (depth > kMaxDepth) return false;
        const std::string_view name = node.name();
        if (name == "dict") {
            value.m_type = PlistValue::Type::Dictionary;
            for (auto child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string_view(child.name()) != "key") return false;
                // Keys and values are siblings in the XML, so the value is the next element after
                // its key, past any text between them.
                auto item = child.next_sibling();
                while (item && item.type() != pugi::node_element) item = item.next_sibling();
                if (!item) return false;
                PlistValue entry;
                if (!read(item, entry, depth + 1)) return false;
                // Both lists grow together, and only after the value was read, so m_keys[i] always
                // names m_items[i].
                value.m_keys.emplace_back(child.child_value());
                value.m_items.push_back(std::move(entry));
                // The loop's own step then moves on from the value to the next key.
                child = item;
            }
            return true;
        }
        if (name == "array") {
            value.m_type = PlistValue::Type::Array;
            for (auto child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                PlistValue entry;
                if (!read(child, entry, depth + 1)) return false;
                value.m_items.push_back(std::move(entry));
            }
            return true;
        }
        if (name == "string" || name == "date") {
            value.m_type = PlistValue::Type::String;
            value.m_text = node.child_value();
            return true;
        }
        if (name == "integer" || name == "real") {
            value.m_type = PlistValue::Type::Number;
            value.m_number = readNumber(node.child_value());
            return true;
        }
        if (name == "true" || name == "false") {
            value.m_type = PlistValue::Type::Boolean;
            value.m_number = name == "true" ? 1 : 0;
            return true;
        }
        if (name == "data") {
            auto bytes = decodeBase64(node.child_value());
            if (!bytes) return false;
            value.m_type = PlistValue::Type::Data;
            value.m_text = std::move(*bytes);
            return true;
        }
        return false;
    }
};

const PlistValue& PlistValue::none() {
    static const PlistValue kNone;
    return kNone;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    if (m_type != Type::Dictionary) return none();
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        // With a repeated key the first entry wins; at() still reaches the later ones.
        if (m_keys[i] == key) return m_items[i];
    }
    return none();
}

const PlistValue& PlistValue::at(std::size_t index) const {
    return index < m_items.size() ? m_items[index] : none();
}

const std::string& PlistValue::text() const {
    static const std::string kEmpty;
    return m_type == Type::String || m_type == Type::Data ? m_text : kEmpty;
}

double PlistValue::number(double fallback) const {
    switch (m_type) {
        case Type::Number:
        case Type::Boolean: return m_number;
        case Type::String: return readNumber(m_text, fallback);
        default: return fallback;
    }
}

int PlistValue::integer(int fallback) const {
    const double value = number(fallback);
    // Checked before the cast, since casting a double outside the int range is undefined. Inside
    // it the fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool PlistValue::boolean() const {
    switch (m_type) {
        case Type::Number:
        case Type::Boolean: return m_number != 0;
        // Case counts: "YES" is true, while "True" is not a number, reads as 0 and gives false.
        case Type::String: return m_text == "true" || m_text == "yes" || m_text == "YES" || readNumber(m_text) != 0;
        default: return false;
    }
}

PlistValue readPlist(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
    auto root = document.child("plist");
    if (!root) return {};
    auto top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    PlistValue value;
    // A read that fails leaves value half filled, so the empty value is returned in its place.
    if (!top || !PlistBuilder::read(top, value, 0)) return {};
    return value;
}

}  // namespace engine
