/*
 * Gives the wall-clock time, which can jump back when the machine's time is set.
 */
#include "server/core/Clock.h"

#include <chrono>

namespace mirufo::server {

std::int64_t SystemClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace mirufo::server
