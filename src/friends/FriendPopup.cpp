/*
 * Supplies the pieces that friend popups are assembled from: a player's profile, the board with
 * its buttons, and the question flows at the bottom. Two kinds of player record are first turned
 * into one VQFriendProfile, so the drawing code knows only that. The flows keep no state of their
 * own; what is on screen is found again by tag under the node it was added to, so the same node
 * has to be passed to every step. An apply question goes from show() to answer(), a dissolve from
 * showStart() through confirm() to cancel() or done().
 */
#include "friends/FriendPopup.h"

#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameBridalPlayerDetailLayer.h"
#include "engine/actions/Action.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewDelegate;

namespace {

constexpr auto kDissolvePicture = "friend_detail_deleat.png";
constexpr auto kDissolveQuestion = "friend_detail_deleat_conf.png";
constexpr auto kDissolvedPicture = "friend_detail_deleat_end.png";
constexpr auto kYesPicture = "friend_btn_yes.png";
constexpr auto kNoPicture = "friend_btn_no.png";
/// The board's half width, less the close button's margin from its end.
constexpr float kBoardHalfWidth = 213;
constexpr float kCloseMargin = 10;

}  // namespace

// Hearts stay empty for this kind of record, which makes placeProfileRows() leave their row out.
VQFriendProfile profileOf(const VQFriendData& player) {
    return {.itemID = player.getItemID(),
            .fItemID = player.getFItemID(),
            .sex = player.getSex(),
            .totalAssets = player.getTotalAssets(),
            .job = player.getJobName(),
            .money = player.getMoney(),
            .marriageName = player.getMarriageName(),
            .masu = player.getMasu(),
            .hearts = std::nullopt,
            .nickName = player.getNickName(),
            .inviteCode = player.getInviteCode()};
}

VQFriendProfile profileOf(const VQBridalPlayer& partner) {
    return {.itemID = partner.getItemID(),
            .fItemID = partner.getFItemID(),
            .sex = partner.getSex(),
            .totalAssets = partner.getTotalAssets(),
            .job = partner.getJob(),
            .money = partner.getMoney(),
            .marriageName = partner.getMarriageName(),
            .masu = partner.getMasu(),
            .hearts = partner.getHeart(),
            .nickName = partner.getNickName(),
            .inviteCode = partner.getInviteCode()};
}

void placeProfile(engine::Node* parent, const VQFriendProfile& profile, Point figure, Point rows) {
    placeFigure(parent, profile, figure);
    placeProfileRows(parent, profile, rows);
}

// Returns null if the figure cannot be created. Without a parent the figure comes back unattached,
// and the caller has to add it.
engine::Node* placeFigure(engine::Node* parent, const VQFriendProfile& profile, Point at, int tag) {
    auto* avatar = VQAvatarCellLayer::create(profile.itemID, profile.fItemID, profile.sex, nullptr);
    if (!avatar) return nullptr;
    avatar->setPosition(at);
    if (parent) parent->addChild(avatar, 0, tag);
    return avatar;
}

engine::Node* placeProfileRows(engine::Node* parent, const VQFriendProfile& profile, Point at) {
    auto* detail = VQGameBridalPlayerDetailLayer::create();
    if (!detail) return nullptr;
    // Each row stands on the one before, so the invite code ends on top.
    detail->addTotalAssets(profile.totalAssets);
    detail->addSex(profile.sex);
    detail->addJob(profile.job);
    detail->addMoney(profile.money);
    detail->addMarried(profile.marriageName);
    detail->addMasu(profile.masu);
    // Tests whether a value is present, not its size: a partner with 0 hearts still gets the row.
    if (profile.hearts) detail->addHeart(*profile.hearts);
    detail->addName(profile.nickName);
    detail->addID(profile.inviteCode);
    detail->setPosition(at);
    if (parent) parent->addChild(detail);
    return detail;
}

void placeFriendBoard(engine::Node* parent, KELButtonViewDelegate* delegate, int shieldTag) {
    placeBackdrop(parent, delegate, kOverlayImage, shieldTag);
    placeSprite(parent, kFriendDetailBack, kDesignCentre);
}

KELButtonView* placeFriendClose(engine::Node* parent, KELButtonViewDelegate* delegate, int tag, VQCloseAt at, int z) {
    // Created at zero first, because its x depends on the width of the loaded picture.
    auto* close = placeButton(parent, kFriendClose, delegate, kPointZero, tag, z);
    if (!close) return nullptr;
    const float width = close->getContentSize().width;
    // For a button 40 wide, screenEdge gives the design width less 40, and the other choice gives
    // the centre + 213 - 20 - 10, that is the centre + 183.
    const float x = at == VQCloseAt::screenEdge ? kDesignSize.width - width
                                                : kBottomCentreX + kBoardHalfWidth - width / 2 - kCloseMargin;
    close->setPosition({x, 0});
    VQAvatarAnim::animBlowPopUp(close, 0);
    return close;
}

KELButtonView* popInButton(engine::Node* parent, const std::string& file, KELButtonViewDelegate* delegate,
                           Point bottomCentre, int tag, float delay, bool touch) {
    auto* button = placeButton(parent, file, delegate, kPointZero, tag);
    if (!button) return nullptr;
    // The caller gives the bottom centre, the button is placed by its left edge: a button 100 wide
    // for centre 160 goes to x 110.
    button->setPosition({bottomCentre.x - button->getContentSize().width / 2, bottomCentre.y});
    // Pictures that only inform, such as questions and notices, are buttons too and pass false
    // here, so they pop in alike but take no taps.
    button->setTouchEnable(touch);
    VQAvatarAnim::animBlowPopUp(button, delay);
    return button;
}

// Clears every child with the tag, not just the first. The loop relies on popOutAndRemove() making
// the node unfindable under its tag at once; if the node kept it while animating, the loop would
// not end.
void popOutTagged(engine::Node* parent, int tag) {
    if (!parent) return;
    while (auto* node = parent->getChildByTag(tag)) VQAvatarAnim::popOutAndRemove(node);
}

// Changes the first child found with the tag; others with the same tag keep it.
void retag(engine::Node* parent, int from, int to) {
    if (!parent) return;
    if (auto* node = parent->getChildByTag(from)) node->setTag(to);
}

void VQFriendQuestion::show(engine::Node* area, KELButtonViewDelegate* delegate, float delay) const {
    popInButton(area, m_look.question, delegate, {kBottomCentreX, kQuestionBottom}, m_look.questionTag, delay, false);
    popInButton(area, m_look.yes, delegate, {kBottomCentreX - kAnswerOffset, 0}, m_look.yesTag, delay);
    popInButton(area, m_look.no, delegate, {kBottomCentreX + kAnswerOffset, 0}, m_look.noTag, delay);
}

void VQFriendQuestion::hide(engine::Node* area) const {
    for (const int tag : {m_look.questionTag, m_look.yesTag, m_look.noTag}) popOutTagged(area, tag);
}

// Turns the server's code into the next picture. A code among the results ends the flow: its tag
// is returned and the callback is not used. Any other code returns nothing, shows its notice if it
// has one, and runs the callback after kNoticeSeconds. With friendApplyQuestion(), code 4 returns
// the becameFriends tag, code 2 shows friend_max2.png for a while, and an unlisted code 9 shows no
// picture but still runs the callback.
std::optional<int> VQFriendQuestion::answer(engine::Node* area, KELButtonViewDelegate* delegate, int code,
                                            std::function<void()> restore) const {
    hide(area);
    for (const auto& result : m_look.results) {
        if (result.code != code) continue;
        popInButton(area, result.picture, delegate, {kBottomCentreX, 0}, result.tag, kReplaceDelay);
        return result.tag;
    }
    for (const auto& notice : m_look.notices) {
        if (notice.code == code) {
            popInButton(area, notice.picture, delegate, {kBottomCentreX, 0}, m_look.noticeTag, kReplaceDelay, false);
        }
    }
    if (area) {
        // Here restore is the function passed in, which hides the method of the same name. It runs
        // as an action of the area, so without an area it is not called.
        area->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kNoticeSeconds), engine::CallFunc::create(std::move(restore))}));
    }
    return std::nullopt;
}

void VQFriendQuestion::restore(engine::Node* area, KELButtonViewDelegate* delegate, float delay) const {
    // The notice has to go first, since the question and its answers return to the same place at
    // the bottom.
    popOutTagged(area, m_look.noticeTag);
    show(area, delegate, delay);
}

VQFriendQuestion friendApplyQuestion(const VQApplyTags& tags) {
    // Codes 0 and 5 are treated alike, with the same picture and tag. The notices 1 to 3 lead back
    // to the question.
    return VQFriendQuestion({
        .question = "friend_btn_shinsei.png",
        .questionTag = tags.question,
        .yes = kYesPicture,
        .yesTag = tags.yes,
        .no = kNoPicture,
        .noTag = tags.no,
        .results = {{0, kAppliedPicture, tags.sent},
                    {5, kAppliedPicture, tags.sent},
                    {4, "friend_end1.png", tags.becameFriends}},
        .notices = {{1, "friend_end2.png"}, {2, "friend_max2.png"}, {3, "friend_max1.png"}},
        .noticeTag = tags.notice,
    });
}

namespace VQDissolveFlow {

void showStart(engine::Node* area, KELButtonViewDelegate* delegate, float delay) {
    popInButton(area, kDissolvePicture, delegate, {kBottomCentreX, 0}, kDissolve, delay);
}

void confirm(engine::Node* area, KELButtonViewDelegate* delegate) {
    popOutTagged(area, kDissolve);
    // Takes over the tag of the button it replaces, so cancel() and done() clear either with one
    // tag. It takes no touches, so a tap on it cannot ask for the confirmation again.
    popInButton(area, kDissolveQuestion, delegate, {kBottomCentreX, kQuestionBottom}, kDissolve, kReplaceDelay, false);
    popInButton(area, kYesPicture, delegate, {kBottomCentreX - kAnswerOffset, 0}, kYes, kReplaceDelay);
    popInButton(area, kNoPicture, delegate, {kBottomCentreX + kAnswerOffset, 0}, kNo, kReplaceDelay);
}

void cancel(engine::Node* area, KELButtonViewDelegate* delegate) {
    // Has to run before showStart(): the new button carries kDissolve too and would be popped out
    // with the old picture.
    for (const int tag : {kDissolve, kYes, kNo}) popOutTagged(area, tag);
    showStart(area, delegate, kReplaceDelay);
}

void done(engine::Node* area, KELButtonViewDelegate* delegate, KELButtonView* closeButton) {
    for (const int tag : {kDissolve, kYes, kNo}) popOutTagged(area, tag);
    // The close button now shares its tag with the final picture, so the delegate sees a tap on
    // either as kDone and can tell that the friendship was dissolved.
    if (closeButton) closeButton->setTag(kDone);
    popInButton(area, kDissolvedPicture, delegate, {kBottomCentreX, 0}, kDone, kReplaceDelay);
}

}  // namespace VQDissolveFlow
