// The five rankings: everybody's money, the players around the caller, the caller's friends, lives lived and the
// money of past lives. Computer players take part, so that the lists are never empty.

#include <algorithm>
#include <functional>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/Friends.h"

namespace mirufo::server {

namespace {

// Answers one request with five ranked lists and the caller's own place in each. getRanking
// gathers the accounts that have started a life, and rankingOf sorts them by one of three
// comparisons. rows cuts out a slice, while rankOf counts who is ahead, so a position in a list
// and a rank can differ when players tie. The state is only read.
constexpr std::size_t kListLength = 100;
// The players around the caller: this many above and below.
constexpr std::ptrdiff_t kAround = 10;

/// Which life the player is in, counted from 1.
int lifeNumber(const Account& account) {
    return account.life.tensei + 1;
}

// A player whose life has ended still takes part; only one who has not started any is left out.
bool ranked(const Account& account) {
    return account.life.phase != LifePhase::notStarted;
}

using Before = std::function<bool(const Account&, const Account&)>;

/// How many players come strictly before: players with equal keys share a rank.
struct Ranking {
    // Sorted best first by rankingOf. The pointers are borrowed from the state's accounts, so a
    // Ranking is for use within one request.
    std::vector<const Account*> players;
    Before before;

    // Gives 0 to a player not yet in a life. Money of 900, 500, 500 and 100 gives ranks 1, 2, 2
    // and 4. Each call goes through all the players, and row makes one call per line.
    int rankOf(const Account& account) const {
        if (!ranked(account)) return 0;
        const auto ahead = std::count_if(players.begin(), players.end(),
                                         [&](const Account* other) { return before(*other, account); });
        return static_cast<int>(ahead) + 1;
    }
};

// The stable sort leaves tied players in the order of the accounts. The comparison is moved into
// the result only after the sort has used it.
Ranking rankingOf(std::vector<const Account*> players, Before before) {
    std::stable_sort(players.begin(), players.end(),
                     [&](const Account* a, const Account* b) { return before(*a, *b); });
    return {std::move(players), std::move(before)};
}

// Must stay a strict "greater than": sorting requires it, and with "or equal" a player would count
// as ahead of himself in rankOf.
bool richer(const Account& a, const Account& b) {
    return a.life.money > b.life.money;
}

// Money decides only between equal life numbers: a third life with 100 comes before a second life
// with 9000.
bool moreLives(const Account& a, const Account& b) {
    if (lifeNumber(a) != lifeNumber(b)) return lifeNumber(a) > lifeNumber(b);
    return richer(a, b);
}

// Leaves out the money of the current life.
bool richerBefore(const Account& a, const Account& b) {
    return a.life.pastlifetotalmoney > b.life.pastlifetotalmoney;
}

// The caller must pass pastLives to match the ranking's comparison, or "total" would show a sum
// the rank is not based on.
json::Object row(const Ranking& ranking, const Account& account, int tab, bool pastLives) {
    return json::Object{
        {"avatarid", account.id},
        {"lifeid", account.life.id},
        {"itemid", account.avatar.itemid},
        {"fitemid", account.avatar.fitemid},
        {"rank", ranking.rankOf(account)},
        {"name", account.avatar.nickname},
        {"total", pastLives ? account.life.pastlifetotalmoney : account.life.money},
        {"tensei", lifeNumber(account)},
        {"sex", account.life.sex},
        {"type", std::to_string(tab)},
    };
}

// Takes positions from first up to but not including last, cut to the players there are and to 100
// rows. For 25 players, 0 to 100 gives 25 rows.
json::Array rows(const Ranking& ranking, std::size_t first, std::size_t last, int tab, bool pastLives = false) {
    json::Array list;
    last = std::min({last, ranking.players.size(), first + kListLength});
    for (std::size_t i = first; i < last; ++i) list.push_back(row(ranking, *ranking.players[i], tab, pastLives));
    return list;
}

Reply getRanking(Call& call) {
    const auto& me = call.account();
    const auto book = friends::Book::of(me);
    std::vector<const Account*> everybody;
    std::vector<const Account*> circle;
    for (const auto& account : call.state().accounts) {
        if (!ranked(account)) continue;
        everybody.push_back(&account);
        // The caller is put among the friends, so the friend list shows where he stands.
        if (account.id == me.id || book.isFriend(account.id)) circle.push_back(&account);
    }
    const auto all = rankingOf(everybody, richer);
    const auto friendRanking = rankingOf(circle, richer);
    const auto reborn = rankingOf(everybody, moreLives);
    const auto pastLives = rankingOf(everybody, richerBefore);

    // The players around the caller in the ranking of everybody, or its top for a player not yet in a life.
    const auto mine = std::find(all.players.begin(), all.players.end(), &me);
    // This is a position counted from 0, not a rank; tied players have different positions.
    const auto at = mine == all.players.end() ? 0 : mine - all.players.begin();
    // Position 50 gives 40 to 61, which is 21 rows; position 3 gives 0 to 14. The clamp is done on
    // signed numbers, since a negative start would become huge as std::size_t.
    const auto first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at - kAround));
    const auto last = static_cast<std::size_t>(at + kAround + 1);

    auto allRows = rows(all, 0, kListLength, 1);
    auto aroundRows = rows(all, first, last, 2);
    auto friendRows = rows(friendRanking, 0, kListLength, 3);
    auto rebornRows = rows(reborn, 0, kListLength, 4);
    auto pastRows = rows(pastLives, 0, kListLength, 5, true);
    const auto count = [](const json::Array& list) { return static_cast<int>(list.size()); };
    // The entries are evaluated from top to bottom, so the counts must stay above the moves that
    // empty the lists. "rankall" and "rankmy" are equal because the second list is a slice of the
    // first ranking.
    return Reply::ok({
        {"allcount", count(allRows)},
        {"mycount", count(aroundRows)},
        {"friendcount", count(friendRows)},
        {"alltenseicount", count(rebornRows)},
        {"alltotalmoneycount", count(pastRows)},
        {"mylifeinfo",
         json::Object{
             {"avatarid", me.id},
             {"lifeid", me.life.id},
             {"itemid", me.avatar.itemid},
             {"fitemid", me.avatar.fitemid},
             {"name", me.avatar.nickname},
             {"total", me.life.money},
             {"tensei", lifeNumber(me)},
             {"pastlifetotal", me.life.pastlifetotalmoney},
             {"rankall", all.rankOf(me)},
             {"rankmy", all.rankOf(me)},
             {"rankfriend", friendRanking.rankOf(me)},
             {"rankalltensei", reborn.rankOf(me)},
             {"rankalltotalmoney", pastLives.rankOf(me)},
             {"sex", me.life.sex},
         }},
        {"allranking", std::move(allRows)},
        {"myranking", std::move(aroundRows)},
        {"friendranking", std::move(friendRows)},
        {"alltenseiranking", std::move(rebornRows)},
        {"alltotalmoneyranking", std::move(pastRows)},
    });
}

}  // namespace

void registerRankingHandlers(Registry& registry) {
    registry.api("/getRanking.api", Access::account, getRanking);
}

}  // namespace mirufo::server
