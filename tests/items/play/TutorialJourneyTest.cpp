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
    // One press a page, each through a real tap: an OK button, or the control that the page points at. The preview
    // opened on page 9 is still open when the recipe changes on page 11, which closes it, so that the one press on
    // page 12 opens it again, on the new recipe's result.
    const struct {
        const char* page;
        const char* press;
        const char* next;
    } steps[] = {
        {"tutorial_itemmix5.png", "propose_btn_ok.png", "tutorial_itemmix6.png"},
        {"tutorial_itemmix6.png", "propose_btn_ok.png", "tutorial_itemmix7.png"},
        {"tutorial_itemmix7.png", "propose_btn_ok.png", "tutorial_itemmix8.png"},
        {"tutorial_itemmix8.png", "propose_btn_ok.png", "tutorial_itemmix9.png"},
        {"tutorial_itemmix9.png", "itembox_after.png", "tutorial_itemmix10.png"},
        {"tutorial_itemmix10.png", "propose_btn_ok.png", "tutorial_itemmix11.png"},
        {"tutorial_itemmix11.png", "itembox_btn_next.png", "tutorial_itemmix12.png"},
        {"tutorial_itemmix12.png", "itembox_after.png", "tutorial_itemmix13.png"},
        {"tutorial_itemmix13.png", "propose_btn_ok.png", "tutorial_itemmix14.png"},
    };
    for (const auto& step : steps) {
        const std::string page = step.page;
        ASSERT_TRUE(sees(page)) << page;
        if (page == "tutorial_itemmix11.png") {
            EXPECT_TRUE(sees("itembox_after_back.png")) << "the first recipe's preview is open";
            EXPECT_TRUE(sees("item6_f.png"));
        }
        ASSERT_TRUE(press(step.press)) << page;
        EXPECT_FALSE(sees(page)) << step.press << " pressed once on " << page;
        ASSERT_TRUE(sees(step.next)) << step.press << " pressed once on " << page;
        if (page == "tutorial_itemmix11.png") {
            EXPECT_FALSE(sees("itembox_after_back.png")) << "a new recipe, closed";
        }
        if (page == "tutorial_itemmix12.png") {
            EXPECT_TRUE(sees("itembox_after_back.png"));
            EXPECT_TRUE(sees("item7_f.png")) << "the second recipe's result";
            EXPECT_FALSE(sees("item6_f.png"));
        }
        shot(page.substr(0, page.size() - 4));
    }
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
