/*
 * Runs the friends hub: init builds the fixed frame and requests the partners, and each good
 * answer is read, sorted and turned into a fresh row of cards. m_partners keeps the answer's
 * order, m_sortedPartners the shown order, and m_cells holds the cards in that same order. Only a
 * few cards hang in the scroll view at a time, and scrolling swaps them at the ends. Popups report
 * back through their OnClose methods, which decide whether to ask the server again or only redraw.
 * Leaving goes through one more request, whose answer closes the hub.
 */
#include "friends/VQFriendshipLayer.h"

#include <cstdlib>
#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "friends/FriendRecords.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr auto kBackgroundPicture = "friend_back.png";
constexpr auto kMemo = "friend_icon_memo.png";
constexpr auto kTitle = "friend.png";
constexpr Point kMemoAt{380, 252};
constexpr Point kTitleAt{155, 305};
constexpr Point kCountAt{265, 305};
constexpr Point kAddAt{105, 255};
constexpr Point kApplicationsAt{170, 255};
constexpr Point kSortCentre{60, 245};
constexpr Point kSortPictureAt{60, 250};
/// A card and the gap after it.
constexpr float kPitch = VQFriendshipLayer::kCardSize.width + VQFriendshipLayer::kCardGap;

std::string countText(std::size_t count) {
    return std::to_string(count) + "人";
}

}  // namespace

bool VQFriendshipLayer::init() {
    if (!KELView::init()) return false;
    // The frame is built before the request goes out, because rebuildFriend gives up when it finds
    // no card holder.
    showFriend();
    g_oAPI.getLovePartner(this);
    return true;
}

void VQFriendshipLayer::showFriend() {
    auto* shield = KELView::create();
    // Tags repeat between levels, as kShield and kBackground are both 1. That works because each
    // lookup starts from the direct parent, so a view must stay under the parent it is searched
    // in.
    addChild(shield, 0, kShield);
    placeHitArea(shield, {kPointZero, kDesignSize}, this);

    auto* frame = KELView::create();
    addChild(frame, 0, kFrame);
    auto* background = KELView::create();
    frame->addChild(background, 0, kBackground);
    placeSprite(background, kBackgroundPicture, kDesignCentre);
    placeSprite(background, kMemo, kMemoAt);
    // An empty holder between background and controls gives the card row a fixed place, so
    // rebuildFriend can replace the row without touching its siblings.
    frame->addChild(KELView::create(), 0, kCardHolder);

    auto* panel = KELView::create();
    frame->addChild(panel, 0, kControls);
    auto* back = placeButton(panel, "common_avatar_btn_back.png", this, kPointZero, kBack);
    // The button is created at the origin first, since its place in the top right corner depends
    // on its own size.
    back->setPosition(
        {kDesignSize.width - back->getContentSize().width, kDesignSize.height - back->getContentSize().height});
    auto* again = placeButton(panel, "common_avatar_btn_return.png", this, kPointZero, kReturn);
    again->setPosition({5, kDesignSize.height - again->getContentSize().height - 5});
    placeSprite(panel, kTitle, kTitleAt);
    placeLabel(panel, countText(0), {.font = "Arial", .size = 12, .color = {0, 0, 0}}, kCountAt, 0, kCount);
    placeButton(panel, "friend_btn_add.png", this, kAddAt, kAdd);
    placeButton(panel, "friend_btn_info.png", this, kApplicationsAt, kApplications);
    placeButtonCentred(panel, "friend_btn_sort_back.png", this, kSortCentre, kSort);
    placeSprite(panel, friendSortPicture(m_sortType), kSortPictureAt, 0, kSortPicture);
}

KELView* VQFriendshipLayer::controls() const {
    auto* frame = getChildByTag(kFrame);
    return frame ? frame->getChildByTag<KELView>(kControls) : nullptr;
}

void VQFriendshipLayer::end() {
    VQAvatarLayer::getInstance()->removeLayer(this);
}

void VQFriendshipLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    // A card plays its own sound once it has been chosen.
    if (event == KelKit::KELButtonViewEventTouchUpInside && button && button->getTag() == kCard) {
        // A button with the card tag that is not a card becomes null here, and selectFriend
        // ignores null.
        selectFriend(dynamic_cast<VQFriendshipCellLayer*>(button));
        return;
    }
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kBack:
            // Neither button closes the hub directly: getFriendApplyedCompleted does so when the
            // answer is good, and after a failed one the hub stays open.
            case kReturn: g_oAPI.getFriendApplyed(this); return true;
            case kAdd: openAddFriend(); return true;
            case kApplications: {
                auto* screen = VQFriendApplyDetailLayer::create();
                screen->setDelegate(this);
                addChild(screen);
                return true;
            }
            case kSort: callNextStep(this, [this] { setSortType(); }); return true;
            default: return false;
        }
    });
}

void VQFriendshipLayer::openAddFriend() {
    auto* screen = VQFriendAddDetailLayer::create();
    screen->setDelegate(this);
    addChild(screen);
}

void VQFriendshipLayer::selectFriend(VQFriendshipCellLayer* card) {
    if (!card) return;
    // The add card carries an empty record, so it must be told apart by its type before a profile
    // is opened from its data.
    if (card->getCellType() == VQFriendshipCellTypeAdd) {
        openAddFriend();
    } else {
        auto* popup = VQFriendshipDetailInfoLayer::create(card->getData(), card->getCellType());
        popup->setDelegate(this);
        addChild(popup);
    }
    playButtonSound();
}

void VQFriendshipLayer::getLovePartnerCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed answer leaves the lists and the row as they were.
    if (!answer.ok()) return;
    m_partners = readPartners(answer);
    sortPartners();
    rebuildFriend();
}

void VQFriendshipLayer::sortPartners() {
    // Sorting starts from m_partners each time, so changing the order needs no new request and
    // does not build on the previous order.
    m_sortedPartners = sortedPartners(m_partners, m_sortType);
}

void VQFriendshipLayer::setSortType() {
    m_sortType = nextFriendSortType(m_sortType);
    if (auto* panel = controls()) {
        if (auto* picture = panel->getChildByTag<engine::Sprite>(kSortPicture)) {
            // If the texture cannot be loaded the old picture stays, but the new order still
            // applies below.
            if (auto* texture = engine::TextureCache::shared().addImage(friendSortPicture(m_sortType))) {
                picture->setTexture(texture);
            }
        }
    }
    sortPartners();
    rebuildFriend();
}

void VQFriendshipLayer::rebuildFriend() {
    // The new list starts unscrolled with its first cards attached, so the window's start must go
    // back to 0 with it. The order is not renewed here: call sortPartners first when m_partners or
    // the sort type has changed.
    m_scrollFirst = 0;
    auto* frame = getChildByTag(kFrame);
    auto* holder = frame ? frame->getChildByTag(kCardHolder) : nullptr;
    if (!holder) return;
    if (auto* old = holder->getChildByTag(kCardList)) old->removeFromParent();
    auto* list = makeScroll();
    list->setPosition(kPointZero);
    holder->addChild(list, 0, kCardList);
    if (auto* panel = controls()) {
        if (auto* count = panel->getChildByTag<engine::Label>(kCount)) {
            count->setString(countText(m_sortedPartners.size()));
        }
    }
}

KELScrollView* VQFriendshipLayer::makeScroll() {
    auto* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isBounceX = true;
    list->m_isBounceY = false;
    list->m_isPaging = false;
    list->m_delegate = this;
    const int count = static_cast<int>(m_sortedPartners.size());
    // Lets go of the former row's cards, including those that scrolling had detached from the
    // list.
    m_cells.clear();
    const Size rowSize{kDesignSize.width, kCardSize.height};
    list->setContentSize(rowSize);
    // These two cards stay out of m_cells, and with a count of 0 the scroll handler returns before
    // it would need them.
    if (count < 1) {
        // Nobody yet: the player's own card, and the card that leads to adding a friend.
        auto* own = VQFriendshipCellLayer::create(VQFriendshipCellTypeOwn, ownPartnerRecord(), 0, this);
        auto* add = VQFriendshipCellLayer::create(VQFriendshipCellTypeAdd, VQBridalPlayer::create(), 1, this);
        own->setPosition(kPointZero);
        add->setPosition({kPitch, 0});
        list->addView(own, 0, kCard);
        list->addView(add, 0, kCard);
        list->setViewSize(rowSize);
        return list;
    }
    for (int i = 0; i < count; ++i) {
        VQBridalPlayer* record = m_sortedPartners[static_cast<std::size_t>(i)];
        const auto type =
            record->getLifeID() == VQLife::getInstance()->getID() ? VQFriendshipCellTypeOwn : VQFriendshipCellTypeOther;
        auto* card = VQFriendshipCellLayer::create(type, record, i, this);
        if (!card) continue;
        card->setPosition({kPitch * static_cast<float>(i), 0});
        card->setTag(kCard);
        // One card more than the visible three is attached, so the next one is already there when
        // a card is partly scrolled out. With six partners, cards 0 to 3 are attached and 4 and 5
        // wait in m_cells, already positioned.
        if (i < kVisibleCards + 1) list->addView(card, 0, kCard);
        m_cells.emplace_back(card);
    }
    // There is a gap between cards but none after the last: five cards need 215 * 5 + 12 * 4 =
    // 1123. Fewer than three take the screen's width.
    const float width = count < kVisibleCards
                            ? rowSize.width
                            : kCardSize.width * static_cast<float>(count) + kCardGap * static_cast<float>(count - 1);
    list->setViewSize({width, rowSize.height});
    return list;
}

void VQFriendshipLayer::kelScrollViewDidScroll(KELScrollView* list) {
    const int count = static_cast<int>(m_sortedPartners.size());
    if (count <= kVisibleCards) return;
    // The offset turns negative as the row moves left, and one card with its gap is 227 wide. An
    // offset of -460 gives -2, so card 2 is the first in view; anything short of a full 227 still
    // counts as 0.
    const int quotient = static_cast<int>(list->getViewOffset().x) / static_cast<int>(kPitch);
    const int first = std::abs(quotient);
    // A positive quotient means the row is pulled beyond its start; without this test std::abs
    // would take it for scrolling forward.
    if (first == m_scrollFirst || quotient > 0) return;
    const int cells = static_cast<int>(m_cells.size());
    const auto swap = [&](int leaving, int coming) {
        // Indexes are checked against m_cells, which can be shorter than the partner list because
        // makeScroll skips a card that was not created.
        if (leaving < 0 || leaving >= cells || coming < 0 || coming >= cells) return;
        // The reference in m_cells keeps the detached card alive for its return.
        m_cells[static_cast<std::size_t>(leaving)]->removeFromParent();
        list->addView(m_cells[static_cast<std::size_t>(coming)], 0, kCard);
    };
    // Moving one card at a time keeps the window whole when a fast scroll passes several. With six
    // partners, going from 0 to 2 swaps card 0 for 4 and then 1 for 5.
    while (m_scrollFirst < first) {
        ++m_scrollFirst;
        const int leaving = m_scrollFirst - 1;
        // Near the end no further card is waiting, so nothing is detached and the last four stay
        // attached.
        if (leaving + kVisibleCards + 1 < count) swap(leaving, leaving + kVisibleCards + 1);
    }
    while (m_scrollFirst > first) {
        --m_scrollFirst;
        const int coming = m_scrollFirst;
        // The same bound as on the way forward, so exactly the swaps made there are undone: with
        // six partners, going from 2 to 1 swaps card 5 for 1.
        if (coming + kVisibleCards + 1 < count) swap(coming + kVisibleCards + 1, coming);
    }
}

void VQFriendshipLayer::friendDetailInfoOnClose(VQFriendshipDetailInfoLayer* popup) {
    if (!popup) return;
    // The flag is read before the removal, which may release the popup. A change made there can
    // alter the partners themselves, so the list is requested again.
    const bool changed = popup->getUpdate();
    popup->removeFromParent();
    if (changed) g_oAPI.getLovePartner(this);
}

void VQFriendshipLayer::friendAddDetailOnClose(VQFriendAddDetailLayer* screen) {
    if (!screen) return;
    const bool changed = screen->getUpdate();
    screen->removeFromParent();
    // The row is drawn again from the lists the hub holds; nothing is asked of the server.
    if (changed) rebuildFriend();
}

void VQFriendshipLayer::friendApplyDetailOnClose(VQFriendApplyDetailLayer* screen) {
    if (!screen) return;
    const bool changed = screen->getUpdate();
    screen->removeFromParent();
    // As after adding a friend, the row is redrawn from the lists already held, in the current
    // order.
    if (changed) rebuildFriend();
}

void VQFriendshipLayer::getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // The applications are stored before the menu is told to renew its number, and the hub closes
    // last.
    g_oFriends.setFriendApplyedDatas(readFriendProfiles(answer));
    VQAvatarLayer::getInstance()->setFriendApplyedNum();
    callNextStep(this, [this] { end(); });
}
