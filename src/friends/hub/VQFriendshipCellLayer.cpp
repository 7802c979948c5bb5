/*
 * Builds the friends hub's cards and gives friend cards their shared board, chair and press tint.
 * A card's create runs init, which places the parts, and then finishCard, which makes the whole
 * card one button. The parts that should darken carry tags; sendPressEvent follows the finger and
 * has changeColor look those parts up, so a card may lack some of them. Changing a part's tag
 * therefore also changes whether it is tinted.
 */
#include "friends/hub/VQFriendshipCellLayer.h"

#include <string>

#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELPress.h"

using KelKit::KELButtonViewEvent;

namespace {

constexpr auto kBoard = "friend_list_back.png";
constexpr auto kBlueChair = "friend_chair_blue.png";
constexpr auto kRedChair = "friend_chair_red.png";
constexpr auto kApplyFile = "friend_btn_shinsei.png";
constexpr auto kSpouseBadge = "friend_detail_partner.png";
constexpr auto kHeart = "friend_list_heart.png";
constexpr Point kFigureAt{60, 170};
constexpr float kFigureScale = 0.633f;
constexpr Point kNameAt{135, 47};
constexpr Point kLastAccessAt{203, 103};
constexpr Point kSpouseAt{62, 235};
constexpr float kSpouseScale = 0.66f;
constexpr Point kHeartAt{120, 118};
constexpr Point kHeartCountAt{130, 118};
constexpr Point kFirstIconAt{120, 230};
constexpr float kIconPitch = 15;
constexpr Color kHeartPink{255, 41, 135};
constexpr auto kUnknownName = "？？？";

TextStyle cardText(float size, Point anchor = {0.5f, 0.5f}, Color color = {0, 0, 0}, const char* font = "Helvetica") {
    return {.font = font, .size = size, .color = color, .anchor = anchor};
}

// Takes null, because a card doesn't have every part: an application card has no figure or icons,
// and the others have no application picture.
void tintPart(engine::Node* node, bool pressed) {
    if (node) node->setColor(pressed ? KelKit::kPressedTint : engine::kWhite);
}

}  // namespace

void VQFriendCardButton::changeColor(bool pressed) {
    // The figure is coloured through its own changeColor and not by a plain tint on its node.
    if (auto* figure = getChildByTag<VQAvatarCellLayer>(kFigure)) figure->changeColor(pressed);
    for (const int tag : {kBack, kChair, kApplyPicture}) tintPart(getChildByTag(tag), pressed);
    if (auto* icons = getChildByTag(kIcons)) {
        for (const auto& icon : icons->getChildren()) tintPart(icon, pressed);
    }
}

// A card taken off the screen in the middle of a press would otherwise come back still tinted.
void VQFriendCardButton::onExit() {
    changeColor(false);
    KELButtonView::onExit();
}

void VQFriendCardButton::sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) {
    if (m_isTouchDownEffectEnable && getSprite()) {
        // Dragging back inside tints the card again, and every other event, such as leaving it or
        // letting go, clears the tint.
        const bool pressed =
            event == KelKit::KELButtonViewEventTouchDown || event == KelKit::KELButtonViewEventDragInside;
        changeColor(pressed);
    }
    KELButtonView::sendPressEvent(event, touch);
}

void VQFriendCardButton::placeBoardAndChair(int index) {
    auto* board = engine::Sprite::create(kBoard);
    const Size size = board->getContentSize();
    board->setPosition({size.width / 2, kBoardCentreY});
    addChild(board, 0, kBack);
    // Chairs alternate along the list: index 0 is red, 1 blue, 2 red. Comparing with 0 also counts
    // a negative odd index as odd, since -1 % 2 is -1.
    auto* chair = engine::Sprite::create(index % 2 != 0 ? kBlueChair : kRedChair);
    const Size chairSize = chair->getContentSize();
    chair->setPosition({chairSize.width / 2 + 5, chairSize.height / 2});
    addChild(chair, 0, kChair);
    // The card reaches from the floor, where the chair stands, to the top edge of the raised
    // board. Init centres pictures by this size and finishCard uses it for the button, so it has
    // to be set before both.
    setContentSize({size.width, kBoardCentreY + size.height / 2});
}

void VQFriendCardButton::finishCard(KelKit::KELButtonViewDelegate* delegate) {
    setTouchDownEffectEnable(true);
    // The background is an empty node at the card's size: what the player sees are the children,
    // which changeColor tints.
    setBackgroundWithNode(engine::Node::create(), getContentSize());
    setDelegate(delegate);
}

VQFriendshipCellLayer* VQFriendshipCellLayer::create(VQFriendshipCellType type, VQBridalPlayer* record, int index,
                                                     KelKit::KELButtonViewDelegate* delegate) {
    auto* card = engine::make<VQFriendshipCellLayer>();
    if (!card->init(type, record, index)) return nullptr;
    card->finishCard(delegate);
    return card;
}

bool VQFriendshipCellLayer::init(VQFriendshipCellType type, VQBridalPlayer* record, int index) {
    if (!KELView::init() || !record) return false;
    m_cellType = type;
    m_data = record;
    m_index = index;
    placeBoardAndChair(index);
    // An add card needs a record too, since init refuses null above, but shows nothing from it.
    if (type == VQFriendshipCellTypeAdd) {
        placeSprite(this, kApplyFile, {getContentSize().width / 2, 100}, 0, kApplyPicture);
        placeLabel(this, kUnknownName, cardText(12), kNameAt);
        return true;
    }
    if (auto* figure =
            VQAvatarCellLayer::create(record->getItemID(), record->getFItemID(), record->getSex(), nullptr)) {
        figure->setPosition(kFigureAt);
        figure->setScale(kFigureScale);
        addChild(figure, 0, kFigure);
    }
    placeLabel(this, record->getNickName(), cardText(12), kNameAt);
    // Only cards of the other type go on to the last access, icons, badge and hearts; the
    // remaining types end with figure and name.
    if (type != VQFriendshipCellTypeOther) return true;

    // Anchored at its right end, so the text ends at x 203 however long it is.
    placeLabel(this, record->getLastAccess(), cardText(9, {1, 0.5f}), kLastAccessAt);
    // The icons share one tagged holder so that changeColor can tint them by walking its children.
    auto* icons = KelKit::KELView::create();
    addChild(icons, 0, kIcons);
    int shown = 0;
    for (const auto& [on, picture] : {std::pair{record->getPartner(), "friend_icon_company.png"},
                                      std::pair{record->getFriend(), "friend_icon_friend.png"},
                                      std::pair{record->getMarriage(), "friend_icon_married.png"}}) {
        if (on != 1) continue;
        // Counts only icons already placed, so a missing one leaves no gap: a married friend who
        // is no partner has the friend icon at x 120 and the married icon at 135. Three pictures
        // fill one row; a fourth would start the next at y 215.
        const int row = shown / 3;
        placeSprite(icons, picture,
                    {kFirstIconAt.x + kIconPitch * static_cast<float>(shown % 3),
                     kFirstIconAt.y - kIconPitch * static_cast<float>(row)});
        ++shown;
    }
    // The badge, like the heart and its count below, is placed outside the tagged parts and keeps
    // its colours during a press.
    if (record->getSpouse() == 1) placeSprite(this, kSpouseBadge, kSpouseAt)->setScale(kSpouseScale);
    if (record->getPartner() == 1) {
        placeSprite(this, kHeart, kHeartAt);
        // Anchored at its left end, so a longer count grows to the right, away from the heart.
        placeLabel(this, "×" + std::to_string(record->getHeart()),
                   cardText(12, {0, 0.5f}, kHeartPink, "Helvetica-Bold"), kHeartCountAt);
    }
    return true;
}
