/*
 * Measures the time between two taps on the same area and sends it to the socket manager. The
 * first tap runs startCountDown(), which schedules sc_setTime() to add up m_time; the second tap,
 * or the upper limit, runs stopCountDown(), and two seconds later didEndCountDown() sends the
 * time. The clock fades out on the way, so the player has to go on counting alone. result() keeps
 * both players' times for addResultExtras(), which draws them on the panel.
 */
#include "love/games/VQGameBridalGameStopWatchLayer.h"

#include <fmt/format.h>

#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/DigitLabel.h"
#include "love/socket/VQSocketManager.h"

using KelKit::KELButtonView;

namespace {

constexpr VQGameBridalGameFrame::Game kGame{
    .tags = {.heartBack = 103,
             .header = 104,
             .players = 105,
             .content = 106,
             .body = 107,
             .result = 108,
             .waiting = 109,
             .partnerFigure = 117,
             .cpuMark = 118,
             .anim = 116},
    .animation = "lovegame002.sam",
    .helpSetting = "manual_lovegame2",
    .helpPicture = "tutorial_lovegame2.png",
};

constexpr auto kDigits = "lovegame_stopwatch_num.png";
constexpr Size kDigitCell{15, 20};
constexpr auto kStartImage = "lovegame_stopwatch_start.png";
constexpr auto kStopImage = "lovegame_stopwatch_stop.png";
constexpr auto kWaitForResult = "相手の結果を待っています...";
// Reaches from x 123.5 to 356.5, so its middle is at 240, the same x as the clock.
constexpr Rect kTapArea{{123.5f, 30}, {233, 202}};
constexpr Point kClockCentre{240, 120};
constexpr Point kOwnResultCentre{100, 95};
constexpr Point kPartnerResultCentre{380, 95};
constexpr float kSendDelay = 2;

std::string counterImage(const std::string& sex) {
    return "lovegame_stopwatch_counter_" + sex + ".png";
}

// The strip is read from '0' on. The colon that timeText() writes is the character right after '9'
// in ASCII, so it belongs to the same run as the digits.
engine::DigitLabel* placeTime(engine::Node* parent, const std::string& text, Point centre, int tag = engine::kNoTag) {
    engine::DigitLabel* digits = engine::DigitLabel::create(text, kDigits, kDigitCell.width, kDigitCell.height, '0');
    digits->setAnchorPoint({0.5f, 0.5f});
    digits->setPosition(centre);
    parent->addChild(digits, 1, tag);
    return digits;
}

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

VQGameBridalGameStopWatchLayer::VQGameBridalGameStopWatchLayer() : VQGameBridalGameFrame(kGame) {}

// Cuts off and does not round: 7.25 gives "07:25" and 3.999 gives "03:99". The part after the
// colon is hundredths of a second.
std::string VQGameBridalGameStopWatchLayer::timeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int hundredths = static_cast<int>((seconds - static_cast<float>(whole)) * 100);
    return fmt::format("{:02}:{:02}", whole, hundredths);
}

// The heart, flag and restore arguments are not used here. Counter and digits exist from the
// beginning but stay hidden until the first tap, and the opening animation already starts here,
// not in start().
bool VQGameBridalGameStopWatchLayer::init(const std::string& nickName, int itemID, int fItemID, int, int, bool) {
    if (!KELView::init()) return false;
    buildFrame(nickName, itemID, fItemID);

    KELView* clock = KELView::create();
    placeHitArea(clock, kTapArea, this, kStartAreaTag);
    placeSprite(clock, counterImage(VQLife::getInstance()->getSex()), kClockCentre, 0, kCounterTag)->setVisible(false);
    placeTime(clock, "00:00", kClockCentre, kDigitsTag)->setVisible(false);
    placeSprite(clock, kStartImage, {245, 125}, 1, kStartImageTag)->setScale(0.98f);
    addChild(clock, 0, kGame.tags.body);

    startAnimation(header(), header(), {"start", "start-loop"});
    addChild(KELView::create(), 0, kGame.tags.result);
    finishFrame();
    return true;
}

void VQGameBridalGameStopWatchLayer::sendStart() {
    manager()->onBridalStopWatchStart();
}

void VQGameBridalGameStopWatchLayer::sendEnd() {
    manager()->onBridalStopWatchEnd();
}

// Clears the waiting text and sets the computer partner's mark, once. The clock is not touched: it
// waits for the player's tap.
void VQGameBridalGameStopWatchLayer::start() {
    if (m_isStarted) return;
    m_isStarted = true;
    setLoadingString("");
    setCPU(manager()->getPartnerCPU() != 0);
}

void VQGameBridalGameStopWatchLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event,
                                                 engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    // One area serves both taps; its tag tells which one this is, and startCountDown() changes it.
    if (button->getTag() == kStartAreaTag) {
        startCountDown();
    } else if (button->getTag() == kStopAreaTag) {
        callNextStep(this, [this] { stopCountDown(); });
    }
}

void VQGameBridalGameStopWatchLayer::startCountDown() {
    setLoadingString("");
    // Scheduled before the body is looked up, so the time runs even if there is no clock view to
    // show it.
    schedule<&VQGameBridalGameStopWatchLayer::sc_setTime>(0);
    KELView* clock = body();
    if (!clock) return;
    // From here on the next tap on the area is the stop. The look-up by kStopAreaTag in
    // stopCountDown() depends on this too.
    if (engine::Node* area = clock->getChildByTag(kStartAreaTag)) area->setTag(kStopAreaTag);
    // The fade lasts kShownSeconds, the same span after which sc_setTime() hides both parts, so
    // the two must go on sharing the constant.
    for (int tag : {kCounterTag, kDigitsTag}) {
        if (engine::Node* part = clock->getChildByTag(tag)) {
            part->setOpacity(255);
            part->setVisible(true);
            part->runAction(engine::FadeOut::create(kShownSeconds));
        }
    }
    // The start picture is reused as the stop picture and stays hidden until the clock is stopped.
    // The rectangle is set along with the texture because the new picture may have another size.
    // If it can't be loaded, the sprite keeps the old picture under the new tag.
    if (auto* image = clock->getChildByTag<engine::Sprite>(kStartImageTag)) {
        image->setVisible(false);
        image->setTag(kStopImageTag);
        if (engine::Texture* stop = engine::TextureCache::shared().addImage(kStopImage)) {
            image->setTexture(stop);
            image->setTextureRect({kPointZero, stop->getContentSize()});
        }
    }
    startAnimation(header(), header(), {"sw-loop"});
}

void VQGameBridalGameStopWatchLayer::sc_setTime(float dt) {
    m_time += dt;
    KELView* clock = body();
    auto* digits = clock ? clock->getChildByTag<engine::DigitLabel>(kDigitsTag) : nullptr;
    if (digits) digits->setString(timeText(m_time));
    if (m_time > kLongestSeconds) {
        // A frame can overshoot the limit, so the time is set back to it before stopping; the
        // value sent is then exactly kLongestSeconds.
        m_time = kLongestSeconds;
        stopCountDown();
        return;
    }
    if (m_time > kShownSeconds && clock) {
        for (int tag : {kCounterTag, kDigitsTag}) {
            if (engine::Node* part = clock->getChildByTag(tag)) part->setVisible(false);
        }
    }
}

void VQGameBridalGameStopWatchLayer::stopCountDown() {
    // The running schedule serves as the flag for a running clock. Once the limit or a tap has
    // stopped it, a further call returns here, so the picture does not play twice and the time is
    // not sent twice.
    if (!isScheduled<&VQGameBridalGameStopWatchLayer::sc_setTime>()) return;
    unschedule<&VQGameBridalGameStopWatchLayer::sc_setTime>();
    if (KELView* clock = body()) {
        if (auto* area = clock->getChildByTag<KELButtonView>(kStopAreaTag)) area->setTouchEnable(false);
        if (engine::Node* image = clock->getChildByTag(kStopImageTag)) {
            image->setVisible(true);
            // The steps take 0.15 + 0.15 + 1.2 + 0.5 = 2 seconds, as long as kSendDelay, so the
            // picture has just faded when the time is sent. A change to one needs the same change
            // to the other.
            image->runAction(engine::Sequence::create({
                engine::ScaleTo::create(0.15f, 1.3f),
                engine::ScaleTo::create(0.15f, 1.0f),
                engine::DelayTime::create(1.2f),
                engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.3f), engine::FadeOut::create(0.5f)}),
            }));
        }
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSendDelay), engine::CallFunc::create([this] { didEndCountDown(); })}));
}

// The schedule has ended by now, so m_time no longer changes, and disconnect() can send the same
// value again.
void VQGameBridalGameStopWatchLayer::didEndCountDown() {
    setLoadingString(kWaitForResult);
    manager()->onBridalStopWatchStop(m_time);
}

// The average time, the last argument, is not used. A heart of -1 goes straight to the ending,
// without the panel and without storing the times.
void VQGameBridalGameStopWatchLayer::result(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                            double upveSalary, int nextTotalHeart, double nextUpveSalary, float time,
                                            float partnerTime, float) {
    if (heart == -1) {
        // Nothing to show: the game ends as it would after its panel.
        setLoadingString("");
        runEnding(propose, 0);
        return;
    }
    // Stored before the panel is opened, because addResultExtras() takes no arguments for them and
    // reads these fields.
    m_resultTime = time;
    m_resultPartnerTime = partnerTime;
    showResultPanel({heart, propose, childrenM, childrenF, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary},
                    header());
}

// The player's own time stands on the left and the partner's on the right, each 140 points from
// the middle at 240. Each counter has the picture for that player's sex, with the digits in front
// of it.
void VQGameBridalGameStopWatchLayer::addResultExtras(KELView* panel) {
    placeSprite(panel, counterImage(VQBridalPlayer::getSexSelf()), kOwnResultCentre);
    placeTime(panel, timeText(m_resultTime), kOwnResultCentre);
    placeSprite(panel, counterImage(VQBridalPlayer::getSexPartner()), kPartnerResultCentre);
    placeTime(panel, timeText(m_resultPartnerTime), kPartnerResultCentre);
}

// Refreshes the mark of a computer partner. The time is sent again only when the manager's status
// is that of a stopped watch; in any other status nothing is sent.
void VQGameBridalGameStopWatchLayer::disconnect() {
    VQSocketManager* sockets = manager();
    setCPU(sockets->getPartnerCPU() != 0);
    if (sockets->getStatus() == VQBridalGameStatusStopWatchStop) sockets->onBridalStopWatchStop(m_time);
}
