// The way back to the board from where a player may leave the game half way: a tutorial that locks every button
// but the one it points at, a LOVE time game and a proposal, which have no way out but on. Random taps leave the
// game anywhere, and the tour's way back has to play each of them through.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "engine/storage/Settings.h"
#include "tests/play/LoveJourney.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

constexpr auto kGachaTutorial = "tutorial_gacha";

enum class GachaStart { byTheBoard, inTheGachaScreen };

const char* nameOf(GachaStart start) {
    return start == GachaStart::byTheBoard ? "ByTheBoard" : "InTheGachaScreen";
}

void PrintTo(GachaStart start, std::ostream* out) {
    *out << nameOf(start);
}

class GachaTutorialWayBack : public testing::TestWithParam<GachaStart> {};

// Due after the second spin, the tutorial begins over the board at a turn's end, or in the gacha screen when the
// player opens it first; either way only its free draw ends it.
TEST_P(GachaTutorialWayBack, PlaysItThroughToItsFreeDraw) {
    TemporaryFolder folder;
    auto player = startPlayer(folder / "data", 3);
    ASSERT_TRUE(player);
    ASSERT_TRUE(tour::reachBoard(*player, "みちくさ"));
    engine::Settings::getInstance()->setBool(kGachaTutorial, false);
    if (GetParam() == GachaStart::byTheBoard) {
        VQAvatarLayer::getInstance()->startGachaTutorial();
        ASSERT_TRUE(tour::waitFor(*player, "tutorial_gacha1.png", 5));
    } else {
        ASSERT_TRUE(tour::open(*player, tour::screen("gacha menu")));
        ASSERT_TRUE(tour::waitFor(*player, "tutorial_gacha4.png", 5));
    }

    ASSERT_TRUE(tour::returnToBoard(*player)) << "no way back to the board through the gacha tutorial";
    EXPECT_TRUE(engine::Settings::getInstance()->getBool(kGachaTutorial, false));
}

INSTANTIATE_TEST_SUITE_P(Starts, GachaTutorialWayBack,
                         testing::Values(GachaStart::byTheBoard, GachaStart::inTheGachaScreen),
                         [](const auto& start) { return std::string(nameOf(start.param)); });

struct LoveGame {
    const char* name;
    int type;
    /// The player's sex, which gives the meeting place's roles.
    const char* sexPin;
};

void PrintTo(const LoveGame& game, std::ostream* out) {
    *out << game.name;
}

class LoveGameWayBack : public testing::TestWithParam<LoveGame> {};

// A game, once begun, ends only with its result: the way back plays it there, in either role.
TEST_P(LoveGameWayBack, PlaysTheGameToItsResult) {
    TemporaryFolder folder;
    const fs::path data = folder / "data";
    fixGame(data, GetParam().type);
    auto player = LovePlayer::start(data, 7);
    ASSERT_TRUE(player);
    player->registerLife({"みちる", GetParam().sexPin, "start_car_blue.png"});
    ASSERT_TRUE(player->openLobby());
    const std::string partner = player->firstParticipant();
    ASSERT_FALSE(partner.empty());
    ASSERT_TRUE(player->invite(partner));
    player->idle(2);
    ASSERT_TRUE(player->gameOpen());

    bool result = false;
    tour::watch([&](const drive::Look& look) { result = result || tour::sees(look, "lovegame_intimacy.png"); });
    ASSERT_TRUE(tour::returnToBoard(player->player(), 80)) << "no way back to the board from the game";
    tour::watch({});
    EXPECT_TRUE(result) << "the game ended without its result";
}

INSTANTIATE_TEST_SUITE_P(Games, LoveGameWayBack,
                         testing::Values(LoveGame{"QuestionsAsAMan", 1, "start_pin_men.png"},
                                         LoveGame{"QuestionsAsAWoman", 1, "start_pin_women.png"},
                                         LoveGame{"StopwatchAsAMan", 2, "start_pin_men.png"},
                                         LoveGame{"StopwatchAsAWoman", 2, "start_pin_women.png"},
                                         LoveGame{"MeetingPlaceAsTheManWhoDrives", 3, "start_pin_men.png"},
                                         LoveGame{"MeetingPlaceAsTheWomanWhoGuesses", 3, "start_pin_women.png"}),
                         [](const auto& game) { return std::string(game.param.name); });

// A man plays the stopwatch with a computer player until they may propose, says yes to it, and leaves the rest to
// the way back: as the one who proposes it chooses words and sends them, as the one proposed to it answers.
TEST(WayBack, FromAProposalThePlayerSendsOrAnswersAndComesBackToTheBoard) {
    TemporaryFolder folder;
    const fs::path data = folder / "data";
    fixGame(data, 2);
    auto man = LovePlayer::start(data, 7);
    ASSERT_TRUE(man);
    man->registerLife({"みちお", "start_pin_men.png", "start_car_blue.png"});

    bool proposed = false;
    tour::watch([&](const drive::Look& look) { proposed = proposed || tour::sees(look, "propose01_word_text.png"); });
    int proposals = 0;
    for (int games = 0; !proposed && VQLife::getInstance()->getMarriage() == 0 && games < 12; ++games) {
        SCOPED_TRACE(games);
        ASSERT_TRUE(man->openLobby());
        ASSERT_TRUE(man->waitForParticipant("はるか", 10));
        ASSERT_TRUE(man->invite("はるか"));
        ASSERT_TRUE(man->playGame(10));
        man->idle(1);
        if (man->proposal()) {
            ++proposals;
            man->idle(0.5);
            ASSERT_TRUE(man->press("propose_btn_ok.png")) << "no question whether to propose";
            man->idle(1);
        }
        ASSERT_TRUE(tour::returnToBoard(man->player(), 80)) << "no way back to the board after the game";
        EXPECT_EQ(man->proposal(), nullptr);
    }
    tour::watch({});
    ASSERT_GT(proposals, 0);
    EXPECT_TRUE(proposed) << "the man never chose the words to propose with, in " << proposals << " proposals";
}

}  // namespace
}  // namespace mirufo::test
