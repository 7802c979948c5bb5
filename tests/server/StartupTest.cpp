#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

/// Walks a value; the game's records read flags as numbers, so no JSON boolean may go out.
bool holdsBoolean(const json::Value& value) {
    if (value.isBoolean()) return true;
    for (const auto& item : value.array()) {
        if (holdsBoolean(item)) return true;
    }
    for (const auto& member : value.object().members()) {
        if (holdsBoolean(member.value)) return true;
    }
    return false;
}

std::vector<std::string> keys(const json::Value& value) {
    std::vector<std::string> keys;
    for (const auto& member : value.object().members()) keys.push_back(member.key);
    return keys;
}

const std::vector<std::string> kAvatarKeys = {"nickname", "exp",     "coin",    "icode",      "itemid",
                                              "fitemid",  "itemmax", "pushkey", "loveticket", "point"};
const std::vector<std::string> kLifeKeys = {
    "id",      "tensei",         "car",      "sex",          "chiryoku",   "tairyoku",   "miryoku",
    "money",   "masu",           "marriage", "marriagename", "son",        "daughter",   "kukanid",
    "kukan",   "jobid",          "job",      "housecount",   "stockcount", "othercount", "pastlifetotalmoney",
    "relogin", "reloginmessage", "roulette", "remain",       "nextdeme",   "announce",   "ltopen",
    "ltremain"};

TEST_F(ServerTest, RegistrationLoginAndStatusGiveCompleteRecords) {
    const auto key = registerPlayer("みるく");
    EXPECT_EQ(key.size(), 32u);

    const auto login = post("/login.api", {{"key", key}}, key);
    EXPECT_EQ(login["status"].text(), "OK");
    EXPECT_EQ(login["seriallogindays"].integer(), 1);
    EXPECT_EQ(login["totallogindays"].integer(), 1);
    EXPECT_TRUE(login["serialloginbonus"].isArray() && login["totalloginbonus"].isArray() && login["event"].isArray());

    // Registered but not yet in a life: the player may quit here and still log in next time.
    const auto status = post("/getStatus.api", {}, key);
    EXPECT_EQ(status["status"].text(), "OK");
    EXPECT_EQ(keys(status["avatar"]), kAvatarKeys);
    EXPECT_EQ(keys(status["life"]), kLifeKeys);
    EXPECT_FALSE(holdsBoolean(status));
    const auto& avatar = status["avatar"];
    EXPECT_EQ(avatar["nickname"].text(), "みるく");
    EXPECT_EQ(avatar["itemmax"].integer(), 100);
    EXPECT_LE(avatar["icode"].text().size(), 10u);
    EXPECT_FALSE(avatar["icode"].text().empty());
    EXPECT_EQ(status["life"]["sex"].text(), "-");
    EXPECT_EQ(status["life"]["masu"].integer(), -1);
}

TEST_F(ServerTest, StartingALifeTakesSexAndCar) {
    const auto key = registerPlayer();
    EXPECT_EQ(post("/onStartSelection.api", {{"sex", "f"}, {"car", "3"}}, key)["status"].text(), "OK");
    const auto life = post("/getStatus.api", {}, key)["life"];
    EXPECT_EQ(life["sex"].text(), "f");
    EXPECT_EQ(life["car"].integer(), 3);
    EXPECT_EQ(life["masu"].integer(), 0);
    EXPECT_EQ(life["roulette"].integer(), 10);
    EXPECT_EQ(life["kukan"].text(), "幼少期");
    EXPECT_EQ(life["job"].text(), "こども");
    EXPECT_GT(life["money"].integer(), 0);
    EXPECT_GT(life["id"].integer(), 0);

    // A lost answer makes the game choose again; before the first spin that starts the same life over.
    EXPECT_EQ(post("/onStartSelection.api", {{"sex", "m"}, {"car", "6"}}, key)["status"].text(), "OK");
    const auto again = post("/getStatus.api", {}, key)["life"];
    EXPECT_EQ(again["sex"].text(), "m");
    EXPECT_EQ(again["id"].integer(), life["id"].integer());

    core().inspect([](World& world) { world.state().accounts.front().life.turns = 1; });
    EXPECT_EQ(post("/onStartSelection.api", {{"sex", "f"}, {"car", "1"}}, key)["status"].text(), "NG");

    // The next life after one that ended is a rebirth under a new number.
    core().inspect([](World& world) {
        world.state().accounts.front().life.phase = LifePhase::ended;
        world.changed();
    });
    EXPECT_EQ(post("/onStartSelection.api", {{"sex", "f"}, {"car", "1"}}, key)["status"].text(), "OK");
    const auto reborn = post("/getStatus.api", {}, key)["life"];
    EXPECT_EQ(reborn["tensei"].integer(), 1);
    EXPECT_NE(reborn["id"].integer(), life["id"].integer());
}

TEST_F(ServerTest, RefusedChoicesLeaveTheStateAlone) {
    const auto key = registerPlayer();
    const auto before = stateBytes();
    const form::Fields refused[] = {
        {{"sex", "x"}, {"car", "1"}}, {{"sex", "m"}, {"car", "0"}}, {{"sex", "m"}, {"car", "7"}},
        {{"sex", "m"}, {"car", "a"}}, {{"sex", ""}, {"car", "2"}},
    };
    for (const auto& fields : refused) {
        EXPECT_EQ(post("/onStartSelection.api", fields, key)["status"].text(), "NG") << fields[0].second;
    }
    struct Name {
        std::string nickname;
        bool valid;
    };
    const Name names[] = {
        {"", false},
        {"あいうえおかきくけこ", true},
        {"あいうえおかきくけこさ", false},
        {"a\nb", false},
        {"   ", false},
        {"\xE3\x80\x80", false},
        {"\xFF\xFE", false},
        {"ミル フォ", true},
    };
    for (const auto& [nickname, valid] : names) {
        const auto answer = post("/regist.api", {{"nickname", nickname}, {"sex", "m"}});
        EXPECT_EQ(answer["status"].text(), valid ? "OK" : "NG") << nickname;
        if (!valid) {
            EXPECT_EQ(answer["error"].text(), "nickname");
        }
    }
    EXPECT_EQ(post("/getStatus.api", {}, key)["life"]["sex"].text(), "-");
    const auto afterNames = stateBytes();
    EXPECT_NE(afterNames, before);  // the two valid names registered
    EXPECT_EQ(post("/onOtherRename.api", {{"nickname", "a\tb"}}, key)["error"].text(), "nickname");
    EXPECT_EQ(stateBytes(), afterNames);
}

TEST_F(ServerTest, AnUnknownKeyGetsNgAndChangesNothing) {
    const auto key = registerAndStart();
    const auto before = stateBytes();
    int checked = 0;
    for (const auto& path : core().registry().paths()) {
        if (core().registry().route(path)->access != Access::account) continue;
        for (const std::string& wrong : std::vector<std::string>{"", "nosuchkey", key.substr(1)}) {
            const auto answer = post(path, {}, wrong);
            EXPECT_EQ(answer["status"].text(), "NG") << path;
        }
        ++checked;
    }
    EXPECT_GE(checked, 8);
    // Login checks the key of its body as well as its header.
    EXPECT_EQ(post("/login.api", {{"key", "nosuchkey"}}, key)["status"].text(), "NG");
    EXPECT_EQ(stateBytes(), before);
}

TEST_F(ServerTest, MalformedAndOversizedRequestsAreRefused) {
    const auto key = registerPlayer();
    const auto before = stateBytes();
    const auto raw = [&](std::string path, std::string body, std::string method = "POST") {
        Request request = Request::api(std::move(path), {}, key);
        request.method = std::move(method);
        request.body = std::move(body);
        return request;
    };
    std::string manyFields;
    for (int i = 0; i < 65; ++i) manyFields += "k" + std::to_string(i) + "=1&";
    struct Case {
        Request request;
        int status;
    };
    const Case cases[] = {
        {raw("/regist.api", "nickname=%zz&sex=m"), 400},
        {raw("/regist.api", "nickname=a&nickname=b&sex=m"), 400},
        {raw("/regist.api", "nickname=a"), 400},
        {raw("/onStartSelection.api", "sex=m"), 400},
        {raw("/registPushKey.api", ""), 400},
        {raw("/getStatus.api", std::string(RequestLimits::kBody + 1, 'a')), 413},
        {raw("/getStatus.api", manyFields), 400},
        {raw("/getStatus.api", "", "GET"), 405},
        {raw("/noSuchRequest.api", ""), 404},
        {raw("/" + std::string(RequestLimits::kPath, 'a') + ".api", ""), 414},
        {raw("/hd/res.json", "", "POST"), 405},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(core().handle(request).status, status)
            << request.path.substr(0, 40) << " " << request.body.substr(0, 40);
    }
    EXPECT_EQ(stateBytes(), before);
}

TEST_F(ServerTest, MaintenanceAndEntranceLimitLetPlayersInUntilSwitchedOn) {
    // "NG" means open: no key is needed to ask.
    EXPECT_EQ(post("/getMaintenance.api")["status"].text(), "NG");
    EXPECT_EQ(post("/getEntranceLimit.api", {{"key", ""}})["status"].text(), "NG");
    core().inspect([](World& world) {
        world.state().maintenance = {.on = 1, .date = "1/15 12:00〜", .description = "点検中です", .url = ""};
        world.state().entranceLimit = {
            .on = 1, .date = "1/15", .description = "満員です", .url = "https://example.invalid/"};
        world.changed();
    });
    const auto maintenance = post("/getMaintenance.api");
    EXPECT_EQ(maintenance["status"].text(), "OK");
    EXPECT_EQ(maintenance["date"].text(), "1/15 12:00〜");
    EXPECT_EQ(maintenance["description"].text(), "点検中です");
    const auto limit = post("/getEntranceLimit.api", {{"key", "whatever"}});
    EXPECT_EQ(limit["status"].text(), "OK");
    EXPECT_EQ(limit["url"].text(), "https://example.invalid/");
    // The switch is state, so it holds after a restart.
    start();
    EXPECT_EQ(post("/getMaintenance.api")["status"].text(), "OK");
}

TEST_F(ServerTest, TakeOverMovesTheAccountToANewKeyOnce) {
    const auto oldKey = registerAndStart("f", "5");
    const auto icode = post("/getStatus.api", {}, oldKey)["avatar"]["icode"].text();
    const auto ready = post("/onAvatarTakeoverReady.api", {}, oldKey);
    ASSERT_EQ(ready["status"].text(), "OK");
    const auto tcode = ready["tcode"].text();
    EXPECT_FALSE(tcode.empty());
    EXPECT_LE(tcode.size(), 10u);

    EXPECT_EQ(post("/chkAvatarTakeover.api", {{"icode", icode}, {"tcode", "WRONG"}})["status"].text(), "NG");
    EXPECT_EQ(post("/chkAvatarTakeover.api", {{
                                                  "icode",
                                                  "",
                                              },
                                              {"tcode", ""}})["status"]
                  .text(),
              "NG");
    std::string lower = tcode;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto check = post("/chkAvatarTakeover.api", {{"icode", icode}, {"tcode", lower}});
    EXPECT_EQ(check["status"].text(), "OK");
    EXPECT_EQ(check["avatar"]["nickname"].text(), "みるく");
    EXPECT_EQ(check["life"]["car"].integer(), 5);

    const auto moved = post("/onAvatarTakeover.api", {{"icode", icode}, {"tcode", tcode}});
    ASSERT_EQ(moved["status"].text(), "OK");
    const auto newKey = moved["key"].text();
    EXPECT_NE(newKey, oldKey);
    EXPECT_EQ(post("/login.api", {{"key", newKey}}, newKey)["status"].text(), "OK");
    EXPECT_EQ(post("/getStatus.api", {}, oldKey)["status"].text(), "NG");
    EXPECT_EQ(post("/onAvatarTakeover.api", {{"icode", icode}, {"tcode", tcode}})["status"].text(), "NG");
}

TEST_F(ServerTest, LoginDaysFollowTheCalendar) {
    const auto key = registerPlayer();
    const auto login = [&] { return post("/login.api", {{"key", key}}, key); };
    using Days = std::pair<std::int64_t, std::int64_t>;
    const auto days = [](const json::Value& answer) {
        return Days{answer["seriallogindays"].integer(), answer["totallogindays"].integer()};
    };
    EXPECT_EQ(days(login()), Days(1, 1));
    // A second login the same day has nothing to show for the day's start.
    EXPECT_EQ(days(login()), Days(0, 0));
    m_clock.advance(24 * 3600 * 1000);
    EXPECT_EQ(days(login()), Days(2, 2));
    m_clock.advance(3 * 24 * 3600 * 1000);
    EXPECT_EQ(days(login()), Days(1, 3));
}

TEST_F(ServerTest, APushKeyIsKeptOnlyWhenAPushServiceCouldHaveGivenIt) {
    const auto key = registerAndStart();
    const std::string longest(4096, 'k');
    EXPECT_EQ(post("/registPushKey.api", {{"pushkey", longest}}, key)["status"].text(), "OK");
    const auto before = stateBytes();
    for (const auto& refused :
         {longest + "k", std::string(16 * 1024, '\x01'), std::string("a\nb"), std::string("\xff")}) {
        const auto answer = post("/registPushKey.api", {{"pushkey", refused}}, key);
        EXPECT_EQ(answer["status"].text(), "NG") << refused.size();
        EXPECT_FALSE(answer.object().find("error"));
    }
    EXPECT_EQ(stateBytes(), before);
    EXPECT_EQ(post("/getStatus.api", {}, key)["avatar"]["pushkey"].text(), longest);
}

TEST_F(ServerTest, ASeedGivesTheSameInviteCodesWhateverHappensBetweenRegistrations) {
    const auto codes = [&](bool tickBetween) {
        mirufo::test::TemporaryFolder folder;
        Core other(Config{.dataDir = folder / "data", .content = MIRUFO_CONTENT_DIR}, m_clock, 7);
        std::vector<std::string> made;
        for (int i = 0; i < 3; ++i) {
            const auto answer = other.handle(Request::api("/regist.api", {{"nickname", "みるく"}, {"sex", "m"}}));
            const auto key = json::parse(answer.body).value()["key"].text();
            // The newcomers are welcomed between requests, drawing on the rules' chance.
            if (tickBetween) other.tick();
            made.push_back(json::parse(other.handle(Request::api("/getStatus.api", {}, key)).body)
                               .value()["avatar"]["icode"]
                               .text());
        }
        return made;
    };
    const auto quiet = codes(false);
    EXPECT_EQ(quiet.size(), 3u);
    EXPECT_EQ(codes(true), quiet);
    EXPECT_EQ(codes(false), quiet);
}

TEST_F(ServerTest, TheSmallRequestsOfTheTitleAndOptions) {
    const auto key = registerAndStart();
    EXPECT_EQ(post("/registPushKey.api", {{"pushkey", "abc+/=&x"}}, key)["status"].text(), "OK");
    EXPECT_EQ(post("/getStatus.api", {}, key)["avatar"]["pushkey"].text(), "abc+/=&x");
    const auto friends = post("/getFriendApplyed.api", {}, key);
    EXPECT_EQ(friends["status"].text(), "OK");
    EXPECT_TRUE(friends["friendlist"].isArray());
    const auto campaign = post("/chkCampaignEnable.api", {}, key);
    EXPECT_EQ(campaign["status"].text(), "OK");
    EXPECT_TRUE(campaign["campaign"].isInteger());
    EXPECT_EQ(post("/onOtherRename.api", {{"nickname", "ふぉ"}}, key)["status"].text(), "OK");
    EXPECT_EQ(post("/getStatus.api", {}, key)["avatar"]["nickname"].text(), "ふぉ");
    const auto contact = post("/getContactInfo.api", {}, key);
    EXPECT_TRUE(contact["toaddress"].text().ends_with("example.invalid"));
    // Header names are matched in any case, as HTTP has them.
    auto request = Request::api("/getStatus.api");
    request.headers["X-Key"] = key;
    EXPECT_EQ(json::parse(core().handle(request).body).value()["status"].text(), "OK");
}

}  // namespace
}  // namespace mirufo::server::test
