/*
 * Draws the stamp card in one window and settles this step's bonuses on the way out. init() leads
 * to check(), which goes on either to showBonus() or straight to end(); the close button leads to
 * end() as well, so both ways out pass through showGetItem() before the layer closes on the board.
 * The day count and the bonuses come from the login event manager whenever they are needed, and
 * the layer keeps no fields of its own.
 */
#include "daily/start/VQGameSerialLoginBonusLayer.h"

#include <array>
#include <string>

#include "api/records/VQGameLoginEventManager.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/BoardCalls.h"
#include "daily/start/DailyRewards.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

constexpr auto kHeading = "loginbonus_cotinuity.png";
constexpr auto kCard = "event_loginbonus.png";
constexpr auto kCell = "loginbonus_get10point.png";
constexpr auto kStamp = "loginbonus_getstamp.png";
constexpr auto kClose = "common_game_btn_close.png";

constexpr Point kHeadingCentre{240, 286};
constexpr Point kCardCentre{239, 155};
constexpr float kIconScale = 0.55f;
// The icon of a day sits this far above its stamp.
constexpr float kIconRaise = 7;

constexpr int kCycle = 7;

/// A day of the week's cycle: where its stamp lands, its cell and icon, and what the card says it brings. The
/// labels are the card's own; they need not match the bonus that the server gives.
struct CardDay {
    Point stamp;
    Point cell;
    const char* icon;
    const char* label;
};

// Entry 0 stands for days 1, 8, 15 and so on, so the order of the rows is the order of the days.
constexpr std::array<CardDay, kCycle> kWeek = {{
    {{146, 91}, {120, 71}, "item_loveticket1.png", "LOVEチケット 1枚"},
    {{179, 146}, {152, 127}, "item_loveticket1.png", "LOVEチケット 1枚"},
    {{207, 91}, {180, 71}, "item_loveticket1.png", "LOVEチケット 1枚"},
    {{239, 146}, {212, 127}, "item_loveticket2.png", "LOVEチケット 2枚"},
    {{266, 91}, {240, 71}, "item_loveticket2.png", "LOVEチケット 2枚"},
    {{299, 146}, {272, 127}, "item_loveticket2.png", "LOVEチケット 2枚"},
    {{327, 91}, {300, 71}, "item_coin1.png", "コイン 5枚"},
}};

// Today's stamp comes down from three times its size while it fades in; the close button waits a little longer.
constexpr float kStampStartScale = 3;
constexpr float kStampSeconds = 0.7f;
constexpr float kCloseWaitSeconds = 1.5f;

}  // namespace

bool VQGameSerialLoginBonusLayer::init() {
    if (!KELView::init()) return false;
    callNextStep(this, [this] { check(); });
    return true;
}

void VQGameSerialLoginBonusLayer::check() {
    // showBonus() relies on a count of at least 1: with 0 its slot would be -1 % 7 = -1, an index
    // before the start of kWeek.
    if (VQGameLoginEventManager::getInstance()->getSerialLoginDays() < 1) {
        callNextStep(this, [this] { end(); });
    } else {
        callNextStep(this, [this] { showBonus(); });
    }
}

void VQGameSerialLoginBonusLayer::showBonus() {
    const int days = VQGameLoginEventManager::getInstance()->getSerialLoginDays();
    // Days count from 1 and slots from 0: day 3 gives slot 2, day 7 slot 6, and day 8 starts the
    // card again at slot 0.
    const int slot = (days - 1) % kCycle;
    // Tomorrow's label needs its own wrap: on slot 6 it is entry 7 % 7 = 0, the first of the next
    // week.
    const std::string text = "連続ログイン " + std::to_string(days) + "日目！\n『" + kWeek[slot].label +
                             "』をゲット！\n明日は『" + kWeek[(slot + 1) % kCycle].label + "』がもらえるよ！";

    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addImage(kCard, kCardCentre, 1);
    for (const CardDay& day : kWeek) window->addImage(kCell, day.cell, 1);
    for (const CardDay& day : kWeek) window->addImage(day.icon, {day.stamp.x, day.stamp.y + kIconRaise}, kIconScale);
    // Day 3 puts finished stamps on entries 0 and 1, day 1 on none. Today's stamp is placed
    // separately below because it is animated.
    for (int passed = 0; passed < slot; ++passed) window->addImage(kStamp, kWeek[passed].stamp, 1);
    window->addContentCenterTop(text, kPointZero);
    window->addButtonRightTop(this, kClose, kCloseTag);
    addChild(window, 0, kWindowTag);

    engine::Sprite* today = placeSprite(window, kStamp, kWeek[slot].stamp);
    today->setScale(kStampStartScale);
    today->setOpacity(0);
    // The parallel part lasts as long as its longest member, so the close button comes back after
    // 1.5 seconds, 0.8 seconds after the stamp has landed.
    today->runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { setEnableButton(false); }),
        engine::Spawn::create({engine::ScaleTo::create(kStampSeconds, 1), engine::FadeIn::create(kStampSeconds),
                               engine::DelayTime::create(kCloseWaitSeconds)}),
        engine::CallFunc::create([this] { setEnableButton(true); }),
    }));
}

// Finds the button through the window's tag and does nothing when either is absent.
void VQGameSerialLoginBonusLayer::setEnableButton(bool enable) {
    auto* window = getChildByTag<VQGameWindow>(kWindowTag);
    if (KELButtonView* close = window ? window->getButton(kCloseTag) : nullptr) close->setTouchEnable(enable);
}

void VQGameSerialLoginBonusLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kCloseTag) return false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQGameSerialLoginBonusLayer::showGetItem() {
    handOutBonuses(VQGameLoginEventManager::getInstance()->getSerialLoginBonus());
}

// The bonuses are handed out before the layer closes. This also runs when no card was shown.
void VQGameSerialLoginBonusLayer::end() {
    showGetItem();
    closeOnBoard(this);
}
