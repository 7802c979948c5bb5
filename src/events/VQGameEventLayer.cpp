/*
 * Leads the player through one event as a chain of windows and then applies its outcome to the
 * life and the header. One window is current at a time: the show functions drop the old one with
 * refresh, build the next and register it with showWindow. Taps come in through buttonEvent, which
 * turns a tag into the next step; a choice or a spun wheel may first go to the API, whose answer
 * is written into the event before the result shows. Closing the result starts the follow-ups for
 * sold assets, notes and an abandoned item, and end closes the screen.
 */
#include "events/VQGameEventLayer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "api/records/VQRoulette.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQRouletteLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "events/BoardLink.h"
#include "events/EventEffects.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELStringUtil;

namespace {

// The keys that the windows' bodies carry.
constexpr auto kSelectKey = "select1next";
constexpr auto kRouletteKey = "roulette1next";
constexpr auto kEndKey = "end";
// The two keys for sold assets belong to windows with the same text. They differ in what follows:
// the notes window after this one, the abandoned item after the other.
constexpr auto kSoldWithNotesKey = "shownote1_1end";
constexpr auto kSoldKey = "shownote1_2end";
constexpr auto kNotesKey = "shownote2end";
constexpr auto kAbandonKey = "showabandonend";

constexpr auto kNextButton = "common_game_btn_next.png";
constexpr auto kCloseButton = "common_game_btn_close.png";
constexpr Point kEventPicture{238, 154};
constexpr Point kSelectFigure{240, 140};
// The backdrop and the wheel share this level, and the backdrop is added first.
constexpr int kWheelZ = 1000004;
constexpr float kPartnerScale = 0.5f;

// The pay-day table: the ruled lines, a caption for each row, the total over them and the amounts at the right.
constexpr Point kKyuyoLines{240, 155};
constexpr Point kKyuyoTotal{260, 228};
constexpr Size kKyuyoDigitCell{18, 26};
constexpr float kDollarGap = 13;
// The right edge of the amounts. The style anchors them at their right, so amounts of different
// lengths end in one column.
constexpr float kKyuyoAmountX = 378;
constexpr TextStyle kKyuyoAmountStyle{.font = "Helvetica-Bold",
                                      .size = 14,
                                      .color = {255, 127, 0},
                                      .align = engine::TextAlign::right,
                                      .anchor = {1, 0.5f}};
struct KyuyoRow {
    const char* caption;
    Point centre;
};
// The order is shared with the arrays amounts and shown in showKyuyoTable, which are read by the
// same index. A row added or moved here needs the same change there.
constexpr KyuyoRow kKyuyoRows[] = {
    {"pay.png", {112, 187}},
    {"payday_rencarnation_bonus.png", {151, 168}},
    {"payday_exactly_bonus.png", {152, 148}},
    {"payday_partner_allowance.png", {132, 128}},
    {"payday_child_allowance.png", {125, 109}},
};

constexpr auto kSoldText = "お金が足りないので持っている資産を３割の価格で売りました。";
constexpr auto kUnexpectedError = "予期せぬエラーが発生しました。";

std::string eventPicture(int id) {
    return "event" + std::to_string(id) + ".png";
}

std::string dollars(std::int64_t value) {
    return KELStringUtil::moneyFormat(value, "$", "");
}

/// A change of money as the header's balloon takes it: held to 32 bits.
int balloonChange(std::int64_t change) {
    // A change of 3,000,000,000 becomes 2,147,483,647, where a plain cast would give a negative
    // number.
    return static_cast<int>(
        std::clamp<std::int64_t>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A held value and an event's change to it, summed without wrapping round: a change from outside may be as large
/// as its type holds.
int plus(int held, int change) {
    // Two ints always fit in a 64-bit sum, so the addition is exact and only the result is held:
    // 2,147,483,000 + 1,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + change, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// No wider type is at hand here, so the overflow itself is detected. It can happen only when both
// numbers have the same sign, so the sign of the change tells which end of the range to return.
std::int64_t plus(std::int64_t held, std::int64_t change) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(held, change, &sum)) return sum;
    return change > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The pointer form of any_cast gives null instead of throwing when the button holds no
// std::string, and buttonEvent relies on that.
const std::string* keyOf(KELButtonView* button) {
    return std::any_cast<std::string>(&button->getUserObject());
}

}  // namespace

VQGameEventLayer* VQGameEventLayer::createWithEvent(VQGameEvent* event) {
    auto* screen = engine::make<VQGameEventLayer>();
    screen->initWithEvent(event);
    return screen;
}

bool VQGameEventLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    return true;
}

// The event is set before prepare, which reads its type and builds the first window at once, so a
// created screen already has its window up.
bool VQGameEventLayer::initWithEvent(VQGameEvent* event) {
    if (!init()) return false;
    setEvent(event);
    prepare();
    return true;
}

void VQGameEventLayer::setEvent(VQGameEvent* event) {
    m_event = event;
}

void VQGameEventLayer::prepare() {
    // Without an event no window is built. The later steps read m_event without asking again, as
    // they are reached from the windows built here.
    if (!m_event) return;
    switch (m_event->getType()) {
        case VQGameEventTypeNormal:
            showResult(m_event->getContent(), m_event->description(), m_event->getFriendData());
            break;
        case VQGameEventTypeSelect: showSelect(m_event->getContent()); break;
        case VQGameEventTypeRoulette:
            // A roulette without points is decided by the API after the spin. One with points
            // already carries its prize, and its window shows the points for each number on the
            // wheel.
            if (m_event->getPoint() == 0) {
                showRoulette1();
            } else {
                showPointRoulette();
            }
            break;
        case VQGameEventTypeKyuyo: showResult(m_event->getContent(), m_event->description(), nullptr); break;
    }
}

// The pointer is cleared at once, while the window itself leaves through an action. From here on
// startAnimation and playAnimNext treat the screen as having no window until showWindow sets the
// next one.
void VQGameEventLayer::refresh() {
    if (VQGameWindow* window = m_currentWindow) window->runAction(engine::RemoveSelf::create());
    m_currentWindow = nullptr;
}

// The screen is passed as the listener, and the key says which step a tap on the window's body
// leads to. A new key needs its branch in buttonEvent.
VQGameWindow* VQGameEventLayer::makeWindow(int type, const std::string& key) {
    return VQGameWindow::create(static_cast<VQGameWindowType>(type), this, key, kOverlayImage);
}

// From here on refresh removes this window, and startAnimation attaches its node to it. An
// animation therefore has to be started after this call, or it finds no window or the wrong one.
void VQGameEventLayer::showWindow(VQGameWindow* window) {
    addChild(window);
    m_currentWindow = window;
}

void VQGameEventLayer::startAnimation(const std::string& file, std::initializer_list<std::string> sections) {
    startAnimation(file, std::vector<std::string>(sections));
}

// Only fills the queue: nothing plays until playAnimNext is called. The node becomes a child of
// the current window and so goes away with it. If there is no window or no node could be made, the
// queue is reset with null.
void VQGameEventLayer::startAnimation(const std::string& file, const std::vector<std::string>& sections) {
    VQGameWindow* window = m_currentWindow;
    SuperAnim::SuperAnimNode* node = window ? makeFullScreenAnimation(file, kAnimTag, this) : nullptr;
    if (node) window->addChild(node, 0, kAnimTag);
    m_animQueue.reset(node);
    for (const std::string& section : sections) m_animQueue.push(section);
}

void VQGameEventLayer::playAnimNext() {
    if (!m_currentWindow) return;
    m_animQueue.playNext();
}

// Each finished section starts the next one, so a single call of playAnimNext sets the whole list
// going.
void VQGameEventLayer::OnAnimSectionEnd(int, const std::string&) {
    playAnimNext();
}

// ---- The choice and the roulette -----------------------------------------------------------------------------

void VQGameEventLayer::showSelect(const std::string& text) {
    refresh();
    VQGameWindow* window = makeWindow(VQGameWindowTypeEvent, kSelectKey);
    window->addContent(text, kPointZero);
    window->addImage(eventPicture(m_event->getImageID()), kEventPicture, 1);
    window->addButtonCenterBottom(this, kNextButton, kSelectNextTag);
    const bool login = m_event->getTiming() == VQGameEventTimingLogin;
    // A login event with points gets pointbouns.png, any other login event login_bonus.png, and an
    // event outside login event.png.
    const char* banner = login && m_event->getPoint() > 0 ? "pointbouns.png" : login ? "login_bonus.png" : "event.png";
    placeSprite(window, banner, kBannerCentre);
    showWindow(window);
    m_animQueue.reset();
    if (m_event->getImageID() == 4) {
        startAnimation("event_img013.sam", {"ef_friend-loop"});
    } else {
        startAnimation("event_img015.sam", {"ef_hatena-loop"});
    }
    playAnimNext();
}

// Second step of a choice, reached from the window of showSelect. The buttons carry the answer
// tags, which buttonEvent turns into select(1) for A and select(2) for B.
void VQGameEventLayer::showSelectAnswer(const std::string& labelA, const std::string& labelB) {
    refresh();
    // The answer window's body does nothing: only A and B lead on.
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeQuestion, nullptr, "", kOverlayImage);
    window->addContent("A：" + labelA + "\nB：" + labelB, kPointZero);
    window->addButton(this, "common_avatar_btn_a.png", kAnswerATag, "common_avatar_btn_b.png", kAnswerBTag);
    if (m_event->getTiming() != VQGameEventTimingLogin) {
        placeSprite(window, "event.png", kBannerCentre);
        placeSprite(window, "window_avatar.png", kFigureCentre);
        placeSprite(window, "window_avatar_select2.png", kSelectFigure);
    }
    showWindow(window);
}

// First window of a roulette without points. Its button and its body both lead to
// showRouletteOverlay, which lays the wheel over this same window.
void VQGameEventLayer::showRoulette1() {
    refresh();
    VQGameWindow* window = makeWindow(VQGameWindowTypeEvent, kRouletteKey);
    window->addContent(m_event->getContent() + "\n" + m_event->description(), kPointZero);
    window->addImage(eventPicture(m_event->getImageID()), kEventPicture, 1);
    window->addButtonCenterBottom(this, kNextButton, kRouletteNextTag);
    if (m_event->getTiming() == VQGameEventTimingLogin) {
        placeSprite(window, "login_bonus.png", kBannerCentre);
    } else {
        placeSprite(window, "event.png", kBannerCentre);
        placeSprite(window, "window_avatar.png", kFigureCentre);
        placeSprite(window, "window_avatar_select.png", kSelectFigure);
    }
    showWindow(window);
    m_animQueue.reset();
    // Other pictures have no animation here. The queue was just reset, so the call below has no
    // section of an earlier window to go on with.
    if (m_event->getImageID() == 4) startAnimation("event_img013.sam", {"ef_friend-loop"});
    playAnimNext();
}

void VQGameEventLayer::showPointRoulette() {
    refresh();
    VQGameWindow* window = makeWindow(VQGameWindowTypeRoulette, kRouletteKey);
    window->addButtonCenterBottom(this, kNextButton, kRouletteNextTag);
    window->addImage("common_game_window_s_point.png", {238, 158}, 1);
    window->addImage("pointbouns.png", kBannerCentre, 1);
    const int number = m_event->getRouletteNumber();
    // Points for each number on the wheel: 500 points with the number 5 give 100. A number of 0 or
    // less shows 0 instead of dividing by it.
    window->addRatioLabel(number > 0 ? m_event->getPoint() / number : 0);
    showWindow(window);
}

void VQGameEventLayer::showRouletteOverlay() {
    VQGameWindow* window = m_currentWindow;
    if (!window) return;
    // Over the window, so that its buttons and body take no more taps; its own taps do nothing.
    placeBackdrop(window, this, kOverlayImage, engine::kNoTag, kWheelZ);
    // The wheel holds ten numbers; a number from outside that it cannot show stops it on the nearest one.
    const int stop = std::clamp(m_event->getRouletteNumber(), 1, static_cast<int>(VQRouletteLayerType10));
    VQRouletteLayer* wheel =
        VQRouletteLayer::create(VQRouletteLayerType10, this, stop, kDesignCentre, 1, true, false, -1);
    // Wheel and backdrop are both attached to the window rather than to the screen, so the refresh
    // that opens the result, or the error notice, takes them away with it.
    window->addChild(wheel, kWheelZ, kWheelTag);
}

// Called when the wheel has stopped. A login roulette with points goes straight to its result
// without asking the API; any other spin sends index 0 and waits for the outcome.
void VQGameEventLayer::rouletteLayerDidEndRotation(VQRouletteLayer*) {
    if (m_event->getTiming() == VQGameEventTimingLogin && m_event->getPoint() > 0) {
        // The points of a login roulette were given at login: the screen only tells them.
        const int number = std::max(m_event->getRouletteNumber(), 1);
        const int points = m_event->getPoint();
        // The text names the points for each number and then the total: with the number 5 and 500
        // points it says ×100 and then 500.
        showResult("ルーレットの出た目×" + std::to_string(points / number) + "ポイントをゲット！\n" +
                       std::to_string(points < 0 ? -static_cast<std::int64_t>(points) : points) +
                       "ポイント手に入れた！",
                   "", nullptr);
        return;
    }
    select(0);
}

// Index 0 stands for a spun wheel, 1 for answer A and 2 for answer B. The call only sends the
// request: the window stays up until onEventSelectionCompleted replaces it with the result or the
// error notice.
void VQGameEventLayer::select(int index) {
    g_oAPI.onEventSelection(this, index);
}

void VQGameEventLayer::onEventSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) {
        // Without an outcome the event cannot go on: the player goes back to the title, which logs in again and
        // finds the event still waiting.
        showSelectionError(error ? error->description() : kUnexpectedError);
        return;
    }
    // The outcome is written into the event itself, so the result window, the follow-ups and end
    // all read their values from there. This must come before showResult, which works out the
    // effect from those fields. An answer without an action object passes on an empty reader.
    m_event->setWithSelectionOutcome(answer.object("action").value_or(JsonReader()));
    showResult(m_event->getSelectResult1(), m_event->description(), nullptr);
}

void VQGameEventLayer::showSelectionError(const std::string& text) {
    // The notice is found by its tag, so a second failed answer does not put another one on top of
    // the first.
    if (getChildByTag(kSelectionErrorTag)) return;
    // The answer window or the wheel leads nowhere now: only the notice stays.
    refresh();
    addChild(makeNotice(text, this, kSelectionErrorOkTag), 0, kSelectionErrorTag);
}

// ---- The result ----------------------------------------------------------------------------------------------

void VQGameEventLayer::showResult(const std::string& mainText, const std::string& textBelow, VQFriendData* poster) {
    refresh();
    const std::string content = mainText + "\n" + textBelow;
    VQGameWindow* window = nullptr;
    if (m_event->getType() == VQGameEventTypeKyuyo) {
        const bool adult = VQLife::getInstance()->isAdult();
        window = makeWindow(adult ? VQGameWindowTypeKyuyo : VQGameWindowTypeKyuyoChild, kEndKey);
        // Besides drawing the table, this adds the pay to the life's money, so the result of a pay
        // day may be shown only once for each event.
        showKyuyoTable(window);
    } else {
        window = makeWindow(VQGameWindowTypeEvent, kEndKey);
        window->addContent(content, kPointZero);
        window->addImage(eventPicture(m_event->getImageID()), kEventPicture, 1);
        window->addButtonRightTop(this, kCloseButton, kResultCloseTag);
        window->addPoster(this, poster);
        showEventPictures(window);
    }
    // The window has to be current before startAnimation below, which attaches its node to
    // m_currentWindow.
    showWindow(window);
    const EventEffect effect = effectOf(*m_event);
    m_animQueue.reset();
    const EventAnimation animation = animationOf(*m_event, effect);
    if (!animation.file.empty()) startAnimation(animation.file, animation.sections);
    const EventBanner banner = bannerOf(*m_event, effect);
    if (!banner.top.empty()) placeSprite(window, banner.top, kBannerCentre);
    if (!banner.figure.empty()) placeSprite(window, banner.figure, kFigureCentre);
    playAnimNext();
}

void VQGameEventLayer::showKyuyoTable(VQGameWindow* window) {
    window->addImage("payday_line.png", kKyuyoLines, 1);
    for (const KyuyoRow& row : kKyuyoRows) window->addImage(row.caption, row.centre, 1);
    window->addButtonRightTop(this, kCloseButton, kResultCloseTag);
    const VQRoulette& paid = g_oRoulette;
    // A negative total is shown as 0.
    const std::string total = KELStringUtil::moneyFormat(std::max(paid.getGot(), 0), "", "");
    engine::DigitLabel* digits = placeDigits(window, total, "assets_result_num.png", kKyuyoDigitCell, ',', kPointZero);
    if (digits) {
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(kKyuyoTotal);
        // The dollar sign is anchored at its right edge and placed to the left of the centred
        // total, so it moves with the width of the digits. For digits 108 points wide the edge
        // lies at 260 - 54 - 13 = 193.
        const float left = kKyuyoTotal.x - digits->getContentSize().width / 2 - kDollarGap;
        placeSprite(window, "assets_result_dollarlabel.png", {left, kKyuyoTotal.y})->setAnchorPoint({1, 0.5f});
    }
    // The pay received already includes the rebirth bonus, so the bonus is the difference to the
    // basic pay. With 1,200 received and a basic pay of 1,000, the first row shows 1,000 and the
    // second 200.
    const int rebirth = paid.getGotKyuyo() - paid.getKyuyo();
    const std::int64_t amounts[] = {paid.getGotKyuyo() > 0 ? paid.getKyuyo() : 0, rebirth > 0 ? rebirth : 0,
                                    paid.getBonus(), paid.getGotMarriageKyuyo(), paid.getGotChildKyuyo()};
    // A row without an amount above 0 keeps its caption and reads なし, so the table has the same
    // five rows on every pay day.
    const bool shown[] = {paid.getGotKyuyo() > 0, rebirth > 0, paid.getBonus() > 0, paid.getGotMarriageKyuyo() > 0,
                          paid.getGotChildKyuyo() > 0};
    for (std::size_t i = 0; i < std::size(kKyuyoRows); ++i) {
        placeLabel(window, shown[i] ? dollars(amounts[i]) : "なし", kKyuyoAmountStyle,
                   {kKyuyoAmountX, kKyuyoRows[i].centre.y});
    }
    // The pay is the life's from the moment the table shows; the end of the event only pops its balloon.
    VQLife* life = VQLife::getInstance();
    life->setMoney(plus(life->getMoney(), m_event->getMoney()));
    boardlink::showHeaderMoney(life->getMoney(), 0, false);
}

// Adds the reward to a result window that is not yet on the screen. A partner's hearts are drawn
// as the partner's figure at the reward's centre, other rewards as a plain picture, and an event
// without a reward adds nothing.
void VQGameEventLayer::showEventPictures(VQGameWindow* window) {
    const EventReward reward = rewardOf(*m_event, VQLife::getInstance()->getSex());
    if (reward.heart) {
        VQAvatarCellLayer* partner = VQAvatarCellLayer::create(
            m_event->getPartnerItemID(), m_event->getPartnerFItemID(), m_event->getPartnerSex(), nullptr);
        partner->setScale(kPartnerScale);
        partner->setPosition(reward.centre);
        window->addChild(partner);
    } else if (!reward.picture.empty()) {
        placeSprite(window, reward.picture, reward.centre);
    }
    // The love window is chosen only now, after the window was made as an ordinary event window,
    // so both its type and its background are replaced afterwards.
    if (reward.loveWindow) {
        window->setType(VQGameWindowTypeLoveEvent);
        window->setBackgroundImage("");
    }
}

// ---- Taps ----------------------------------------------------------------------------------------------------

void VQGameEventLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this, button](int tag) {
        // A tap on the window's body is translated into the tag of that window's own button, so
        // both take the same path through the switch below. A body without a string key, or with
        // an unknown one, is left unhandled.
        if (tag == VQGameWindow::kBodyTag) {
            const std::string* key = keyOf(button);
            if (!key) return false;
            if (*key == kSelectKey)
                tag = kSelectNextTag;
            else if (*key == kRouletteKey)
                tag = kRouletteNextTag;
            else if (*key == kEndKey)
                tag = kResultCloseTag;
            else if (*key == kSoldWithNotesKey)
                tag = kSoldWithNotesCloseTag;
            else if (*key == kSoldKey)
                tag = kSoldCloseTag;
            else if (*key == kNotesKey)
                tag = kNotesCloseTag;
            else if (*key == kAbandonKey)
                tag = kAbandonCloseTag;
            else
                return false;
        }
        switch (tag) {
            case kSelectNextTag: showSelectAnswer(m_event->getSelectItem1(), m_event->getSelectItem2()); return true;
            case kAnswerATag: select(1); return true;
            case kAnswerBTag: select(2); return true;
            case kRouletteNextTag: callNextStep(this, [this] { showRouletteOverlay(); }); return true;
            case kResultCloseTag: callNextStep(this, [this] { checkEnd(); }); return true;
            case kSoldWithNotesCloseTag: callNextStep(this, [this] { showNoteEvent2(); }); return true;
            case kSoldCloseTag:
            case kNotesCloseTag: callNextStep(this, [this] { showAbandonItem(); }); return true;
            case kAbandonCloseTag:
                // The same two steps as finish, handed over one after the other. The item's popup
                // has to be queued before end, which closes this screen.
                callNextStep(this, [this] { showItem(); });
                callNextStep(this, [this] { end(); });
                return true;
            case VQGameWindow::kPosterTag:
                // Without a poster the tap opens nothing but still counts as handled.
                if (VQFriendData* poster = m_event->getFriendData()) {
                    boardlink::openOnOverlay(VQFriendAddDetailGameLayer::create(poster, this));
                }
                return true;
            case VQGameWindow::kPostMarkTag:
            case VQGameWindow::kPostMarkButtonTag: VQManualLayer::getInstance()->show("tutorial_post.png"); return true;
            case kSelectionErrorOkTag: boardlink::backToTitle(); return true;
            default: return false;
        }
    });
}

// The popup was opened on the overlay with this screen as its listener, so it has to be closed
// there and not on the board.
void VQGameEventLayer::friendAddDetailGameOnClose(VQFriendAddDetailGameLayer* popup) {
    boardlink::closeOnOverlay(popup);
}

// ---- After the result ----------------------------------------------------------------------------------------

bool VQGameEventLayer::hasSoldAssets() const {
    return !m_event->getSoldPropertyNames().empty();
}

// Follow-ups come in a fixed order: sold assets, notes, abandoned item. An event with all three
// shows three windows after the result; one with none finishes at once.
void VQGameEventLayer::checkEnd() {
    if (m_event->getNoteCount() > 0 || hasSoldAssets()) {
        showNoteEvent1();
    } else if (m_event->getAbandonItemID() > 0) {
        showAbandonItem();
    } else {
        finish();
    }
}

// The key serves a tap on the body and closeTag the close button. They must belong to the same
// step, or the two taps would lead to different windows.
void VQGameEventLayer::showFollowUp(const std::string& key, const std::string& text, int closeTag) {
    refresh();
    VQGameWindow* window = makeWindow(VQGameWindowTypeEvent, key);
    window->addContent(text, kPointZero);
    window->addImage("event_minus.png", kBannerCentre, 1);
    window->addImage("window_avatar_minus.png", kFigureCentre, 1);
    window->addButtonRightTop(this, kCloseButton, closeTag);
    showWindow(window);
}

void VQGameEventLayer::showNoteEvent1() {
    const bool notes = m_event->getNoteCount() > 0;
    if (hasSoldAssets()) {
        // The choice of key and tag carries the next step: with notes the close leads to
        // showNoteEvent2, without them directly to showAbandonItem.
        showFollowUp(notes ? kSoldWithNotesKey : kSoldKey, kSoldText, notes ? kSoldWithNotesCloseTag : kSoldCloseTag);
    } else if (notes) {
        showNoteEvent2();
    } else if (m_event->getAbandonItemID() > 0) {
        showAbandonItem();
    } else {
        finish();
    }
}

// Comes after the window for sold assets, or directly after the result when nothing was sold.
void VQGameEventLayer::showNoteEvent2() {
    if (m_event->getNoteCount() > 0) {
        showFollowUp(kNotesKey,
                     "お金が足りないので約束手形を" + std::to_string(m_event->getNoteCount()) + "枚発行しました。",
                     kNotesCloseTag);
    } else if (m_event->getAbandonItemID() > 0) {
        showAbandonItem();
    } else {
        finish();
    }
}

void VQGameEventLayer::showAbandonItem() {
    // The windows for sold assets and for notes lead here whether or not an item was abandoned.
    // Without one the event finishes with no further window.
    if (m_event->getAbandonItemID() < 1) {
        finish();
        return;
    }
    showFollowUp(kAbandonKey, "アイテムボックスがいっぱいなので、" + m_event->getAbandonItemName() + "は埋めた。",
                 kAbandonCloseTag);
}

// The item's popup is queued first, ahead of those that end adds for coins, points and tickets.
void VQGameEventLayer::finish() {
    showItem();
    end();
}

void VQGameEventLayer::showItem() {
    // An ID of 0 or less means that the event gives no item, and nothing is queued.
    if (m_event->getItemID() <= 0) return;
    VQAvatarItemData* item = VQAvatarItemData::create();
    item->setID(m_event->getItemID());
    item->setRare(m_event->getItemRare());
    item->setCount(m_event->getItemNumber());
    item->setKyuyo(m_event->getItemKyuyo());
    item->setType(m_event->getItemType());
    item->setName(m_event->getItemName());
    item->setDescription(m_event->getItemDescription());
    item->setChiryoku(m_event->getItemChiryoku());
    item->setTairyoku(m_event->getItemTairyoku());
    item->setMiryoku(m_event->getItemMiryoku());
    boardlink::queueRewardPopup(item);
}

// Applies the event's changes and closes the screen. The life's own values are changed here, while
// coins, points and LOVE tickets are only read from the avatar and shown. A change of 0 is
// skipped, so its header value is not rewritten and no balloon appears. It must run once for each
// event, as a second run would add the changes again.
void VQGameEventLayer::end() {
    using boardlink::HeaderValue;
    VQLife* life = VQLife::getInstance();
    VQGameEvent& event = *m_event;
    if (event.getIntel() != 0) {
        life->setChiryoku(plus(life->getChiryoku(), event.getIntel()));
        boardlink::showHeaderValue(HeaderValue::intel, life->getChiryoku(), event.getIntel());
    }
    if (event.getVital() != 0) {
        life->setTairyoku(plus(life->getTairyoku(), event.getVital()));
        boardlink::showHeaderValue(HeaderValue::vital, life->getTairyoku(), event.getVital());
    }
    if (event.getCharm() != 0) {
        life->setMiryoku(plus(life->getMiryoku(), event.getCharm()));
        boardlink::showHeaderValue(HeaderValue::charm, life->getMiryoku(), event.getCharm());
    }
    if (event.getMoney() != 0) {
        // When notes were issued or assets sold, the event's change alone does not give the money
        // that is left, so the final sum is taken from the event. The balloon shows the
        // difference: from 1,000 down to 300 it says -700.
        if (event.getNoteCount() > 0 || hasSoldAssets()) {
            const std::int64_t before = life->getMoney();
            life->setMoney(event.getLifeMoney());
            boardlink::showHeaderMoney(life->getMoney(), balloonChange(plus(event.getLifeMoney(), -before)), true);
        } else {
            // The pay was already added by showKyuyoTable, and adding it here would count it
            // twice. With 5,000 held and 1,000 paid, the table has already set 6,000; the total
            // stays there and only the balloon of 1,000 is shown.
            if (event.getType() != VQGameEventTypeKyuyo) life->setMoney(plus(life->getMoney(), event.getMoney()));
            boardlink::showHeaderMoney(life->getMoney(), balloonChange(event.getMoney()), true);
        }
    }
    // The outer test lets the pins be redrawn once, after both numbers are up to date, even when
    // sons and daughters change together.
    if (event.getChildrenM() != 0 || event.getChildrenF() != 0) {
        if (event.getChildrenM() != 0) life->setSon(plus(life->getSon(), event.getChildrenM()));
        if (event.getChildrenF() != 0) life->setDoughter(plus(life->getDoughter(), event.getChildrenF()));
        boardlink::redrawCarPins();
    }
    VQAvatar* avatar = VQAvatar::getInstance();
    // A loss has no picture to pop up: it shows in the header's balloon alone.
    if (event.getCoin() != 0) {
        if (event.getCoin() > 0) {
            VQAvatarItemData* coins = VQAvatarItemData::create();
            coins->setCoin(event.getCoin());
            boardlink::queueRewardPopup(coins);
        }
        // The total comes from the avatar as it stands, with nothing added here; only the balloon
        // uses the event's change. Points and tickets below work in the same way.
        boardlink::showHeaderValue(HeaderValue::coin, avatar->getCoin(), event.getCoin());
    }
    if (event.getPoint() != 0) {
        if (event.getPoint() > 0) {
            VQAvatarItemData* points = VQAvatarItemData::create();
            points->setPoint(event.getPoint());
            boardlink::queueRewardPopup(points);
        }
        boardlink::showHeaderValue(HeaderValue::point, avatar->getPoint(), event.getPoint());
    }
    if (event.getLoveTicket() != 0) {
        if (event.getLoveTicket() > 0) {
            VQAvatarItemData* tickets = VQAvatarItemData::create();
            tickets->setLoveTicket(event.getLoveTicket());
            boardlink::queueRewardPopup(tickets);
        }
        boardlink::showHeaderValue(HeaderValue::loveTicket, avatar->getLoveTicket(), event.getLoveTicket());
    }
    // Closing comes last: the board goes on from here and may release this screen, so no member
    // may be used after it.
    boardlink::closeOnBoard(this);
}
