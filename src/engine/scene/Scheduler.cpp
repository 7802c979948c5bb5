/*
 * Keeps all timers in one list that `update` walks by index once per step, handing them to `fire`.
 * Scheduling appends and cancelling only marks; marked entries are erased when no walk is under
 * way, so a callback can do either without moving the entries still to be visited. `find` passes
 * over marked timers, so one cancelled inside a callback can be scheduled afresh at once.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::shared() {
    return *immortal<Scheduler>();
}

void Scheduler::schedule(Object* target, TimerKey key, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, TimerPause pause) {
    if (Timer* timer = find(target, key)) {
        // The old callback, repeat count, delay and elapsed time stay; of the new arguments only
        // the interval is used.
        timer->interval = interval;
        return;
    }
    m_timers.push_back(Timer{Weak<Object>(target), target, dynamic_cast<Node*>(target), key, std::move(callback),
                             interval, repeat, delay, pause});
}

void Scheduler::unschedule(const Object* target, TimerKey key) {
    if (Timer* timer = find(target, key)) timer->removed = true;
    if (!m_updating) std::erase_if(m_timers, [](const Timer& timer) { return timer.removed; });
}

void Scheduler::unscheduleAll(const Object* target) {
    for (Timer& timer : m_timers) {
        if (timer.identity == target) timer.removed = true;
    }
    if (!m_updating) std::erase_if(m_timers, [](const Timer& timer) { return timer.removed; });
}

bool Scheduler::isScheduled(const Object* target, TimerKey key) const {
    return find(target, key) != nullptr;
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Timer& timer) { return !timer.removed; }));
}

Scheduler::Timer* Scheduler::find(const Object* target, TimerKey key) {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
        return !timer.removed && timer.identity == target && timer.key == key;
    });
    return found == m_timers.end() ? nullptr : &*found;
}

const Scheduler::Timer* Scheduler::find(const Object* target, TimerKey key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Timers added by a callback are appended and wait for the next step; indices stay valid, pointers don't.
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_timers[i].removed) continue;
        // Tested before `node` is used, since that plain pointer dangles once the target is gone.
        if (!m_timers[i].target) {
            m_timers[i].removed = true;
            continue;
        }
        if (m_timers[i].pause == TimerPause::followsTarget && m_timers[i].node && m_timers[i].node->isPaused()) {
            continue;
        }
        fire(m_timers[i], dt);
        // `fired` counts calls, so a repeat of 2 allows three: the timer goes when `fired` reaches
        // 3. The entry is indexed anew because the callback may have made the list reallocate.
        if (i < m_timers.size() && !m_timers[i].removed && m_timers[i].repeat != kRepeatForever &&
            m_timers[i].fired > m_timers[i].repeat) {
            m_timers[i].removed = true;
        }
    }
    m_updating = false;
    std::erase_if(m_timers, [](const Timer& timer) { return timer.removed; });
}

void Scheduler::fire(Timer& timer, float dt) {
    // The first step after scheduling only starts the clock, so an interval is never cut short by a long frame.
    if (timer.firstStep) {
        timer.firstStep = false;
        if (timer.interval <= 0 && timer.delay <= 0) {
            ++timer.fired;
            auto callback = timer.callback;
            callback(dt);
        }
        return;
    }
    timer.elapsed += dt;
    // With delay 3 and interval 1, the first call waits 3 seconds and later ones 1 second each.
    const float due = timer.fired == 0 && timer.delay > 0 ? timer.delay : timer.interval;
    if (timer.elapsed < due) return;
    const float elapsed = timer.elapsed;
    // The overshoot is not carried over: interval 1 with steps of 0.4 fires at 1.2, passes 1.2 on
    // and counts from 0 again. All state is settled before the call, as `timer` may dangle after
    // it.
    timer.elapsed = 0;
    ++timer.fired;
    // A copy, since the callback may cancel this timer or schedule others.
    auto callback = timer.callback;
    callback(elapsed);
}

}  // namespace engine
