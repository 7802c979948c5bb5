/*
 * Builds a horizontal strip of the choices that g_oKiro offers and records which of them sit in
 * the sockets. A choice is known by its position in that list: setData looks it up by that index,
 * and the socket table stores the index, with -1 for an empty socket. A tap travels from the cell
 * to the strip's buttonEvent, which sorts it into one of three delegate calls and changes no
 * selection itself. The delegate then calls selectedItem or reselectedItemWithRouletteNum, which
 * update the table and the cells' looks together.
 */
#include "settlement/VQGameKiroItemList.h"

#include <algorithm>
#include <cstdint>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;

namespace {

constexpr Color kDark{50, 50, 50};
constexpr Color kGrey{166, 166, 166};
constexpr Color kWhite{255, 255, 255};
constexpr std::uint8_t kHalfOpacity = 128;
constexpr float kPictureScale = 0.5f;
constexpr float kPictureX = 20;
constexpr TextStyle kNameStyle{.font = "Arial", .size = 7, .color = {0, 0, 0}};
constexpr auto kListBack = "kiro_select_back.png";
/// The scroll view is this much narrower than the list: 15 points on each side.
constexpr float kScrollInset = 30;

const VQGameKiroChoiceList& choices() {
    return g_oKiro.getItemData();
}

// An index outside the list, -1 included, gives null. The sign is tested before the cast, because
// -1 as a std::size_t would be a huge number. The pointer is not an owning one: the list in
// g_oKiro holds the choice.
VQGameKiroItemData* choiceAt(int index) {
    const auto& all = choices();
    return index >= 0 && static_cast<std::size_t>(index) < all.size() ? all[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
}

// Sockets count from 0 but their pictures from 1: socket 0 gives kiro_select1_ic.png, socket 5
// gives kiro_select6_ic.png.
std::string badgeOf(int socket) {
    return "kiro_select" + std::to_string(socket + 1) + "_ic.png";
}

}  // namespace

// ---- A cell --------------------------------------------------------------------------------------------------

VQGameKiroItemCell* VQGameKiroItemCell::create(int index, KelKit::KELButtonViewDelegate* delegate) {
    VQGameKiroItemCell* cell = engine::create<VQGameKiroItemCell>(index);
    if (!cell) return nullptr;
    cell->setTouchDownEffectEnable(true);
    // The background is an empty node that only gives the button its size. What the player sees
    // are the children that setData adds.
    cell->setBackgroundWithNode(engine::Node::create(), kCellSize);
    cell->setDelegate(delegate);
    return cell;
}

bool VQGameKiroItemCell::init(int index) {
    if (!KELButtonView::init()) return false;
    m_selected = -1;
    setContentSize(kCellSize);
    setData(index);
    return true;
}

void VQGameKiroItemCell::setData(int index) {
    m_index = index;
    // The old picture and name go first, so a cell can be given another index without piling up
    // children. An index without a choice then leaves the cell blank.
    removeChildByTag(kPictureTag);
    removeChildByTag(kNameTag);
    const VQGameKiroItemData* choice = choiceAt(index);
    if (!choice) return;
    VQLife* life = VQLife::getInstance();
    engine::Sprite* picture =
        engine::Sprite::create(VQAvatarItem::getItemName(choice->getItemID(), choice->getType(), life->getSex()));
    if (picture) {
        // At half scale, half of the shown height is a quarter of the file's height. A picture 80
        // tall is shown 40 tall, with its centre at 80 / 4 + 10 = 30 and its lower edge at 10.
        picture->setScale(kPictureScale);
        // Its scaled lower edge 10 above the cell's.
        picture->setPosition({kPictureX, picture->getContentSize().height / 4 + 10});
        addChild(picture, 0, kPictureTag);
    }
    // Neighbouring names stand at two heights, so that long ones do not run into each other.
    engine::Label* name =
        placeLabel(this, choice->getItemName(), kNameStyle, {kPictureX, index % 2 == 0 ? 5.f : -5.f}, 0, kNameTag);
    // All three stats have to reach what the choice needs, and an equal value is enough: needs of
    // 30, 20 and 10 are met by 30, 20 and 10 but not by 30, 20 and 9. The answer is kept, so a
    // later change of the stats shows only after setData runs again.
    m_setAvailable = life->getChiryoku() >= choice->getChiryoku() && life->getTairyoku() >= choice->getTairyoku() &&
                     life->getMiryoku() >= choice->getMiryoku();
    if (!m_setAvailable) {
        if (picture) picture->setColor(kDark);
        if (name) name->setColor(kDark);
    }
}

void VQGameKiroItemCell::setSelected(int socket) {
    if (socket == -1) {
        resetSelected();
        return;
    }
    if (socket == m_selected) return;
    if (m_selected != -1) {
        m_selected = socket;
        return;
    }
    if (engine::Node* picture = getChildByTag(kPictureTag)) {
        picture->setOpacity(kHalfOpacity);
        picture->setColor(kGrey);
    }
    if (auto* badge = getChildByTag<engine::Sprite>(kBadgeTag)) {
        badge->setTexture(engine::TextureCache::shared().addImage(badgeOf(socket)));
    } else {
        placeSprite(this, badgeOf(socket), {2, kCellSize.height - 2}, 0, kBadgeTag);
    }
    m_selected = socket;
}

void VQGameKiroItemCell::resetSelected() {
    // Without this return, a call on a free cell whose choice is unavailable would turn its dark
    // picture white.
    if (m_selected == -1) return;
    m_selected = -1;
    if (engine::Node* picture = getChildByTag(kPictureTag)) {
        picture->setOpacity(255);
        picture->setColor(kWhite);
    }
    removeChildByTag(kBadgeTag);
}

void VQGameKiroItemCell::changeColor(bool pressed) {
    if (engine::Node* picture = getChildByTag(kPictureTag)) picture->setColor(pressed ? kGrey : kWhite);
}

engine::Node* VQGameKiroItemCell::pressBackground() const {
    // Null leaves the press with no node to tint, so an unavailable picture keeps its dark colour.
    return m_setAvailable ? getChildByTag(kPictureTag) : nullptr;
}

// ---- The strip -----------------------------------------------------------------------------------------------

VQGameKiroItemList* VQGameKiroItemList::create() {
    return engine::create<VQGameKiroItemList>();
}

bool VQGameKiroItemList::init() {
    if (!KELView::init()) return false;
    // makeScroll appends to m_cells, so the list has to be empty for the first cell to stand at
    // index 0.
    m_cells.clear();
    m_sockets.fill(-1);
    engine::Sprite* back = engine::Sprite::create(kListBack);
    const Size size = back ? back->getContentSize() : kSizeZero;
    if (back) {
        back->setPosition({size.width / 2, size.height / 2});
        addChild(back);
    }
    // The strip is as large as its background picture. This has to be set before makeScroll, which
    // takes its own size and the cells' height from getContentSize.
    setContentSize(size);
    KELScrollView* scroll = makeScroll();
    const Size scrollSize = scroll->getContentSize();
    scroll->setPosition({(size.width - scrollSize.width) / 2, (size.height - scrollSize.height) / 2});
    addChild(scroll, 0, kScrollTag);
    return true;
}

float VQGameKiroItemList::contentWidthFor(std::size_t count) {
    const float n = static_cast<float>(count);
    // Six cells need 5 * 15 + 2 * 20 + 6 * 56 = 451 points. A count of 0 gives 25, which is why
    // the callers take the larger of this and the scroll view's own width.
    return (n - 1) * kCellGap + 2 * kCellMargin + n * VQGameKiroItemCell::kCellSize.width;
}

KELScrollView* VQGameKiroItemList::makeScroll() {
    const Size size = getContentSize();
    KELScrollView* scroll = KELScrollView::create();
    scroll->setContentSize({size.width - kScrollInset, size.height});
    scroll->m_isClip = true;
    scroll->m_isPaging = false;
    scroll->m_isBounceX = true;
    scroll->m_isBounceY = false;
    scroll->m_delegate = this;
    const std::size_t count = choices().size();
    for (std::size_t i = 0; i < count; ++i) {
        VQGameKiroItemCell* cell = VQGameKiroItemCell::create(static_cast<int>(i), this);
        if (!cell) continue;
        // Cells stand 56 + 15 = 71 points apart, starting after the margin: cell 0 at x 20, cell 2
        // at 20 + 2 * 71 = 162. Vertically they are centred.
        cell->setPosition({kCellMargin + (VQGameKiroItemCell::kCellSize.width + kCellGap) * static_cast<float>(i),
                           size.height / 2 - VQGameKiroItemCell::kCellSize.height / 2});
        // The cells share one tag. It tells buttonEvent that a cell was tapped; which one it was
        // comes from getIndex.
        scroll->addView(cell, 0, kCellTag);
        m_cells.emplace_back(cell);
    }
    scroll->setViewSize({std::max(contentWidthFor(count), scroll->getContentSize().width), size.height});
    return scroll;
}

KELScrollView* VQGameKiroItemList::scrollView() const {
    return getChildByTag<KELScrollView>(kScrollTag);
}

VQGameKiroItemCell* VQGameKiroItemList::cellAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_cells.size()
               ? m_cells[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void VQGameKiroItemList::availableScroll() {
    KELScrollView* scroll = scrollView();
    if (!scroll) return;
    // Undoes disableScroll by the same width rule that makeScroll uses, so the two have to change
    // together.
    scroll->m_isBounceX = true;
    scroll->setViewSize(
        {std::max(contentWidthFor(choices().size()), scroll->getContentSize().width), scroll->getContentSize().height});
}

void VQGameKiroItemList::disableScroll() {
    KELScrollView* scroll = scrollView();
    if (!scroll) return;
    // Content exactly as large as its window has nowhere to scroll, and without the bounce it
    // cannot be pulled past its edge either.
    scroll->m_isBounceX = false;
    scroll->setViewSize(scroll->getContentSize());
}

int VQGameKiroItemList::cellOfSocket(int socket) const {
    return socket >= 0 && socket < kSockets ? m_sockets[static_cast<std::size_t>(socket)] : -1;
}

void VQGameKiroItemList::selectedItem(int index, int socket) {
    VQGameKiroItemCell* cell = cellAt(index);
    if (!cell || socket < 0 || socket >= kSockets) return;
    // The holder is a reference into the table, so the former cell has to be freed before the new
    // index overwrites it. If socket 2 holds cell 4, selectedItem(7, 2) frees cell 4, stores 7 and
    // marks cell 7 with the badge for socket 2. Naming the cell that already holds the socket
    // frees it and marks it again.
    int& holder = m_sockets[static_cast<std::size_t>(socket)];
    if (VQGameKiroItemCell* former = cellAt(holder)) former->resetSelected();
    holder = index;
    cell->setSelected(socket);
}

void VQGameKiroItemList::reselectedItemWithIndex(int index) {
    if (VQGameKiroItemCell* cell = cellAt(index)) cell->resetSelected();
}

void VQGameKiroItemList::reselectedItemWithRouletteNum(int socket) {
    if (socket < 0 || socket >= kSockets) return;
    int& holder = m_sockets[static_cast<std::size_t>(socket)];
    // An empty socket holds -1, for which cellAt gives null, so freeing it twice does no more than
    // freeing it once.
    VQGameKiroItemCell* cell = cellAt(holder);
    if (!cell) return;
    cell->resetSelected();
    holder = -1;
}

void VQGameKiroItemList::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kCellTag) return;
    // The delegate is held weakly and may be gone, so it is read once into a local and tested
    // before use.
    VQGameKiroItemListDelegate* delegate = m_delegate;
    auto* cell = dynamic_cast<VQGameKiroItemCell*>(button);
    if (!delegate || !cell) return;
    const int index = cell->getIndex();
    VQGameKiroItemData* choice = choiceAt(index);
    // Availability is tested before selection, so a choice beyond the player's stats leads to the
    // alert and to neither of the other two calls.
    if (!cell->getSetAvailable()) {
        if (choice) delegate->onAlert(this, choice, index);
    } else if (choice && cell->isSelected()) {
        delegate->onSelectedItem(this, choice, index, cell->getSelected());
    } else if (choice) {
        delegate->onSelectItem(this, choice, index);
    }
    playButtonSound();
}
