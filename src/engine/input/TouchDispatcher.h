#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// Offers each new touch to the registered receivers, lowest priority first and, among equals, the one
/// registered last first. A receiver that claims a touch hears its moves and its end; when it swallows, no one
/// after it is asked. A receiver that is a node inside another registered receiver node is not asked here,
/// whatever its priority: the outer one answers for its whole subtree, in the order in which its own parts lie
/// on the screen, so nothing drawn under a view can take a touch that lands on it. Receivers may come and go, and
/// die, while a touch is being dispatched.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// Registering a receiver again changes nothing.
    void addTargetedDelegate(TouchReceiver* receiver, int priority, bool swallows);
    void removeDelegate(TouchReceiver* receiver);
    void removeAllDelegates();
    bool isRegistered(const TouchReceiver* receiver) const;
    /// Off while a scene transition runs.
    void setDispatchEvents(bool dispatch) { m_dispatching = dispatch; }
    bool isDispatchEvents() const { return m_dispatching; }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

private:
    struct Entry {
        Weak<TouchReceiver> receiver;
        const TouchReceiver* identity;
        int priority;
        bool swallows;
        unsigned order;
    };
    struct Claim {
        Ref<Touch> touch;
        std::vector<Weak<TouchReceiver>> receivers;
    };
    enum class Phase { moved, ended, cancelled };

    void follow(Touch* touch, Phase phase);
    /// Whether a registered receiver node holds this receiver somewhere in its subtree.
    bool isInsideAnother(const TouchReceiver* receiver) const;

    std::vector<Entry> m_entries;
    std::vector<Claim> m_claims;
    unsigned m_order = 0;
    bool m_dispatching = true;
};

}  // namespace engine
