// The board's screen in the real game: its header and the balloons of changes, the spin stock and its refill, the
// game menu, the money popup and the status screen.

#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "board/VQGameMoneyLayer.h"
#include "board/VQGameStatusLayer.h"
#include "engine/render/Sprite.h"
#include "shop/VQChargingItemLayer.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {
namespace {

// Drives the board's screen in the running game and reads back what a player would see. The
// fixture tests first call ready(), then change the board or the shared VQLife record, or tap;
// they let time pass with player->wait and check labels, pictures, open views and request counts.
// VQLife holds the values and the board draws them, so a test that changes the record has the
// board update itself, or opens the view that reads it, before it looks. The plain TEST cases need
// no board, as they check static arithmetic of the money and status layers.
class ScreenPlay : public TurnPlay {
protected:
    VQGameLayer* ready() {
        VQGameLayer* board = showBoard();
        // The roulette hand is the sign that the board is ready for a turn. EXPECT_TRUE is needed
        // because ASSERT_TRUE returns without a value and would not compile in a method that
        // returns a pointer.
        EXPECT_TRUE(waitUntil([board] { return board->getChildByTag(VQGameLayer::kRouletteHandTag) != nullptr; }));
        return board;
    }
    /// The balloons of changes on the board now: their texts.
    std::vector<std::string> balloonTexts() const {
        std::vector<std::string> texts;
        for (const auto& node : VQGameLayer::getInstance()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(node.get());
            // A balloon has no tag of its own, so it is known by what it is: an untagged label in
            // the title font, directly on the board. Any other such label would be counted too.
            // Texts come in child order, which the comparisons rely on.
            if (label && label->getTag() == engine::kNoTag && label->getFontName() == kTitleFont) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

TEST_F(ScreenPlay, TheHeaderWritesItsValuesAndAChangeRisesInABalloonThatGoes) {
    VQGameLayer* board = ready();
    EXPECT_EQ(text(VQGameLayer::kNickNameTag), "みるく");
    EXPECT_EQ(text(VQGameLayer::kMoneyTag), "10,000");
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "0 / 299マス");
    // Neither call may raise a balloon: the first has the flag but a change of 0, the second a
    // change of 3 but no flag.
    board->setParameterCoin(12, 0, true);
    board->setParameterCoin(12, 3, false);
    EXPECT_EQ(text(VQGameLayer::kCoinTag), "12");
    EXPECT_EQ(balloonTexts(), std::vector<std::string>{});
    board->setParameterCoin(12, 3, true);
    board->setParameterIntel(40, -5, true);
    board->setParameterMoney(1234567, 1000, true);
    // This call adds no balloon text: the list below holds just the coin, intel and money changes.
    // The change is written without grouping, "+1000", though the total reads "1,234,567".
    board->showChangeParameter(7, {100, 100}, 8);
    EXPECT_EQ(text(VQGameLayer::kMoneyTag), "1,234,567");
    EXPECT_EQ(balloonTexts(), (std::vector<std::string>{"+3", "-5", "+1000"}));
    player->wait(0.5);
    EXPECT_TRUE(seesPicture("avatar_balloon_coin.png"));
    shot("header_balloons.png");
    board->setParameterMoney(0, 0, false);
    EXPECT_EQ(text(VQGameLayer::kMoneyTag), "0");
    board->setParameterMasu(5, 660);
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "5 / 660マス");
    // With a total of 0 the counter drops the "/" part and the unit, leaving the bare square.
    board->setParameterMasu(5, 0);
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "5");
    player->wait(2);
    EXPECT_EQ(balloonTexts(), std::vector<std::string>{});
    EXPECT_FALSE(seesPicture("avatar_balloon_coin.png"));

    // A life not yet chosen has the boy's pictures.
    VQLife::getInstance()->setSex("-");
    board->updateBackImage();
    EXPECT_TRUE(seesPicture("main_status_back_m.png"));
    VQLife::getInstance()->setSex("f");
    board->updateBackImage();
    EXPECT_TRUE(seesPicture("main_status_back_f.png"));
    EXPECT_TRUE(seesPicture("main_coin_back_f.png"));
}

TEST_F(ScreenPlay, ADashboardThatIsOffShowsButTakesNoTaps) {
    VQGameLayer* board = ready();
    board->setLeftDashboardEnable(false);
    EXPECT_TRUE(seesPicture("main_btn_submenu.png"));
    // The press succeeds because the picture is there to tap; only the missing menu view shows
    // that the tap had no effect.
    ASSERT_TRUE(player->press("main_btn_submenu.png"));
    player->wait(0.3);
    EXPECT_EQ(board->getLayerWithTag(VQGameLayer::kGameMenuViewTag), nullptr);
    board->setLeftDashboardVisible(true);
    ASSERT_TRUE(player->press("main_btn_submenu.png"));
    player->wait(0.3);
    EXPECT_NE(board->getLayerWithTag(VQGameLayer::kGameMenuViewTag), nullptr);
}

TEST_F(ScreenPlay, TheGameMenuOffersItsEntriesAndTheJobTrainingOnlyToAGrownUp) {
    VQGameLayer* board = ready();
    for (const int stage : {0, 3}) {
        VQLife::getInstance()->setKukanID(stage);
        ASSERT_TRUE(player->press("main_btn_submenu.png"));
        player->wait(0.3);
        KelKit::KELView* menu = board->getLayerWithTag(VQGameLayer::kGameMenuViewTag);
        ASSERT_NE(menu, nullptr);
        int entries = 0;
        for (const auto& node : menu->getChildren())
            entries += dynamic_cast<KelKit::KELButtonView*>(node.get()) != nullptr;
        // The backdrop, the close button and nine entries.
        EXPECT_EQ(entries, 11);
        // The entry is in the menu at both stages, as the count of 11 shows. At stage 0 only its
        // touch is off.
        auto* job = menu->getChildByTag<KelKit::KELButtonView>(18);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->getTouchEnable(), stage == 3);
        shot(stage == 0 ? "game_menu.png" : "game_menu_adult.png");
        ASSERT_TRUE(player->press("common_game_btn_close.png"));
        player->wait(0.5);
        EXPECT_EQ(board->getLayerWithTag(VQGameLayer::kGameMenuViewTag), nullptr);
    }
}

TEST_F(ScreenPlay, TheSpinStockShowsOnTheBadgeAndATicketOnTheButton) {
    VQGameLayer* board = ready();
    VQLife* life = VQLife::getInstance();
    struct Case {
        int stock, ticket;
        bool badge;
        const char* button;
    };
    // A stock of -1 takes the badge away, and a ticket of -2 gives the plain button just as 0
    // does.
    for (const Case& c :
         {Case{7, 0, true, "menu_game_roulette.png"}, Case{10, 3, true, "menu_game_roulette_ticket3.png"},
          Case{-1, 3, false, "menu_game_roulette_ticket3.png"}, Case{-1, -2, false, "menu_game_roulette.png"}}) {
        life->setRoulette(c.stock);
        life->setNextDeme(c.ticket);
        life->setRemain(300);
        board->updateRoulette();
        EXPECT_EQ(child(VQGameLayer::kRemainBackTag) != nullptr, c.badge) << c.stock;
        if (c.badge) {
            EXPECT_EQ(text(VQGameLayer::kRemainCountTag), std::to_string(c.stock));
        }
        EXPECT_TRUE(seesPicture(c.button)) << c.button;
        // The countdown runs only while a spin can still be refilled: 7 counts down, while a full
        // stock of 10 and the -1 do not.
        EXPECT_EQ(board->isScheduled<&VQGameLayer::updateRemainTime>(), c.stock >= 0 && c.stock < 10);
    }
}

TEST_F(ScreenPlay, AnElevenTimesNotYetRefillCountsTheSpinOnItsOwn) {
    VQGameLayer* board = ready();
    answer("/onRouletteRemain.api", R"({"status":"OK","action":{"result":0,"roulette":3,"remain":0}})");
    VQLife::getInstance()->setRoulette(3);
    board->setRemain(0);
    board->updateRoulette();
    // The answer keeps saying 3 spins, so the 4 below can only come from the game's own count, 3 +
    // 1. The extra 3 s show that no twelfth request follows.
    ASSERT_TRUE(waitUntil([&] { return asked["/onRouletteRemain.api"] == 11; }, 15));
    player->wait(3);
    EXPECT_EQ(asked["/onRouletteRemain.api"], 11);
    EXPECT_EQ(VQLife::getInstance()->getRoulette(), 4);
    EXPECT_EQ(text(VQGameLayer::kRemainCountTag), "4");

    // A spin back: the stock and the time to the next come from the answer, and the countdown runs again.
    answer("/onRouletteRemain.api", R"({"status":"OK","action":{"result":1,"roulette":5,"remain":90}})");
    board->setRemain(0);
    board->updateRoulette();
    ASSERT_TRUE(waitUntil([&] { return VQLife::getInstance()->getRoulette() == 5; }, 3));
    EXPECT_EQ(text(VQGameLayer::kRemainCountTag), "5");
    EXPECT_TRUE(board->isScheduled<&VQGameLayer::updateRemainTime>());
    // The countdown may already have run a little before the poll notices the new stock, hence the
    // tolerance.
    EXPECT_NEAR(VQLife::getInstance()->getRemain(), 90, 2);
}

TEST(MoneyPopup, TheMoneyIsSplitFromTheLargestNoteDown) {
    using Counts = std::array<int, VQGameMoneyLayer::kDenominations>;
    // Counts run from the smallest note to the largest: 1,234,000 is twelve of 100,000, one of
    // 20,000, one of 10,000 and four of 1,000. An amount below the smallest note gives no notes,
    // and the count of the largest has no cap.
    EXPECT_EQ(VQGameMoneyLayer::splitMoney(1234000), (Counts{4, 0, 1, 1, 0, 12}));
    EXPECT_EQ(VQGameMoneyLayer::splitMoney(999), (Counts{}));
    EXPECT_EQ(VQGameMoneyLayer::splitMoney(10000000), (Counts{0, 0, 0, 0, 0, 100}));
}

TEST(MoneyPopup, ANoteStandsWhereAnEmptyColumnsMarkWouldAndAStackShowsFiftyOneAtMost) {
    constexpr float kNote = 58;
    const auto empty = VQGameMoneyLayer::layColumn(0, 0, kNote);
    // Column 0, the smallest note, stands furthest right: 29 + 5 * 80 + 10.5 = 439.5, the middle
    // of the room its notes can spread over.
    EXPECT_FLOAT_EQ(empty.x, kNote / 2 + 5 * 80 + (79 - kNote) / 2);
    EXPECT_TRUE(empty.notes.empty());
    const auto one = VQGameMoneyLayer::layColumn(0, 1, kNote);
    ASSERT_EQ(one.notes.size(), 1u);
    EXPECT_FLOAT_EQ(one.notes[0], empty.x);
    const auto many = VQGameMoneyLayer::layColumn(5, 100, kNote);
    ASSERT_EQ(many.notes.size(), 51u);
    // The spread of 79 - 58 = 21 points is shared by 51 steps of about 0.41, so the last note ends
    // at 29 + 21 = 50, still inside its 79-point column.
    EXPECT_FLOAT_EQ(many.step, (79 - kNote) / 51);
    EXPECT_NEAR(many.notes.back(), kNote / 2 + 79 - kNote, 1e-3);
}

TEST_F(ScreenPlay, TheMoneyButtonOpensTheNotesAndAnyTapClosesThem) {
    VQGameLayer* board = ready();
    VQLife::getInstance()->setMoney(1234000);
    ASSERT_TRUE(player->press("main_status_dollar_back.png"));
    player->wait(0.3);
    ASSERT_NE(dynamic_cast<VQGameMoneyLayer*>(board->getCurrentView()), nullptr);
    // 12 and 4 are note counts from the split of 1,234,000; a denomination with no notes shows the
    // empty mark instead.
    EXPECT_TRUE(readsText("12"));
    EXPECT_TRUE(readsText("4"));
    EXPECT_TRUE(seesPicture("bill_none.png"));
    shot("money_popup.png");
    // The outermost point of the screen lies outside the close area.
    player->tap({0.5f, 319.5f});
    player->wait(0.3);
    EXPECT_NE(board->getCurrentView(), nullptr);
    player->tap({240, 160});
    player->wait(0.3);
    EXPECT_EQ(board->getCurrentView(), nullptr);
}

TEST_F(ScreenPlay, ACoinShopThatGoesBackLeavesTheMainMenu) {
    VQGameLayer* board = ready();
    VQAvatarLayer* menu = VQAvatarLayer::getInstance();
    VQChargingItemLayer* shop = VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, board);
    menu->addLayer(shop);
    ASSERT_EQ(menu->getCurrentView(), shop);
    // The board is the shop's listener, so the call stands in for the back button. The shop was
    // opened in the main menu, so it has to leave that layer's view and queue, not the board's.
    board->vqChargingItemLayerOnBack(shop);
    EXPECT_EQ(menu->getCurrentView(), nullptr);
    EXPECT_EQ(menu->getQueueCount(), 0);
    EXPECT_EQ(board->getCurrentView(), nullptr);
}

TEST(StatusScreen, AStatsMarkerRunsAlongItsGauge) {
    // The ends of the gauge lie 88 points apart, at values 0 and 99; a value above 99 stays at the
    // right end.
    EXPECT_FLOAT_EQ(VQGameStatusLayer::markerX(0), 87.5f);
    EXPECT_FLOAT_EQ(VQGameStatusLayer::markerX(99), 175.5f);
    EXPECT_FLOAT_EQ(VQGameStatusLayer::markerX(150), 175.5f);
}

TEST_F(ScreenPlay, TheOwnCarOpensTheStatusOfTheLifeAndAFailedStatusLeavesNothingBehind) {
    VQGameLayer* board = ready();
    answer("/getStatus.api", R"({"status":"OK","avatar":{"nickname":"みるく"},
        "life":{"son":2,"daughter":1,"marriagename":"ゆうき","masu":12,"money":1234567,"tensei":3,"chiryoku":99,
                "job":"パン屋さん","kukan":"青年期","sex":"m"}})");
    player->tap({240, 175});
    // 3人 is the sum of two sons and one daughter. Waiting for a text made from the answer makes
    // sure that the status has arrived before the rest is read.
    ASSERT_TRUE(waitUntil([&] { return readsText("3人"); }, 3));
    EXPECT_TRUE(readsText("ゆうき"));
    EXPECT_TRUE(readsText("12マス"));
    EXPECT_TRUE(readsText("$1,234,567"));
    EXPECT_TRUE(readsText("3回目"));
    EXPECT_TRUE(readsText("青年期"));
    shot("status.png");
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.5);
    EXPECT_EQ(board->getCurrentView(), nullptr);

    answer("/getStatus.api", R"({"status":"NG"})");
    player->tap({240, 175});
    player->wait(0.5);
    // answer() replaces the route but keeps the count, so 2 covers both taps. It proves that the
    // second tap did ask; without it, the empty view and queue would also pass if the tap had
    // missed the car.
    EXPECT_EQ(asked["/getStatus.api"], 2);
    EXPECT_EQ(board->getCurrentView(), nullptr);
    EXPECT_EQ(board->getQueueCount(), 0);
}

}  // namespace
}  // namespace mirufo::test
