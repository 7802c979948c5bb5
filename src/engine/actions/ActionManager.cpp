/*
 * Keeps the running actions in one list in start order, each entry holding its action and its
 * target. Removing an action marks its entry and stops it at once, while sweep() takes marked
 * entries out later. During update() sweeping is put off, so actions may add or remove others from
 * inside their own step.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    return *immortal<ActionManager>();
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    // Start values are read here, when the action is added, not at its first step.
    action->startWithTarget(target);
    m_running.push_back({action, target});
}

void ActionManager::removeAction(Action* action) {
    for (Running& running : m_running) {
        if (running.action == action && !running.removed) {
            // Marked before stop(), so a removal made from within it skips this entry.
            running.removed = true;
            running.action->stop();
        }
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Running& running : m_running) {
        if (running.target == target && !running.removed) {
            running.removed = true;
            running.action->stop();
        }
    }
    sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Running& running : m_running) {
        if (running.target == target && !running.removed && running.action->getTag() == tag) {
            running.removed = true;
            running.action->stop();
            // Only the earliest started match is removed; others with the same tag go on.
            break;
        }
    }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Running& running : m_running) {
        if (running.target == target && !running.removed && running.action->getTag() == tag) return running.action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    // Entries marked during an update are still in the list, so they must be left out of the
    // count.
    return static_cast<std::size_t>(std::count_if(
        m_running.begin(), m_running.end(), [target](const Running& r) { return r.target == target && !r.removed; }));
}

std::size_t ActionManager::actionCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_running.begin(), m_running.end(), [](const Running& r) { return !r.removed; }));
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Actions started meanwhile are appended and take their first step next frame.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_running[i].removed || m_running[i].target->isPaused()) continue;
        // A step may add actions and move the list's storage, so the action is held here and
        // entries are looked up by index each time.
        const Ref<Action> action = m_running[i].action;
        action->step(dt);
        // An action removed during its own step was stopped then and must not be stopped again.
        if (action->isDone() && !m_running[i].removed) {
            m_running[i].removed = true;
            action->stop();
        }
    }
    m_updating = false;
    sweep();
}

void ActionManager::sweep() {
    if (m_updating) return;
    const auto isRemoved = [](const Running& r) { return r.removed; };
    // Letting go of a target may destroy it, and its destructor removes its actions again: the finished
    // entries leave the list before they are let go.
    while (std::any_of(m_running.begin(), m_running.end(), isRemoved)) {
        std::vector<Running> finished;
        const auto kept =
            std::stable_partition(m_running.begin(), m_running.end(), [](const Running& r) { return !r.removed; });
        std::move(kept, m_running.end(), std::back_inserter(finished));
        m_running.erase(kept, m_running.end());
        // Removals made by destructors only mark entries while this is set; the loop then goes
        // round again to collect them.
        m_updating = true;
        finished.clear();
        m_updating = false;
    }
}

}  // namespace engine
