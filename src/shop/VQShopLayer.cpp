/*
 * Puts up the menu of the two shops and hands the screen over to the one chosen. The backdrop, the
 * background and the list are separate children, and m_listView follows the list alone so that
 * refresh can take it away. Button taps do not act at once: each one passes its action to
 * callNextStep.
 */
#include "shop/VQShopLayer.h"

#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "shop/ShopHost.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQItemShopLayer.h"

using KelKit::KELButtonView;

namespace {

constexpr Point kTitle{240, 300};
constexpr Point kPrompt{240, 230};
constexpr float kButtonsY = 65;
constexpr float kButtonsApart = 80;

}  // namespace

bool VQShopLayer::init() {
    if (!KELView::init()) return false;
    showShopList();
    return true;
}

// The old list leaves through an action and not within this call. The pointer is cleared at once,
// so a second call finds nothing to remove.
void VQShopLayer::refresh() {
    if (KELView* list = m_listView) list->runAction(engine::RemoveSelf::create());
    m_listView = nullptr;
}

void VQShopLayer::showShopList() {
    refresh();
    KELView* backdrop = KELView::create();
    // Covers the whole screen beneath the menu; a tap on it carries none of the tags that
    // buttonEvent handles.
    placeHitArea(backdrop, {kPointZero, kDesignSize}, this);
    addChild(backdrop, 0, kBackdrop);

    KELView* background = KELView::create();
    placeSprite(background, "shop_back.png", kDesignCentre);
    addChild(background, 0, kBackground);

    KELView* list = KELView::create();
    KELButtonView* back = placeButton(list, "coinshop_btn_back.png", this, kPointZero, kBack);
    back->setPosition({5, kDesignSize.height - back->getContentSize().height - 5});
    placeSprite(list, "shop.png", kTitle);
    placeSprite(list, "shop_select_text.png", kPrompt);
    // The side of -1 or 1 puts a button's middle 80 to the left or right of the screen's centre,
    // whatever the width of its picture.
    for (const auto& [tag, file, side] :
         {std::tuple{kCoinShop, "shop_btn_coinshop.png", -1.f}, std::tuple{kItemShop, "shop_btn_itemshop.png", 1.f}}) {
        KELButtonView* button = placeButton(list, file, this, kPointZero, tag);
        button->setPosition({kDesignCentre.x - button->getContentSize().width / 2 + side * kButtonsApart, kButtonsY});
    }
    addChild(list);
    m_listView = list;
}

void VQShopLayer::showCoinShop() {
    handOver(this, VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr));
}

void VQShopLayer::showItemShop() {
    handOver(this, VQItemShopLayer::create(VQItemShopLayerFromTypeShop, nullptr));
}

void VQShopLayer::end() {
    leave(this);
}

void VQShopLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    // The result tells onReleaseInside whether the tag was one of this menu's buttons.
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kBack: callNextStep(this, [this] { end(); }); return true;
            case kCoinShop: callNextStep(this, [this] { showCoinShop(); }); return true;
            case kItemShop: callNextStep(this, [this] { showItemShop(); }); return true;
            default: return false;
        }
    });
}
