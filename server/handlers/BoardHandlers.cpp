// The board: its squares, and the other players whose cars stand on it.

#include <algorithm>
#include <cstdlib>

#include "server/core/Registry.h"
#include "server/handlers/Board.h"
#include "server/handlers/Players.h"

namespace mirufo::server {

namespace board {

namespace {

// The key of the drivers' records in the state's sections. Under another key the saved drivers
// would not be found, and new ones would be made.
constexpr auto kSection = "board";
/// Computer drivers that keep the board lively, and how often each one spins.
constexpr int kDrivers = 5;
constexpr int kSecondsBetweenSpins = 75;
// Accounts and computer drivers share this limit.
constexpr int kShownPlayers = 12;
const char* const kDriverNames[kDrivers] = {"はるか", "ゆうと", "さくら", "そうた", "ひなた"};

}  // namespace

// The rows are joined end to end, one square for each byte: rows "D+" and "-G" give squares 0 to
// 3. The board is built anew on each call.
Board of(const Catalogue& catalogue) {
    Board board;
    for (const auto& row : catalogue.file("board")["rows"].array()) {
        for (const char square : row.text()) board.codes.emplace_back(1, square);
    }
    board.rarities.assign(board.codes.size(), 0);
    for (const auto& square : catalogue.file("board")["rare"].array()) {
        const auto index = square.integer(-1);
        // Entries outside the board are ignored, so rarities keeps exactly one value for each
        // code.
        if (index >= 0 && index < board.size()) board.rarities[static_cast<std::size_t>(index)] = 1;
    }
    return board;
}

namespace {

/// The computer drivers, kept as the board's own records: made on first need, each one having spun once every
/// kSecondsBetweenSpins since it last drove. They are no accounts: nobody logs in as them.
json::Array driveComputers(World& world) {
    // The records are changed in a local copy and reach the state only when the section is set at
    // the end.
    State& state = world.state();
    const Board board = of(world.catalogue());
    json::Array drivers = state.sections[kSection]["drivers"].array();
    // Only the shortfall is made: with three drivers stored, n runs through 3 and 4, and the first
    // three keep their places.
    while (static_cast<int>(drivers.size()) < kDrivers) {
        const int n = static_cast<int>(drivers.size());
        // Negative ids keep drivers apart from accounts, whose ids count up from 1: the first
        // driver is -1, the fifth -5.
        drivers.emplace_back(json::Object{{"avatarid", -(n + 1)},
                                          {"nickname", kDriverNames[n]},
                                          {"lifeid", -(n + 1)},
                                          {"car", 1 + n % 6},
                                          {"sex", n % 2 ? "m" : "f"},
                                          {"masu", world.random().between(0, 60)},
                                          {"drove", world.seconds()}});
        world.changed();
    }
    for (auto& driver : drivers) {
        const std::int64_t drove = driver["drove"].integer(world.seconds());
        // Whole spins only: 200 seconds after the last drive gives 2. A clock that went back gives
        // zero or less, and the driver stays put.
        const std::int64_t spins = (world.seconds() - drove) / kSecondsBetweenSpins;
        if (spins <= 0) continue;
        int masu = driver["masu"].integer32();
        // The moves played are capped at the number of squares, so a long absence costs little: a
        // day is 1152 spins, but a board of 40 squares plays 40 of them.
        for (std::int64_t i = 0; i < spins && i < board.size(); ++i) {
            // At the goal a driver starts a new life from the start.
            masu =
                masu >= board.size() - 1 ? 0 : stopAfter(board, masu, static_cast<int>(world.random().between(1, 10)));
        }
        json::Object moved = driver.object();
        moved.set("masu", masu);
        // Time advances by the spins counted, not to the present, so the remainder carries over:
        // after 200 seconds it moves on 150 and 50 still count toward the next spin. Spins cut off
        // by the cap are used up too.
        moved.set("drove", drove + spins * kSecondsBetweenSpins);
        driver = moved;
        world.changed();
    }
    // Starting from the stored section keeps its other keys. This write happens even when nobody
    // moved, but the state is marked as changed only above, where a driver was made or spun.
    json::Object section = state.sections[kSection].object();
    section.set("drivers", drivers);
    state.sections.set(kSection, section);
    return drivers;
}

/// The ids of the player's friends, as the friends feature keeps them.
std::vector<int> friendIds(const Account& player) {
    std::vector<int> ids;
    for (const auto& id : player.sections["friends"]["friends"].array()) ids.push_back(id.integer32());
    return ids;
}

Reply getMasu(Call& call) {
    const Board board = of(call.catalogue());
    json::Array codes, rarities;
    // Both arrays share the square's number as index, so a client can read them side by side.
    for (int i = 0; i < board.size(); ++i) {
        codes.emplace_back(board.codes[static_cast<std::size_t>(i)]);
        rarities.emplace_back(board.rarities[static_cast<std::size_t>(i)]);
    }
    return Reply::ok({{"masucount", board.size()}, {"masu", codes}, {"rare", rarities}});
}

// Splits the players on the board into friends and others. The list is already sorted and cut when
// it arrives, so each part stays nearest first, the two together hold at most 12, and a friend far
// away can be left out.
Reply getFriendOnMap(Call& call) {
    const Account& player = call.account();
    const auto friends = friendIds(player);
    json::Array friendList, others;
    // The returned vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (json::Object& entry : playersOnBoard(call.world(), player)) {
        const bool isFriend = std::find(friends.begin(), friends.end(), entry["avatarid"].integer32()) != friends.end();
        if (isFriend) {
            friendList.emplace_back(std::move(entry));
        } else {
            entry.set("friendapply", 0);
            others.emplace_back(std::move(entry));
        }
    }
    return Reply::ok({{"friendlist", friendList}, {"semifriendlist", others}});
}

}  // namespace

const std::string& Board::code(int square) const {
    // A reference is returned, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    return square >= 0 && square < size() ? codes[static_cast<std::size_t>(square)] : kNone;
}

// A negative position counts as square 0, and the last square ends the move whatever its code.
int stopAfter(const Board& board, int from, int steps) {
    int at = std::max(from, 0);
    for (int i = 0; i < steps && at < board.size() - 1; ++i) {
        // The step comes before the test, so a car standing on a crossroads can leave it. With a
        // "K" on 10, 5 steps from 8 stop at 10; from 10 they reach 15 if nothing else cuts the
        // move.
        ++at;
        if (board.code(at) == "K" || board.code(at) == "G") break;
    }
    return at;
}

std::vector<json::Object> playersOnBoard(World& world, const Account& player) {
    std::vector<json::Object> players;
    for (const Account& other : world.state().accounts) {
        // Besides the player, this leaves out lives that are not being played and cars with a
        // negative square.
        if (other.id == player.id || other.life.phase != LifePhase::playing || other.life.masu < 0) continue;
        players.push_back(server::players::profileJson(other));
    }
    // Asking for this list is what moves the drivers on, so a read can change the state. They have
    // no account to make a profile from, so fields their records lack get fixed values.
    for (const auto& driver : driveComputers(world)) {
        players.push_back(json::Object{{"avatarid", driver["avatarid"]},
                                       {"nickname", driver["nickname"]},
                                       {"exp", 0},
                                       {"icode", ""},
                                       {"itemid", 1},
                                       {"fitemid", 101},
                                       {"lifeid", driver["lifeid"]},
                                       {"car", driver["car"]},
                                       {"masu", driver["masu"]},
                                       {"marriage", 0},
                                       {"marriagename", ""},
                                       {"money", 0},
                                       {"totalmoney", 0},
                                       {"jobid", 0},
                                       {"job", ""},
                                       {"sex", driver["sex"]},
                                       {"pastlifetotalmoney", 0}});
    }
    // The nearest first, so that those who stand around the player are the ones shown.
    const int here = player.life.masu;
    // Distance counts both ways: from square 20, cars on 17 and 23 tie at 3. The stable sort keeps
    // ties in the order added, accounts before drivers.
    std::stable_sort(players.begin(), players.end(), [here](const json::Object& a, const json::Object& b) {
        return std::abs(a["masu"].integer32() - here) < std::abs(b["masu"].integer32() - here);
    });
    // Cutting before the sort would drop near players who happen to come late in the list.
    if (static_cast<int>(players.size()) > kShownPlayers) players.resize(kShownPlayers);
    return players;
}

}  // namespace board

void registerBoardHandlers(Registry& registry) {
    registry.api("/getMasu.api", Access::account, board::getMasu);
    registry.api("/getFriendOnMap.api", Access::account, board::getFriendOnMap);
}

}  // namespace mirufo::server
