/*
 * Draws the recipe panel and runs its result preview on two nodes, a back and a picture, that
 * setMixResult makes hidden. The button or the timer then opens and closes the pair, and the
 * back's visible flag is the only record of whether the preview is open. The delegate hears each
 * opening and closing twice: at once, and again when the picture's animation calls back.
 */
#include "items/mix/VQItemMixDetailLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "engine/render/Sprite.h"
#include "items/mix/VQItemMixData.h"

namespace {

constexpr Point kBase{110, 130};
constexpr Point kPreview{110, 165};
constexpr Point kMaterialPlaces[] = {{110, 220}, {60, 200}, {160, 200}};
constexpr float kMaterialScale = 0.6f;
constexpr std::uint8_t kMissingOpacity = 63;

std::string pictureOf(int id, const std::string& type) {
    return VQAvatarItem::getItemName(id, type, VQLife::getInstance()->getSex());
}

void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

bool VQItemMixDetailLayer::init(int index) {
    if (!KELView::init()) return false;
    if (const VQAvatarItemData* base = g_oAvatarItem.getItemData(index)) {
        placeSprite(this, pictureOf(base->getID(), base->getType()), kBase);
    }
    placeButton(this, "itembox_after.png", this, {0, 215}, kPreviewButton);
    return true;
}

void VQItemMixDetailLayer::setSubItems(const std::vector<engine::Ref<VQItemMixData>>* materials,
                                       const std::vector<std::string>* types) {
    // Tags 1 to 3 belong to the materials and are cleared first, so a shorter recipe leaves no old
    // picture behind; null materials just empty the places.
    for (int tag = 1; tag <= 3; ++tag) removeChildByTag(tag);
    if (!materials) return;
    for (std::size_t i = 0; i < materials->size() && i < std::size(kMaterialPlaces); ++i) {
        const VQItemMixData* material = (*materials)[i];
        const std::string type = types && i < types->size() ? (*types)[i] : std::string();
        engine::Sprite* picture =
            placeSprite(this, pictureOf(material->m_itemID, type), kMaterialPlaces[i], 0, static_cast<int>(i) + 1);
        picture->setScale(kMaterialScale);
        // A negative index means no box item was found; 63 of 255 is about a quarter opacity.
        if (material->m_index < 0) picture->setOpacity(kMissingOpacity);
    }
}

void VQItemMixDetailLayer::setMixResult(int id, const std::string& type, int owned) {
    removeChildByTag(kPreviewBack);
    removeChildByTag(kPreviewPicture);
    // The tags double as z orders: 7 and 8 put the preview above the materials at 0, and the
    // picture above its back.
    placeSprite(this, "itembox_after_back.png", kPreview, kPreviewBack, kPreviewBack)->setVisible(false);
    engine::Sprite* result = placeSprite(this, pictureOf(id, type), kPreview, kPreviewPicture, kPreviewPicture);
    result->setVisible(false);
    if (owned == 0) result->setColor(engine::kBlack);
    // A timer left from the last recipe's preview would otherwise run the closing, and tell the
    // delegate of it, for a preview that was not opened.
    unschedule<&VQItemMixDetailLayer::hideMixResult>();
}

void VQItemMixDetailLayer::showMixResult() {
    if (VQItemMixDetailLayerDelegate* delegate = m_delegate) delegate->vqItemMixDetailLayerResultWillShow();
    if (engine::Node* back = getChildByTag(kPreviewBack)) {
        back->setVisible(true);
        VQAvatarAnim::animBlowPopUp(back, 0);
    }
    if (engine::Node* result = getChildByTag(kPreviewPicture)) {
        result->setVisible(true);
        VQAvatarAnim::animBlowPopUp(result, 0, [this](engine::Node*) { didEndPopUpAnim(); });
    }
    // hideMixResult takes itself off the schedule, so one showing gets one timed close, and
    // closing early by the button cancels the timer too.
    schedule<&VQItemMixDetailLayer::hideMixResult>(kPreviewSeconds);
}

void VQItemMixDetailLayer::hideMixResult(float) {
    if (VQItemMixDetailLayerDelegate* delegate = m_delegate) delegate->vqItemMixDetailLayerResultWillHide();
    if (engine::Node* back = getChildByTag(kPreviewBack)) VQAvatarAnim::animBlowPopDown(back, 0, hide);
    if (engine::Node* result = getChildByTag(kPreviewPicture)) {
        VQAvatarAnim::animBlowPopDown(result, 0, hide, [this](engine::Node*) { didEndPopDownAnim2(); });
    }
    unschedule<&VQItemMixDetailLayer::hideMixResult>();
}

void VQItemMixDetailLayer::didEndPopUpAnim() {
    if (VQItemMixDetailLayerDelegate* delegate = m_delegate) delegate->vqItemMixDetailLayerResultDidEndShow();
}

void VQItemMixDetailLayer::didEndPopDownAnim2() {
    if (VQItemMixDetailLayerDelegate* delegate = m_delegate) delegate->vqItemMixDetailLayerResultDidEndHide();
}

void VQItemMixDetailLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event,
                                       engine::Touch*) {
    // The preview button plays no sound of its own.
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kPreviewButton) return;
    // Until setMixResult has run there is no back, and a press does nothing.
    engine::Node* back = getChildByTag(kPreviewBack);
    if (!back) return;
    if (back->isVisible()) {
        hideMixResult(0);
    } else {
        showMixResult();
    }
}
