/*
 * Keeps receivers sorted in asking order and remembers who claimed each touch. A new touch walks
 * the entries and stores a claim; its moves, end or cancel go straight to the claim's receivers
 * through follow(), without consulting the entries. A receiver that has unregistered therefore
 * still hears the rest of a touch it claimed, while it lives. Switching dispatch off holds back
 * only new touches.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    return *immortal<TouchDispatcher>();
}

void TouchDispatcher::addTargetedDelegate(TouchReceiver* receiver, int priority, bool swallows) {
    if (!receiver || isRegistered(receiver)) return;
    m_entries.push_back({Weak<TouchReceiver>(receiver), receiver, priority, swallows, m_order++});
    // Receivers added with priorities 0, -1, 0 get orders 0, 1, 2 and end up as orders 1, 2, 0.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
    });
}

void TouchDispatcher::removeDelegate(TouchReceiver* receiver) {
    std::erase_if(m_entries, [receiver](const Entry& entry) { return entry.identity == receiver; });
}

void TouchDispatcher::removeAllDelegates() {
    m_entries.clear();
}

// A dead entry does not count, so a new receiver built at a dead one's address can still register.
bool TouchDispatcher::isRegistered(const TouchReceiver* receiver) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [receiver](const Entry& entry) { return entry.identity == receiver && entry.receiver; });
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!m_dispatching || !touch) return;
    // Drops a leftover claim on the same touch object, so that follow() finds the new one.
    std::erase_if(m_claims, [touch](const Claim& claim) { return claim.touch == touch; });
    Claim claim{touch, {}};
    // On a copy: a receiver may register or leave while it is asked.
    const std::vector<Entry> entries = m_entries;
    Event event;
    for (const Entry& entry : entries) {
        TouchReceiver* receiver = entry.receiver;
        // The copy may hold receivers that died or left since this touch began, hence the first
        // two checks.
        if (!receiver || !isRegistered(receiver) || isInsideAnother(receiver)) continue;
        if (!receiver->touchBegan(touch, &event)) continue;
        claim.receivers.emplace_back(receiver);
        if (entry.swallows) break;
    }
    if (!claim.receivers.empty()) m_claims.push_back(std::move(claim));
}

bool TouchDispatcher::isInsideAnother(const TouchReceiver* receiver) const {
    const auto* node = dynamic_cast<const Node*>(receiver);
    if (!node) return false;
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        // An ancestor that is no receiver casts to null, which no entry holds, so the walk goes on
        // upwards.
        if (isRegistered(dynamic_cast<const TouchReceiver*>(ancestor))) return true;
    }
    return false;
}

void TouchDispatcher::touchMoved(Touch* touch) {
    follow(touch, Phase::moved);
}

void TouchDispatcher::touchEnded(Touch* touch) {
    follow(touch, Phase::ended);
}

void TouchDispatcher::touchCancelled(Touch* touch) {
    follow(touch, Phase::cancelled);
}

void TouchDispatcher::follow(Touch* touch, Phase phase) {
    const auto found =
        std::find_if(m_claims.begin(), m_claims.end(), [touch](const Claim& c) { return c.touch == touch; });
    if (found == m_claims.end()) return;
    // Copied, and erased at an end or cancel, before any receiver is called, since a call may
    // change m_claims. The copy also keeps the touch alive until the last receiver has heard.
    const Claim claim = *found;
    if (phase != Phase::moved) m_claims.erase(found);
    Event event;
    for (const auto& watched : claim.receivers) {
        TouchReceiver* receiver = watched;
        if (!receiver) continue;
        switch (phase) {
            case Phase::moved: receiver->touchMoved(touch, &event); break;
            case Phase::ended: receiver->touchEnded(touch, &event); break;
            case Phase::cancelled: receiver->touchCancelled(touch, &event); break;
        }
    }
}

}  // namespace engine
