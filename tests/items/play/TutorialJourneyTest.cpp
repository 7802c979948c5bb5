#include <fstream>
#include <sstream>

#include "engine/storage/Settings.h"
#include "tests/items/play/ItemJourney.h"

namespace mirufo::test {
namespace {

TEST_F(ItemJourney, ANewPlayerIsLedThroughAllSixteenPagesAndMixesTheTutorialCostume) {
    openItemBox();
    ASSERT_TRUE(waitFor("tutorial_itemmix1.png"));
    shot("tutorial01");
    // The box leads with the tutorial's base, whose first recipe is matched.
    EXPECT_TRUE(reads("Tシャツ"));
    EXPECT_TRUE(reads("8/100個"));
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix2_f.png"));
    shot("tutorial02");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix3.png"));
    shot("tutorial03");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix4.png"));
    shot("tutorial04");
    // Only the mix button works now: closing, selling and the shop do nothing.
    for (const char* dead : {"common_avatar_btn_back.png", "itembox_btn_sell.png", "itembox_btn_shop.png"}) {
        ASSERT_TRUE(press(dead)) << dead;
        EXPECT_TRUE(sees("tutorial_itemmix4.png")) << dead;
        EXPECT_FALSE(sees("itembox_btn_sell_check.png")) << dead;
    }
    ASSERT_TRUE(press("itembox_btn_mix1.png"));
    ASSERT_TRUE(waitFor("itembox_mix_back.png"));
    ASSERT_TRUE(waitFor("tutorial_itemmix5.png"));
    player->wait(1);
    shot("tutorial05");
    for (const char* page :
         {"tutorial_itemmix6.png", "tutorial_itemmix7.png", "tutorial_itemmix8.png", "tutorial_itemmix9.png"}) {
        ASSERT_TRUE(press("propose_btn_ok.png"));
        ASSERT_TRUE(sees(page)) << page;
        shot(std::string(page).substr(0, std::string(page).size() - 4));
    }
    // The pages without an OK button wait for the control they point at.
    ASSERT_TRUE(press("itembox_after.png"));
    ASSERT_TRUE(sees("tutorial_itemmix10.png"));
    shot("tutorial10");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix11.png"));
    ASSERT_TRUE(press("itembox_btn_next.png"));
    ASSERT_TRUE(sees("tutorial_itemmix12.png"));
    shot("tutorial12");
    ASSERT_TRUE(press("itembox_after.png"));
    ASSERT_TRUE(sees("tutorial_itemmix13.png"));
    shot("tutorial13");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix14.png"));
    player->wait(0.5);
    shot("tutorial14");
    ASSERT_TRUE(press("itembox_btn_mix3.png"));
    ASSERT_TRUE(waitFor("itembox_mix_press1-1.png"));
    EXPECT_FALSE(sees("tutorial_itemmix14.png"));
    player->wait(1.5);
    shot("press");
    ASSERT_TRUE(waitFor("itembox_btn_mix_comp.png", 5));
    shot("reward");
    EXPECT_TRUE(reads("マリンルック"));
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("tutorial_itemmix", false));
    ASSERT_TRUE(press("itembox_btn_mix_comp.png"));
    ASSERT_TRUE(waitFor("tutorial_itemmix15_f.png"));
    player->wait(1);
    shot("tutorial15");
    // The new costume leads the box.
    EXPECT_TRUE(reads("マリンルック"));
    ASSERT_TRUE(press("propose_btn_ok.png"));
    ASSERT_TRUE(sees("tutorial_itemmix16_f.png"));
    shot("tutorial16");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    player->wait(0.5);
    EXPECT_FALSE(sees("tutorial_itemmix16_f.png"));
    shot("after-tutorial");
    // The controls come back but for those the selection hides: the new costume has no recipe to mix.
    EXPECT_FALSE(sees("itembox_btn_mix1.png"));
    tap({165, 17});
    EXPECT_FALSE(sees("itembox_mix_back.png"));
    EXPECT_TRUE(sees("itembox_back.png"));
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirufo::test
