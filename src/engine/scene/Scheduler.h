#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Whether a timer waits while its target node is outside the running scene or paused.
enum class TimerPause { followsTarget, never };

/// Runs timers every step: per step or by interval, keyed by target and callback.
///
/// A target is any object; a node's timers wait while the node does. An object that is in no scene at all
/// (a fading track, a socket's ping) schedules with `TimerPause::never`. A timer may cancel itself, or any
/// other, from inside its callback.
class Scheduler {
public:
    static Scheduler& shared();

    void schedule(Object* target, TimerKey key, std::function<void(float)> callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, TimerPause pause = TimerPause::followsTarget);
    void unschedule(const Object* target, TimerKey key);
    void unscheduleAll(const Object* target);
    bool isScheduled(const Object* target, TimerKey key) const;
    /// Runs every timer that is due. Timers scheduled meanwhile wait for the next step.
    void update(float dt);
    std::size_t timerCount() const;

private:
    struct Timer {
        Weak<Object> target;
        const Object* identity;
        Node* node;
        TimerKey key;
        std::function<void(float)> callback;
        float interval;
        unsigned repeat;
        float delay;
        TimerPause pause;
        bool firstStep = true;
        bool removed = false;
        float elapsed = 0;
        unsigned fired = 0;
    };

    Timer* find(const Object* target, TimerKey key);
    const Timer* find(const Object* target, TimerKey key) const;
    void fire(Timer& timer, float dt);

    std::vector<Timer> m_timers;
    bool m_updating = false;
};

}  // namespace engine
