/*
 * Builds two tables of ways to spoil what a server sends: one for HTTP answers, one for realtime
 * messages held as text. Small changes to a single JSON value are the shared parts; everywhere
 * carries them through a whole tree, and onJson or onJsonText wraps them to fit each table. Other
 * entries skip the JSON and overwrite or cut the text itself. Each table is built on the first
 * call and handed out by reference.
 */
#include "tests/endurance/Spoils.h"

#include <picojson.h>

#include "engine/storage/Json.h"
#include "tools/bench/AmendedServer.h"

namespace mirufo::test {
namespace {

using Change = std::function<void(picojson::value&)>;

/// Applies `change` to the value and to everything inside it, the innermost first.
void everywhere(picojson::value& value, const Change& change) {
    if (value.is<picojson::object>()) {
        for (auto& [key, member] : value.get<picojson::object>()) everywhere(member, change);
    } else if (value.is<picojson::array>()) {
        for (picojson::value& element : value.get<picojson::array>()) everywhere(element, change);
    }
    // Coming last, the change may replace the whole container: its members are done by then, and
    // what it puts in their place is not walked again.
    change(value);
}

/// The top-level object keeps only its "status": every key the screens read is missing.
void onlyStatus(picojson::value& value) {
    if (!value.is<picojson::object>()) return;
    // Built apart from value, because object refers into value and the assignment below destroys
    // what it refers to.
    picojson::object kept;
    const auto& object = value.get<picojson::object>();
    if (const auto found = object.find("status"); found != object.end()) kept.insert(*found);
    value = picojson::value(kept);
}

// A 3 becomes the text "3". Since everywhere visits each value once, the new text is not changed a
// second time.
void numbersAsTexts(picojson::value& value) {
    if (value.is<double>()) value = picojson::value(value.to_str());
}

// Only values change; the keys of an object are no picojson values and stay as they are.
void textsAsNumbers(picojson::value& value) {
    if (value.is<std::string>()) value = picojson::value(12345.0);
}

/// Objects become lists and lists objects, all but the top level.
void shapesSwapped(picojson::value& value) {
    // Only direct members are looked at, and their contents are dropped: {"a":[1,2],"b":5} becomes
    // {"a":{},"b":5}. A body that is no object stays as it is.
    if (value.is<picojson::object>()) {
        for (auto& [key, member] : value.get<picojson::object>()) {
            if (member.is<picojson::object>()) {
                member = picojson::value(picojson::array{});
            } else if (member.is<picojson::array>()) {
                member = picojson::value(picojson::object{});
            }
        }
    }
}

// 1e300 is still a finite double, so it can be serialized, yet it is far beyond every built-in
// integer type.
void numbersHuge(picojson::value& value) {
    if (value.is<double>()) value = picojson::value(1e300);
}

// One below -2147483648, the least value of a 32-bit int.
void numbersNegative(picojson::value& value) {
    if (value.is<double>()) value = picojson::value(-2147483649.0);
}

void listsEmpty(picojson::value& value) {
    if (value.is<picojson::array>()) value.get<picojson::array>().clear();
}

void textsBroken(picojson::value& value) {
    if (!value.is<std::string>()) return;
    // A sequence cut in the middle, a byte that is never UTF-8, and an overlong slash.
    std::string& text = value.get<std::string>();
    // The halves are counted in bytes: "abcd" becomes "ab", five bad bytes, "cd", while a single
    // three-byte kana is itself split after its first byte. An empty text ends as the five bytes
    // alone.
    text = text.substr(0, text.size() / 2) + "\xE3\x81" + "\xFF" + "\xC0\xAF" + text.substr(text.size() / 2);
}

// With deep false the change gets only the root value, which suits changes that pick out its
// members themselves. Both arguments are captured by copy, as the returned function outlives this
// call.
std::function<void(engine::HttpAnswer&)> onJson(const Change& change, bool deep = true) {
    return [change, deep](engine::HttpAnswer& answer) {
        tour::amendBody(answer, [&](picojson::value& body) {
            if (deep) {
                everywhere(body, change);
            } else {
                change(body);
            }
        });
    };
}

// Replaces code and body whatever the server answered, so the result is the same for every
// request.
std::function<void(engine::HttpAnswer&)> status(int code, const std::string& body) {
    return [code, body](engine::HttpAnswer& answer) {
        answer.code = code;
        answer.body = body;
    };
}

}  // namespace

// GoogleTest finds this overload through the namespace of Spoil and shows the description in place
// of the raw bytes of the struct.
void PrintTo(const Spoil& spoil, std::ostream* out) {
    *out << spoil.what;
}

const std::vector<Spoil>& answerSpoils() {
    static const std::vector<Spoil> all = {
        {"KeysMissing", "every key but the status missing", onJson(onlyStatus, false)},
        {"EmptyObject", "an empty object", [](engine::HttpAnswer& answer) { answer.body = "{}"; }},
        {"NumbersAsTexts", "every number written as text", onJson(numbersAsTexts)},
        {"TextsAsNumbers", "every text, the status too, a number", onJson(textsAsNumbers)},
        {"ShapesSwapped", "objects as lists and lists as objects", onJson(shapesSwapped, false)},
        {"HugeNumbers", "every number 1e300", onJson(numbersHuge)},
        {"NegativeNumbers", "every number below the least int", onJson(numbersNegative)},
        {"EmptyLists", "every list empty", onJson(listsEmpty)},
        {"LongLists", "every list 2000 long",
         [](engine::HttpAnswer& answer) {
             tour::amendBody(answer, [](picojson::value& body) { tour::lengthenLists(body, 2000); });
         }},
        {"BrokenUtf8", "every text with broken UTF-8 in it", onJson(textsBroken)},
        {"NotJson", "a body that is no JSON", status(200, "<html><body>Bad Gateway</body></html>")},
        {"JsonList", "a JSON list in place of the object", status(200, "[1, 2, 3]")},
        {"ServerError", "HTTP 500", status(500, "<html>Internal Server Error</html>")},
        {"NotFound", "HTTP 404, empty", status(404, "")},
        {"CutShort", "the second half of the body lost",
         [](engine::HttpAnswer& answer) { answer.body.resize(answer.body.size() / 2); }},
        {"ConnectionLost", "no answer at all", status(-1, "")},
    };
    return all;
}

void PrintTo(const MessageSpoil& spoil, std::ostream* out) {
    *out << spoil.name;
}

const std::vector<MessageSpoil>& messageSpoils() {
    const auto onJsonText = [](const Change& change, bool deep) {
        return [change, deep](std::string& text) {
            auto parsed = engine::parseJson(text);
            // Text that does not parse goes on unchanged.
            if (!parsed) return;
            if (deep) {
                everywhere(*parsed, change);
            } else {
                change(*parsed);
            }
            // Written anew even when the change found nothing to alter; the keys come out sorted,
            // as picojson keeps an object in a std::map.
            text = parsed->serialize();
        };
    };
    // The type stays, so that each message still reaches its handler.
    const auto keepingType = [](const Change& change) {
        // This walks the tree itself, so the table pairs it with deep false. With deep true every
        // nested object would be walked again, and textsBroken would break its texts more than
        // once.
        return [change](picojson::value& value) {
            if (!value.is<picojson::object>()) return;
            auto& object = value.get<picojson::object>();
            const auto type = object.find("type");
            // Copied before the walk, which would spoil the type with the other texts:
            // textsAsNumbers turns "ping" into 12345, and the copy puts "ping" back.
            const picojson::value kept = type == object.end() ? picojson::value() : type->second;
            everywhere(value, change);
            // A message that came without a type does not gain a null one.
            if (!kept.is<picojson::null>()) object["type"] = kept;
        };
    };
    // The names become parts of GoogleTest test names, so they must be unique and hold only
    // letters, digits and underscores. Changes to numbers and lists go without keepingType, since
    // a type written as text is out of their reach. CutShort halves by bytes: the 15 of
    // {"type":"ping"} shrink to the 7 of {"type".
    static const std::vector<MessageSpoil> all = {
        {"KeysMissing",
         [](std::string& text) {
             auto parsed = engine::parseJson(text);
             if (!parsed || !parsed->is<picojson::object>()) return;
             const auto& object = parsed->get<picojson::object>();
             picojson::object kept;
             // A message with no other key, such as {"type":"ping"}, comes through this with the
             // same content.
             if (const auto found = object.find("type"); found != object.end()) kept.insert(*found);
             text = picojson::value(kept).serialize();
         }},
        {"NumbersAsTexts", onJsonText(keepingType(numbersAsTexts), false)},
        {"TextsAsNumbers", onJsonText(keepingType(textsAsNumbers), false)},
        {"HugeNumbers", onJsonText(numbersHuge, true)},
        {"NegativeNumbers", onJsonText(numbersNegative, true)},
        {"EmptyLists", onJsonText(listsEmpty, true)},
        {"LongLists",
         [](std::string& text) {
             auto parsed = engine::parseJson(text);
             if (!parsed) return;
             tour::lengthenLists(*parsed, 2000);
             text = parsed->serialize();
         }},
        {"BrokenUtf8", onJsonText(keepingType(textsBroken), false)},
        {"NotJson", [](std::string& text) { text = "}{ not json"; }},
        {"CutShort", [](std::string& text) { text.resize(text.size() / 2); }},
        {"Empty", [](std::string& text) { text = " "; }},
    };
    return all;
}

}  // namespace mirufo::test
