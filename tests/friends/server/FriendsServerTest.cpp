/*
 * Drives the friend, partner and ranking requests of the server through its request paths and
 * checks the JSON that comes back. A test joins players, who each get a login key and a started
 * life, sends requests in their names with ask or result, and looks into the world through inspect
 * when an answer does not show enough. Computer players share that world: they apply to newcomers
 * and accept applications at once, so lists of applications are seldom empty and many checks look
 * for one id instead of comparing the whole list. Time moves by the test clock, on which the LOVE
 * time checks depend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "server/handlers/Friends.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

/// A player of the test: the login key and what the status says of the account.
struct Someone {
    std::string key;
    int id = 0;
    std::string icode;
    int lifeId = 0;
};

// Helpers here fall into two kinds: those that go through a request as a client would, and those
// that read ids straight from the world's accounts.
class FriendsServerTest : public ServerTest {
protected:
    Someone join(const std::string& nickname, const std::string& sex = "f") {
        Someone player;
        player.key = registerPlayer(nickname);
        // The computer players come, and welcome the newcomer, between requests.
        core().tick();
        EXPECT_EQ(post("/onStartSelection.api", {{"sex", sex}, {"car", "2"}}, player.key)["status"].text(), "OK");
        // The values are copied out inside the call, so a test keeps plain ids and no pointer into
        // the world. They are read after the selection was answered, so lifeId is that of the life
        // then being played.
        core().inspect([&](World& world) {
            const auto* account = world.state().accountByKey(player.key);
            player.id = account->id;
            player.icode = account->avatar.icode;
            player.lifeId = account->life.id;
        });
        return player;
    }

    json::Value ask(const Someone& who, const std::string& path, const form::Fields& fields = {}) {
        return post(path, fields, who.key);
    }
    // For requests that answer OK and tell the outcome by number. Apply gives 0 for sent, 1 for
    // already friends, 2 for their list full, 3 for mine full, 4 for friends at once and 5 for
    // sent before. Requests expected to answer NG go through ask, since this helper would report
    // them as failures.
    int result(const Someone& who, const std::string& path, int id) {
        const auto answer = ask(who, path, {{"id", std::to_string(id)}});
        EXPECT_EQ(answer["status"].text(), "OK") << path;
        return answer["result"].integer32(-1);
    }
    // Keeps the server's order, so comparing the result with a vector checks the order as well as
    // the members.
    static std::vector<int> ids(const json::Value& list) {
        std::vector<int> ids;
        for (const auto& entry : list.array()) ids.push_back(entry["avatarid"].integer32());
        return ids;
    }
    static bool holds(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Returns the ids in the order of the world's accounts, which lets tests pick computer players
    // by position.
    std::vector<int> computerIds() {
        std::vector<int> ids;
        core().inspect([&](World& world) {
            for (const auto& account : world.state().accounts) {
                if (account.computer) ids.push_back(account.id);
            }
        });
        return ids;
    }
};

TEST_F(FriendsServerTest, TwoPlayersFindApplyToAndApproveEachOther) {
    const auto ann = join("あん");
    const auto ben = join("べん", "m");

    // Codes are shown in capitals and may be typed in either case.
    std::string typed = ben.icode;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(typed.begin(), typed.end(), typed.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = ask(ann, "/onFriendSearch.api", {{"icode", typed}});
    EXPECT_EQ(found["status"].text(), "OK");
    EXPECT_EQ(found["friend"]["avatarid"].integer32(), ben.id);
    EXPECT_EQ(found["friend"]["nickname"].text(), "べん");
    EXPECT_EQ(found["friend"]["sex"].text(), "m");
    EXPECT_EQ(found["friend"]["friendapply"].integer(), 0);

    EXPECT_EQ(result(ann, "/onFriendApply.api", ben.id), 0);
    EXPECT_EQ(result(ann, "/onFriendApply.api", ben.id), 5) << "applying twice is told apart";
    EXPECT_EQ(ask(ann, "/onFriendSearch.api", {{"icode", ben.icode}})["friend"]["friendapply"].integer(), 1);

    const auto applications = ask(ben, "/getFriendApplyed.api")["friendlist"];
    // Looks for Ann alone, as the computer players' welcoming applications are in the same list.
    ASSERT_TRUE(holds(ids(applications), ann.id));
    EXPECT_EQ(applications.array().back()["nickname"].text(), "あん") << "the newest application comes last";
    EXPECT_EQ(result(ben, "/onFriendApprove.api", ann.id), 0);
    EXPECT_FALSE(holds(ids(ask(ben, "/getFriendApplyed.api")["friendlist"]), ann.id));

    EXPECT_EQ(ids(ask(ann, "/getFriendOnMap.api")["friendlist"]), std::vector<int>{ben.id});
    EXPECT_EQ(ids(ask(ben, "/getFriendOnMap.api")["friendlist"]), std::vector<int>{ann.id});
    EXPECT_EQ(result(ben, "/onFriendApply.api", ann.id), 1) << "already friends";
    // Approving used up the application, so there is nothing left to approve and the answer is NG.
    EXPECT_EQ(ask(ben, "/onFriendApprove.api", {{"id", std::to_string(ann.id)}})["status"].text(), "NG");

    EXPECT_EQ(ask(ann, "/onFriendDissolve.api", {{"id", std::to_string(ben.id)}})["status"].text(), "OK");
    // Ann ended the friendship, yet it is Ben's list that is read: a friendship goes on both sides
    // at once.
    EXPECT_TRUE(ask(ben, "/getFriendOnMap.api")["friendlist"].array().empty());
    EXPECT_EQ(ask(ann, "/onFriendDissolve.api", {{"id", std::to_string(ben.id)}})["status"].text(), "NG");
}

TEST_F(FriendsServerTest, ApplicationsThatMeetMakeFriendsAndRejectedOnesGo) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    EXPECT_EQ(result(ben, "/onFriendApply.api", ann.id), 0);
    // Ann applies back instead of approving: the two are friends, and Ben's application is used up.
    EXPECT_EQ(result(ann, "/onFriendApply.api", ben.id), 4);
    EXPECT_FALSE(holds(ids(ask(ann, "/getFriendApplyed.api")["friendlist"]), ben.id));
    EXPECT_TRUE(holds(ids(ask(ben, "/getFriendOnMap.api")["friendlist"]), ann.id));

    const auto cat = join("きゃっと");
    EXPECT_EQ(result(cat, "/onFriendApply.api", ann.id), 0);
    EXPECT_EQ(ask(ann, "/onFriendReject.api", {{"id", std::to_string(cat.id)}})["status"].text(), "OK");
    // The first rejection removed the application, so repeating it finds none.
    EXPECT_EQ(ask(ann, "/onFriendReject.api", {{"id", std::to_string(cat.id)}})["status"].text(), "NG");
    EXPECT_FALSE(holds(ids(ask(ann, "/getFriendApplyed.api")["friendlist"]), cat.id));
    // Nobody, or oneself, cannot be applied to.
    EXPECT_EQ(ask(ann, "/onFriendApply.api", {{"id", "99999"}})["status"].text(), "NG");
    EXPECT_EQ(ask(ann, "/onFriendApply.api", {{"id", std::to_string(ann.id)}})["status"].text(), "NG");
}

TEST_F(FriendsServerTest, ASearchMissIsOkWithNobody) {
    const auto ann = join("あん");
    // Besides an unknown code, the misses cover no text, the player's own code, full-width letters
    // and a code with something after it. The last begins with COM01, which belongs to a computer
    // player, so matching a mere beginning would wrongly find somebody.
    for (const std::string& code : std::vector<std::string>{"NOBODY", "", ann.icode, "ＡＢＣ", "COM01%26x"}) {
        const auto answer = ask(ann, "/onFriendSearch.api", {{"icode", code}});
        EXPECT_EQ(answer["status"].text(), "OK") << code;
        EXPECT_EQ(answer["friend"]["avatarid"].integer(), 0) << code;
    }
}

TEST_F(FriendsServerTest, ComputerPlayersWelcomeANewPlayerAndAcceptAtOnce) {
    const auto ann = join("あん");
    const auto computers = computerIds();
    ASSERT_GE(computers.size(), 20u) << "enough to fill the rankings";
    core().inspect([&](World& world) {
        std::set<std::string> codes;
        for (const auto& account : world.state().accounts) {
            if (!account.computer) continue;
            EXPECT_FALSE(account.avatar.icode.empty());
            EXPECT_LE(account.avatar.icode.size(), 10u);
            // insert reports false for a value already in the set, so this fails on the second of
            // two equal codes.
            EXPECT_TRUE(codes.insert(account.avatar.icode).second);
            EXPECT_EQ(account.life.phase, LifePhase::playing);
        }
    });

    const auto welcome = ids(ask(ann, "/getFriendApplyed.api")["friendlist"]);
    ASSERT_EQ(welcome.size(), 2u);
    for (const int id : welcome) EXPECT_TRUE(holds(computers, id));
    // A second player is welcomed too, and nobody twice.
    const auto ben = join("べん");
    // Ben's join ran another tick, so Ann's list is read again as well: it must still hold two,
    // not four.
    EXPECT_EQ(ask(ben, "/getFriendApplyed.api")["friendlist"].array().size(), 2u);
    EXPECT_EQ(ask(ann, "/getFriendApplyed.api")["friendlist"].array().size(), 2u);

    // The copy made by auto outlives the answer it is taken from; a reference into that temporary
    // would not.
    const auto found = ask(ann, "/onFriendSearch.api", {{"icode", "com01"}})["friend"];
    ASSERT_NE(found["avatarid"].integer32(), 0);
    // Outcome 4 without any approval from the other side, so the friendship already shows in the
    // partner list below.
    EXPECT_EQ(result(ann, "/onFriendApply.api", found["avatarid"].integer32()), 4);
    const auto partners = ask(ann, "/getLovePartner.api")["partnerlist"];
    ASSERT_EQ(ids(partners), std::vector<int>{found["avatarid"].integer32()});
    EXPECT_EQ(partners.array()[0]["friend"].integer(), 1);
}

// The outcomes overlap, so the set-up matters: Ben has applied to Ann and Ann to Cat before Ann's
// list fills up. Approve says 1 for their list full and 2 for mine, where apply says 2 and 3.
TEST_F(FriendsServerTest, FullFriendListsAreToldApartAndApplyAndApproveNumberThemDifferently) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    const auto cat = join("きゃっと");
    EXPECT_EQ(result(ben, "/onFriendApply.api", ann.id), 0);
    EXPECT_EQ(result(ann, "/onFriendApply.api", cat.id), 0);
    // Ann fills her list with computer players, who accept at once.
    const auto computers = computerIds();
    // Ann starts with no friends and 30 are accepted, so the refusal of the next application shows
    // that 30 is the limit.
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(result(ann, "/onFriendApply.api", computers[i]), 4);

    EXPECT_EQ(result(ann, "/onFriendApply.api", join("でぃー").id), 3) << "mine full, when applying";
    EXPECT_EQ(result(ann, "/onFriendApprove.api", ben.id), 2) << "mine full, when approving";
    // Ann's list is full too, but the repeated application is noticed first; otherwise this would
    // be 2.
    EXPECT_EQ(result(ben, "/onFriendApply.api", ann.id), 5) << "sent before, whatever the lists";
    EXPECT_EQ(result(cat, "/onFriendApprove.api", ann.id), 1) << "theirs full, when approving";
    // Ann's application to Cat is still waiting, so this one would meet it and give 4 if Ann had
    // room.
    EXPECT_EQ(result(cat, "/onFriendApply.api", ann.id), 2) << "theirs full, when applying";
    // The refused approvals keep their applications for later.
    EXPECT_TRUE(holds(ids(ask(ann, "/getFriendApplyed.api")["friendlist"]), ben.id));
    EXPECT_TRUE(holds(ids(ask(cat, "/getFriendApplyed.api")["friendlist"]), ann.id));
}

TEST_F(FriendsServerTest, TheBoardShowsFriendsApartFromTheOthersWithTheirApplications) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    const auto cat = join("きゃっと");
    // Leaves Ben applied to but not a friend, while Cat becomes a friend below: one player for
    // either side of the board.
    EXPECT_EQ(result(ann, "/onFriendApply.api", ben.id), 0);
    EXPECT_EQ(result(cat, "/onFriendApply.api", ann.id), 0);
    EXPECT_EQ(result(ann, "/onFriendApprove.api", cat.id), 0);

    const auto board = ask(ann, "/getFriendOnMap.api");
    EXPECT_EQ(ids(board["friendlist"]), std::vector<int>{cat.id});
    const auto others = ids(board["semifriendlist"]);
    EXPECT_FALSE(holds(others, ann.id));
    EXPECT_FALSE(holds(others, cat.id));
    ASSERT_TRUE(holds(others, ben.id));
    for (const auto& other : board["semifriendlist"].array()) {
        // The flag stands for an application sent by Ann. It is 1 for Ben and 0 for anybody else
        // listed, including computer players who have applied to her.
        EXPECT_EQ(other["friendapply"].integer(), other["avatarid"].integer32() == ben.id ? 1 : 0);
        EXPECT_TRUE(other["friendapply"].isInteger()) << "flags are numbers";
    }
    const auto& profile = board["friendlist"].array().front();
    for (const char* key :
         {"avatarid", "nickname", "exp", "icode", "itemid", "fitemid", "lifeid", "car", "masu", "marriage",
          "marriagename", "money", "totalmoney", "jobid", "job", "sex", "pastlifetotalmoney"}) {
        // Asks whether the key is there, so a value of zero or an empty text still passes.
        EXPECT_NE(profile.object().find(key), nullptr) << key;
    }
    EXPECT_EQ(profile["lifeid"].integer32(), cat.lifeId);
}

TEST_F(FriendsServerTest, ThePartnerListHoldsFriendsWithTheirLastVisitAndTheLoveTimeInvitation) {
    const auto ann = join("あん");
    const auto ben = join("べん", "m");
    const auto cat = join("きゃっと");
    EXPECT_EQ(result(ann, "/onFriendApply.api", ben.id), 0);
    EXPECT_EQ(result(ben, "/onFriendApprove.api", ann.id), 0);
    core().inspect([&](World& world) {
        auto& state = world.state();
        // Written straight into the world, because Cat must be a partner without being a friend.
        // The 7 comes back below as her heart count.
        friends::notePartner(world, *state.account(ann.id), *state.account(cat.id), 7);
    });
    // Ben comes back a day later; Cat has not been seen since registering.
    m_clock.advance(24 * 60 * 60 * 1000);
    // Any visit must come after the clock has moved, as it is this request that gives Ben a last
    // access.
    EXPECT_EQ(ask(ben, "/getStatus.api")["status"].text(), "OK");

    auto partners = ask(ann, "/getLovePartner.api")["partnerlist"];
    ASSERT_EQ(ids(partners), (std::vector<int>{ben.id, cat.id}));
    // These refer into partners, so that variable must keep its first answer; the later checks ask
    // afresh instead of assigning to it.
    const auto& benRow = partners.array()[0];
    const auto& catRow = partners.array()[1];
    EXPECT_EQ(benRow["friend"].integer(), 1);
    EXPECT_EQ(benRow["partner"].integer(), 0);
    EXPECT_EQ(benRow["heart"].integer(), 0);
    EXPECT_EQ(catRow["friend"].integer(), 0);
    EXPECT_EQ(catRow["partner"].integer(), 1);
    EXPECT_EQ(catRow["heart"].integer(), 7);
    // Checks the form alone, such as "2000/01/31 08:00", so the test does not depend on the date
    // the clock starts from.
    EXPECT_TRUE(std::regex_match(benRow["lastaccess"].text(), std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d)")))
        << benRow["lastaccess"].text();
    EXPECT_EQ(catRow["lastaccess"].text(), "");
    // It is 8 in the morning, in LOVE time; the ten minutes before noon are not.
    EXPECT_EQ(benRow["invite"].integer(), 1);
    // Takes a life id, not an account id: the invitation goes to a life, which is why Someone
    // keeps both.
    const auto push = [&](int lifeId) { return ask(ann, "/onLoveTimePush.api", {{"tolid", std::to_string(lifeId)}}); };
    // Three hours and 55 minutes after 8:00 is 11:55, inside the closed ten minutes.
    m_clock.advance((3 * 60 + 55) * 60 * 1000);
    EXPECT_EQ(ask(ann, "/getLovePartner.api")["partnerlist"].array()[0]["invite"].integer(), 0);
    EXPECT_EQ(push(ben.lifeId)["error"].text(), "lovetime is closed");
    // Ten minutes more make it 12:05, and LOVE time is open again.
    m_clock.advance(10 * 60 * 1000);
    EXPECT_EQ(ask(ann, "/getLovePartner.api")["partnerlist"].array()[0]["invite"].integer(), 1);
    EXPECT_EQ(push(ben.lifeId)["status"].text(), "OK");
    EXPECT_EQ(push(ben.lifeId)["error"].text(), "sent error");
    // The invitation just sent turns the flag off, in step with the "sent error" a second one
    // gets.
    EXPECT_EQ(ask(ann, "/getLovePartner.api")["partnerlist"].array()[0]["invite"].integer(), 0);
    EXPECT_EQ(push(cat.lifeId)["status"].text(), "OK") << "a LOVE partner may be invited too";
    const auto stranger = join("でぃー");
    EXPECT_EQ(push(stranger.lifeId)["error"].text(), "partner error");
    EXPECT_EQ(push(ann.lifeId)["error"].text(), "partner error");
}

TEST_F(FriendsServerTest, TheFiveRankingsAreFilledAndTheOwnRowCarriesEveryRank) {
    const auto ann = join("あん");
    const auto computers = computerIds();
    // Puts a second member into the friends' ranking, so that it holds more than the caller.
    EXPECT_EQ(result(ann, "/onFriendApply.api", computers[0]), 4);
    const auto answer = ask(ann, "/getRanking.api");
    ASSERT_EQ(answer["status"].text(), "OK");

    // Names the keys that belong together: the list, its length and the own row's rank in it.
    struct Tab {
        const char* list;
        const char* count;
        const char* rank;
    };
    for (const Tab tab :
         {Tab{"allranking", "allcount", "rankall"}, Tab{"myranking", "mycount", "rankmy"},
          Tab{"friendranking", "friendcount", "rankfriend"}, Tab{"alltenseiranking", "alltenseicount", "rankalltensei"},
          Tab{"alltotalmoneyranking", "alltotalmoneycount", "rankalltotalmoney"}}) {
        const auto& list = answer[tab.list].array();
        EXPECT_EQ(answer[tab.count].integer(), static_cast<std::int64_t>(list.size())) << tab.list;
        EXPECT_GE(answer["mylifeinfo"][tab.rank].integer(), 1) << tab.rank;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // Equal ranks next to each other are allowed, so ties pass; a rank smaller than the
            // one before fails.
            EXPECT_LE(list[i - 1]["rank"].integer(), list[i]["rank"].integer()) << tab.list;
        }
        // The caller is in every list here, at the rank the own row gives.
        const auto me = std::find_if(list.begin(), list.end(),
                                     [&](const json::Value& row) { return row["avatarid"].integer32() == ann.id; });
        ASSERT_NE(me, list.end()) << tab.list;
        EXPECT_EQ((*me)["rank"].integer(), answer["mylifeinfo"][tab.rank].integer()) << tab.list;
    }
    // Ann is the one human here, hence the computer players plus one.
    EXPECT_EQ(answer["allcount"].integer(), static_cast<std::int64_t>(computers.size() + 1));
    // Ann herself and the computer player who accepted.
    EXPECT_EQ(answer["friendcount"].integer(), 2);
    EXPECT_LE(answer["mycount"].integer(), 21);
    EXPECT_EQ(answer["mylifeinfo"]["name"].text(), "あん");
    EXPECT_EQ(answer["mylifeinfo"]["tensei"].integer(), 1) << "the first life";
    // The ranking of past lives shows what the past lives made.
    core().inspect([&](World& world) {
        // In this ranking total carries pastlifetotalmoney, not the money of the present life, and
        // is compared with the world's accounts row by row.
        for (const auto& row : answer["alltotalmoneyranking"].array()) {
            EXPECT_EQ(row["total"].integer(),
                      world.state().account(row["avatarid"].integer32())->life.pastlifetotalmoney);
        }
    });
}

}  // namespace
}  // namespace mirufo::server::test
