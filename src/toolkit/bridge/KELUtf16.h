#pragma once

#include <string>
#include <string_view>

namespace KelKit {

/// Texts cross to the platform side as UTF-16, so that characters beyond the first plane (emoji) keep their
/// surrogate pairs. Malformed input becomes U+FFFD, one for each bad sequence.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace KelKit
