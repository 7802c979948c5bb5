/*
 * Queues tasks under a mutex and runs them in the order posted when deliver is called.
 */
#include "engine/core/Mailbox.h"

#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace engine::mailbox {
namespace {

struct Box {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

}  // namespace

void post(std::function<void()> task) {
    Box& box = *immortal<Box>();
    const std::lock_guard lock{box.mutex};
    box.tasks.push_back(std::move(task));
}

void deliver() {
    Box& box = *immortal<Box>();
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap, so a running task can call post without deadlock.
        const std::lock_guard lock{box.mutex};
        due.swap(box.tasks);
    }
    for (const auto& task : due) task();
}

}  // namespace engine::mailbox
