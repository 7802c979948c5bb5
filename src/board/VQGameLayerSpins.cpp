// The stock of spins on the main board: the badge by the roulette button and on the wheel, the countdown to the
// next spin that the server gives back, the refill request, and the notification of a full stock.

#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQRouletteLayer.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace {

constexpr int kFullStock = 10;
/// A spin comes back every six minutes.
constexpr int kRefillSeconds = 360;
constexpr float kTick = 1;
/// "Not yet" answers in a row after which the board counts the spin as back on its own.
constexpr int kMostRetries = 10;
constexpr auto kFullNotice = "ルーレットが満タンになったよ！";
constexpr auto kPlainButton = "menu_game_roulette.png";
const TextStyle kStockStyle{.font = kTitleFont, .size = 16, .color = {255, 41, 135}, .align = engine::TextAlign::left};

// A null parent or a missing label is passed over, so callers can hand in the wheel's lookup
// without checking whether the wheel is open.
void setCount(engine::Node* parent, int tag, const std::string& text, bool show) {
    auto* label = parent ? parent->getChildByTag<engine::Label>(tag) : nullptr;
    if (!label) return;
    label->setString(text);
    label->setVisible(show);
}

}  // namespace

// Three cases: the job map shows neither stock nor ticket, a stock of 0 or more shows the badge
// and keeps the countdown going, and a negative stock hides the badge but keeps the ticket
// picture.
void VQGameLayer::updateRoulette() {
    if (!m_mainMap) return;
    const VQLife* life = VQLife::getInstance();
    if (m_mainMap->getMapType() != VQGameMapTypeMain) {
        changeRoulette(false, -1);
    } else if (life->getRoulette() >= 0) {
        // Called directly rather than waiting for a tick: it either schedules the countdown or,
        // when the time is already up, asks the server at once.
        updateRemainTime(0);
        changeRoulette(true, life->getNextDeme());
    } else {
        changeRoulette(false, life->getNextDeme());
    }
}

void VQGameLayer::changeRoulette(bool stockShown, int ticketNumber) {
    if (stockShown) {
        // updateRoulette runs again and again, so the badge is made only when its tag is not there
        // yet.
        if (!getChildByTag(kRemainBackTag)) {
            placeSprite(this, "main_charge_count_back.png", {95, 17}, kBadgeZ, kRemainBackTag);
        }
        if (!getChildByTag(kRemainCountTag)) placeLabel(this, "", kStockStyle, {88, 12}, kBadgeZ, kRemainCountTag);
    } else {
        removeChildByTag(kRemainBackTag);
        removeChildByTag(kRemainCountTag);
    }
    if (getChildByTag(kRouletteButtonTag)) {
        removeChildByTag(kRouletteButtonTag);
        // Ticket 3 gives "menu_game_roulette_ticket3.png"; 0 and the job map's -1 give the plain
        // button.
        const std::string picture =
            ticketNumber < 1 ? kPlainButton : "menu_game_roulette_ticket" + std::to_string(ticketNumber) + ".png";
        KelKit::KELButtonView* button = KelKit::KELButtonView::buttonWithFile(picture, this, 2);
        button->setCursorPriority(2);
        // Taking off half the width keeps pictures of different widths centred on the same x: a
        // width of 80 gives -7, one of 100 gives -17.
        button->setPosition({33 - button->getContentSize().width / 2, -22});
        addChild(button, 0, kRouletteButtonTag);
    }
    updateRemainRouletteBack(stockShown);
    updateRemainRouletteLbl(stockShown);
    setRemainInfo(stockShown);
}

void VQGameLayer::updateRemainRouletteBack(bool show) {
    if (engine::Node* back = getChildByTag(kRemainBackTag)) back->setVisible(show);
    if (engine::Node* wheel = getChildByTag(kRouletteViewTag)) {
        if (engine::Node* back = wheel->getChildByTag(VQRouletteLayer::kRemainBackTag)) back->setVisible(show);
    }
}

void VQGameLayer::updateRemainRouletteLbl(bool show) {
    const std::string stock = std::to_string(VQLife::getInstance()->getRoulette());
    setCount(this, kRemainCountTag, stock, show);
    setCount(getChildByTag(kRouletteViewTag), VQRouletteLayer::kRemainCountTag, stock, show);
}

void VQGameLayer::setRemainInfo(bool show) {
    if (engine::Node* label = getChildByTag(kRemainTimeTag)) label->setVisible(show);
}

// The countdown label is addressed everywhere and made nowhere: the badge alone shows the stock.
void VQGameLayer::createRemainTimeFigs() {}

void VQGameLayer::removeRemainTimeFigs() {
    removeChildByTag(kRemainTimeTag);
}

void VQGameLayer::updateRemainTimeLbl(int minutes, int seconds) {
    auto* label = getChildByTag<engine::Label>(kRemainTimeTag);
    if (!label) return;
    const VQLife* life = VQLife::getInstance();
    if (life->getRoulette() >= kFullStock) {
        label->setString("ルーレット満タン！");
    } else if (life->getRemain() > 0) {
        label->setString("残り " + std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds));
    } else {
        label->setString("残り 0:00");
    }
}

// Changes the device's own count only; the next successful refill answer overwrites it with the
// server's number.
void VQGameLayer::incrementRemainRoulette() {
    VQLife* life = VQLife::getInstance();
    life->setRoulette(life->getRoulette() + 1);
    updateRemainRouletteBack(true);
    updateRemainRouletteLbl(true);
}

void VQGameLayer::decrementRemainRoulette() {
    VQLife* life = VQLife::getInstance();
    life->setRoulette(life->getRoulette() - 1);
    updateRemainRouletteBack(true);
    updateRemainRouletteLbl(true);
}

// The two values belong together: the remaining seconds are those left at m_remainStartTime.
// Setting one without the other would make the next countdown step subtract the wrong span.
void VQGameLayer::setRemain(int seconds) {
    VQLife::getInstance()->setRemain(seconds);
    m_remainStartTime = engine::clock::now();
}

// Subtracts the clock time since the last call and stamps anew, so late or missed ticks lose
// nothing. With 100 left at time 1000, a call at 1003 leaves 97 and one at 1004 leaves 96. A start
// time of 0 means that nothing has been stamped yet, so nothing is subtracted.
void VQGameLayer::countdownRemainTime() {
    const std::time_t passed = m_remainStartTime == 0 ? 0 : engine::clock::now() - m_remainStartTime;
    setRemain(VQLife::getInstance()->getRemain() - static_cast<int>(passed));
}

void VQGameLayer::updateRemainTime(float) {
    countdownRemainTime();
    const VQLife* life = VQLife::getInstance();
    const int remain = life->getRemain();
    // 125 seconds left split into 5 seconds and 2 minutes.
    const int seconds = remain % 60;
    const int minutes = (remain - seconds) / 60;
    const int stock = life->getRoulette();
    if (stock >= kFullStock) {
        updateRemainTimeLbl(minutes, seconds);
        unschedule<&VQGameLayer::updateRemainTime>();
    } else if (stock >= 0) {
        updateRemainTimeLbl(minutes, seconds);
        if (remain < 1) {
            // The tick must stop before the request: left running, it would ask again every second
            // and set the retry count back to 0 each time, so the limit would never be reached.
            unschedule<&VQGameLayer::updateRemainTime>();
            m_remainRetryCount = 0;
            onRouletteRemainAPI(0);
        } else {
            unschedule<&VQGameLayer::onRouletteRemainAPI>();
            schedule<&VQGameLayer::updateRemainTime>(kTick);
        }
    } else {
        removeRemainTimeFigs();
        unschedule<&VQGameLayer::updateRemainTime>();
    }
}

void VQGameLayer::onRouletteRemainAPI(float) {
    g_oAPI.onRouletteRemain(this);
}

void VQGameLayer::onRouletteRemainCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) return;
    const std::string status = answer.status();
    if (status == "NG") {
        // A refusal goes back to the countdown. A second later, with the time still up, that
        // clears the retry count and asks again, so refusals do not add up to the limit.
        schedule<&VQGameLayer::updateRemainTime>(kTick);
        return;
    }
    if (status != "OK") return;
    const auto action = answer.object("action");
    if (!action) return;
    if (action->integer("result") == 0) {
        schedule<&VQGameLayer::onRouletteRemainAPI>(kTick);
        // The first ten "not yet" answers keep the request repeating each second; the eleventh
        // makes the count 11 > 10, stops the request scheduled just above and adds the spin
        // locally.
        if (++m_remainRetryCount > kMostRetries) {
            unschedule<&VQGameLayer::onRouletteRemainAPI>();
            m_remainRetryCount = 0;
            incrementRemainRoulette();
        }
        return;
    }
    unschedule<&VQGameLayer::onRouletteRemainAPI>();
    VQLife::getInstance()->setRoulette(action->integer("roulette"));
    // Stock and time must be stored before updateRoulette, whose countdown step would otherwise
    // still find the time up and send another request.
    setRemain(action->integer("remain"));
    updateRoulette();
}

void VQGameLayer::updateLocalNotification(int id) {
    const VQLife* life = VQLife::getInstance();
    KelKit::KELPushNotification::cancel(id);
    if (life->getRoulette() > kFullStock - 1 || life->getRemain() < 1) return;
    // The running countdown brings one spin, and each further one up to the full stock takes a
    // whole refill. With 7 spins and 100 seconds left, that is 100 + 360 * (10 - 1 - 7) = 820
    // seconds.
    const int delay = life->getRemain() + kRefillSeconds * (kFullStock - 1 - life->getRoulette());
    KelKit::KELPushNotification::show(kFullNotice, delay, id);
}
