#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Steps every running action once a frame, in the order the actions were started.
///
/// A running action holds its target, as a node that is still moving is still wanted; removing a node from
/// the tree with clean-up ends its actions. Actions of a paused node, or of one outside the running scene, wait.
class ActionManager {
public:
    static ActionManager& shared();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t actionCount() const;
    void update(float dt);

private:
    struct Running {
        Ref<Action> action;
        Ref<Node> target;
        bool removed = false;
    };

    void sweep();

    std::vector<Running> m_running;
    bool m_updating = false;
};

}  // namespace engine
