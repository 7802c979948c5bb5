/*
 * Lays out one reward as a view of labels, pictures and buttons, and acts on the button that is
 * released. The makeView function first normalises the record with checkData, then derives the
 * kind, picture and bottom button from it. The prepare method puts that view over a backdrop, with
 * the layer itself as delegate unless another is given. A release leads through callNextStep to
 * end, toItem or toTrophy, which work on the VQLayer that holds the popup.
 */
#include "app/widgets/VQAvatarGetItemLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQReward.h"
#include "engine/render/Sprite.h"
#include "items/VQItemLayer.h"
#include "items/VQTrophyLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr auto kWindow = "common_avatar_window_s.png";
constexpr auto kCloseMark = "common_avatar_get_close.png";
constexpr auto kRarityCaption = "common_avatar_rare.png";

constexpr Point kWindowCentre{240, 170};
constexpr Point kCloseMarkCentre{180, 260};
// Every picture stands here; a record of no kind has none, and the stars and stats keep to the same place.
constexpr Point kPictureCentre{235, 210};
constexpr Point kRarityCaptionCentre{165, 230};

constexpr Color kDescriptionColor{86, 86, 86};
constexpr Color kNameColor{64, 89, 182};
// Anchored at its bottom middle at (240, 4), the box of 180 by 110 spans y 4 to 114, just below
// the salary at 121. The text fills it from the top.
constexpr TextStyle kDescriptionStyle{.font = "Helvetica",
                                      .size = 12,
                                      .color = kDescriptionColor,
                                      .box = {180, 110},
                                      .align = engine::TextAlign::centre,
                                      .verticalAlign = engine::TextVerticalAlign::top,
                                      .anchor = {0.5f, 0}};
constexpr Point kDescriptionAt{240, 4};
constexpr TextStyle kSalaryStyle{.font = "Arial", .size = 12, .color = kNameColor, .anchor = {0.5f, 0}};
constexpr Point kSalaryAt{240, 121};
constexpr TextStyle kNameStyle{.font = "Helvetica", .size = 12, .color = kNameColor, .anchor = {0.5f, 0}};
constexpr Point kNameAt{240, 138};

struct BottomButton {
    const char* image;
    int tag;
    float bottom;
};

// The button under the reward: to the trophy book, to the item box, or only closing.
std::optional<BottomButton> bottomButtonFor(const VQAvatarItemData* item, VQRewardKind kind) {
    // The show type wins over the kind: "mix" leads to the item box whatever the reward is. The
    // kind decides only when no special show type is set, and a trophy then gets no button.
    const std::string show = item->getShowType();
    if (show == "hide") return std::nullopt;
    if (show == "trophy") return BottomButton{"common_avatar_trophyget.png", VQAvatarGetItemLayer::kToTrophyTag, 13};
    if (show == "mix") return BottomButton{"itembox_btn_mix_comp.png", VQAvatarGetItemLayer::kToItemTag, 8};
    switch (kind) {
        case VQRewardKind::item: return BottomButton{"common_avatar_itemget.png", VQAvatarGetItemLayer::kToItemTag, 8};
        case VQRewardKind::coins:
        case VQRewardKind::loveTickets:
        case VQRewardKind::points:
            // This carries the same tag as the window, so both close the popup by the same path.
            return BottomButton{"common_avatar_itemget1.png", VQAvatarGetItemLayer::kCloseTag, 8};
        default: return std::nullopt;
    }
}

}  // namespace

void VQAvatarGetItemLayer::prepare(KELButtonViewDelegate* delegate, VQAvatarItemData* item) {
    // Touches beside the window end on the backdrop, which has no tag of its own to act on.
    placeBackdrop(this, this);
    addChild(makeView(delegate ? delegate : this, item));
}

void VQAvatarGetItemLayer::checkData(VQAvatarItemData* item) {
    if (!item) return;
    // The first amount of at least 1 decides, in the order coins, tickets, points: a record with 5
    // coins and 3 points is named as coins. The caller's own record is changed, not a copy.
    if (item->getCoin() >= 1) {
        item->setName("コイン");
        item->setDescription("アイテムショップで\nアイテム購入しよう。");
    } else if (item->getLoveTicket() >= 1) {
        item->setName("LOVEチケット");
        item->setDescription("LOVEタイムで\nゲームに誘おう。");
    } else if (item->getPoint() >= 1) {
        item->setName("ポイント");
        item->setDescription("ポイントガチャで\nアイテムゲット。");
    } else {
        return;
    }
    // For the salary, -1 is what hides the line in makeView, since a salary of 0 would still be
    // shown. An item with no such amount returned above and keeps its values.
    item->setCount(-1);
    item->setKyuyo(-1);
    item->setChiryoku(-1);
    item->setTairyoku(-1);
    item->setMiryoku(-1);
}

KELView* VQAvatarGetItemLayer::makeView(KELButtonViewDelegate* delegate, VQAvatarItemData* item) {
    KELView* view = KELView::create();
    view->setContentSize(kDesignSize);
    // Without a record the result is an empty view of the full design size, never null, so callers
    // can add it as it is.
    if (!item) return view;
    // Must run before the name and description are read below, as it may replace both.
    checkData(item);
    const VQRewardKind kind = rewardKindOf(item);
    const bool hidden = item->getShowType() == "hide";

    // With "hide" neither the window nor a bottom button is made, which leaves the bare content to
    // be set inside another window.
    if (!hidden) {
        // The window is a button, so a tap on it can close the popup; its touch-down effect is off
        // so that the large picture does not react to the press. It is added first to lie beneath
        // the content.
        KELButtonView* window = placeButtonCentred(view, kWindow, delegate, kWindowCentre, kCloseTag);
        window->setTouchDownEffectEnable(false);
        placeSprite(view, kCloseMark, kCloseMarkCentre);
    }
    const std::string picture = rewardPictureOf(item, VQLife::getInstance()->getSex());
    if (kind == VQRewardKind::trophy) {
        // Trophy pictures come through the sheet helper, the other kinds through the plain sprite
        // one. An empty picture name skips the picture, but the rarity and the texts are still
        // placed.
        placeSheetSprite(view, picture, kPictureCentre);
    } else if (!picture.empty()) {
        placeSprite(view, picture, kPictureCentre);
    }
    if (kind != VQRewardKind::trophy) {
        placeSprite(view, kRarityCaption, kRarityCaptionCentre);
        KELView* stars = makeRarityColumn(item->getRare());
        stars->setPosition(kPictureCentre + kRarityFromPicture);
        view->addChild(stars);
    }
    placeStatRows(view, item, kPictureCentre.x);
    placeLabel(view, item->getDescription(), kDescriptionStyle, kDescriptionAt);
    if (item->getKyuyo() >= 0) placeLabel(view, salaryTextOf(item->getKyuyo()), kSalaryStyle, kSalaryAt);
    placeLabel(view, rewardNameOf(item), kNameStyle, kNameAt);

    if (const auto bottom = bottomButtonFor(item, kind)) {
        KELButtonView* button = KELButtonView::buttonWithFile(bottom->image, delegate);
        // The position is that of the left edge: a button 100 wide starts 50 to the left of the
        // centre. It must be set before the pop-up animation, which takes the present position as
        // the resting place.
        button->setPosition({kDesignCentre.x - button->getContentSize().width / 2, bottom->bottom});
        view->addChild(button, 0, bottom->tag);
        VQAvatarAnim::animBlowPopUp(button, 0);
    }
    return view;
}

void VQAvatarGetItemLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    // The handler returns true for the tags it acts on. It is reached only when this layer is the
    // delegate; a delegate passed to prepare gets the events instead.
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kCloseTag: callNextStep(this, [this] { end(); }); return true;
            case kToItemTag: callNextStep(this, [this] { toItem(); }); return true;
            case kToTrophyTag: callNextStep(this, [this] { toTrophy(); }); return true;
            default: return false;
        }
    });
}

void VQAvatarGetItemLayer::end() {
    // Shown on the main menu, always: the layer that holds it.
    if (auto* layer = dynamic_cast<VQLayer*>(getParent())) layer->removeLayer(this);
}

void VQAvatarGetItemLayer::toItem() {
    // The new layer goes in before end, because the holder is found through getParent, which no
    // longer leads there once this popup is removed.
    if (auto* layer = dynamic_cast<VQLayer*>(getParent())) layer->insertLayer(VQItemLayer::create(), 0);
    end();
}

void VQAvatarGetItemLayer::toTrophy() {
    if (auto* layer = dynamic_cast<VQLayer*>(getParent())) layer->insertLayer(VQTrophyLayer::create(), 0);
    end();
}
