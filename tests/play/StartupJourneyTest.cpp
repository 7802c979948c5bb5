// Journeys through the start of the game, by real taps on the real game against the local server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <picojson.h>

#include "api/records/VQLife.h"
#include "app/widgets/VQAvatarTalkLayer.h"
#include "board/VQGameLayer.h"
#include "desktop/host/LocalServer.h"
#include "engine/core/Clock.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/text/Label.h"
#include "tests/support/Journey.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using mirufo::drive::Look;
using mirufo::drive::Player;
using mirufo::test::account;
using mirufo::test::readJson;
using mirufo::test::readsStart;
using mirufo::test::registerAndChoose;
using mirufo::test::registerAndStart;
using mirufo::test::serverState;
using mirufo::tour::reads;
using mirufo::tour::sees;
using mirufo::tour::waitFor;

// The seed is the same at each call, so a test that launches twice changes nothing but the state
// in the folder.
std::unique_ptr<Player> startPlayer(const fs::path& data) {
    return mirufo::test::startPlayer(data, 7);
}

// GoogleTest builds a new fixture for each test, so each journey begins with a folder of its own.
// `folder` must stay declared before `data`, whose initializer reads it. A player held in a test's
// body is destroyed before the folder is.
class StartupJourney : public testing::Test {
protected:
    mirufo::test::TemporaryFolder folder;
    fs::path data = folder / "data";
};

TEST_F(StartupJourney, ANewPlayerPreparesTheResourcesRegistersChoosesALifeAndReachesTheMainScene) {
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    // A fresh install copies the package's files first, and says how far it has come.
    bool sawCopy = false;
    // Looks at up to 200 frames of a sixtieth of a second, a little over three seconds of play.
    // The look comes before the wait, so a message that is there from the first frame counts too.
    // Only the beginning of the text is compared, because the progress follows the bracket.
    for (int i = 0; i < 200 && !sawCopy; ++i) {
        sawCopy = readsStart(player->look(), "必要なデータを準備中です... (");
        player->wait(1.0 / 60);
    }
    EXPECT_TRUE(sawCopy);
    // This helper stops at the screen that sums up the choices, so the test can read it and press
    // the start button itself.
    registerAndChoose(*player, {"みるこ", "start_pin_women.png", "start_car_red.png"});
    const Look check = player->look();
    EXPECT_TRUE(reads(check, "みるこ"));
    // The red car picked above is number 6, both in this picture's name and in the account's
    // `life` at the end of the test.
    EXPECT_TRUE(sees(check, "main_car_6.png"));
    ASSERT_TRUE(player->press("start_btn_start.png"));
    ASSERT_TRUE(waitFor(*player, "main_menu_close.png"));
    player->wait(1);
    const Look main = player->look();
    EXPECT_FALSE(sees(main, "start_text_check.png"));
    EXPECT_EQ(main.missing, std::vector<std::string>{});

    // The settings are the game's own file and the account is the server's record; the
    // registration has to show in both.
    const auto settings = readJson(data / "settings.json");
    EXPECT_FALSE(settings.get("loginkey").to_str().empty());
    EXPECT_TRUE(settings.get("VQBgmOnOff").get<bool>());
    const auto mine = account(data, "みるこ");
    ASSERT_TRUE(mine.is<picojson::object>());
    const auto& life = mine.get("life");
    EXPECT_EQ(life.get("sex").to_str(), "f");
    EXPECT_EQ(life.get("car").get<double>(), 6);
}

TEST_F(StartupJourney, ASecondLaunchLogsStraightIn) {
    {
        // The inner block destroys the first player before the second starts, so the two never
        // have the folder open together and the second finds what the first left behind.
        auto player = startPlayer(data);
        ASSERT_TRUE(player);
        registerAndStart(*player, {"にどめ", "start_pin_men.png", "start_car_blue.png"});
    }
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitFor(*player, "main_menu_close.png", 10));
    // Nothing of registration was shown on the way.
    EXPECT_FALSE(sees(player->look(), "start_text_name.png"));
    const auto mine = account(data, "にどめ");
    ASSERT_TRUE(mine.is<picojson::object>());
    // Registration counted the first day, and the second launch on that day adds none.
    EXPECT_EQ(mine.get("totallogindays").get<double>(), 1);
}

TEST_F(StartupJourney, OnANewPlayersFirstBoardTheFirstTapOnTheBalloonEndsTheFirstHint) {
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    // In the ten minutes between two LOVE times, and with nothing to show at the start of play, so that the tap on
    // the balloon is the first touch that the board ever gets.
    engine::clock::simulate(std::floor(engine::clock::preciseNow() / 86400) * 86400 + (5 * 60 + 50) * 60 + 5);
    // The time set above is 5:50:05 into the clock's day: (5 * 60 + 50) * 60 + 5 = 21005 seconds
    // after the last multiple of 86400. It is set before registering, so the board opens inside
    // the gap.
    const std::string server = "http://local.mirufo.invalid";
    // These answers keep the start of play quiet: no topics, no present, a login with empty bonus
    // and event lists, and a LOVE time that is still 3600 seconds away.
    const std::map<std::string, std::string> scripted{
        {"/getTopicsInfo.api", R"({"status":"NG"})"},
        {"/getPresent.api", R"({"status":"NG"})"},
        {"/login.api", R"({"status":"OK","seriallogindays":0,"totallogindays":0,"nexttotalloginbonusdays":10,)"
                       R"("serialloginbonus":[],"totalloginbonus":[],"event":[]})"},
        {"/chkLoveTime.api", R"({"status":"NG","ltremain":3600})"},
    };
    auto* http = engine::InMemoryHttp::getInstance();
    // The routes must be in place before the registration, which leads on to the board and to
    // these requests.
    for (const auto& [path, body] : scripted) http->route(server + path, engine::HttpAnswer{200, body});
    registerAndStart(*player, {"ふうせん", "start_pin_women.png", "start_car_red.png"});

    auto* balloon = VQGameLayer::getInstance()->getChildByTag<VQAvatarTalkLayer>(VQGameLayer::kTalkTag);
    ASSERT_NE(balloon, nullptr);
    auto* said = balloon->getChildByTag<engine::Label>(VQAvatarTalkLayer::kText);
    const auto& hints = VQAvatarTalkLayer::sharedListRandom();
    // The text alone is not enough, since a hidden label can still hold an old string; and a
    // visible text must be one of the random hints, not something else that the balloon says.
    const auto hinting = [&] {
        return said->isVisible() && std::find(hints.begin(), hints.end(), said->getString()) != hints.end();
    };
    // Gives the hint up to 310 seconds of play, in steps of a tenth, and stops at the first one,
    // so that the tap comes while it is still showing.
    for (double waited = 0; waited < 310 && !hinting(); waited += 0.1) player->wait(0.1);
    ASSERT_TRUE(hinting());
    player->wait(3);
    // Confirms that the simulated time did fall between two LOVE times, as the journey requires.
    EXPECT_FALSE(VQLife::getInstance()->getLtOpen());
    player->tap({80, 262});
    // The balloon needs its whole fade to become idle; the extra 0.05 seconds carry the wait just
    // past the end of it.
    player->wait(VQAvatarTalkLayer::kFadeSeconds + 0.05);
    EXPECT_TRUE(balloon->isIdle()) << said->getString();
    EXPECT_FALSE(sees(player->look(), "talk_back.png"));
    // The HTTP instance is shared by the whole process, so the scripted answers are taken out
    // again for the tests that run after this one.
    for (const auto& [path, body] : scripted) http->unroute(server + path);
}

TEST_F(StartupJourney, MaintenanceKeepsThePlayerAtTheNoticeUntilItIsOver) {
    fs::create_directories(data / "server");
    // The state is written before the launch, so the server already has the maintenance on when
    // the game first asks.
    std::ofstream(data / "server/server.json")
        << R"({"version":1,"maintenance":{"on":1,"date":"4/1 10:00〜12:00","description":"ただいまメンテナンス中です。"}})";
    {
        auto player = startPlayer(data);
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitFor(*player, "mainte_back.png"));
        player->wait(0.5);
        const Look notice = player->look();
        EXPECT_TRUE(reads(notice, "4/1 10:00〜12:00"));
        EXPECT_TRUE(reads(notice, "ただいまメンテナンス中です。"));
        EXPECT_TRUE(reads(notice, "※場合により終了時刻が延長する場合がございます"));
        // Reloading while it lasts shows the notice again.
        ASSERT_TRUE(player->press("mainte_btn_reload.png"));
        player->wait(1);
        EXPECT_TRUE(sees(player->look(), "mainte_back.png"));
        EXPECT_FALSE(sees(player->look(), "start_text_name.png"));
    }
    // The maintenance is over: the reload lets the player in.
    auto state = serverState(data);
    // Only the switch is changed and the rest of the state is written back as it was read. The
    // first player is gone by now, so no running server holds an older copy. picojson keeps
    // numbers as doubles, hence 0.0.
    state.get<picojson::object>()["maintenance"].get<picojson::object>()["on"] = picojson::value(0.0);
    std::ofstream(data / "server/server.json") << state.serialize();
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    // Nobody registered during the maintenance, so being let in means arriving at the name entry.
    ASSERT_TRUE(waitFor(*player, "start_text_name.png"));
}

TEST_F(StartupJourney, AnAccountMovesToANewDeviceWithItsIDAndTakeOverCode) {
    // Both codes are declared out here because they must outlive the old device's player, which
    // ends with the block below.
    std::string icode;
    std::string tcode;
    {
        auto player = startPlayer(data);
        ASSERT_TRUE(player);
        registerAndStart(*player, {"うつる", "start_pin_men.png", "start_car_green.png"});
        ASSERT_TRUE(mirufo::tour::open(*player, mirufo::tour::screen("options")));
        ASSERT_TRUE(player->press("other_btn_gamedata.png"));
        ASSERT_TRUE(waitFor(*player, "friend_btn_yes.png"));
        ASSERT_TRUE(player->press("friend_btn_yes.png"));
        ASSERT_TRUE(waitFor(*player, "other_gamedata_cord.png"));
        // The ID is read from the server's state first; it then serves to check the screen and to
        // tell the two codes apart.
        icode = account(data, "うつる").get("avatar").get("icode").to_str();
        const Look codes = player->look();
        EXPECT_TRUE(reads(codes, icode));
        // The take-over code is known only from the screen, so it is picked out by its shape: 6 to
        // 10 bytes, no space, and not the ID. If several texts fit, the last one is kept.
        for (const std::string& text : codes.texts) {
            if (text.size() >= 6 && text.size() <= 10 && text != icode && text.find(' ') == std::string::npos) {
                tcode = text;
            }
        }
    }
    ASSERT_FALSE(tcode.empty());
    // The new device: the same server, and nothing of the old one's own.
    const fs::path other = folder / "other";
    fs::create_directories(other);
    // Only the server's folder is copied. Without the old `settings.json` the new device has no
    // login key, so the game opens at the name entry instead of logging in.
    fs::copy(data / "server", other / "server", fs::copy_options::recursive);
    auto player = startPlayer(other);
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitFor(*player, "start_text_name.png"));
    // The tutorial's picture may lie over the name entry; it is tapped away first so that the
    // button below can be pressed.
    if (sees(player->look(), "tutorial_start.png")) {
        player->tap({240, 160});
        player->wait(0.5);
    }
    ASSERT_TRUE(player->press("start_btn_game_data.png"));
    ASSERT_TRUE(waitFor(*player, "start_text_game_data.png"));
    // Each field is tapped before typing, so that the text goes to that field: the ID into the
    // first, the code into the second.
    player->tap({275, 190});
    ASSERT_TRUE(player->type(icode));
    player->tap({275, 130});
    ASSERT_TRUE(player->type(tcode));
    ASSERT_TRUE(player->press("common_game_btn_next.png"));
    ASSERT_TRUE(waitFor(*player, "start_text_check.png"));
    EXPECT_TRUE(reads(player->look(), "うつる"));
    ASSERT_TRUE(player->press("start_btn_start.png"));
    ASSERT_TRUE(waitFor(*player, "main_menu_close.png"));
    // No new life was chosen on the way.
    EXPECT_FALSE(sees(player->look(), "start_text_sex.png"));
    // The settings were not copied, so a login key found here was stored during this take-over.
    EXPECT_FALSE(readJson(other / "settings.json").get("loginkey").to_str().empty());
    // Number 3 is the green car chosen on the old device, which shows that the life came along
    // with the account.
    EXPECT_EQ(account(other, "うつる").get("life").get("car").get<double>(), 3);
}

TEST_F(StartupJourney, TheOptionsSwitchTheMusicRenameAndShowTheCredits) {
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    registerAndStart(*player, {"もとのな", "start_pin_women.png", "start_car_blue.png"});
    ASSERT_TRUE(mirufo::tour::open(*player, mirufo::tour::screen("options")));
    // Only the front of the version text is compared, so whatever follows the "r" may change
    // freely.
    EXPECT_TRUE(readsStart(player->look(), "Ver 1.1.0-r"));

    ASSERT_TRUE(player->press("other_btn_bgm.png"));
    ASSERT_TRUE(waitFor(*player, "other_bgm_btn_off_off.png"));
    ASSERT_TRUE(player->press("other_bgm_btn_off_off.png"));
    player->wait(0.2);
    EXPECT_TRUE(sees(player->look(), "other_bgm_btn_on_off.png"));
    // The first journey finds this setting true after a registration, so false here comes from the
    // press. It is read from the file while the game still runs: the switch is saved at once, not
    // at exit.
    EXPECT_FALSE(readJson(data / "settings.json").get("VQBgmOnOff").get<bool>());
    // The window has to close before the next button of the options can be pressed; the wait
    // leaves time for that.
    ASSERT_TRUE(player->press("friend_close.png"));
    player->wait(0.5);

    ASSERT_TRUE(player->press("other_btn_name.png"));
    ASSERT_TRUE(waitFor(*player, "other_name_text.png"));
    player->tap({240, 150});
    ASSERT_TRUE(player->type("あたらしいな"));
    ASSERT_TRUE(player->press("friend_btn_ok.png"));
    player->wait(1);
    EXPECT_FALSE(sees(player->look(), "other_name_text.png"));
    // The account is looked up by the new name in the server's state, so the rename has to have
    // reached the server and not just the screen.
    EXPECT_TRUE(account(data, "あたらしいな").is<picojson::object>());

    ASSERT_TRUE(player->press("other_btn_credit2.png"));
    ASSERT_TRUE(waitFor(*player, "other_credit_nk.png"));
    EXPECT_TRUE(sees(player->look(), "other_credit_hz.png"));
    EXPECT_TRUE(sees(player->look(), "other_credit_yz.png"));
    ASSERT_TRUE(player->press("friend_close.png"));
    player->wait(0.5);
    ASSERT_TRUE(player->press("common_avatar_btn_back.png"));
    player->wait(0.5);
    // The options' own background must be gone as well, so the back button has left the screen and
    // not merely closed a window on it.
    EXPECT_FALSE(sees(player->look(), "other_back.png"));
    EXPECT_EQ(player->look().missing, std::vector<std::string>{});
}

TEST(Start, AnUnwritableDataFolderIsRefusedWithOneLine) {
    mirufo::host::Options options;
    options.dataDir = "/proc/mirufo-cannot-be-here";
    options.assetDir = MIRUFO_ASSET_DIR;
    std::string error;
    EXPECT_EQ(Player::start(options, error), nullptr);
    // The message must name the folder, so that the player can tell which path was refused.
    EXPECT_NE(error.find("/proc/mirufo-cannot-be-here"), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Start, AStateFileThatCannotBeReadStopsTheGameWithOneLineAndStaysAsItIs) {
    mirufo::test::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "server");
    const auto state = folder / "server" / "server.json";
    // The JSON breaks off inside an array, so it cannot be parsed. It holds no line break, which
    // lets the single `getline` at the end read the whole file back.
    const std::string broken = "{\"version\": 1, \"accounts\": [";
    std::ofstream(state, std::ios::binary) << broken;
    mirufo::host::Options options;
    // The data folder is the temporary folder itself here, so the server's state lies directly
    // under it in `server`.
    options.dataDir = folder.path().string();
    options.assetDir = MIRUFO_ASSET_DIR;
    // The driver's server in memory, and the window's on loopback.
    std::string error;
    EXPECT_EQ(Player::start(options, error), nullptr);
    EXPECT_NE(error.find(state.string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Cleared so that the second start has to write its own message; otherwise the checks below
    // could pass on the text left by the first.
    error.clear();
    EXPECT_EQ(mirufo::host::LocalServer::start(options, mirufo::host::LocalServer::Reach::loopback, error), nullptr);
    EXPECT_NE(error.find(state.string()), std::string::npos) << error;
    std::ifstream in(state, std::ios::binary);
    std::string kept;
    std::getline(in, kept);
    // The file must keep its exact bytes after both refusals: a failed start may not replace the
    // player's state with an empty one.
    EXPECT_EQ(kept, broken);
}

// The window's own server must not start every launch from the same roll: its first code after a restart would
// repeat one that it drew before, and a take-over code would come out as the player's invite code.
TEST(Start, TheWindowsServerRollsAfreshAtEachLaunchAndTheDriversReplays) {
    using mirufo::host::LocalServer;
    // The seed is left unset at first, which is the case where the two kinds of server differ.
    mirufo::host::Options options;
    std::set<std::uint64_t> launches;
    for (int launch = 0; launch < 4; ++launch)
        launches.insert(LocalServer::seedFor(options, LocalServer::Reach::loopback));
    // Two different seeds among the four are enough, so a chance repeat does not fail the test.
    EXPECT_GT(launches.size(), 1u);
    // With the same options the server in memory gets the same seed each time, which makes a
    // driven journey repeatable.
    EXPECT_EQ(LocalServer::seedFor(options, LocalServer::Reach::inMemory),
              LocalServer::seedFor(options, LocalServer::Reach::inMemory));
    // A seed given in the options overrides both rules: each kind of server takes 42 as it is.
    options.seed = 42;
    EXPECT_EQ(LocalServer::seedFor(options, LocalServer::Reach::loopback), 42u);
    EXPECT_EQ(LocalServer::seedFor(options, LocalServer::Reach::inMemory), 42u);
}

}  // namespace
