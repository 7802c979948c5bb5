#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace mirufo::test {

/// One way an answer can go wrong on its way from the server, for the table of the spoiler.
struct Spoil {
    const char* name;
    const char* what;
    std::function<void(engine::HttpAnswer&)> change;
};

void PrintTo(const Spoil& spoil, std::ostream* out);

/// Keys missing and mistyped, huge and negative numbers, empty and long lists, broken UTF-8, HTTP errors, a cut
/// body, a lost connection: each spoils every answer it is given.
const std::vector<Spoil>& answerSpoils();

/// The same ways of going wrong for one realtime message; an emptied text is not sent.
struct MessageSpoil {
    const char* name;
    std::function<void(std::string&)> change;
};
const std::vector<MessageSpoil>& messageSpoils();
void PrintTo(const MessageSpoil& spoil, std::ostream* out);

}  // namespace mirufo::test
