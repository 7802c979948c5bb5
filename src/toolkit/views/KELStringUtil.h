#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KelKit {

/// Helpers on UTF-8 byte strings: cutting the server's comma-separated values, and writing amounts of money.
class KELStringUtil {
public:
    /// Cuts at every character of `delimiters`. Empty pieces between delimiters and at the start remain;
    /// delimiters at the end give none, and a text of nothing but delimiters gives no piece at all.
    static std::vector<std::string> split(std::string text, const std::string& delimiters);
    /// The prefix, a "-" for a negative value, and the digits in groups of three joined by ","; the zero text
    /// instead for 0 when there is one.
    static std::string moneyFormat(std::int64_t value, const std::string& prefix, const std::string& zeroText);
    static std::string encodeBase64(const unsigned char* data, unsigned length);
    /// Stops at the first "=" or other character outside the alphabet.
    static std::string decodeBase64(const std::string& text);
};

}  // namespace KelKit
