#pragma once

#include <functional>

namespace mirufo::test {

/// Runs game steps (the mailbox, then the end of the frame) until `done` holds or `seconds` of real time pass.
bool deliverUntil(const std::function<bool()>& done, double seconds = 20);
/// Runs game steps for `seconds` of real time, for what must not happen.
void deliverFor(double seconds);

}  // namespace mirufo::test
