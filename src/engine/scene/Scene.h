#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on the screen: one design area, 480×320 points.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
