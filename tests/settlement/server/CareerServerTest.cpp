// The crossroads, the settlement, the posted ideas and the job trainings on the server.

#include <gtest/gtest.h>

#include <set>

#include "tests/events/server/LifeServer.h"

namespace mirufo::server::test {
namespace {

// Plays an account through the crossroads, the settlement, the job trainings and the posted ideas
// by sending requests and reading the answers. A crossroads test lands on the square, asks for the
// action that carries the offer, and then sends its selection. changeAccount() writes straight
// into the stored account to skip the play that would lead there, while life(), avatar() and
// action() show what the server made of it. Refusals are checked along with what must still work
// after them.
class Career : public LifeServer {
protected:
    json::Value kiroSelect(const std::string& ids) { return post("/onKiroSelection.api", {{"jobids", ids}}, key); }
};

// Fills all six sockets with one number: "13" becomes "13,13,13,13,13,13". The wheel's result is
// then known in advance, whichever socket it stops at.
std::string six(const std::string& id) {
    return id + "," + id + "," + id + "," + id + "," + id + "," + id;
}

TEST_F(Career, TheFirstCrossroadsRaisesTheStageAndOffersSixSchoolsUntilOneIsChosen) {
    landOn("K");
    EXPECT_EQ(life()["kukanid"].integer(), 1);
    EXPECT_EQ(life()["kukan"].text(), "学生時代");
    const auto kiro = action()["kiro"];
    EXPECT_EQ(kiro["default"]["jobname"].text(), "こども");
    EXPECT_EQ(kiro["tutorial"].integer(), 0);
    const auto& schools = kiro["list"].array();
    ASSERT_EQ(schools.size(), 6u);
    std::string ids;
    // The numbers keep the order of the offer, so a socket's place matches the school's place in
    // the list. The check of deme below relies on that.
    for (const auto& school : schools) ids += (ids.empty() ? "" : ",") + std::to_string(school["jobid"].integer());
    // A school entrance has no job to keep, and six sockets take six numbers.
    EXPECT_EQ(kiroSelect("")["status"].text(), "NG");
    EXPECT_EQ(kiroSelect("101,102")["status"].text(), "NG");
    EXPECT_EQ(kiroSelect(six("13"))["status"].text(), "NG");
    // The three refusals did not use up the crossroads; the offer is still there to be answered.
    EXPECT_TRUE(action()["kiro"].isObject());
    const auto answer = kiroSelect(ids)["action"];
    const int deme = answer["deme"].integer32();
    ASSERT_GE(deme, 1);
    ASSERT_LE(deme, 6);
    // deme counts sockets from 1, so 1 means schools[0]. The two assertions before it keep the
    // index inside the list.
    EXPECT_EQ(answer["jobid"], schools[static_cast<std::size_t>(deme - 1)]["jobid"]);
    EXPECT_EQ(life()["job"].text(), answer["jobname"].text());
    // The same numbers were accepted a moment ago. A crossroads takes one selection, and play goes
    // on with the roulette.
    EXPECT_EQ(kiroSelect(ids)["status"].text(), "NG");
    EXPECT_EQ(action()["nextaction"].text(), "OnRoulette");
}

TEST_F(Career, TheFirstJobHasTheTutorialOnceAndASchoolLeftInASocketIsNoJob) {
    // Puts the account just before its first job: still in the school stage, with a school as its
    // job.
    changeAccount([](Account& account) {
        account.life.kukanid = 1;
        account.life.jobid = 106;
        account.life.job = "大学";
    });
    landOn("K", 60);
    const auto kiro = action()["kiro"];
    EXPECT_EQ(kiro["tutorial"].integer(), 1);
    std::set<int> offered;
    for (const auto& job : kiro["list"].array()) offered.insert(job["jobid"].integer32());
    // The tutorial's two uniforms come from the game itself.
    EXPECT_FALSE(offered.count(3));
    EXPECT_FALSE(offered.count(6));
    // Without the stats for it, a job cannot go into a socket.
    EXPECT_EQ(kiroSelect(six("18"))["status"].text(), "NG");
    // With 106 in every socket the wheel must stop at the school, and the life gets job 2 instead
    // of keeping a school as its job.
    const auto answer = kiroSelect(six("106"))["action"];
    EXPECT_EQ(answer["jobid"].integer(), 2);
    EXPECT_EQ(answer["jobname"].text(), "フリーター");
    EXPECT_EQ(life()["jobid"].integer(), 2);
    action();
    // Setting the stage back brings the same account to the first job crossroads again. The
    // tutorial flag must now be 0, so the stage alone does not bring the tutorial.
    changeAccount([](Account& account) { account.life.kukanid = 1; });
    landOn("K", 60);
    EXPECT_EQ(action()["kiro"]["tutorial"].integer(), 0);
}

TEST_F(Career, AJobChangeMayKeepTheJobAndATutorialUniformLeadsToItsJob) {
    changeAccount([](Account& account) {
        account.life.kukanid = 1;
        account.life.jobid = 106;
    });
    landOn("K", 60);
    action();
    // Job 6 is missing from the offered list, as the test before shows, but is accepted in a
    // socket during the tutorial and brings its uniform, item 24.
    const auto first = kiroSelect(six("6"))["action"];
    EXPECT_EQ(first["jobid"].integer(), 6);
    EXPECT_EQ(first["itemid"].integer(), 24);
    EXPECT_EQ(first["itemtype"].text(), "1");
    action();
    landOn("K", 120);
    // The stage began at 1, and each of the two landings raised it by one.
    EXPECT_EQ(life()["kukanid"].integer(), 3);
    EXPECT_EQ(action()["kiro"]["default"]["jobid"].integer(), 6);
    // The empty selection that a school entrance refuses is valid here, and the answer repeats the
    // job held.
    const auto kept = kiroSelect("")["action"];
    EXPECT_EQ(kept["jobid"].integer(), 6);
    EXPECT_EQ(life()["job"].text(), "新入社員");
}

TEST_F(Career, TheSettlementEndsTheLifeCreditsOnceAndGivesTheNextLifeAHeadStart) {
    changeAccount([](Account& account) {
        account.life.chiryoku = 45;
        account.life.marriage = 1;
    });
    // Both balances are read before the landing, because the settlement's action adds to them.
    const int coins = avatar()["coin"].integer32();
    const int points = avatar()["point"].integer32();
    landOn("G", board.size() - 3);
    const auto kessan = action()["kessan"];
    ASSERT_TRUE(kessan.isObject());
    EXPECT_EQ(kessan["coin"].integer(), 30);
    // A chiryoku of 45 gives 4, a tenth with the rest dropped. The next life starts with it on top
    // of 10, as checked at the end.
    EXPECT_EQ(kessan["initchiryoku"].integer(), 4);
    EXPECT_EQ(kessan["tenseicount"].integer(), 1);
    EXPECT_DOUBLE_EQ(kessan["upvesalary"].number(), 0.1);
    EXPECT_FALSE(kessan["postattention"]["description"].text().empty());
    ASSERT_EQ(kessan["itemlist"].array().size(), 1u);
    ASSERT_EQ(kessan["joblist"].array().size(), 1u);
    EXPECT_EQ(avatar()["coin"].integer(), coins + 30);
    EXPECT_EQ(avatar()["point"].integer(), points + 50);
    EXPECT_EQ(action()["nextaction"].text(), "OnStartSelection");
    // A second action() has been asked for since the credit, and the coins are still 30 above the
    // start, not 60.
    EXPECT_EQ(avatar()["coin"].integer(), coins + 30);
    // The training that the settlement opened is open.
    const auto trainings = post("/onJob.api", {}, key)["job"]["list"].array();
    const auto opened = kessan["joblist"].array()[0]["jobid"];
    for (const auto& training : trainings) {
        if (training["jobid"] == opened) {
            EXPECT_EQ(training["authority"].integer(), 1);
        }
    }
    ASSERT_EQ(post("/onStartSelection.api", {{"sex", "m"}, {"car", "1"}}, key)["status"].text(), "OK");
    EXPECT_EQ(life()["chiryoku"].integer(), 10 + 4);
    EXPECT_EQ(life()["tensei"].integer(), 1);
}

TEST_F(Career, AJobTrainingsKeyBringsItsItemOnce) {
    const auto list = post("/onJob.api", {}, key)["job"]["list"].array();
    ASSERT_FALSE(list.empty());
    int open = 0, closed = 0;
    // The conditional picks the variable to assign, so each ends up with the last number of its
    // kind. 0 means that none was found, which the two assertions rule out.
    for (const auto& training : list) (training["authority"].integer() ? open : closed) = training["jobid"].integer32();
    ASSERT_GT(open, 0);
    ASSERT_GT(closed, 0);
    EXPECT_EQ(post("/onJobSelection.api", {{"id", std::to_string(closed)}}, key)["status"].text(), "NG");
    const auto run = post("/onJobSelection.api", {{"id", std::to_string(open)}}, key);
    ASSERT_EQ(run["status"].text(), "OK");
    EXPECT_GT(run["jobthreshold"].integer(), 0);
    const std::string jobKey = run["jobkey"].text();
    // A wrong key is refused without ending the run: the real one still brings the reward right
    // after.
    EXPECT_EQ(post("/onJobEnd.api", {{"jobkey", "guess"}, {"result", "1"}}, key)["status"].text(), "NG");
    const auto reward = post("/onJobEnd.api", {{"jobkey", jobKey}, {"result", "1"}}, key);
    // The item was already named when the run began, and the end has to give that same one.
    EXPECT_EQ(reward["itemid"], run["itemid"]);
    EXPECT_FALSE(reward["itemname"].text().empty());
    EXPECT_EQ(post("/onJobEnd.api", {{"jobkey", jobKey}, {"result", "1"}}, key)["status"].text(), "NG");
    // A run that missed its points brings nothing.
    const auto next = post("/onJobSelection.api", {{"id", std::to_string(open)}}, key)["jobkey"].text();
    EXPECT_EQ(post("/onJobEnd.api", {{"jobkey", next}, {"result", "0"}}, key)["itemid"].integer(), 0);
}

TEST_F(Career, AFullItemBoxRefusesATraining) {
    // With room for 0 items the box counts as full without putting anything in it.
    changeAccount([](Account& account) { account.avatar.itemmax = 0; });
    const auto answer = post("/onJobSelection.api", {{"id", "1"}}, key);
    EXPECT_EQ(answer["status"].text(), "NG");
    EXPECT_EQ(answer["error"].text(), "itembox is full");
}

TEST_F(Career, AnIdeaIsPostedOnlyWithAFittingTextAndKinds) {
    struct Case {
        std::string description, mtype, ptype, rare, status;
    };
    // Each refused row spoils one field and keeps the others plain, so an NG points at that field.
    // The long text is 303 one-byte letters.
    const Case cases[] = {
        {"運動会でかけっこ一等賞！", "+", "T", "0", "OK"},
        {"お金持ちになった", "-", "$", "1", "OK"},
        {"", "+", "C", "0", "NG"},
        {std::string(101 * 3, 'a'), "+", "C", "0", "NG"},
        {"ふつう", "*", "C", "0", "NG"},
        {"ふつう", "+", "X", "0", "NG"},
        {"ふつう", "+", "C", "2", "NG"},
    };
    for (const Case& each : cases) {
        const auto answer =
            post("/onEventPost.api",
                 {{"description", each.description}, {"mtype", each.mtype}, {"ptype", each.ptype}, {"rare", each.rare}},
                 key);
        // The row's values are printed with a failure, since the line number is the same for every
        // case.
        EXPECT_EQ(answer["status"].text(), each.status) << each.description << each.mtype << each.ptype << each.rare;
    }
}

}  // namespace
}  // namespace mirufo::server::test
