/*
 * Gives each new scene the director's window size and a centred anchor that does not shift its
 * position.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::shared().getWinSize());
    return true;
}

}  // namespace engine
