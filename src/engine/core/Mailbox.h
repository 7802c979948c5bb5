#pragma once

#include <functional>

/// The one way from another thread to the game thread.
namespace engine::mailbox {

/// Has `task` run on the game thread in the next step. Any thread may call this; tasks run in the order posted.
void post(std::function<void()> task);

/// Runs the tasks posted so far; those that they post wait for the next call. The director calls this every step.
void deliver();

}  // namespace engine::mailbox
