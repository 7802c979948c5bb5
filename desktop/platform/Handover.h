#pragma once

#include <string>

namespace mirufo::desktop {

/// Whether a link may go to the desktop's browser: http or https, and nothing that could be read as more than
/// one argument or a control character.
bool isWebLink(const std::string& url);
/// A mailto link with every part percent-encoded; the second address goes as a copy.
std::string mailtoLink(const std::string& to, const std::string& copyTo, const std::string& subject,
                       const std::string& body);
/// Hands the link to xdg-open, started directly with the link as its one argument: no shell reads it.
bool openOnDesktop(const std::string& link);

}  // namespace mirufo::desktop
