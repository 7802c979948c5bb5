#include "desktop/host/GroundScene.h"

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

namespace mirufo::host {

engine::Scene* makeGroundScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({255, 236, 200}, 255));
    LayerColor* panel = LayerColor::create({255, 140, 90}, 255, {200, 120});
    panel->setPosition({140, 100});
    panel->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(1.f, Point{0, 20}), MoveBy::create(1.f, Point{0, -20})})));
    scene->addChild(panel);
    return scene;
}

}  // namespace mirufo::host
