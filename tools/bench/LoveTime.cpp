/*
 * Plays LOVE time through the game's own screens, by looking for pictures and texts and tapping
 * what a player would tap. Nearly everything is a poll: until repeats a condition that may itself
 * press buttons, and a step that does not come is recorded by fail, which keeps the first reason.
 * openLobby has to succeed first, since it finds the lobby that the later steps use without
 * checking. From there a round runs from invite or accept through playGame to propose and
 * dismissPopups. The container of the last game and the key of the last accepted invitation are
 * remembered, so that neither is taken for a new one.
 */
#include "tools/bench/LoveTime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "api/records/VQAvatar.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "board/VQGameLayer.h"
#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "love/VQGameBridalLayer.h"
#include "love/games/VQGameBridalGameFrame.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "love/games/VQGameBridalGameQuestionLayer.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQItemShopDetailLayer.h"
#include "shop/VQItemShopLayer.h"
#include "tools/bench/Tour.h"

namespace mirufo::tour {
namespace {

/// What closes the windows of the start of play, and lets its login events go on.
constexpr const char* kClosingButtons[] = {
    "common_avatar_itemget1.png", "common_avatar_get_close.png", "common_game_btn_close.png", "propose_btn_ok.png",
    "event_present_btn_on.png",   "common_avatar_btn_back.png",  "common_game_btn_next.png",  "common_avatar_btn_a.png",
};
// Just the beginnings of the two notices; awaitGame compares them with starts_with, so what
// follows may vary.
constexpr auto kComputerQuestion = "相手が不在のため";
constexpr auto kPartnerGone = "相手は用事を思い出して";
// Invitations sent to one partner before invite gives up, with kAgainSeconds of idling after each
// that found the partner gone.
constexpr int kAttempts = 3;
// Seconds idled between two checks of until.
constexpr double kPoll = 0.05;
constexpr double kAgainSeconds = 5;
constexpr auto kResultPanel = "lovegame_intimacy.png";
constexpr auto kUpperAnswer = "lovegame_lovecheck_btn_1.png";
/// Her guess: the park, in the middle.
constexpr auto kGuessedPlace = "lovegame_appointment_park.png";
/// Where the stopwatch takes its taps, and where his flick starts and ends.
constexpr engine::Point kStopWatchButton{240, 120};
constexpr engine::Point kFlickFrom{420, 160};
constexpr engine::Point kFlickTo{120, 160};

// The walk does not stop at a match, so the last button with the tag wins. Other nodes may carry
// the same tag, hence the cast; a null root gives null, which lets callers pass a lookup straight
// in.
KelKit::KELButtonView* buttonIn(engine::Node* root, int tag) {
    KelKit::KELButtonView* found = nullptr;
    if (root) {
        root->walk([&](engine::Node& node) {
            auto* button = dynamic_cast<KelKit::KELButtonView*>(&node);
            if (button && button->getTag() == tag) found = button;
        });
    }
    return found;
}

}  // namespace

LoveTime::LoveTime(drive::Player& player, bool paced) : m_player(player), m_paced(paced) {}

LoveTime::~LoveTime() = default;

// Unpaced, the whole time passes in one wait. Paced, the steady clock decides: each round steps
// the player by 1/30 s and sleeps 30 ms, so an idle of 0.2 s takes at most seven rounds.
void LoveTime::idle(double seconds) {
    if (!m_paced) {
        m_player.wait(seconds);
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        m_player.wait(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// The limit counts the idling between checks alone, not the time that `done` spends itself: a
// limit of 10 is about 200 checks, and a press inside `done` adds its own 0.2 s to each.
bool LoveTime::until(const std::function<bool()>& done, double limit) {
    for (double waited = 0; waited < limit; waited += kPoll) {
        // What comes and goes while the game runs is seen too.
        if (watching()) lookAt(m_player);
        if (done()) return true;
        idle(kPoll);
    }
    // One more check after the last idle. It also means that a limit of 0 still looks once, which
    // awaitInvitation relies on when it is not to wait.
    return done();
}

bool LoveTime::sees(const std::string& picture) {
    return tour::sees(m_player, picture);
}

bool LoveTime::reads(const std::string& text) {
    return tour::reads(lookAt(m_player), text);
}

// Idles whether or not the picture was there, so the game can react before the next look; a miss
// costs the same 0.2 s.
bool LoveTime::press(const std::string& picture) {
    const bool pressed = m_player.press(picture);
    idle(0.2);
    return pressed;
}

void LoveTime::tap(engine::Point at) {
    m_player.tap(at);
    idle(0.2);
}

// Keeps the first failure, since later ones tend to follow from it. The constant false lets
// callers write `return fail(...)` or `closed || fail(...)`.
bool LoveTime::fail(const std::string& what) {
    if (m_failure.empty()) m_failure = what;
    return false;
}

// ---- The lobby ------------------------------------------------------------------------------------------------

bool LoveTime::openLobby() {
    // Goes in four waits: the start of play is cleared away, the board lies free, the lobby opens,
    // and its list arrives. Each wait depends on the one before.
    VQGameLayer* board = VQGameLayer::getInstance();
    if (!board) return fail("no board");
    // The start of play goes first: its windows and reward popups close at their buttons.
    for (int i = 0; i < 20 && goOnStartOfPlay(); ++i) idle(0.5);
    const bool open = until(
        [&] {
            // The button's picture is not enough: a view of the menu layer or of the board may
            // still be open, and then the start of play is pushed on instead.
            if (sees("main_btn_lovetime.png") && !VQAvatarLayer::getInstance()->getCurrentView() &&
                !board->getCurrentView()) {
                return true;
            }
            goOnStartOfPlay();
            return false;
        },
        90);
    if (!open) return fail("LOVE time never opened");
    // Its opening animation goes first.
    until([&] { return !sees("lovetime_anim_title.png"); }, 20);
    // The wait for the animation has no verdict: after 20 s the journey goes on regardless.
    idle(1);
    // A help page may lie over the board's button; the lobby can bring its own, so the same is
    // done again once the list is there.
    VQManualLayer::getInstance()->hide();
    const bool entered = until(
        [&] {
            // The lobby is looked for before the button is pressed, so an open lobby is not asked
            // for twice. This is where m_lobby is set.
            if (auto* lobby = dynamic_cast<VQGameBridalLayer*>(board->getLayerWithTag(VQGameLayer::kLoveTimeViewTag))) {
                m_lobby = lobby;
                return true;
            }
            if (sees("main_btn_lovetime.png")) press("main_btn_lovetime.png");
            return false;
        },
        20);
    if (!entered) return fail("no lobby");
    // The list is an optional: without a value it has not arrived yet, while an empty one counts
    // as arrived.
    if (!until([&] { return m_lobby->getEntryList().has_value(); }, 30)) return fail("no list");
    idle(0.5);
    VQManualLayer::getInstance()->hide();
    return true;
}

bool LoveTime::waitForParticipant(const std::string& nickname, double limit) {
    return until(
        [&] {
            if (indexOf(nickname) >= 0) return true;
            // The participants tab asks again.
            if (m_lobby->getTabType() == VQBridalTabTypeAsk && ++m_refreshes % 20 == 0) {
                // Reached at every 20th miss on this tab, about once a second at 0.05 s a poll.
                // The count is a member and runs on from one call to the next. The event goes
                // straight to the lobby, without a tap.
                m_lobby->buttonEvent(tabButton(VQGameBridalLayer::kAskTabTag), KelKit::KELButtonViewEventTouchUpInside,
                                     nullptr);
            }
            return false;
        },
        limit);
}

// The position in the list of the tab now showing, which is also the row number that cellBack adds
// to its tag. -1 means that the list has not arrived or the name is not in it; of two equal names
// the first counts.
int LoveTime::indexOf(const std::string& nickname) const {
    const auto* list = m_lobby->getTabType() == VQBridalTabTypeAsk
                           ? (m_lobby->getEntryList() ? &*m_lobby->getEntryList() : nullptr)
                           : &m_lobby->getInvitedList();
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i]->getNickName() == nickname) return static_cast<int>(i);
    }
    return -1;
}

// Passes over married participants. Empty stands both for a list not yet there and for nobody
// single, so a caller can poll until it gets a name.
std::string LoveTime::firstParticipant() const {
    const auto& list = m_lobby->getEntryList();
    if (!list) return "";
    const auto single = std::find_if(list->begin(), list->end(), [](const auto& one) { return !one->getMarriage(); });
    return single == list->end() ? "" : (*single)->getNickName();
}

// The participant whom the list marks as her spouse, or empty while there is none.
std::string LoveTime::spouse() const {
    const auto& list = m_lobby->getEntryList();
    if (!list) return "";
    const auto found = std::find_if(list->begin(), list->end(), [](const auto& one) { return one->getSpouse(); });
    return found == list->end() ? "" : (*found)->getNickName();
}

bool LoveTime::tapParticipant(const std::string& nickname) {
    // Looked up afresh at each tap, as a refreshed list may have moved the row.
    const int index = indexOf(nickname);
    if (index < 0) return false;
    KelKit::KELButtonView* back = cellBack(index);
    if (!back) return false;
    // The point (3, 3) is in the button's own coordinates, near its corner, and is turned into the
    // screen's before the tap.
    tap(back->convertToWorldSpace({3, 3}));
    return until([&] { return m_lobby->getChildByTag(VQGameBridalLayer::kPopupTag) != nullptr; }, 5);
}

// Just a partner who has gone leads to another attempt; a missing row, popup or button, or no game
// within awaitGame's time, fails at once.
bool LoveTime::invite(const std::string& nickname) {
    // A partner still busy with the last game has "gone home": she asks again a moment later.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!waitForParticipant(nickname, 60)) return fail(nickname + " never came");
        if (!tapParticipant(nickname)) return fail("no popup of " + nickname);
        if (!press("loveevent_btn_yes.png")) return fail("no invitation");
        switch (awaitGame()) {
            case Start::game: return true;
            // The break leaves the switch and not the loop, so the next attempt starts by waiting
            // for the row again.
            case Start::gone: idle(kAgainSeconds); break;
            case Start::nothing: return fail("no game");
        }
    }
    return fail(nickname + " was never there");
}

// Tells three outcomes apart: a game that opened, a partner who left, and, when the time runs out,
// nothing.
LoveTime::Start LoveTime::awaitGame() {
    Start start = Start::nothing;
    int polls = 0;
    until(
        [&] {
            // Checked at every poll and ahead of the notices, so a game that has opened wins over
            // a text still on show.
            if (gameOpen()) {
                start = Start::game;
                return true;
            }
            // The notices are read now and then; a look costs more than a frame.
            if (++polls % 10 != 0) return false;
            // Reached at every tenth poll, about twice a second; one look serves both notices.
            const drive::Look seen = lookAt(m_player);
            const auto says = [&](const char* beginning) {
                return std::any_of(seen.texts.begin(), seen.texts.end(),
                                   [&](const std::string& text) { return text.starts_with(beginning); });
            };
            // A participant who has left is played by the computer, once the player agrees.
            if (says(kComputerQuestion)) press("loveevent_btn_yes.png");
            // The partner counts as gone once the notice has been closed. If the press misses, a
            // later look tries again, so the notice is not left lying over the lobby.
            if (says(kPartnerGone) && press("propose_btn_ok.png")) {
                start = Start::gone;
                return true;
            }
            return false;
        },
        60);
    return start;
}

// False has two meanings here: with a failure recorded something went wrong, without one the
// inviter had left and the caller may simply go on.
bool LoveTime::accept(const std::string& nickname) {
    if (!until([&] { return hasInvitation(nickname); }, 60)) return fail("no invitation from " + nickname);
    // The key is noted before the answer, so hasInvitation and awaitInvitation pass this
    // invitation over from now on, even if the inviter turns out to be gone.
    for (const auto& invitation : m_lobby->getInvitedList()) {
        if (invitation->getNickName() == nickname) m_acceptedKey = invitation->getLoveKey();
    }
    // Changes the tab first, because indexOf and with it tapParticipant read the list of the tab
    // that is showing.
    m_lobby->showBridal(VQBridalTabTypeInvited);
    idle(0.3);
    if (watching()) lookAt(m_player);
    if (!tapParticipant(nickname)) return fail("no popup of the invitation");
    if (!press("loveevent_btn_yes.png")) return fail("no answer");
    switch (awaitGame()) {
        case Start::game: return true;
        // The inviter went home meanwhile: there is no game to play, and nothing went wrong.
        case Start::gone: return false;
        // Leaves the switch for the failure below.
        case Start::nothing: break;
    }
    return fail("no game");
}

// Taps nothing and gives the name of an invitation whose key differs from the last accepted one,
// the last such in the list if there are several. Empty means that none came in time.
std::string LoveTime::awaitInvitation(double limit) {
    std::string inviter;
    until(
        [&] {
            for (const auto& invitation : m_lobby->getInvitedList()) {
                if (invitation->getLoveKey() != m_acceptedKey) inviter = invitation->getNickName();
            }
            return !inviter.empty();
        },
        limit);
    return inviter;
}

// The way to the shop leads through the participant's popup, so somebody has to be in the list
// even though the purchase is not about them. It spends coins, which the caller makes sure of
// beforehand.
bool LoveTime::buyTicket(const std::string& nickname) {
    if (!waitForParticipant(nickname, 60) || !tapParticipant(nickname)) return fail("no popup");
    if (!press("loveevent_btn_itemshop.png")) return fail("no shop button");
    VQItemShopCellLayer* ticket = nullptr;
    // The assignment inside the condition keeps the row that ended the wait for the tap below.
    if (!until([&] { return (ticket = ticketRow()) != nullptr; }, 20)) return fail("no ticket in the shop");
    idle(0.5);
    tapOn(ticket->getChildByTag(VQItemShopCellLayer::kBuy));
    if (!until([&] { return sees("common_avatar_btn_buy.png"); }, 10) || !press("common_avatar_btn_buy.png"))
        return fail("no exchange");
    if (!until([&] { return sees("itembox_shop_btn_thanks.png"); }, 10) || !press("itembox_shop_btn_thanks.png")) {
        return fail("not exchanged");
    }
    // Back from the exchange shop is the shop menu; its own back returns to the lobby.
    const bool closed = until(
        [&] {
            // The shops have closed once the menu layer shows no view. Several backs may be
            // needed, so each round presses the one in sight and looks again.
            if (!VQAvatarLayer::getInstance()->getCurrentView()) return true;
            if (sees("coinshop_btn_back.png")) press("coinshop_btn_back.png");
            idle(0.5);
            return false;
        },
        20);
    return closed || fail("shop open");
}

bool LoveTime::buyCoins() {
    if (!open(m_player, screen("coin shop"))) return fail("no coin shop");
    if (!press("coinshop_btn_buy.png")) return fail("no coin pack");
    if (!until([&] { return sees("common_avatar_btn_buy.png"); }, 10) || !press("common_avatar_btn_buy.png"))
        return fail("no payment");
    // The store asks before it takes the payment; its second button pays.
    KelKit::KELButtonView* pay = nullptr;
    const bool asked = until(
        [&] {
            // Fetched anew at each poll; without a dialog the button is null and the wait goes on.
            desktop::DesktopDialog* dialog = desktop::DesktopPlatform::shared().topDialog();
            pay = dialog ? dialog->getChildByTag<KelKit::KELButtonView>(1) : nullptr;
            return pay != nullptr;
        },
        10);
    if (!asked) return fail("no question from the store");
    // Noted before paying: a rise above this number is the proof that the purchase arrived.
    const int coins = VQAvatar::getInstance()->getCoin();
    tapOn(pay);
    // Paid, the pack's window shows the coins before and after; the shop asks for them once it has closed.
    if (!until([&] { return sees("friend_close.png"); }, 20) || !press("friend_close.png")) return fail("not paid");
    if (!until([&] { return VQAvatar::getInstance()->getCoin() > coins; }, 20)) return fail("no coins from the store");
    // The coin shop and the shop menu close in turn, and then the menu.
    const bool closed = until(
        [&] {
            // No view alone is not enough, since the main menu may still be open; its shop button
            // must no longer be on top either.
            if (!VQAvatarLayer::getInstance()->getCurrentView() && !onTop(lookAt(m_player), "main_menu_btn_shop.png"))
                return true;
            // From the inside out: the menu's own close button is tried when there is no shop left
            // to go back from.
            if (!press("coinshop_btn_back.png")) press("main_menu_close.png");
            idle(0.5);
            return false;
        },
        20);
    return closed || fail("coin shop open");
}

bool LoveTime::hasInvitation(const std::string& nickname) const {
    const auto& invited = m_lobby->getInvitedList();
    return std::any_of(invited.begin(), invited.end(), [&](const auto& player) {
        // An invitation already accepted may still be in the list, so its key rules it out.
        return player->getNickName() == nickname && player->getLoveKey() != m_acceptedKey;
    });
}

// ---- The games ------------------------------------------------------------------------------------------------

VQGameBridalGameFrame* LoveTime::game() const {
    auto* container = m_lobby->getChildByTag<VQGameBridalGameLayer>(VQGameBridalLayer::kGameTag);
    return container ? container->getGameLayer() : nullptr;
}

// Takes the last container rather than the first, since one from an earlier game may still be
// among the children.
VQGameBridalGameLayer* LoveTime::newestGame() const {
    // The newest container is the last child of the tag.
    VQGameBridalGameLayer* newest = nullptr;
    for (const auto& child : m_lobby->getChildren()) {
        if (child->getTag() == VQGameBridalLayer::kGameTag) newest = dynamic_cast<VQGameBridalGameLayer*>(child.get());
    }
    return newest;
}

bool LoveTime::gameOpen() const {
    VQGameBridalGameLayer* newest = newestGame();
    // The last comparison rules out the game just finished, which could otherwise pass for the
    // answer to a new invitation.
    return newest && newest->isPlaying() && newest != m_lastGame.get();
}

bool LoveTime::waitForTheGame(VQGameBridalGameFrame* screen) {
    const int waiting = screen->getGame().tags.waiting;
    // Two signs are needed: the game is the view in front, and its waiting notice, found by the
    // tag that this kind of game gives, has gone.
    return until(
        [&] { return VQAvatarLayer::getInstance()->getCurrentView() == screen && !screen->getChildByTag(waiting); },
        60);
}

// Gives the upper answer to each question and ends at the result panel, at the closing of the
// screen or after 90 s. It reports nothing; playGame judges the result. Should the cast fail, it
// just waits.
void LoveTime::answerQuestions(VQGameBridalGameFrame* screen) {
    auto* check = dynamic_cast<VQGameBridalGameQuestionLayer*>(screen);
    // -1 makes a question numbered 0 count as new too.
    int answered = -1;
    until(
        [&] {
            if (sees(kResultPanel) || !screen->isOpen()) return true;
            if (check && check->getQuestionNo() != answered && sees(kUpperAnswer)) {
                // The number is kept only after a press that worked, so a missed one is tried
                // again, while an answered question is not pressed twice.
                if (press(kUpperAnswer)) answered = check->getQuestionNo();
            }
            return false;
        },
        90);
}

// `seconds` matters to the stopwatch alone. Whatever the game, the end is the same: the result
// panel or a closed screen.
bool LoveTime::playGame(double seconds) {
    VQGameBridalGameLayer* container = newestGame();
    if (!container || !container->getGameLayer()) return fail("no game screen");
    // Holds the screen through the game, because isOpen is still asked after it has closed.
    const engine::Ref<VQGameBridalGameFrame> screen = container->getGameLayer();
    if (!waitForTheGame(screen.get())) return fail("the partner never came");
    VQManualLayer::getInstance()->hide();
    switch (container->getGameType()) {
        case VQBridalGameTypeQuestion: answerQuestions(screen.get()); break;
        case VQBridalGameTypeStopWatch:
            tap(kStopWatchButton);
            // The first tap has already idled 0.2 s, so with 10 seconds the watch runs for at
            // least 10.2.
            m_player.wait(seconds);
            tap(kStopWatchButton);
            break;
        case VQBridalGameTypeMeeting:
            // The two sides play differently: he flicks 300 points to the left in a tenth of a
            // second, she chooses a place.
            if (VQLife::getInstance()->getSex() == "m") {
                m_player.drag(kFlickFrom, kFlickTo, 0.1);
            } else {
                until([&] { return press(kGuessedPlace) || !screen->isOpen(); }, 10);
            }
            break;
        default: break;
    }
    // The result panel, then its seven seconds.
    const bool result = until([&] { return sees(kResultPanel) || !screen->isOpen(); }, 60);
    until([&] { return !screen->isOpen(); }, 30);
    // Set even when there was no result, so gameOpen will not take this container for the next
    // game.
    m_lastGame = container;
    return result || fail("no result");
}

// ---- The proposal ---------------------------------------------------------------------------------------------

VQGameBridalProposeLayer* LoveTime::proposal() const {
    // Null when no proposal is on the lobby, which is how a caller learns whether one followed the
    // game.
    return m_lobby->getChildByTag<VQGameBridalProposeLayer>(VQGameBridalLayer::kProposeTag);
}

// `refuse` has an effect only when she is the one asked. As the proposer she takes the first of
// the words offered, and the partner's answer decides.
bool LoveTime::propose(bool refuse) {
    if (!until([&] { return proposal() != nullptr; }, 30)) return fail("no proposal");
    idle(0.5);
    if (!press("propose_btn_ok.png")) return fail("no question");
    m_answered = false;
    const int wanted = refuse ? 0 : 1;
    // Each poll takes at most one step, chosen by what is in sight, because neither who proposes
    // nor the pace of the screens is known beforehand. It ends at either outcome or when the
    // proposal is gone.
    const bool chosen = until(
        [&] {
            // Fetched again at each poll, since the screen may have gone in the meantime.
            VQGameBridalProposeLayer* screen = proposal();
            if (!screen) return true;
            if (sees("propose_success.png") || sees("propose_miss.png")) return true;
            // Noted while the screen exists; afterwards there is nothing left to ask.
            m_proposed = screen->isProposer();
            if (!screen->getWordCells().empty() && screen->isProposer() && sees("propose01_word_text.png")) {
                tapOn(screen->getWordCells()[0]);
            } else if (sees("propose01_check_text.png")) {
                press("propose_btn_ok.png");
            } else if (sees("window_avatar_propose1.png")) {
                press("common_game_btn_next.png");
            } else if (!screen->isProposer() && sees("propose02_answer_input_text.png")) {
                // The first answer that says yes, or no.
                for (const auto& cell : screen->getWordCells()) {
                    // `wanted` is 0 for no and 1 for yes. If no cell matches, nothing is tapped
                    // and the next poll looks again.
                    if (cell->getData()->getResponse() == wanted) {
                        tapOn(cell);
                        break;
                    }
                }
            } else if (sees("propose_btn_answer.png") && !m_answered) {
                // Marked before the press, so the answer button is pressed once in a proposal.
                m_answered = true;
                press("propose_btn_answer.png");
            }
            return false;
        },
        90);
    // A proposal that vanished also ends the wait above, so it is told apart here from a real
    // outcome.
    if (!chosen || !proposal()) return fail("no outcome");
    // The outcome's animation, then its next button, then the couple's presents.
    if (!until([&] { return sees("common_game_btn_next.png") && !VQAvatarLayer::getInstance()->getCurrentView(); },
               30)) {
        return fail("no next");
    }
    const bool closed = until(
        [&] {
            if (!proposal()) return true;
            // While the menu layer shows a view, the buttons beneath it are left alone.
            if (VQAvatarLayer::getInstance()->getCurrentView()) return false;
            if (sees("common_game_btn_next.png")) {
                press("common_game_btn_next.png");
            } else if (sees("propose_btn_ok.png")) {
                press("propose_btn_ok.png");
            }
            return false;
        },
        20);
    return closed || fail("not closed");
}

// ---- What waits on the lobby ----------------------------------------------------------------------------------

void LoveTime::dismissPopups() {
    // As a player would: the rewards of the main menu close one by one at a tap on their window, each bringing up
    // the next that waits; the birth animation takes every touch until it has gone by itself; the births window
    // closes at its own button.
    const char* left = "";
    // `left` is set ahead of each check, so if time runs out it names what was in the way. With no
    // return value, a caller learns of it through the recorded failure.
    const bool cleared = until(
        [&] {
            engine::Node* shown = VQAvatarLayer::getInstance()->getCurrentView();
            left = "the main menu's view";
            if (dynamic_cast<VQAvatarGetItemLayer*>(shown)) {
                tapOn(buttonIn(shown, VQAvatarGetItemLayer::kCloseTag));
                idle(0.3);
                return false;
            }
            // Views other than the reward window are not tapped, just waited for.
            if (shown) return false;
            left = "the births window";
            if (engine::Node* born = m_lobby->getChildByTag(VQGameBridalLayer::kBornTag)) {
                tapOn(buttonIn(born, VQGameBridalLayer::kBornCloseTag));
                idle(0.3);
                return false;
            }
            return true;
        },
        30);
    if (!cleared) fail(std::string(left) + " stayed");
}

// Takes one step and tells whether it did, so openLobby can repeat it until nothing is left. A
// wheel goes first: a drag of 100 points within 1/30 s spins it, and 8 s let it run out.
bool LoveTime::goOnStartOfPlay() {
    if (sees("roulette10.png") || sees("roulette6.png")) {
        m_player.drag({335, 210}, {335, 110}, 1.0 / 30);
        idle(8);
        return true;
    }
    for (const char* button : kClosingButtons) {
        // The order of kClosingButtons decides when several are in sight; one button is pressed
        // per call.
        if (sees(button)) return press(button);
    }
    return false;
}

void LoveTime::tapOn(engine::Node* node) {
    // A lookup that found nothing may be passed in directly; the tap is skipped and the caller's
    // poll tries again.
    if (!node) return;
    // The centre in the node's own coordinates, (50, 20) for one of 100 by 40, turned into the
    // screen's.
    tap(node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

// Recognises the row by the entry's ID and not by its place in the shop. Null while no view is
// open or the row is not there yet, so buyTicket can poll it.
VQItemShopCellLayer* LoveTime::ticketRow() const {
    engine::Node* shop = VQAvatarLayer::getInstance()->getCurrentView();
    VQItemShopCellLayer* found = nullptr;
    if (shop) {
        shop->walk([&](engine::Node& node) {
            auto* cell = dynamic_cast<VQItemShopCellLayer*>(&node);
            if (cell && cell->getData()->getID() == VQItemShopDetailLayer::kLoveTicketEntry) found = cell;
        });
    }
    return found;
}

// Null while the lobby has no window or the window has no such button.
KelKit::KELButtonView* LoveTime::tabButton(int tag) const {
    engine::Node* window = m_lobby->getChildByTag(VQGameBridalLayer::kWindowTag);
    return window ? window->getChildByTag<KelKit::KELButtonView>(tag) : nullptr;
}

// A row's button carries kCellTag plus its index, so index 2 is looked up as kCellTag + 2. A
// missing window, list or row gives null, which tapParticipant reports as false.
KelKit::KELButtonView* LoveTime::cellBack(int index) const {
    engine::Node* window = m_lobby->getChildByTag(VQGameBridalLayer::kWindowTag);
    return buttonIn(window ? window->getChildByTag(VQGameBridalLayer::kListTag) : nullptr,
                    VQGameBridalLayer::kCellTag + index);
}

}  // namespace mirufo::tour
