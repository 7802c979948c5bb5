// A new player buys coins in the coin shop through the desktop's pretend store, by real taps: calling the payment
// off in the store's own dialog is no failure, and paying brings the coins.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "api/records/VQAvatar.h"
#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/text/Label.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "toolkit/views/KELButtonView.h"
#include "tools/bench/Tour.h"

namespace {

using mirufo::desktop::DesktopDialog;
using mirufo::desktop::DesktopPlatform;
using mirufo::drive::Player;
namespace tour = mirufo::tour;

/// The texts of the native dialog on top, none when there is no dialog.
std::vector<std::string> dialogTexts() {
    std::vector<std::string> shown;
    if (DesktopDialog* dialog = DesktopPlatform::shared().topDialog())
        dialog->walk([&](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::Label*>(&node)) shown.push_back(label->getString());
        });
    return shown;
}

/// Taps the dialog's button of that index, the first being 0, where it is drawn.
bool tapDialogButton(Player& player, int index) {
    DesktopDialog* dialog = DesktopPlatform::shared().topDialog();
    if (!dialog) return false;
    auto* button = dialog->getChildByTag<KelKit::KELButtonView>(index);
    if (!button) return false;
    player.tap(button->convertToWorldSpace(button->getContentSize().centre()));
    player.wait(1);
    return true;
}

TEST(StoreJourney, CallingAPaymentOffSaysNothingAndTheNextOnePaysTheCoins) {
    mirufo::test::TemporaryFolder folder;
    auto player = mirufo::test::startPlayer(folder / "data", 3);
    ASSERT_TRUE(player);
    ASSERT_TRUE(tour::reachBoard(*player, "みるこ"));
    const int coins = VQAvatar::getInstance()->getCoin();
    ASSERT_TRUE(tour::open(*player, tour::screen("coin shop")));

    ASSERT_TRUE(player->press("coinshop_btn_buy.png"));
    ASSERT_TRUE(tour::waitFor(*player, "common_avatar_btn_buy.png", 5));
    ASSERT_TRUE(player->press("common_avatar_btn_buy.png"));
    player->wait(1);
    ASSERT_FALSE(dialogTexts().empty()) << "the store asks before it takes a payment";
    EXPECT_EQ(dialogTexts().front(), "購入の確認");

    ASSERT_TRUE(tapDialogButton(*player, 0));
    EXPECT_TRUE(dialogTexts().empty()) << "no notice after calling the payment off: " << dialogTexts().front();
    ASSERT_TRUE(tour::sees(*player, "common_avatar_btn_buy.png")) << "the player may buy again";

    ASSERT_TRUE(player->press("common_avatar_btn_buy.png"));
    player->wait(1);
    ASSERT_TRUE(tapDialogButton(*player, 1));
    player->wait(2);
    EXPECT_TRUE(dialogTexts().empty());
    EXPECT_FALSE(tour::sees(*player, "common_avatar_btn_buy.png")) << "a paid pack cannot be bought on";
    ASSERT_TRUE(player->press("friend_close.png"));
    player->wait(2);
    EXPECT_GT(VQAvatar::getInstance()->getCoin(), coins);
}

}  // namespace
