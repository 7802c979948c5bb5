/*
 * Builds one scene from a colour layer, a tile map, sprites, a label, an edit box and an
 * animation, placed at fixed points. The animation node listens to its own player: the end of the
 * opening section starts the loop, so nothing outside has to drive it.
 */
#include "desktop/host/GroundScene.h"

#include "engine/actions/Action.h"
#include "engine/anim/SuperAnimNode.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TiledMap.h"

namespace mirufo::host {
namespace {

using namespace engine;

/// Plays its animation's opening once, then loops the rest.
class GroundAnimation : public Node, public SuperAnim::SuperAnimNodeListener {
public:
    bool init() override {
        m_animation = SuperAnim::SuperAnimNode::create(Files::getInstance()->fullPath("ground_demo.sam"), 1, this);
        m_animation->setPosition({240 / 2.f, 160 / 2.f});
        addChild(m_animation);
        m_animation->PlaySection("demo_start");
        return true;
    }
    void OnAnimSectionEnd(int, std::string section) override {
        // The name check lets only the opening start the loop; the end of another section changes
        // nothing.
        if (section == "demo_start") m_animation->PlaySection("demo-loop", true);
    }

private:
    SuperAnim::SuperAnimNode* m_animation = nullptr;
};

}  // namespace

engine::Scene* makeGroundScene() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({255, 236, 200}, 255));
    // A map that cannot be made is left out, and the rest of the scene is still built.
    if (TiledMap* map = TiledMap::create("ground_map.tmx")) {
        constexpr float kMapScale = 0.6f;
        map->setScale(kMapScale);
        // The content size does not include the scale, so it is multiplied in to centre the map on
        // x 240. A map 800 wide is drawn 480 wide and starts at 240 - 240 = 0.
        map->setPosition({240 - map->getContentSize().width * kMapScale / 2, 20});
        scene->addChild(map);
    }
    Sprite* panel = Sprite::create("ground_panel.png");
    panel->setPosition({240, 200});
    scene->addChild(panel);
    Sprite* button = Sprite::create("ground_button_start.png");
    button->setPosition({240, 60});
    // Grows to 1.05 and shrinks back, 0.6 seconds each way, so one pulse takes 1.2 seconds.
    button->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.6f, 1.05f), ScaleTo::create(0.6f, 1.f)})));
    scene->addChild(button);
    Sprite* car = Sprite::create("ground_emoji_car.png");
    car->setPosition({60, 60});
    scene->addChild(car);
    Label* caption = Label::create("ルーレットをまわして、人生を\nすすめよう！", "Helvetica-Bold", 14, {220, 0});
    caption->setColor({120, 70, 40});
    caption->setPosition({370, 290});
    scene->addChild(caption);
    EditBox* name = EditBox::create({150, 30}, "ground_panel.png");
    name->setPlaceholder("ニックネーム");
    name->setMaxLength(10);
    name->setFontColor({80, 50, 30});
    name->setPosition({400, 40});
    scene->addChild(name);
    scene->addChild(engine::create<GroundAnimation>());
    return scene;
}

}  // namespace mirufo::host
