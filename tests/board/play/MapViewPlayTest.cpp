// The board view in the real game: the main board's squares from the server, traced along the map's road.

#include "api/records/VQLife.h"
#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {
namespace {

TEST_F(BoardPlay, TheSquaresArriveAndTheCarStandsOnTheStartOfTheTown) {
    VQGameLayer* board = showBoard();
    ASSERT_NE(board->getMainMap(), nullptr);
    EXPECT_EQ(board->getMainMap()->getTXMFileName(), "map_main.tmx");
    EXPECT_EQ(board->getMainMap()->getMasuNum(), 300);
    VQGameMapLayer* view = mapView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLoopLength(), 140);
    EXPECT_EQ(view->getCurrentMasu(), 0);
    EXPECT_EQ(view->getMasuTilePosition(0), (engine::Point{23, 6}));
    EXPECT_EQ(board->getChildByTag(VQGameLayer::kLoadingBlockerTag), nullptr);
    EXPECT_EQ(view->getCurrentMasuType(), VQGameMapLayerMasuTypeStart);
    const auto look = player->look();
    EXPECT_TRUE(look.missing.empty()) << look.missing.front();
    shot("board_start.png");
}

}  // namespace
}  // namespace mirufo::test
