/*
 * Plays the mix as a chain of timed steps, each starting the next, on a press scene that finally
 * gives way to the reward window. Left alone, the materials land at 0.9 s, the press starts down
 * at 1.1 s, arrives at 1.7 s, rises from 1.8 s, and the result comes at 3.0 s. The scene's
 * presence is the shared state: skipping removes it, and the later steps look it up, find nothing
 * and return, so timers still pending change nothing.
 */
#include "items/mix/VQItemMixResultLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "items/VQItemRecipe.h"
#include "items/VQItemScreens.h"
#include "toolkit/views/KELScrollView.h"

using namespace engine;

namespace {

constexpr Point kBasePlace{240, 75};
constexpr auto kPressImage = "itembox_mix_press2.png";
constexpr int kDrawnMaterials = 3;

// flyingZ lifts a material above the press front at 11; landedZ puts it above the base at 2 but
// under the press window at 10.
struct MaterialPlace {
    Point start;
    float jumpHeight;
    int flyingZ;
    int landedZ;
};
constexpr MaterialPlace kMaterials[kDrawnMaterials] = {
    {{240, -10}, 100, 12, 3},
    {{140, 10}, 50, 13, 4},
    {{340, 10}, 50, 14, 5},
};

std::string pictureOf(int id, const std::string& type) {
    return VQAvatarItem::getItemName(id, type, VQLife::getInstance()->getSex());
}

// A missing scene gives null as well, so callers that test the window need not test the scene.
KelKit::KELScrollView* pressWindow(Node* scene) {
    return scene ? scene->getChildByTag<KelKit::KELScrollView>(VQItemMixResultLayer::kPressWindowTag) : nullptr;
}

}  // namespace

bool VQItemMixResultLayer::init(VQAvatarItemData* base, VQAvatarItemData* result, int recipe) {
    if (!KELView::init()) return false;
    m_itemData = base;
    m_newItemData = result;

    KelKit::KELView* overlay = KelKit::KELView::create();
    placeBackdrop(overlay, this, kOverlayImage, kBackdropButton);
    addChild(overlay, 0, kOverlayTag);

    KelKit::KELView* press = KelKit::KELView::create();
    placeSprite(press, "itembox_mix_press1-2.png", kDesignCentre, 1, kPressBackTag);
    if (base) {
        Sprite* picture = placeSprite(press, pictureOf(base->getID(), base->getType()), kBasePlace, 2, kBaseTag);
        // Anchored at the middle of its bottom edge, the picture flattens down onto its foot when
        // its y scale goes to 0.
        picture->setAnchorPoint({0.5f, 0});
    }
    // The press slides down inside a window the size of its picture, from above the part that shows.
    Sprite* head = Sprite::create(kPressImage);
    const Size size = head->getContentSize();
    KelKit::KELScrollView* window = KelKit::KELScrollView::create();
    window->setContentSize(size);
    window->m_isClip = true;
    window->m_isTouchable = false;
    window->m_isBounceX = window->m_isBounceY = false;
    window->m_isPaging = false;
    // The content is twice the window's height and the press hangs in the upper half. With a
    // picture 100 high, its centre is at 150, out of sight; moving the content by -100 brings it
    // to 50, the middle of the window.
    window->setViewSize({size.width, size.height * 2});
    window->setPosition({240 - size.width / 2, 160 - size.height / 2});
    head->setPosition({size.width / 2, size.height * 3 / 2});
    window->addView(head);
    press->addChild(window, 10, kPressWindowTag);
    placeSprite(press, "itembox_mix_press1-1.png", kDesignCentre, 11, kPressFrontTag);

    if (base) {
        const VQItemRecipe mixed = recipeAt(*base, recipe);
        // Types are read at the same index as ids, so the recipe's two lists must run in parallel;
        // materials past the third are not drawn.
        for (int i = 0; i < kDrawnMaterials && i < static_cast<int>(mixed.materialIDs.size()); ++i) {
            const MaterialPlace& place = kMaterials[i];
            Sprite* material = placeSprite(press,
                                           pictureOf(mixed.materialIDs[static_cast<std::size_t>(i)],
                                                     mixed.materialTypes[static_cast<std::size_t>(i)]),
                                           place.start, place.flyingZ, kFirstMaterialTag + i);
            material->setAnchorPoint({0.5f, 0});
            material->runAction(
                Sequence::create({DelayTime::create(0.5f), JumpTo::create(0.4f, kBasePlace, place.jumpHeight, 1),
                                  CallFunc::create([this, i] { moveZoderItem(i); })}));
        }
    }
    // The materials land after 0.5 + 0.4 s, so the press waits 0.2 s more before it moves.
    runAction(Sequence::create({DelayTime::create(1.1f), CallFunc::create([this] { animPressDown(); })}));
    KelKit::KELButtonView* skip = placeButton(press, "itembox_btn_mix_skip.png", this, {0, 0}, kSkipButton, 20);
    moveToX(skip, kDesignSize.width - skip->getContentSize().width);
    VQAvatarAnim::animBlowPopUp(skip, 0);
    addChild(press, 0, kSceneTag);
    VQSoundManager::getInstance()->playEffect(VQSoundEffectPress, false);
    return true;
}

void VQItemMixResultLayer::moveZoderItem(int material) {
    KelKit::KELView* press = scene();
    Node* picture = press ? press->getChildByTag(kFirstMaterialTag + material) : nullptr;
    if (!picture || material < 0 || material >= kDrawnMaterials) return;
    // Landed, it lies behind the press.
    press->reorderChild(picture, kMaterials[material].landedZ);
}

void VQItemMixResultLayer::animPressDown() {
    KelKit::KELView* press = scene();
    KelKit::KELScrollView* window = pressWindow(press);
    if (!window) return;
    const float height = window->getContentSize().height;
    window->m_contentView->runAction(Sequence::create(
        {EaseIn::create(MoveTo::create(0.6f, {0, -height}), 6), CallFunc::create([this] { animPressing(); })}));
    // Each call builds a fresh action for its own node. Its 0.55 + 0.05 s equals the 0.6 s slide,
    // so the pictures are flat just as the press arrives.
    const auto squash = [] { return Sequence::create({DelayTime::create(0.55f), ScaleTo::create(0.05f, 1, 0)}); };
    if (Node* base = press->getChildByTag(kBaseTag)) base->runAction(squash());
    for (int i = 0; i < kDrawnMaterials; ++i) {
        if (Node* material = press->getChildByTag(kFirstMaterialTag + i)) {
            material->runAction(Sequence::create({squash(), RemoveSelf::create()}));
        }
    }
}

void VQItemMixResultLayer::animPressing() {
    KelKit::KELView* press = scene();
    KelKit::KELScrollView* window = pressWindow(press);
    if (!window) return;
    // The swap is timed for when the base is flat and hidden by the press. The node itself stays,
    // so animPressUp can find it by tag and raise it as the new item.
    if (auto* base = press->getChildByTag<Sprite>(kBaseTag); base && m_newItemData) {
        base->setTexture(TextureCache::shared().addImage(pictureOf(m_newItemData->getID(), m_newItemData->getType())));
    }
    const Point corner = window->getPosition();
    const float width = window->getContentSize().width;
    // Each spark is anchored by the corner that touches the window, lower right for the left one
    // and lower left for the right one, so both grow outwards.
    const std::pair<const char*, std::pair<Point, Point>> sparks[] = {
        {"itembox_mix_effect_left.png", {corner, {1, 0}}},
        {"itembox_mix_effect_right.png", {{corner.x + width, corner.y}, {0, 0}}},
    };
    for (const auto& [file, place] : sparks) {
        Sprite* spark = placeSprite(press, file, place.first, 15);
        spark->setAnchorPoint(place.second);
        spark->setScale(0);
        spark->runAction(Sequence::create({EaseOut::create(ScaleTo::create(0.2f, 1), 6),
                                           EaseOut::create(FadeOut::create(0.4f), 6), RemoveSelf::create()}));
    }
    runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { animPressUp(); })}));
}

void VQItemMixResultLayer::animPressUp() {
    KelKit::KELView* press = scene();
    KelKit::KELScrollView* window = pressWindow(press);
    if (!window) return;
    if (Node* base = press->getChildByTag(kBaseTag)) base->runAction(ScaleTo::create(0.4f, 1, 1));
    window->m_contentView->runAction(Sequence::create({DelayTime::create(0.1f), MoveTo::create(0.6f, {0, 0})}));
    // The press needs 0.1 + 0.6 s to rise, which leaves the new item on view for about half a
    // second.
    runAction(Sequence::create({DelayTime::create(1.2f), CallFunc::create([this] { showResult(); })}));
}

void VQItemMixResultLayer::showResult() {
    KelKit::KELView* press = scene();
    // No scene means this has already run, by the skip button or the timer; the test keeps a
    // second reward window from being added.
    if (!press) return;
    press->removeFromParent();
    if (!m_newItemData) return;
    m_newItemData->setShowType("mix");
    if (KelKit::KELView* reward = VQAvatarGetItemLayer::makeView(this, m_newItemData)) addChild(reward, 0, kRewardTag);
}

void VQItemMixResultLayer::callDelegateDidCloseResultLayer() {
    if (VQItemMixResultLayerDelegate* delegate = m_delegate) delegate->didCloseResultLayer(this);
}

void VQItemMixResultLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event,
                                       engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            // showResult takes away the scene that holds the skip button, so it goes through
            // callNextStep and is not run directly in that button's event.
            case kSkipButton: callNextStep(this, [this] { showResult(); }); return true;
            case VQAvatarGetItemLayer::kCloseTag:
            case VQAvatarGetItemLayer::kToItemTag:
                callNextStep(this, [this] { callDelegateDidCloseResultLayer(); });
                return true;
            default: return false;
        }
    });
}
