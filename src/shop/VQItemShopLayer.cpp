#include "shop/VQItemShopLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQNotices.h"
#include "shop/ShopHost.h"
#include "shop/ShopList.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQItemShopDetailLayer.h"
#include "shop/VQShopLayer.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr Point kDetailPlace{4, 6};
constexpr Point kBuyPlace{356, 69};
constexpr float kDescriptionBackY = 40;
constexpr int kRowHeight = 115;
constexpr int kRowGap = 5;
// Up to this many entries the list does not scroll and is laid out from the top.
constexpr int kFixedEntries = 2;
constexpr int kPopupZ = 1;
constexpr int kDescriptionZ = 2;

}  // namespace

// ---- The row -------------------------------------------------------------------------------------------------

bool VQItemShopCellLayer::init(VQItemShopData* item, VQItemShopCellLayerDelegate* delegate) {
    if (!KELView::init() || !item) return false;
    m_data = item;
    m_delegate = delegate;
    setContentSize(kSize);
    const std::string id = std::to_string(item->getID());
    setButtonLive(placeButton(this, "itemshop_cell" + id + ".png", this, kPointZero, kPicture), false);
    setButtonLive(placeButton(this, "itemshop_cell_detail" + id + ".png", this, kDetailPlace, kDetail), false);
    setButtonLive(placeButton(this, "coinshop_btn_buy.png", this, kBuyPlace, kBuy), false);
    checkBuyable();
    return true;
}

void VQItemShopCellLayer::checkBuyable() {
    const bool live = !m_data->getSoldout();
    setButtonTint(getChildByTag<KELButtonView>(kPicture), !live);
    setButtonLive(getChildByTag<KELButtonView>(kDetail), live);
    setButtonLive(getChildByTag<KELButtonView>(kBuy), live);
}

void VQItemShopCellLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    VQItemShopCellLayerDelegate* delegate = m_delegate;
    if (!delegate) return;
    if (button->getTag() == kBuy) {
        m_data->setRestore(false);
        delegate->selectItemShopCell(m_data);
    } else if (button->getTag() == kDetail) {
        delegate->selectItemShopCellDetail(m_data);
    }
}

// ---- The shop ------------------------------------------------------------------------------------------------

VQItemShopLayer::VQItemShopLayer()
    : m_list({kViewport, kWindow, kListPlace, kFixedEntries, &VQItemShopLayer::contentHeight, &VQItemShopLayer::rowY}) {
}

bool VQItemShopLayer::init(VQItemShopLayerFromType from, VQItemShopLayerDelegate* delegate) {
    if (!KELView::init()) return false;
    m_fromType = from;
    m_delegate = delegate;
    // A row that comes into the window shows whether it can be bought now.
    m_list.window().setOnAttach([](engine::Node* row) {
        if (auto* cell = dynamic_cast<VQItemShopCellLayer*>(row)) cell->checkBuyable();
    });
    g_oAPI.getExchangeItem(this);
    show();
    return true;
}

KELView* VQItemShopLayer::frame() const {
    return getChildByTag<KELView>(kFrame);
}

void VQItemShopLayer::show() {
    if (KELView* old = frame()) old->removeFromParent();
    addChild(makeShopFrame("itemshop_back.png", this, kBack), 0, kFrame);
}

int VQItemShopLayer::contentHeight(int count) {
    return kRowHeight * count + kRowGap * (count - 1);
}

float VQItemShopLayer::rowY(int index, int count) {
    if (count > kFixedEntries) return static_cast<float>((kRowHeight + kRowGap) * (count - 1 - index));
    return kViewport.height - (kRowHeight * (index + 1) + kRowGap * index);
}

void VQItemShopLayer::setData(const std::vector<engine::Ref<VQItemShopData>>& items) {
    m_itemList = items;
    m_list.setRows<VQItemShopCellLayer>(items, this);
}

KELScrollView* VQItemShopLayer::makeScroll(int start) {
    return m_list.makeScroll(start, this);
}

void VQItemShopLayer::rebuild() {
    m_selectedItem = nullptr;
    if (KELView* view = frame()) m_list.rebuild(view, kList, this);
}

void VQItemShopLayer::kelScrollViewDidScroll(KELScrollView* view) {
    m_list.didScroll(view);
}

void VQItemShopLayer::kelScrollViewDidMotion(KELScrollView* view) {
    m_list.keepOffset(view);
}

void VQItemShopLayer::getExchangeItemCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    setData(readAll<VQItemShopData>(answer.objects("exchangeitem")));
    rebuild();
}

void VQItemShopLayer::selectItemShopCell(VQItemShopData* item) {
    m_list.keepOffset(frame() ? frame()->getChildByTag<KELScrollView>(kList) : nullptr);
    m_selectedItem = item;
    callNextStep(this, [this] { showConfirm(); });
    playButtonSound();
}

void VQItemShopLayer::selectItemShopCellDetail(VQItemShopData* item) {
    if (item) showDetail(item->getID());
}

void VQItemShopLayer::showConfirm() {
    VQItemShopData* item = m_selectedItem;
    if (!item) return;
    VQItemShopDetailLayer* popup = VQItemShopDetailLayer::create(item);
    popup->setDelegate(this);
    addChild(popup, kPopupZ);
}

void VQItemShopLayer::showDetail(int id) {
    removeChildByTag(kDescription);
    KELView* view = KELView::create();
    placeBackdrop(view, this);
    placeSprite(view, "itemshop_detail" + std::to_string(id) + ".png", kDesignCentre);
    KELButtonView* back = placeButton(view, "coinshop_btn_back.png", this, kPointZero, kDescriptionBack);
    back->setPosition({kDesignCentre.x - back->getContentSize().width / 2, kDescriptionBackY});
    addChild(view, kDescriptionZ, kDescription);
}

void VQItemShopLayer::vqItemShopDetailOnBack(VQItemShopDetailLayer* popup, VQItemShopDetailLayerTransitionType type) {
    if (type != VQItemShopDetailLayerTransitionTypeClose) {
        if (VQLayer* host = hostOf(this))
            host->addLayer(VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr));
        callNextStep(this, [this] { end(); });
        return;
    }
    if (popup) popup->removeFromParent();
    m_selectedItem = nullptr;
    g_oAPI.getExchangeItem(this);
}

void VQItemShopLayer::end() {
    leave(this);
}

void VQItemShopLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    switch (button->getTag()) {
        case kBack:
            // No sound here: the shop menu comes up at once.
            if (VQLayer* host = hostOf(this)) host->addLayer(VQShopLayer::create());
            callNextStep(this, [this] { end(); });
            break;
        case kDescriptionBack:
            if (KELView* view = getChildByTag<KELView>(kDescription)) fadeOutChildrenAndRemove(view, FadeAway{});
            playButtonSound();
            break;
        default: break;
    }
}
