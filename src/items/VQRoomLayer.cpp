/*
 * Runs the dressing room on two IDs, m_itemID and m_fItemID, which hold the choice being tried on
 * while VQAvatar keeps what is really worn. init() copies the worn IDs, asks for the owned items
 * and builds the views from the lists as they stand; the answer rebuilds the grid. A tap on a cell
 * changes one of the two IDs and the preview avatar. leave() compares them with VQAvatar and
 * either closes at once or sends the difference, and VQAvatar and the board are updated when that
 * request succeeds.
 */
#include "items/VQRoomLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"
#include "engine/render/Sprite.h"
#include "items/VQItemScreens.h"
#include "items/grid/VQRoomCellLayer.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;

namespace {

constexpr Point kAvatarPlace{110, 135};
constexpr float kTabPopDelay = 0.1f;
constexpr std::uint8_t kCurrentTabOpacity = 128;

const TextStyle kCounterStyle{.font = "Arial", .size = 12, .color = engine::kBlack};

}  // namespace

bool VQRoomLayer::init(int kind) {
    if (!KELView::init()) return false;
    m_page = 1;
    m_type = kind;
    // Starting from the worn IDs means that leaving without a choice finds no difference and sends
    // nothing.
    m_itemID = VQAvatar::getInstance()->getItemID();
    m_fItemID = VQAvatar::getInstance()->getFItemID();
    g_oAPI.getRoomItem(this);
    setContentSize(kDesignSize);

    KELView* container = addScreenBase(this, this);

    container->addChild(makeScreenHeader("room_back.png", this, kCloseButton, kReturnButton), 0, kHeaderTag);
    // The arrow on the left goes to the next page, the one on the right to the previous.
    container->addChild(makeGridView(makeScroll(), this, kNextPageButton, kPreviousPageButton, true), 0, kBoxTag);

    KELView* menu = KELView::create();
    placeSprite(menu, "room.png", {155, 305}, 0, kBackgroundTag);
    placeLabel(menu, "", kCounterStyle, {265, 305}, 0, kCounterTag);
    VQAvatarAnim::animBlowPopUp(placeButton(menu, "room_btn_avatar_on.png", this, {205, -10}, kCostumeTab),
                                kTabPopDelay);
    VQAvatarAnim::animBlowPopUp(placeButton(menu, "room_btn_item_on.png", this, {340, -10}, kFootTab), kTabPopDelay);
    container->addChild(menu, 0, kMenuTag);
    // The menu has to be in the container by now, because refreshMenu() looks it up there and does
    // nothing when it is missing.
    refreshMenu();

    VQAvatarCellLayer* avatar =
        VQAvatarCellLayer::create(m_itemID, m_fItemID, VQLife::getInstance()->getSex(), nullptr);
    avatar->setPosition(kAvatarPlace);
    avatar->setScale(kAvatarScale);
    container->addChild(avatar, 0, kAvatarTag);
    refreshPage();
    return true;
}

void VQRoomLayer::end() {
    itemScreenLayer()->removeLayer(this);
}

// Counts every entry of the shown kind, including the one at index 0 that the menu counter leaves
// out.
int VQRoomLayer::itemNum() const {
    return roomItemNum(m_type);
}

// ---- The grid ----------------------------------------------------------------------------------------------

KELScrollView* VQRoomLayer::makeScroll() {
    // Tags follow the list index, so entry 3 gets 10003; refreshItemScroll() finds the chosen cell
    // again by that sum.
    return m_grid.build(itemNum(), this, [this](int index, int) {
        VQRoomCellLayer* cell = VQRoomCellLayer::create(index, m_type, this);
        if (cell) cell->setTag(index + kCellTagBase);
        return cell;
    });
}

// Replaces the grid after the list or the kind has changed, then looks for the chosen entry in the
// new list. If it is not found, index 0 stays selected.
void VQRoomLayer::refreshItemScroll() {
    m_selectIndex = 0;
    KELView* box = screenPart(this, kBoxTag);
    if (!box) return;
    // The old grid goes first: both carry kScrollTag, and screenScroll() must find the new one.
    if (KELScrollView* old = screenScroll(this)) old->removeFromParent();
    KELScrollView* grid = makeScroll();
    grid->setPosition({VQItemGrid::kPosition.x, kDesignSize.height - 35 - grid->getContentSize().height});
    box->addChild(grid, 0, kScrollTag);
    refreshMenu();
    // This is the ID being tried on, not the one VQAvatar holds, so a choice survives a switch to
    // the other tab and back.
    const int worn = m_type == VQAvatarItemTypeTagCostume ? m_itemID : m_fItemID;
    const int count = itemNum();
    for (int i = 0; i < count; ++i) {
        const VQAvatarItemData* entry = roomItemData(m_type, i);
        if (entry && entry->getID() == worn) {
            m_selectIndex = i;
            break;
        }
    }
    // Index 0 stays still even when selected, here as in selectItem() and while scrolling.
    if (count - 1 > 0 && m_selectIndex > 0) {
        VQItemGrid::startWobble(dynamic_cast<VQGridCellLayer*>(grid->getViewByTag(m_selectIndex + kCellTagBase)));
    }
    m_page = 1;
    refreshPage();
}

void VQRoomLayer::refreshMenu() {
    KELView* menu = screenPart(this, kMenuTag);
    if (!menu) return;
    if (auto* counter = menu->getChildByTag<engine::Label>(kCounterTag)) {
        // Entry 0 is not counted: a list of 13 shows 12, and an empty list shows 0 instead of -1.
        counter->setString(std::to_string(std::max(0, itemNum() - 1)) + "個");
    }
    const bool costumes = m_type == VQAvatarItemTypeTagCostume;
    // The tab of the shown kind is dimmed and takes no touch, so the grid is not rebuilt for the
    // kind already on screen; the other tab gets its normal look back.
    for (const auto& [tag, current] : {std::pair{kCostumeTab, costumes}, std::pair{kFootTab, !costumes}}) {
        KELButtonView* tab = menu->getChildByTag<KELButtonView>(tag);
        if (!tab) continue;
        tab->setTouchEnable(!current);
        greyOut(tab, current);
        tab->setOpacity(current ? kCurrentTabOpacity : 255);
    }
}

void VQRoomLayer::refreshPage() {
    showScreenPage(this, m_page, itemNum());
}

void VQRoomLayer::kelScrollViewDidScroll(KELScrollView* view) {
    const int count = itemNum();
    // With nine entries or fewer the page stays as it is. A grid that is no longer the screen's
    // current one is ignored too.
    if (count < 10 || view != screenScroll(this)) return;
    const int chosen = m_selectIndex;
    // The wobble belongs to the entry, not to the cell, and cells receive new indexes as the grid
    // scrolls. One callback therefore stops it on a cell that carries the chosen index, and the
    // other starts it on a cell that carries it.
    const int page = m_grid.scrolled(
        view, count,
        [this, chosen](VQGridCellLayer* cell) {
            if (chosen > 0 && cell->getItemIndex() == chosen) m_grid.stopWobble(chosen);
        },
        [chosen](VQGridCellLayer* cell) {
            if (chosen > 0 && cell->getItemIndex() == chosen) VQItemGrid::startWobble(cell);
        });
    if (page != m_page) {
        m_page = page;
        refreshPage();
    }
}

// ---- Choosing ----------------------------------------------------------------------------------------------

void VQRoomLayer::selectItem(VQRoomCellLayer* cell) {
    // A cell may still show an entry of a list that a refused answer has emptied since.
    const VQAvatarItemData* entry = cell ? roomItemData(m_type, cell->getItemIndex()) : nullptr;
    if (!entry) return;
    const int index = cell->getItemIndex();
    // A second tap on the selected cell changes nothing, so its wobble is not started again.
    if (index == m_selectIndex) return;
    // This needs the old index, so it comes before m_selectIndex is overwritten.
    if (m_selectIndex > 0) m_grid.stopWobble(m_selectIndex);
    if (index > 0) VQItemGrid::startWobble(cell);
    m_selectIndex = index;
    // A negative ID is stored as 0 because leave() uses -1 for "not changed"; a stored -1 would be
    // taken for no choice at all.
    const int id = entry->getID() < 0 ? kNothingWorn : entry->getID();
    KELView* container = screenContainer(this);
    auto* avatar = container ? container->getChildByTag<VQAvatarCellLayer>(kAvatarTag) : nullptr;
    const std::string sex = VQLife::getInstance()->getSex();
    if (m_type == VQAvatarItemTypeTagCostume) {
        m_itemID = id;
        if (avatar) avatar->updateAvatar(m_itemID, VQAvatarCellLayer::kUnchanged, sex);
    } else {
        m_fItemID = id;
        if (avatar) avatar->updateAvatar(VQAvatarCellLayer::kUnchanged, m_fItemID, sex);
    }
}

// Each part is sent as its new ID, or as -1 when it equals the worn one. Worn 12 and 5 with 12 and
// 0 chosen gives cid -1 and fid 0, so only the foot item changes. Two times -1 means there is
// nothing to send.
void VQRoomLayer::leave() {
    const VQAvatar* worn = VQAvatar::getInstance();
    const int cid = m_itemID != worn->getItemID() ? m_itemID : -1;
    const int fid = m_fItemID != worn->getFItemID() ? m_fItemID : -1;
    if (cid == -1 && fid == -1) {
        callNextStep(this, [this] { end(); });
    } else {
        g_oAPI.onAvatarCostumeSelection(this, cid, fid);
    }
}

void VQRoomLayer::buttonEvent(KELButtonView* pressed, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(pressed, event, [this, pressed](int tag) {
        switch (tag) {
            case kCloseButton:
            case kReturnButton: leave(); return true;
            // The arrows do not touch the page label; kelScrollViewDidScroll() refreshes it when
            // the page differs.
            case kNextPageButton: VQItemGrid::scrollToNextPage(screenScroll(this), m_page, itemNum()); return true;
            case kPreviousPageButton:
                VQItemGrid::scrollToPreviousPage(screenScroll(this), m_page, itemNum());
                return true;
            case kCostumeTab:
                m_type = VQAvatarItemTypeTagCostume;
                refreshItemScroll();
                return true;
            case kFootTab:
                m_type = VQAvatarItemTypeTagFoot;
                refreshItemScroll();
                return true;
            default:
                // Tags from 9997 up are treated as cells, which leaves room for indexes down to
                // -3, since a cell may hold an index outside the list. selectItem() ignores a cell
                // without an entry, and also the null that the cast gives for another kind of
                // button.
                if (tag < kCellTagBase - 3) return false;
                selectItem(dynamic_cast<VQRoomCellLayer*>(pressed));
                return true;
        }
    });
}

// ---- Answers -----------------------------------------------------------------------------------------------

void VQRoomLayer::getRoomItemCompleted(picojson::object* result, VQAPIError* error) {
    // The entries are not read from the result here; the rebuilt grid takes them through
    // roomItemNum() and roomItemData().
    if (Answer{result, error}.ok()) callNextStep(this, [this] { refreshItemScroll(); });
}

void VQRoomLayer::onAvatarCostumeSelectionCompleted(picojson::object* result, VQAPIError* error) {
    // A refusal leaves the room open; leaving asks again.
    if (!Answer{result, error}.ok()) return;
    // Until this point VQAvatar holds the old IDs, which is why leave() finds the same difference
    // again after a refusal.
    VQAvatar::getInstance()->setItemID(m_itemID);
    VQAvatar::getInstance()->setFItemID(m_fItemID);
    if (VQGameLayer* board = itemBoard()) board->updateAvatar(m_itemID, m_fItemID, VQLife::getInstance()->getSex());
    callNextStep(this, [this] { end(); });
}
