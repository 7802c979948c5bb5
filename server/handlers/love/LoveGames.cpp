// The three love games: each step waits for both players, and the computer plays for one who is not there.

#include <algorithm>
#include <utility>

#include "server/handlers/love/LoveRecords.h"
#include "server/handlers/love/LoveRooms.h"

namespace mirufo::server::love {

namespace {

// How long the computer takes for its moves, in milliseconds.
constexpr std::int64_t kComputerAnswers = 1500;
constexpr std::int64_t kComputerAgrees = 1000;
constexpr std::int64_t kComputerStops = 3000;
constexpr std::int64_t kComputerDrives = 2000;

// The start and end strings work both ways: the server sends start to open a step, and gameStart
// and gameEnd compare the player's own message with the same strings.
struct Messages {
    const char* start;
    const char* result;
    const char* end;
};

// The default branch serves kMeeting and also any type that is neither of the two above, so a new
// game type needs its own case here or it speaks with the meeting's messages.
Messages messagesOf(int type) {
    switch (type) {
        case kQuestion: return {"question_start", "question_result", "question_end"};
        case kStopWatch: return {"stopwatch_start", "stopwatch_result", "stopwatch_end"};
        default: return {"meeting_start", "meeting_result", "meeting_end"};
    }
}

}  // namespace

// Searches the games for a side with this life. A side marked standIn is passed over, so a life
// that is only being stood in for does not count as playing. Null means the life is in no game,
// and the message handlers test for that before anything else.
Rooms::Game* Rooms::gameOf(int life) {
    for (auto& [id, game] : m_games) {
        for (const Side& side : game.sides) {
            if (side.life == life && !side.standIn) return &game;
        }
    }
    return nullptr;
}

// Answers 0 for every life that is not on side 1, even one that is not in the game. Call it only
// with a game that gameOf found for the same life.
int Rooms::sideOf(const Game& game, int life) const {
    return game.sides[1].life == life && !game.sides[1].standIn ? 1 : 0;
}

void Rooms::send(World& world, const Side& side, const json::Value& message) {
    if (!side.computer()) world.send(side.connection, message);
}

// Messages of the proposal go through here and not through send, because finish may start the
// proposal while a player still looks at the result. Held messages keep their order, and gameEnd
// delivers them once the end has been echoed.
void Rooms::sendProposal(World& world, Side& side, json::Value message) {
    if (side.computer()) return;
    // Until its game's end has been echoed the player's proposal screen is not there yet.
    if (side.ended) {
        world.send(side.connection, message);
    } else {
        side.held.push_back(std::move(message));
    }
}

// Queues a task that falls due the given time from now. It keeps the game's id, not a reference,
// because the game may be erased before the task runs; then the task does nothing. The game may
// also have moved on, so each callback checks the phase itself.
void Rooms::after(World& world, std::int64_t milliseconds, int gameId, std::function<void(World&, Game&)> run) {
    m_tasks.push_back({world.milliseconds() + milliseconds, [this, gameId, run = std::move(run)](World& later) {
                           const auto found = m_games.find(gameId);
                           if (found != m_games.end()) run(later, found->second);
                       }});
}

// Describes the pairing to one side: everything named partner is read from the opposite side. A
// partner without an account gives an empty nickname and -1 for the numbers. The hearts are those
// from before the game.
json::Object Rooms::pairingJson(World& world, const Game& game, int side, const char* type) const {
    const Side& other = game.sides[1 - side];
    const Account* partner = world.state().accountByLife(other.life);
    return json::Object{
        {"type", type},
        {"gametype", game.type},
        {"partnernickname", partner ? partner->avatar.nickname : std::string()},
        {"partneritemid", partner ? partner->avatar.itemid : -1},
        {"partnerfitemid", partner ? partner->avatar.fitemid : -1},
        {"partnercar", partner ? partner->life.car : -1},
        {"partnercpu", json::Value::flag(other.computer())},
        {"heart", game.heartBefore},
    };
}

// Opens a question round, or the single step of the other two games. The answers and the next
// marks of the last round are cleared first, or advance would count them for the new question.
// Time and place need no clearing, since those games have one step only.
void Rooms::beginStep(World& world, Game& game) {
    for (Side& side : game.sides) {
        side.answer.reset();
        side.next = false;
    }
    if (game.type == kQuestion) {
        game.phase = Phase::asking;
        const json::Object question{{"type", "question_send"},
                                    {"no", game.question},
                                    {"qid", game.questions[static_cast<std::size_t>(game.question)]}};
        for (Side& side : game.sides) send(world, side, question);
    } else {
        game.phase = Phase::playing;
        const json::Object start{{"type", messagesOf(game.type).start}};
        for (Side& side : game.sides) send(world, side, start);
    }
    // Comes after the phase is set, because playForComputer picks the move by the phase.
    for (const int side : {0, 1}) {
        if (game.sides[side].computer()) playForComputer(world, game, side);
    }
}

// Prepares the move that the current phase wants from a computer side. Answers, times and places
// come from a delayed task that calls advance itself; the next mark is set at once without calling
// advance, so a caller in the answered phase must do that.
void Rooms::playForComputer(World& world, Game& game, int side) {
    const int question = game.question;
    switch (game.phase) {
        case Phase::asking:
            after(world, kComputerAnswers, game.id, [this, side, question](World& later, Game& playing) {
                Side& mine = playing.sides[side];
                // By the time the task runs the question may be over, a player may have the side
                // again, or an answer may be in. The question number is compared too, because the
                // phase can be asking again for a later question.
                if (playing.phase != Phase::asking || playing.question != question || !mine.computer() || mine.answer) {
                    return;
                }
                mine.answer = static_cast<int>(later.random().between(0, 1));
                advance(later, playing);
            });
            return;
        case Phase::answered: game.sides[side].next = true; return;
        case Phase::playing: {
            const bool stopwatch = game.type == kStopWatch;
            after(world, stopwatch ? kComputerStops : kComputerDrives, game.id,
                  [this, side, stopwatch](World& later, Game& playing) {
                      Side& mine = playing.sides[side];
                      // The move is dropped when the step is over or the side no longer belongs to
                      // the computer. A time or place that is already set is kept.
                      if (playing.phase != Phase::playing || !mine.computer()) return;
                      if (stopwatch && !mine.time)
                          mine.time = static_cast<double>(later.random().between(80, 120)) / 10;
                      if (!stopwatch && !mine.place) mine.place = static_cast<int>(later.random().between(1, 3));
                      advance(later, playing);
                  });
            return;
        }
        default: return;
    }
}

// Moves the game on as far as both sides allow and returns at the first step that still waits for
// someone. After a change of phase the loop looks again, since a computer side may be ready
// already. It can be called at any time: with nothing new it changes nothing. Once finish has been
// called the game may be erased, so those branches return without touching it.
void Rooms::advance(World& world, Game& game) {
    const auto both = [&](auto&& has) { return has(game.sides[0]) && has(game.sides[1]); };
    for (;;) {
        switch (game.phase) {
            case Phase::starting:
                if (!both([](const Side& side) { return side.computer() || side.started; })) return;
                beginStep(world, game);
                continue;
            case Phase::asking: {
                if (!both([](const Side& side) { return side.answer.has_value(); })) return;
                const int a = *game.sides[0].answer;
                const int b = *game.sides[1].answer;
                // Only equal answers count: 1 and 1 add a match, 0 and 1 do not.
                if (a >= 0 && a == b) ++game.matches;
                game.phase = Phase::answered;
                for (const int side : {0, 1}) {
                    const int own = side == 0 ? a : b;
                    send(world, game.sides[side],
                         json::Object{
                             {"type", "question_answered"}, {"answer", own}, {"partneranswer", side == 0 ? b : a}});
                    // No screen sends question_next for a computer side, so it is ready for the
                    // next question at once.
                    if (game.sides[side].computer()) game.sides[side].next = true;
                }
                continue;
            }
            case Phase::answered:
                if (!both([](const Side& side) { return side.next; })) return;
                // The number goes up before the test. With three questions, 0 becomes 1 and 1
                // becomes 2, each opening a round, and 2 becomes 3, which ends the game.
                if (++game.question < static_cast<int>(game.questions.size())) {
                    beginStep(world, game);
                    continue;
                }
                finish(world, game);
                return;
            case Phase::playing:
                // finish reads both times or both places without testing them, so it must not be
                // reached before both are there.
                if (game.type == kStopWatch && !both([](const Side& side) { return side.time.has_value(); })) return;
                if (game.type == kMeeting && !both([](const Side& side) { return side.place.has_value(); })) return;
                finish(world, game);
                return;
            default: return;
        }
    }
}

// Turns the moves into hearts, lets outcomeOf decide what follows, writes that to the records and
// both lives, and tells each side. Then it either opens the proposal or leaves the game waiting
// for the players' end messages. Both moves must be in.
void Rooms::finish(World& world, Game& game) {
    auto& state = world.state();
    Account* a = state.accountByLife(game.sides[0].life);
    Account* b = state.accountByLife(game.sides[1].life);
    // Without both accounts there is nobody to credit, so the game goes without a result. The
    // erase destroys what the reference points to, hence the immediate return.
    if (!a || !b) {
        m_games.erase(game.id);
        return;
    }
    int gained = 0;
    if (game.type == kQuestion) {
        gained = questionHearts(game.matches);
    } else if (game.type == kStopWatch) {
        gained = stopWatchHearts(*game.sides[0].time, *game.sides[1].time);
    } else {
        // meetingHearts takes the driver's place first. If side 0 is "m" the order is side 0, side
        // 1; otherwise it is turned round.
        const bool aDrives = a->life.sex == "m";
        gained = meetingHearts(*game.sides[aDrives ? 0 : 1].place, *game.sides[aDrives ? 1 : 0].place);
    }
    // spouseOf gives an empty optional for a life without a spouse, and that never equals an id,
    // so unmarried players compare as false.
    const bool spouses = records::spouseOf(state, a->life.id) == b->life.id;
    const bool bothSingle = !a->life.marriage && !b->life.marriage;
    const int draw = static_cast<int>(world.random().between(0, 9));
    // Of the ten equally likely draws, 0 means twins, 1 to 4 a son and 5 to 9 a daughter: one,
    // four and five chances in ten. The draw is made for each game; outcomeOf gets it together
    // with the rest.
    const Birth birth = draw == 0 ? Birth::twins : draw <= 4 ? Birth::son : Birth::daughter;
    const Outcome outcome = outcomeOf(m_rules, m_allowance, game.heartBefore, gained, spouses, bothSingle, birth);
    game.outcome = outcome;

    // Stored even when the total is 0, which also makes the two a known pair for records::paired.
    records::setPairHearts(world, a->life.id, b->life.id, outcome.totalHeart);
    for (Account* parent : {a, b}) {
        parent->life.son += outcome.childrenM;
        parent->life.daughter += outcome.childrenF;
        // A rate of 0 is not written, so an allowance from an earlier game stays as it was.
        if (outcome.upveSalary > 0) records::setAllowance(world, *parent, outcome.upveSalary);
    }
    // The one who invited pays the LOVE ticket.
    if (!a->computer && a->avatar.loveticket > 0) a->avatar.loveticket -= 1;
    world.changed();

    const Messages messages = messagesOf(game.type);
    for (const int side : {0, 1}) {
        const Side& own = game.sides[side];
        const Side& other = game.sides[1 - side];
        json::Object result{
            {"type", messages.result},
            {"heart", outcome.heart},
            {"propose", outcome.propose},
            {"childrenm", outcome.childrenM},
            {"childrenf", outcome.childrenF},
            {"totalheart", outcome.totalHeart},
            {"upvesalary", outcome.upveSalary},
            {"nexttotalheart", outcome.nextTotalHeart},
            {"nextupvesalary", outcome.nextUpveSalary},
        };
        if (game.type == kStopWatch) {
            result.set("time", *own.time);
            result.set("partnertime", *other.time);
            // For 9.5 and 10.5 seconds both sides read an average of 10.0.
            result.set("averagetime", (*own.time + *other.time) / 2);
        } else if (game.type == kMeeting) {
            result.set("pos", *own.place);
            result.set("partnerpos", *other.place);
        }
        send(world, own, result);
    }
    for (Side& side : game.sides) {
        // No end message will come from a computer side, so it counts as ended from here.
        if (side.computer()) side.ended = true;
    }
    if (outcome.propose) {
        game.phase = Phase::confirming;
        const int id = game.id;
        // A computer partner agrees to propose.
        for (const int side : {0, 1}) {
            // The agreement comes a second later as a task. Until then confirm stays at -1, so
            // even a player's refusal takes effect only when the computer has answered too.
            if (!game.sides[side].computer()) continue;
            after(world, kComputerAgrees, id, [this, side](World& later, Game& proposing) {
                if (proposing.phase != Phase::confirming || proposing.sides[side].confirm != -1) return;
                proposing.sides[side].confirm = 1;
                proposeConfirmed(later, proposing);
            });
        }
    } else {
        game.phase = Phase::result;
        endIfDone(world, game);
    }
}

// Handles a player's loss of connection. With the connection set to 0, a late message from the old
// one fails the connection check of the handlers. What follows depends on whether the game is
// still being played or its result is out.
void Rooms::sideLeft(World& world, Game& game, int side) {
    Side& gone = game.sides[side];
    Side& other = game.sides[1 - side];
    gone.connection = 0;
    gone.away = true;
    // Leans on the order in which Phase is declared: starting, asking, answered and playing come
    // before result.
    if (game.phase <= Phase::playing) {
        if (other.computer()) {
            // Nobody is left to play for.
            m_games.erase(game.id);
            return;
        }
        send(world, other, json::Object{{"type", "gamedisconnect"}});
        // Arranges the move the absent player still owes. The advance after it is needed because
        // in the answered phase the side becomes ready at once and no task would carry the game
        // on.
        playForComputer(world, game, side);
        advance(world, game);
        return;
    }
    // The one who left will echo neither the game's end nor the proposal's, so both are marked
    // done and the game does not wait for them.
    gone.ended = true;
    gone.proposalDone = true;
    if (game.phase >= Phase::confirming && game.phase < Phase::over) {
        if (game.recorded) {
            // The answer is in the records already: the one who stays hears how it went.
            proposalResult(world, game);
        } else {
            game.phase = Phase::over;
            sendProposal(world, other, json::Object{{"type", "proposedisconnect"}});
            // The partner is not asked for a proposeend either. If the game's end has not been
            // echoed yet, the message above is still held and gameEnd delivers it.
            other.proposalDone = true;
        }
    }
    endIfDone(world, game);
}

// Gives the side back to its player in the middle of a game and tells the partner.
void Rooms::rejoined(World& world, Game& game, int side) {
    Side& back = game.sides[side];
    back.started = true;
    back.away = false;
    send(world, game.sides[1 - side], json::Object{{"type", "gameconnect"}});
    // The player's screen starts anew: it hears the step that still waits for it.
    switch (game.phase) {
        case Phase::asking:
            // If the computer has already answered for the player, that answer stands and the
            // question is not sent again.
            if (!back.answer) {
                send(world, back,
                     json::Object{{"type", "question_send"},
                                  {"no", game.question},
                                  {"qid", game.questions[static_cast<std::size_t>(game.question)]}});
            }
            return;
        case Phase::answered:
            // The result of this question went out before the player came back and is not
            // repeated, so no question_next is waited for.
            back.next = true;
            advance(world, game);
            return;
        case Phase::playing:
            if ((game.type == kStopWatch && !back.time) || (game.type == kMeeting && !back.place)) {
                send(world, back, json::Object{{"type", messagesOf(game.type).start}});
            }
            return;
        default: advance(world, game); return;
    }
}

// Removes the game once neither side has anything left to confirm. A player must have echoed the
// game's end and, if the outcome led to a proposal, be done with that too. Computer sides do not
// hold the game up.
void Rooms::endIfDone(World& world, Game& game) {
    (void)world;
    const bool proposing = game.outcome.propose != 0;
    const auto done = [&](const Side& side) {
        if (side.computer()) return true;
        return side.ended && (!proposing || side.proposalDone);
    };
    // The erase destroys the object that game refers to, so the caller's reference may be dead
    // when this returns.
    if (game.phase >= Phase::result && done(game.sides[0]) && done(game.sides[1])) m_games.erase(game.id);
}

// The messages of the games.

void Rooms::gameStart(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    // The message must name the start of the very game the player is in; a start for another type
    // is ignored.
    if (!game || message["type"].text() != messagesOf(game->type).start) return;
    const int side = sideOf(*game, life);
    Side& mine = game->sides[side];
    if (mine.connection != connection || mine.started) return;
    if (game->phase == Phase::starting) {
        mine.started = true;
        // Reads the away mark and clears it in one go, so the partner hears gameconnect only if
        // this player had been reported gone.
        if (std::exchange(mine.away, false)) send(world, game->sides[1 - side], json::Object{{"type", "gameconnect"}});
        advance(world, *game);
    } else if (game->phase <= Phase::playing) {
        rejoined(world, *game, side);
    }
}

// Takes a player's answer to the open question. Messages that do not fit the game, phase or
// connection are ignored without a reply, as in the other handlers here.
void Rooms::questionAnswer(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    if (!game || game->type != kQuestion || game->phase != Phase::asking) return;
    Side& mine = game->sides[sideOf(*game, life)];
    const int answer = message["answer"].integer32(-1);
    // An answer counts once; -1 is what a screen sends again when its partner drops, and changes nothing.
    if (mine.connection != connection || !mine.started || mine.answer || (answer != 0 && answer != 1)) return;
    mine.answer = answer;
    advance(world, *game);
}

void Rooms::questionNext(World& world, ConnectionId connection, int life, const json::Value& /*message*/) {
    Game* game = gameOf(life);
    if (!game || game->type != kQuestion || game->phase != Phase::answered) return;
    Side& mine = game->sides[sideOf(*game, life)];
    // A second next for the same question changes nothing; beginStep clears the mark for the
    // following one.
    if (mine.connection != connection || mine.next) return;
    mine.next = true;
    advance(world, *game);
}

void Rooms::stopWatchStop(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    if (!game || game->type != kStopWatch || game->phase != Phase::playing) return;
    Side& mine = game->sides[sideOf(*game, life)];
    const auto& time = message["time"];
    // Only the first stop counts. The time must be a number; one out of range is brought into it,
    // so 35.2 counts as 30.0 and -1 as 0.
    if (mine.connection != connection || !mine.started || mine.time || !time.isNumber()) return;
    // The screen stops its clock at 30 seconds.
    mine.time = std::clamp(time.number(), 0.0, 30.0);
    advance(world, *game);
}

void Rooms::meetingActioned(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    if (!game || game->type != kMeeting || game->phase != Phase::playing) return;
    Side& mine = game->sides[sideOf(*game, life)];
    const int place = message["pos"].integer32();
    // Only the first choice counts, and a place outside 1 to 3 is ignored, not clamped as the
    // stopwatch's time is.
    if (mine.connection != connection || !mine.started || mine.place || place < 1 || place > 3) return;
    mine.place = place;
    advance(world, *game);
}

void Rooms::gameEnd(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    // An end message counts only once finish has put the result out; an earlier one is ignored.
    if (!game || game->phase < Phase::result || message["type"].text() != messagesOf(game->type).end) return;
    Side& mine = game->sides[sideOf(*game, life)];
    if (mine.connection != connection || mine.ended) return;
    mine.ended = true;
    // The echo is what charges the ticket on the player's screen and brings the board's music back.
    world.send(connection, json::Object{{"type", message["type"].text()}});
    // These follow the echo, in the order they were queued. Since ended is set by now, later
    // messages of the proposal are sent directly.
    for (auto& held : mine.held) world.send(connection, held);
    mine.held.clear();
    endIfDone(world, *game);
}

}  // namespace mirufo::server::love
