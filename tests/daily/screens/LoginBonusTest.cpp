/*
 * Walks the two login bonus windows through a local server login or through values set straight on
 * the shared login event manager. Both windows read their days and rewards from that manager, so a
 * test must fill it before it creates a window. The tests then compare the texts and pictures
 * under the window with the wording a player sees. Closing a window is checked by the popups it
 * leaves behind, with the love ticket count compared against the server's own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "api/records/VQGameLoginEventManager.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/start/VQGameSerialLoginBonusLayer.h"
#include "daily/start/VQGameTotalLoginBonusLayer.h"
#include "tests/daily/screens/DailyScreenFixture.h"

namespace mirufo::test {
namespace {

class LoginBonus : public DailyScreenTest {
protected:
    /// Logs in through the server and hands the answer to the manager, as the title scene does.
    void login() {
        // The answer stays in a local because the reader is given the address of the object inside
        // it. It has to outlive fill().
        const picojson::value answer = serverPost("/login.api", {{"key", key}});
        const JsonReader reader(&answer.get<picojson::object>());
        VQGameLoginEventManager::getInstance()->fill(reader);
        // Runs after the login, so that the records the popups and the ticket count are compared
        // with already include what the login changed on the server.
        fillRecords();
    }
    /// The total-login bonus list of a JSON array, as the login answer brings it.
    static void setTotalBonus(const std::string& entries) {
        picojson::value array;
        picojson::parse(array, entries);
        // The readers point into array, so both have to live until setTotalLoginBonus() has
        // returned. The text must be a JSON array, even for a single reward.
        std::vector<JsonReader> readers;
        for (const auto& entry : array.get<picojson::array>()) readers.emplace_back(&entry.get<picojson::object>());
        VQGameLoginEventManager::getInstance()->setTotalLoginBonus(readers);
    }
    // Counts by exact picture name, so the card's other pictures don't matter. Today's stamp has
    // the same picture as the earlier ones and is counted with them.
    static int stamps(engine::Node* window) {
        const auto pictures = picturesOf(window);
        return static_cast<int>(std::count(pictures.begin(), pictures.end(), "loginbonus_getstamp.png"));
    }
};

TEST_F(LoginBonus, TheStampCardStampsThePassedDaysAndNamesTodayAndTomorrowByItsOwnLabels) {
    struct Day {
        int days;
        // Stamps already on the card before today. The card holds seven days and then starts
        // again, which makes this (days - 1) % 7: day 7 gives 6, and day 8 gives 0.
        int earlier;
        std::string text;
    };
    // Day 6 is the last one whose tomorrow is the seventh-day coin reward, day 7 is the one that
    // gets it, and day 8 shows that the rewards start over while the day number in the text goes
    // on counting.
    const std::vector<Day> days = {
        {1, 0, "連続ログイン 1日目！\n『LOVEチケット 1枚』をゲット！\n明日は『LOVEチケット 1枚』がもらえるよ！"},
        {4, 3, "連続ログイン 4日目！\n『LOVEチケット 2枚』をゲット！\n明日は『LOVEチケット 2枚』がもらえるよ！"},
        {6, 5, "連続ログイン 6日目！\n『LOVEチケット 2枚』をゲット！\n明日は『コイン 5枚』がもらえるよ！"},
        {7, 6, "連続ログイン 7日目！\n『コイン 5枚』をゲット！\n明日は『LOVEチケット 1枚』がもらえるよ！"},
        {8, 0, "連続ログイン 8日目！\n『LOVEチケット 1枚』をゲット！\n明日は『LOVEチケット 1枚』がもらえるよ！"},
    };
    for (const Day& day : days) {
        VQGameLoginEventManager::getInstance()->setSerialLoginDays(day.days);
        auto* card = show(VQGameSerialLoginBonusLayer::create());
        auto* window = card->getChildByTag<VQGameWindow>(VQGameSerialLoginBonusLayer::kWindowTag);
        // An assertion rather than an expectation, because the checks below go through the window
        // pointer.
        ASSERT_TRUE(window) << day.days;
        EXPECT_TRUE(contains(textsOf(window), day.text)) << day.days;
        // The passed days, and today's stamp that lands over them.
        EXPECT_EQ(stamps(window), day.earlier + 1) << day.days;
        // The old card has to be gone before the next round, or two cards would be on the host at
        // once.
        host->removeAllLayer();
        frames(2);
    }
}

TEST_F(LoginBonus, TodaysStampLandsBeforeTheCardClosesAndClosingHandsOutTheLoginsBonuses) {
    login();
    ASSERT_EQ(VQGameLoginEventManager::getInstance()->getSerialLoginDays(), 1);
    auto* card = show(VQGameSerialLoginBonusLayer::create());
    auto* window = card->getChildByTag<VQGameWindow>(VQGameSerialLoginBonusLayer::kWindowTag);
    ASSERT_TRUE(window);
    // The loop has no break, so the last direct sprite child wins. This relies on today's stamp
    // being added after any other sprite of the window.
    engine::Node* today = nullptr;
    for (const auto& child : window->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child.get())) today = child;
    }
    ASSERT_TRUE(today);
    EXPECT_EQ(today->getPosition(), (Point{146, 91}));
    // The stamp starts at three times its size and shrinks to 1 as it lands, so the scale tells
    // whether the animation has run.
    EXPECT_EQ(today->getScale(), 3);

    // The close button waits for the stamp.
    frames(30);
    // At 30 frames the stamp is still on its way, so this tap must neither close the card nor
    // queue a popup. The same tap after 60 more frames does both.
    tapOn(window->getButton(VQGameSerialLoginBonusLayer::kCloseTag));
    EXPECT_TRUE(showing(card));
    EXPECT_EQ(popupCount(), 0);
    frames(60);
    shot("stamp_card");
    EXPECT_EQ(today->getScale(), 1);
    EXPECT_EQ(today->getOpacity(), 255);
    tapOn(window->getButton(VQGameSerialLoginBonusLayer::kCloseTag));
    EXPECT_FALSE(showing(card));
    // The first login's ticket; the window credits nothing itself.
    EXPECT_EQ(popupCount(), 1);
    EXPECT_TRUE(contains(textsOf(VQAvatarLayer::getInstance()), "LOVEチケット 1枚"));
    // If the window added the ticket on top of what the login had already brought, the client
    // would be ahead of the server here.
    EXPECT_EQ(VQAvatar::getInstance()->getLoveTicket(),
              serverPost("/getStatus.api").get("avatar").get("loveticket").get<double>());
}

TEST_F(LoginBonus, WindowsWithNothingToShowGiveWayAtOnce) {
    login();
    // A second login the same day brings no days and no bonus.
    login();
    ASSERT_EQ(VQGameLoginEventManager::getInstance()->getSerialLoginDays(), 0);
    // An empty view queued behind both windows. It can come to the front only when the two before
    // it have left by themselves, without a tap.
    auto* next = KelKit::KELView::create();
    host->addLayer(VQGameSerialLoginBonusLayer::create());
    host->addLayer(VQGameTotalLoginBonusLayer::create());
    host->addLayer(next);
    frames(8);
    EXPECT_TRUE(showing(next));
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(LoginBonus, TheTotalBonusShowsTheFirstRewardAndClosingQueuesEveryPopupInOrder) {
    struct Case {
        std::string entry;
        std::string picture;
        std::string reward;
    };
    // Clothing pictures carry the sex as a suffix, so it must be set before a window is made: item
    // 3 becomes item3_f.png. Item 202 of type 6 has no suffix.
    VQLife::getInstance()->setSex("f");
    // The pairs sit on either side of a limit. 19 coins use the small picture and 20 the larger
    // one, one ticket differs from two, and an item count of 1 is left out of the text while 3 is
    // written as x 3. The empty entry keeps the sentence, with nothing between the brackets.
    const std::vector<Case> cases = {
        {R"({"coin":19})", "item_coin1.png", "コイン 19枚"},
        {R"({"coin":20})", "item_coin2.png", "コイン 20枚"},
        {R"({"loveticket":1})", "item_loveticket1.png", "LOVEチケット 1枚"},
        {R"({"loveticket":2})", "item_loveticket2.png", "LOVEチケット 2枚"},
        {R"({"point":10})", "item_point1.png", "10ポイント"},
        {R"({"itemid":3,"itemtype":"1","itemname":"白衣","itemcount":1})", "item3_f.png", "白衣"},
        {R"({"itemid":3,"itemtype":"1","itemname":"白衣","itemcount":3})", "item3_f.png", "白衣 x 3"},
        {R"({"itemid":202,"itemtype":"6","itemname":"栄養ドリンク","itemcount":1})", "item202.png", "栄養ドリンク"},
        {R"({})", "", ""},
    };
    auto* manager = VQGameLoginEventManager::getInstance();
    manager->setTotalLoginDays(20);
    manager->setNextTotalLoginDays(30);
    for (const Case& each : cases) {
        setTotalBonus("[" + each.entry + "]");
        auto* window = show(VQGameTotalLoginBonusLayer::create());
        EXPECT_TRUE(contains(textsOf(window), "今日で通算ログイン 20日目！\n『" + each.reward +
                                                  "』をゲット！\n次回は通算ログイン 30日目を目指そう！"))
            << each.entry;
        // Reward pictures are recognised by a name that begins with item. Counting them, rather
        // than only looking for the expected one, also catches a second reward picture drawn by
        // mistake.
        const auto pictures = picturesOf(window);
        const auto rewards = std::count_if(pictures.begin(), pictures.end(),
                                           [](const std::string& name) { return name.starts_with("item"); });
        EXPECT_EQ(rewards, each.picture.empty() ? 0 : 1) << each.entry;
        if (!each.picture.empty()) {
            EXPECT_TRUE(contains(pictures, each.picture)) << each.entry;
        }
        host->removeAllLayer();
        frames(2);
    }

    // The first of three rewards is shown; closing queues a popup for each, in order.
    setTotalBonus(R"([{"coin":5},{"itemid":3,"itemtype":"1","itemname":"白衣","itemcount":1},{"point":30}])");
    auto* window = show(VQGameTotalLoginBonusLayer::create());
    shot("total_bonus");
    tapOn(button(window, VQGameTotalLoginBonusLayer::kCloseTag));
    EXPECT_FALSE(showing(window));
    // Three rewards give three popups although the window itself showed just the coins. The text
    // check below finds the coins first, which is the order of the list.
    EXPECT_EQ(popupCount(), 3);
    EXPECT_TRUE(contains(textsOf(VQAvatarLayer::getInstance()), "コイン 5枚"));
}

}  // namespace
}  // namespace mirufo::test
