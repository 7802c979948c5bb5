/*
 * Lays out the players it is given as a two-column scrolling grid in a window and opens a popup
 * for the one pressed. Both lists are joined once into m_shown, and a player's index there, added
 * to kCards, is the tag of both the card and its figure, so either kind of press leads back to the
 * record. The window is never updated in place: showList drops the old one and builds another,
 * which is how a new application mark appears after the popup closes.
 */
#include "friends/board/VQFriendListOnMapLayer.h"

#include <algorithm>

#include "api/records/VQBridalPlayer.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "toolkit/views/KELScrollView.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;

namespace {

constexpr auto kCardBack = "subfriend_list_back.png";
constexpr auto kNamePlate = "friend_list_name.png";
constexpr auto kAppliedMark = "subfriend_done.png";
constexpr Point kTitleAt{240, 274};
constexpr Point kListCorner{87, 57};
constexpr float kGap = 8;
constexpr float kLeftMargin = 15;
constexpr float kFigureDrop = 34;
constexpr float kFigureScale = 0.48f;
constexpr Point kPlateAt{2, -67};
constexpr float kNameDrop = 78;

// The grid is measured from the card picture; if that can't be loaded, 138 by 92 keeps the layout
// from collapsing to nothing.
Size cardSize() {
    auto* texture = engine::TextureCache::shared().addImage(kCardBack);
    return texture ? texture->getContentSize() : Size{138, 92};
}

}  // namespace

VQFriendListOnMapLayer* VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(VQFriends* friends,
                                                                                VQSemiFriends* semiFriends) {
    auto* layer = engine::make<VQFriendListOnMapLayer>();
    return layer->initWithFriendsAndSemiFriends(friends, semiFriends) ? layer : nullptr;
}

bool VQFriendListOnMapLayer::initWithFriendsAndSemiFriends(VQFriends* friends, VQSemiFriends* semiFriends) {
    if (!KELView::init()) return false;
    m_friends = friends;
    m_semiFriends = semiFriends;
    // The other players first, then the friends; the records are shared, so an application's mark shows here.
    VQFriendList shown;
    // The cast gives both entries one type, which the braced list needs. A null side, or one
    // without records, adds no cards.
    for (VQFriends* side : {static_cast<VQFriends*>(semiFriends), friends}) {
        if (!side || !side->getFriendDatas()) continue;
        const auto& list = *side->getFriendDatas();
        shown.insert(shown.end(), list.begin(), list.end());
    }
    // The joined players go into a list of their own, so neither of the lists passed in is
    // changed.
    m_shown = VQFriends::create();
    m_shown->setFriendDatas(std::move(shown));
    showList(false);
    return true;
}

VQFriendData* VQFriendListOnMapLayer::player(int index) const {
    return m_shown ? m_shown->getFriendData(index) : nullptr;
}

void VQFriendListOnMapLayer::refresh() {
    if (VQGameWindow* window = m_window) window->runAction(engine::RemoveSelf::create());
    // Cleared at once so that nothing reaches the outgoing window through it, even if the next one
    // can't be created.
    m_window = nullptr;
}

void VQFriendListOnMapLayer::showList(bool keepOffset) {
    refresh();
    auto* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    if (!window) return;
    addChild(window);
    m_window = window;
    window->addButtonRightTop(this, "common_game_btn_close.png", kClose);
    placeSprite(window, "subfriend.png", kTitleAt);

    const Size card = cardSize();
    const int count = m_shown->getFriendsNum();
    // Rounds up, so an odd last player gets a row: five players make three rows.
    const int rows = (count + 1) / 2;
    // Room for two columns and two rows. Each card brings a gap and the last gap is taken off:
    // with cards of 138 by 92 that is 2 * 146 - 8 + 15 = 299 wide and 2 * 100 - 8 = 192 high.
    const Size listSize{2 * (card.width + kGap) - kGap + kLeftMargin, 2 * (card.height + kGap) - kGap};
    // Never lower than the visible list, so few players still start at the top. With cards 92
    // high, three rows need 100 * 3 - 8 = 292, while an empty list would give -8 and gets 192.
    const float contentHeight = std::max(listSize.height, (card.height + kGap) * static_cast<float>(rows) - kGap);
    auto* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = false;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->setContentSize(listSize);
    list->setViewSize({listSize.width, contentHeight});
    list->setPosition(kListCorner);
    window->addChild(list, 0, kList);

    for (int i = 0; i < count; ++i) {
        VQFriendData* shownPlayer = player(i);
        const int line = i / 2;
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(line);
        // A card is laid out from its top-left corner.
        auto* holder = KELView::create();
        // Heights count up from the bottom, so rows are taken off the content height. In the 292
        // example the fifth player (i = 4) has row 2 and column 0: the corner lies at x 15, y 92,
        // and the card, placed 92 lower, ends exactly at 0.
        holder->setPosition({kLeftMargin + (card.width + kGap) * column, contentHeight - (card.height + kGap) * row});
        list->addView(holder);
        auto* back = placeButton(holder, kCardBack, this, {0, -card.height}, kCards + i);
        back->setTouchDownEffectEnable(false);
        if (auto* avatar = VQAvatarCellLayer::create(shownPlayer->getItemID(), shownPlayer->getFItemID(),
                                                     shownPlayer->getSex(), this)) {
            avatar->setPosition({card.width / 2, -kFigureDrop});
            avatar->setScale(kFigureScale);
            // The same tag as the card's button. The two don't clash, because the figure reports
            // to selectAvatarCell and the button to buttonEvent.
            holder->addChild(avatar, 0, kCards + i);
        }
        // The anchor is moved to the top-left corner, so kPlateAt gives that corner and not the
        // plate's middle.
        placeSprite(holder, kNamePlate, kPlateAt)->setAnchorPoint({0, 1});
        placeLabel(holder, shownPlayer->getNickName(),
                   {.font = "Helvetica-Bold", .size = 12, .color = VQBridalPlayer::getSexColor(shownPlayer->getSex())},
                   {card.width / 2, -kNameDrop});
        if (shownPlayer->getFriendApply()) placeSprite(holder, kAppliedMark, {card.width / 2 - 45, -21});
    }
    // Content taller than the list has to start below zero to show its top row: 192 - 292 = -100.
    // A kept offset still fits, because the rebuilt grid comes from the same m_shown.
    list->setViewOffset(keepOffset ? m_savedOffset : Point{0, listSize.height - contentHeight});
}

void VQFriendListOnMapLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag == kClose) {
            VQGameLayer::getInstance()->removeLayer(this);
            return true;
        }
        // Card tags start at kCards, far above kClose and kList, so taking kCards off gives the
        // index in m_shown.
        if (tag >= kCards) {
            m_selectedIndex = tag - kCards;
            if (VQFriendData* chosen = player(m_selectedIndex)) {
                VQAvatarLayer::getInstance()->addLayer(VQFriendAddDetailGameLayer::create(chosen, this));
            }
            return true;
        }
        return false;
    });
}

// Unlike a press on the card's back, a press on the figure looks at the friend type: type 1 gets
// the application popup, the others the profile that offers to end the friendship.
void VQFriendListOnMapLayer::selectAvatarCell(VQAvatarCellLayer* avatar) {
    if (!avatar) return;
    m_selectedIndex = avatar->getTag() - kCards;
    VQFriendData* chosen = player(m_selectedIndex);
    if (!chosen) return;
    if (chosen->getFriendType() == 1) {
        VQAvatarLayer::getInstance()->addLayer(VQFriendAddDetailGameLayer::create(chosen, this));
    } else {
        auto* detail = VQFriendDetailInfoLayer::create(chosen, VQFriendCellTypeFriend);
        // This popup's create takes no delegate, so without this line its close button would have
        // nobody to tell.
        detail->setDelegate(this);
        VQAvatarLayer::getInstance()->addLayer(detail);
    }
    playButtonSound();
}

// The scroll offset has to be read before showList, which lets go of the window that holds the
// list.
void VQFriendListOnMapLayer::friendAddDetailGameOnClose(VQFriendAddDetailGameLayer* popup) {
    if (VQGameWindow* window = m_window) {
        if (auto* list = window->getChildByTag<KELScrollView>(kList)) m_savedOffset = list->getViewOffset();
    }
    VQAvatarLayer::getInstance()->removeLayer(popup);
    showList(true);
}

// This popup sets no application mark, so the window and its scroll position stay as they are.
void VQFriendListOnMapLayer::friendDetailInfoOnClose(VQFriendDetailInfoLayer* popup) {
    VQAvatarLayer::getInstance()->removeLayer(popup);
}
