// Two whole lives played through every screen of a life's course: the login's and the squares' events, the pay
// days, the crossroads with the tutorial, the settlement and the next life; at the end of every turn the board's
// header says what the server holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <picojson.h>

#include "board/VQGameLayer.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "tests/support/Journey.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "toolkit/views/KELStringUtil.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Player.h"

namespace {

namespace fs = std::filesystem;
using mirufo::test::account;

std::string number(const picojson::value& value) {
    return std::to_string(static_cast<long long>(value.get<double>()));
}

/// The text that the board shows under the tag, in its header or on its dashboard.
std::string shown(int tag) {
    VQGameLayer* board = VQGameLayer::getInstance();
    engine::Node* node = board->getChildByTag(tag);
    if (!node) {
        if (engine::Node* dashboard = board->getChildByTag(VQGameLayer::kDashboardTag)) {
            node = dashboard->getChildByTag(tag);
        }
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
    if (auto* digits = dynamic_cast<engine::DigitLabel*>(node)) return digits->getString();
    return "(none)";
}

TEST(LifeJourney, TwoLivesThroughEveryScreenWithTheHeaderAgreeingWithTheServerAtEachTurnsEnd) {
    mirufo::test::TemporaryFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // The gacha's tutorial after the first turn is the shop's journey; this one leaves it out.
    std::ofstream(data / "settings.json") << R"({"tutorial_gacha": true})";
    auto player = mirufo::test::startPlayer(data, 5);
    ASSERT_TRUE(player);

    int turns = 0, disagreements = 0;
    std::set<std::string> jobs;
    const auto check = [&] {
        ++turns;
        const picojson::value held = account(data);
        const picojson::value& life = held.get("life");
        const picojson::value& avatar = held.get("avatar");
        struct Value {
            int tag;
            std::string server;
        };
        const Value values[] = {
            {VQGameLayer::kIntelTag, number(life.get("chiryoku"))},
            {VQGameLayer::kVitalTag, number(life.get("tairyoku"))},
            {VQGameLayer::kCharmTag, number(life.get("miryoku"))},
            {VQGameLayer::kMoneyTag,
             KelKit::KELStringUtil::moneyFormat(static_cast<std::int64_t>(life.get("money").get<double>()), "", "")},
            {VQGameLayer::kJobNameTag, life.get("job").to_str()},
            {VQGameLayer::kCoinTag, number(avatar.get("coin"))},
            {VQGameLayer::kPointTag, number(avatar.get("point"))},
            {VQGameLayer::kLoveTicketTag, number(avatar.get("loveticket"))},
        };
        for (const Value& value : values) {
            if (shown(value.tag) == value.server) continue;
            ++disagreements;
            ADD_FAILURE() << "turn " << turns << ": the header shows " << shown(value.tag) << " for tag " << value.tag
                          << ", the server holds " << value.server;
        }
        jobs.insert(life.get("job").to_str());
    };
    const auto result = mirufo::drive::playLives(*player, 2, check);
    EXPECT_TRUE(result.ok) << result.stuck;
    EXPECT_EQ(result.lives, 2);
    EXPECT_GT(turns, 2 * 25);
    EXPECT_EQ(disagreements, 0);
    EXPECT_EQ(player->look().missing, std::vector<std::string>{});
    // A school, a first job and the jobs after it: the crossroads were played through.
    EXPECT_GE(jobs.size(), 3u);
    const picojson::value held = account(data);
    EXPECT_EQ(held.get("life").get("tensei").get<double>(), 1);
    EXPECT_EQ(held.get("life").get("phase").get<double>(), 2);
    // The crossroads' tutorial came once, in the first life.
    EXPECT_EQ(held.get("sections").get("life").get("kirotutorial").get<double>(), 1);
}

}  // namespace
