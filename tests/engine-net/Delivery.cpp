/*
 * Plays the game loop by hand on the calling thread, sleeping 2 ms between steps, until a
 * condition holds or time runs out.
 */
#include "tests/engine-net/Delivery.h"

#include <chrono>
#include <thread>

#include "engine/core/Mailbox.h"
#include "engine/core/Object.h"

namespace mirufo::test {

bool deliverUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        engine::mailbox::deliver();
        engine::Object::endFrame();
        if (done()) return true;
        // Checked after the step and the condition, so one step runs even with zero seconds.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void deliverFor(double seconds) {
    deliverUntil([] { return false; }, seconds);
}

}  // namespace mirufo::test
