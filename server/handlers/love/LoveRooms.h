#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/love/LoveRules.h"

/// LOVE time as it happens: who is in the lobby, the invitations between them, the games they play and the
/// proposals that follow. It speaks to the game over the realtime connections and answers the LOVE requests that
/// belong to the same moments; nothing of it outlives the server but what it records (see LoveRecords.h).
///
/// The order it keeps: the server speaks first with "checknum", then "regist" both ways, then the entry requests.
/// An invitation goes by request, then by message; a game waits for both players at every step, and when one of
/// them leaves, the computer plays on in their place. A game's result is followed by its end message, which is
/// echoed to its sender; messages of a proposal wait for that echo.
namespace mirufo::server::love {

class Rooms {
public:
    /// The catalogue is read when the first call comes, as the registry is made before it.
    Rooms() = default;

    // Realtime.
    void opened(World& world, ConnectionId connection);
    void closed(World& world, ConnectionId connection);
    void received(World& world, ConnectionId connection, const json::Value& message);
    void tick(World& world);

    // Requests. Each answers as the game reads it.
    Reply checkLoveTime(Call& call);
    Reply loveTimeList(Call& call);
    Reply entry(Call& call);
    Reply entryList(Call& call);
    Reply invite(Call& call, bool computer);
    Reply reply(Call& call);
    Reply proposeWords(Call& call);
    Reply answerWords(Call& call);
    Reply propose(Call& call);
    Reply history(Call& call);
    Reply post(Call& call, bool answer);
    /// Keeps the life's LOVE time flags up to date for the status answer.
    void passTime(World& world, Account& account);

    /// The message types this room speaks, each with its handler.
    static const std::vector<std::string>& messageTypes();

private:
    /// One side of a game: the player, or the computer in the player's place.
    struct Side {
        int life = 0;
        /// The connection of the player who plays this side; 0 while the computer plays it.
        ConnectionId connection = 0;
        /// Played in the place of a player who was never there; never handed back.
        bool standIn = false;
        /// The player's game screen has started the game.
        bool started = false;
        /// The player left the game; the partner heard so.
        bool away = false;
        std::optional<int> answer;
        bool next = false;
        std::optional<double> time;
        std::optional<int> place;
        bool ended = false;
        /// -1 until the proposal is confirmed or declined.
        int confirm = -1;
        /// Proposal messages waiting for the side's end echo.
        std::vector<json::Value> held;
        /// The proposal is over for this side: it ended it, or was told that it ended.
        bool proposalDone = false;

        bool computer() const { return connection == 0; }
    };

    enum class Phase { starting, asking, answered, playing, result, confirming, sending, answering, over };

    struct Game {
        int id = 0;
        int type = kQuestion;
        std::array<Side, 2> sides;
        int heartBefore = 0;
        Phase phase = Phase::starting;
        int question = 0;
        std::vector<int> questions;
        int matches = 0;
        Outcome outcome;
        // The proposal.
        int proposer = 0;
        int pid = 0;
        std::string pmessage;
        int aid = 0;
        int aresponse = 0;
        std::string amessage;
        bool recorded = false;
        int marriageCount = 0;
        int prize = 0;
        /// The catalogue's presents that both of a new couple get.
        json::Array gifts;
    };

    struct Invitation {
        std::string key;
        int from = 0;
        int to = 0;
        /// The computer plays `to`.
        bool computer = false;
        /// The invitee's answer by request: 1 yes, 0 no.
        int reply = -1;
        bool announced = false;
        std::int64_t at = 0;
    };

    struct Entrant {
        std::int64_t slot = 0;
        std::int64_t enteredAt = 0;
        /// When a computer player may next invite this player.
        std::int64_t nextComputerInvite = 0;
    };

    struct Task {
        std::int64_t due;
        std::function<void(World&)> run;
    };

    using Handler = void (Rooms::*)(World&, ConnectionId, int life, const json::Value&);
    static const std::map<std::string, Handler, std::less<>>& handlers();

    // Messages of the lobby (LoveRooms.cpp).
    void regist(World& world, ConnectionId connection, int life, const json::Value& message);
    void checkEntry(World& world, ConnectionId connection, int life, const json::Value& message);
    void inviteMessage(World& world, ConnectionId connection, int life, const json::Value& message);
    void invited(World& world, ConnectionId connection, int life, const json::Value& message);
    void invitedCPU(World& world, ConnectionId connection, int life, const json::Value& message);
    void inviteCancel(World& world, ConnectionId connection, int life, const json::Value& message);
    void invitedCancel(World& world, ConnectionId connection, int life, const json::Value& message);

    // Messages of the games (LoveGames.cpp).
    void gameStart(World& world, ConnectionId connection, int life, const json::Value& message);
    void questionAnswer(World& world, ConnectionId connection, int life, const json::Value& message);
    void questionNext(World& world, ConnectionId connection, int life, const json::Value& message);
    void stopWatchStop(World& world, ConnectionId connection, int life, const json::Value& message);
    void meetingActioned(World& world, ConnectionId connection, int life, const json::Value& message);
    void gameEnd(World& world, ConnectionId connection, int life, const json::Value& message);

    // Messages of the proposal (LoveProposal.cpp).
    void proposeConfirm(World& world, ConnectionId connection, int life, const json::Value& message);
    void proposeSend(World& world, ConnectionId connection, int life, const json::Value& message);
    void proposeAnswered(World& world, ConnectionId connection, int life, const json::Value& message);
    void proposeEnd(World& world, ConnectionId connection, int life, const json::Value& message);

    void load(const World& world);

    // The lobby.
    std::optional<Window> openWindow(const World& world) const;
    bool entered(const World& world, int life) const;
    /// In the lobby now and free to play: a player whose connection is open, or a computer player who waits there.
    bool present(World& world, int life) const;
    bool busy(int life) const;
    bool computerLife(World& world, int life) const;
    std::vector<int> entrants(World& world) const;
    json::Object entrantJson(World& world, const Account& viewer, const Account& entrant) const;
    json::Object inviterJson(World& world, const Account& inviter, const Account& invitee) const;
    Invitation* invitation(std::string_view key);
    Invitation* invitationBetween(int from, int to);
    void dropInvitation(const Invitation* invitation);
    /// Why this invitation cannot be made or taken, in the game's words; nothing when it can.
    std::optional<std::string> refusal(World& world, const Account& inviter, const Account& partner);
    void startGame(World& world, int inviter, int invitee, bool standIn);
    void computerInvitations(World& world);

    // The games.
    Game* gameOf(int life);
    int sideOf(const Game& game, int life) const;
    void send(World& world, const Side& side, const json::Value& message);
    void sendProposal(World& world, Side& side, json::Value message);
    void after(World& world, std::int64_t milliseconds, int gameId, std::function<void(World&, Game&)> run);
    void beginStep(World& world, Game& game);
    void advance(World& world, Game& game);
    void playForComputer(World& world, Game& game, int side);
    void finish(World& world, Game& game);
    void sideLeft(World& world, Game& game, int side);
    void rejoined(World& world, Game& game, int side);
    void endIfDone(World& world, Game& game);
    json::Object pairingJson(World& world, const Game& game, int side, const char* type) const;

    // The proposal.
    void proposeConfirmed(World& world, Game& game);
    void proposalSent(World& world, Game& game, int pid);
    void record(World& world, Game& game, int aid);
    void proposalResult(World& world, Game& game);

    bool m_loaded = false;
    Rules m_rules;
    Schedule m_schedule{Catalogue{}};
    Words m_words;
    std::vector<Allowance> m_allowance;
    std::map<int, Entrant> m_entrants;
    std::vector<Invitation> m_invitations;
    std::map<int, Game> m_games;
    std::vector<Task> m_tasks;
    int m_lastGame = 0;
};

}  // namespace mirufo::server::love
