// What the phone's side holds, as the driver's look shows it: the local notifications, the music and the sound
// switch.

#include <gtest/gtest.h>

#include <algorithm>

#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/menu/VQStaffrollLayer.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Tour.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Player.h"

namespace {

using mirufo::drive::Look;
using mirufo::drive::ScheduledNotification;

constexpr int kFullStockNotification = 1;
constexpr auto kFullStockText = "ルーレットが満タンになったよ！";
constexpr int kFullStock = 10;
constexpr int kRefillSeconds = 360;

const ScheduledNotification* notification(const Look& look, int id) {
    const auto found = std::find_if(look.notifications.begin(), look.notifications.end(),
                                    [id](const ScheduledNotification& n) { return n.id == id; });
    return found == look.notifications.end() ? nullptr : &*found;
}

TEST(PhoneSide, AfterATurnThatLeavesTheStockShortTheFullStockNotificationIsSetForWhenItWouldBeFull) {
    mirufo::test::TemporaryFolder folder;
    auto player = mirufo::test::startPlayer(folder / "data", 5);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->look().notifications.size(), 0u);
    // The first turn ends when the board waits for the second spin.
    const auto played = mirufo::drive::playTurns(*player, 2);
    ASSERT_TRUE(played.ok) << played.stuck;
    const VQLife& life = *VQLife::getInstance();
    ASSERT_GE(life.getRoulette(), 0);
    ASSERT_LT(life.getRoulette(), kFullStock);
    const Look look = player->look();
    const ScheduledNotification* full = notification(look, kFullStockNotification);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->text, kFullStockText);
    // The spin under way comes back first, then one every refill time up to the full stock. The board's own
    // countdown of the remain time moves a whole second at a time.
    const double due = life.getRemain() + kRefillSeconds * (kFullStock - 1 - life.getRoulette());
    EXPECT_NEAR(full->secondsFromNow, due, 1);
    EXPECT_TRUE(look.sound);
    EXPECT_EQ(look.music, "Sound.android/vq77_s_bgm_gamelayer.ogg");
}

TEST(PhoneSide, TheStaffRollsTrackPlaysOnceAndLeavesSilence) {
    mirufo::test::TemporaryFolder folder;
    auto player = mirufo::test::startPlayer(folder / "data", 5);
    ASSERT_TRUE(player);
    ASSERT_TRUE(mirufo::tour::reachBoard(*player, "みるく"));
    // The credits that close a life, as the settlement's end opens them.
    VQAvatarLayer::getInstance()->addLayer(VQStaffrollLayer::create());
    // The board's music fades out over a second, then the credits' track plays once: 91.5 s of it.
    player->wait(2);
    EXPECT_EQ(player->look().music, "Sound.android/vq77_s_bgm_staffroll.ogg");
    player->wait(89);
    EXPECT_EQ(player->look().music, "Sound.android/vq77_s_bgm_staffroll.ogg");
    player->wait(2);
    const Look black = player->look();
    EXPECT_TRUE(mirufo::tour::sees(black, "common_overlay_black.png"));
    EXPECT_EQ(black.music, "");
    EXPECT_TRUE(black.sound);
    player->wait(60);
    EXPECT_EQ(player->look().music, "") << "the credits' track started again";
}

}  // namespace
