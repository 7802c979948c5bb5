#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "tools/player/Player.h"

class VQGameBridalLayer;
class VQGameBridalGameLayer;
class VQGameBridalGameFrame;
class VQGameBridalProposeLayer;
class VQItemShopCellLayer;

namespace engine {
class Node;
}

namespace KelKit {
class KELButtonView;
}

namespace mirufo::tour {

/// LOVE time played by taps on the real game, for the journeys: the lobby opened with the board's LOVE button, a
/// participant invited or an invitation accepted, whichever of the three games the server chose, the proposal from
/// whichever side the server gives the player, and the births. Every look goes past the tour's watcher.
///
/// Each step answers whether it came; the first one that did not is kept in `failure()`.
class LoveTime {
public:
    /// Against a real server (`paced`), game time passes at the pace of real time, so that neither side's timers
    /// run ahead of the other's answers.
    explicit LoveTime(drive::Player& player, bool paced = false);
    virtual ~LoveTime();
    LoveTime(const LoveTime&) = delete;
    LoveTime& operator=(const LoveTime&) = delete;

    drive::Player& player() { return m_player; }

    void idle(double seconds);
    /// Lets the game run until `done`, for at most `limit` seconds (of real time against a real server).
    bool until(const std::function<bool()>& done, double limit = 30);
    bool sees(const std::string& picture);
    bool reads(const std::string& text);
    bool press(const std::string& picture);
    void tap(engine::Point at);

    /// Taps the board's LOVE button once LOVE time is on, and waits for the lobby's list. The start of play goes
    /// first: its windows and reward popups close at their buttons.
    bool openLobby();
    VQGameBridalLayer* lobby() const { return m_lobby; }

    /// The participant's record in the shown tab's list, refreshing the participants until it is there.
    bool waitForParticipant(const std::string& nickname, double limit);
    int indexOf(const std::string& nickname) const;
    /// The nickname of the first participant listed who is not married, empty when there is none.
    std::string firstParticipant() const;
    /// The nickname of the participant listed as the player's spouse, the only one a married player may play with;
    /// empty when he is not listed.
    std::string spouse() const;
    /// Taps the participant's cell, which opens the popup.
    bool tapParticipant(const std::string& nickname);
    /// Invites the participant and waits for the game to begin.
    bool invite(const std::string& nickname);
    /// Waits for an invitation from the player, opens it on the invitations tab and accepts it. False, with no
    /// failure, when the inviter has gone home meanwhile.
    bool accept(const std::string& nickname);
    /// The inviter of the newest invitation not accepted yet, waiting for one for at most `limit` seconds; empty
    /// when none came.
    std::string awaitInvitation(double limit);
    /// With no LOVE ticket left, the popup of the participant offers the exchange shop instead: one ticket is bought
    /// there with coins, and the shop closed again.
    bool buyTicket(const std::string& nickname);
    /// With too few coins for a ticket, a pack of coins is bought in the coin shop, which the menu's tab opens over
    /// the lobby, and paid in the store's own dialog; then the shop and the menu close again.
    bool buyCoins();
    /// A new invitation from the player: not the one accepted last.
    bool hasInvitation(const std::string& nickname) const;

    VQGameBridalGameFrame* game() const;
    bool gameOpen() const;
    VQGameBridalGameLayer* newestGame() const;

    /// Plays the game the server chose to its result, and waits until the game screen has gone; the stopwatch is
    /// stopped after `seconds`. True when the result came.
    bool playGame(double seconds = 10);
    /// Plays the proposal to its end from whichever side the server gives: yes to proposing, the first words; as
    /// the one who answers, the first words that say yes, or, when `refuse`, those that say no. Then the outcome and
    /// the presents.
    bool propose(bool refuse = false);
    VQGameBridalProposeLayer* proposal() const;
    /// Whether the player proposed in the last proposal.
    bool proposed() const { return m_proposed; }

    /// Closes, by the taps a player makes, what waits over the lobby: the reward popups on the main menu one by one,
    /// then the births window, once the birth animation has gone by itself. A failure when something stays.
    void dismissPopups();

    /// What did not come first; empty while every step came.
    const std::string& failure() const { return m_failure; }

protected:
    /// A step that did not come; false.
    virtual bool fail(const std::string& what);

private:
    enum class Start { game, gone, nothing };
    /// After the yes of an invitation or of its answer: the game, or the notice that the partner has gone home.
    Start awaitGame();
    bool waitForTheGame(VQGameBridalGameFrame* screen);
    void answerQuestions(VQGameBridalGameFrame* screen);
    bool goOnStartOfPlay();
    void tapOn(engine::Node* node);
    VQItemShopCellLayer* ticketRow() const;
    KelKit::KELButtonView* tabButton(int tag) const;
    KelKit::KELButtonView* cellBack(int index) const;

    drive::Player& m_player;
    bool m_paced;
    engine::Ref<VQGameBridalLayer> m_lobby;
    engine::Weak<VQGameBridalGameLayer> m_lastGame;
    int m_refreshes = 0;
    std::string m_acceptedKey;
    bool m_answered = false;
    bool m_proposed = false;
    std::string m_failure;
};

}  // namespace mirufo::tour
