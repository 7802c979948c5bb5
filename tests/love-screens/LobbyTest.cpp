// The lobby: entry, its two lists, choosing a participant and leaving.

#include <gmock/gmock.h>

#include "api/records/VQBridalPlayer.h"
#include "tests/love-screens/LobbyFixture.h"

namespace mirufo::test {
namespace {

using testing::ElementsAre;

TEST_F(LobbyTest, EntersThroughTheRealtimeServerAndTheGameServerAndListsTheParticipants) {
    open();
    EXPECT_TRUE(contains(textsOf(lobby), "LOVEタイムの準備をしています..."));
    say(R"({"type":"checknum","status":1})");
    // Status 1 to checknum makes the lobby register. toldTypes leaves pings out, so their timing
    // cannot disturb the list.
    EXPECT_THAT(toldTypes(), ElementsAre("regist"));
    EXPECT_EQ(told("regist")[0].number("lifeid"), kOwnLife);
    say(R"({"type":"regist","gametype":0,"heart":-1})");
    frames(3);
    // ElementsAre checks the order too: the entry request goes out before the one for the list,
    // one time each.
    EXPECT_THAT(requests, ElementsAre("/onLoveTimeEntry.api", "/getLoveTimeEntry.api"));
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kPreparingTag));
    ASSERT_TRUE(list());
    EXPECT_TRUE(contains(textsOf(list()), "はなこ"));
    EXPECT_TRUE(contains(textsOf(list()), "ゆい"));
    ASSERT_TRUE(lobby->getEntryList());
    // Indices count from 1, so the second record, at position 1, has index 2.
    EXPECT_EQ((*lobby->getEntryList())[1]->getIndex(), 2);
    EXPECT_EQ((*lobby->getEntryList())[0]->getMasu(), 12);
    // The total comes from pastlifetotalmoney, 700 in entrant, and not from money, which is 5000.
    EXPECT_EQ((*lobby->getEntryList())[0]->getTotalAssets(), 700);
    shot("lobby");
}

TEST_F(LobbyTest, EveryRefusedEntryEndsAtANoticeWhoseOKLeavesAndEndsTheConnection) {
    // An empty path means that the realtime server turns the player away and both game server
    // answers stay as they are. A path with an empty answer means that the request itself fails.
    struct Case {
        const char* name;
        const char* path;
        const char* answer;
        const char* notice;
    };
    const Case cases[] = {
        {"full", "", "", "LOVEタイムの参加人数がいっぱいです。"},
        {"entry NG", "/onLoveTimeEntry.api", R"({"status":"NG"})", "LOVEタイムが終了しました。"},
        {"entry failed", "/onLoveTimeEntry.api", "", "LOVEタイムが終了しました。"},
        {"list NG", "/getLoveTimeEntry.api", R"({"status":"NG"})", "LOVEタイムが終了しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.path && *c.answer) answers[c.path] = c.answer;
        // Without an entry for the path the fixture's route answers 404, a failed request, while
        // an NG arrives with 200.
        if (*c.path && !*c.answer) answers.erase(c.path);
        // The round before set this when its connection ended; left true, the check below would
        // pass without a close.
        closed = false;
        open();
        // Status 0 means full and ends the entry here, so the regist answer is said just in the
        // other cases.
        say(std::string(R"({"type":"checknum","status":)") + (std::string(c.name) == "full" ? "0" : "1") + "}");
        if (std::string(c.name) != "full") say(R"({"type":"regist","gametype":0})");
        frames(3);
        EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kPreparingTag));
        EXPECT_TRUE(contains(textsOf(lobby), c.notice));
        EXPECT_FALSE(list());
        tapOn(buttonOf(lobby, "propose_btn_ok.png"));
        EXPECT_TRUE(closed);
        EXPECT_EQ(host->getCurrentView(), nullptr);
        // The fixture's own reference would otherwise keep the old lobby alive into the next
        // round.
        lobby = nullptr;
        frames(2);
        // Undoes what the round changed, so that the next case fails at its own step: the "list
        // NG" case needs an entry that succeeds.
        answers["/onLoveTimeEntry.api"] = R"({"status":"OK"})";
        answers["/getLoveTimeEntry.api"] = entryList("");
    }
}

TEST_F(LobbyTest, CellsFillTwoColumnsFromTheTopAndTheContentIsAtLeastTwoRowsHigh) {
    for (int count : {3, 5}) {
        SCOPED_TRACE(count);
        std::string entrants;
        for (int i = 0; i < count; ++i) entrants += (i ? "," : "") + entrant(30 + i, "p" + std::to_string(i));
        answers["/getLoveTimeEntry.api"] = entryList(entrants);
        enter();
        auto* scroll = dynamic_cast<KelKit::KELScrollView*>(list());
        ASSERT_TRUE(scroll);
        const Size cell = engine::TextureCache::shared().addImage("subfriend_list_back.png")->getContentSize();
        const float visibleHeight = 2 * cell.height + 8;
        // The width is two cells plus 23: the left margin of 15 and the gap of 8 between the
        // columns.
        EXPECT_EQ(scroll->getContentSize(), (Size{2 * cell.width + 23, visibleHeight}));
        // The integer division rounds up to whole rows: 3 entrants give 4 / 2 = 2 rows and 5 give
        // 6 / 2 = 3.
        const float rows = (count + 1) / 2;
        // With a cell height of h, 3 entrants give 2h + 8, exactly the visible height, and 5 give
        // 3h + 16. A single row would give h, which the minimum raises to 2h + 8.
        const float content = std::max((cell.height + 8) * rows - 8, visibleHeight);
        EXPECT_EQ(scroll->getViewSize().height, content);
        // The first row at the top of the view.
        EXPECT_EQ(scroll->getViewOffset().y, visibleHeight - content);
        const auto& cells = scroll->m_contentView->getChildren();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(count));
        // y grows upwards, so the first row sits at the content's full height and the second one
        // cell and a gap of 8 lower. Cell 2 starts that second row at the left margin.
        EXPECT_EQ(cells[2]->getPosition(), (Point{15, content - (cell.height + 8)}));
        EXPECT_EQ(cells[1]->getPosition(), (Point{cell.width + 8 + 15, content}));
        host->removeAllLayer();
        lobby = nullptr;
        frames(2);
    }
}

TEST_F(LobbyTest, EmptyListsSaySoOnEachTab) {
    // Has to change before enter, which makes the lobby ask for the list.
    answers["/getLoveTimeEntry.api"] = entryList("");
    enter();
    EXPECT_TRUE(contains(textsOf(list()), "現在、参加者はいないようです..."));
    tapOn(button(window(), VQGameBridalLayer::kInvitedTabTag));
    EXPECT_TRUE(contains(textsOf(list()), "お誘いは、まだ来てないようです..."));
    EXPECT_EQ(lobby->getTabType(), VQBridalTabTypeInvited);
}

TEST_F(LobbyTest, APartnersHeartsAndTheRelationIconsStandInARow) {
    answers["/getLoveTimeEntry.api"] =
        entryList(entrant(20, "なかよし", "f", R"("partner":1,"friend":1,"marriage":1,"spouse":1,"heart":5)") + "," +
                  entrant(21, "ともだち", "f", R"("friend":1)"));
    enter();
    const auto& cells = dynamic_cast<KelKit::KELScrollView*>(list())->m_contentView->getChildren();
    const auto iconsOf = [](engine::Node* cell) {
        std::vector<Point> at;
        for (const auto& child : cell->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getPictureName().find("friend_icon_") != std::string::npos) {
                at.push_back(sprite->getPosition());
            }
        }
        return at;
    };
    EXPECT_THAT(iconsOf(cells[0]), ElementsAre(Point{102, -8}, Point{114, -8}, Point{126, -8}));
    EXPECT_TRUE(contains(textsOf(cells[0]), "×5"));
    // Icons fill the row from x 102 in steps of 12 and leave no gap for a missing relation: a lone
    // friend icon takes the first place.
    EXPECT_THAT(iconsOf(cells[1]), ElementsAre(Point{102, -8}));
    // entrant gives 3 hearts by default, but the count is not shown for someone who is no partner.
    EXPECT_FALSE(contains(textsOf(cells[1]), "×3"));
    EXPECT_TRUE(hasPicture(cells[0], "friend_detail_partner.png"));
    EXPECT_FALSE(hasPicture(cells[1], "friend_detail_partner.png"));
}

TEST_F(LobbyTest, ATapOnACellOpensThePopupAndHidesTheInviteFriendsButtonUntilItCloses) {
    enter();
    // Kept from before the tap, because button finds visible buttons alone and would return null
    // while this one is hidden.
    KelKit::KELButtonView* invite = button(window(), VQGameBridalLayer::kInviteFriendsTag);
    ASSERT_TRUE(invite);
    tapCell(1);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->getPlayer()->getNickName(), "ゆい");
    EXPECT_FALSE(invite->isVisible());
    shot("lobby_popup");
    tapOn(button(popup(), VQGameBridalPlayerLayer::kInviteNoTag));
    EXPECT_FALSE(popup());
    EXPECT_TRUE(invite->isVisible());
}

TEST_F(LobbyTest, AFigureOfAPairWithFullHeartsAsksFirst) {
    answers["/getLoveTimeEntry.api"] = entryList(entrant(20, "まんたん", "f", R"("heartfull":1)"));
    enter();
    auto* figure = dynamic_cast<VQAvatarCellLayer*>(list()->getChildByTag(VQGameBridalLayer::kCellTag));
    // The cells hang in the scroll view's content view and not directly under the list, so this
    // lookup yields no figure and the cell's own children are used below.
    ASSERT_FALSE(figure);
    // The figure is the cell's child of the same tag as its background.
    engine::Node* cell = dynamic_cast<KelKit::KELScrollView*>(list())->m_contentView->getChildren()[0];
    figure = dynamic_cast<VQAvatarCellLayer*>(cell->getChildren()[1].get());
    ASSERT_TRUE(figure);
    // A figure stands centred on its place.
    const auto tapFigure = [&] {
        tap(figure->convertToWorldSpace({0, 0}));
        frames(3);
    };
    // The first tap is answered with no: the question goes away, no popup comes, and the same
    // figure can be tapped again for the yes.
    tapFigure();
    EXPECT_FALSE(popup());
    EXPECT_TRUE(contains(textsOf(lobby), "これ以上ラブラブにはなれませんが、よろしいですか？"));
    tapOn(buttonOf(lobby->getChildByTag(VQGameBridalLayer::kHeartFullTag), "loveevent_btn_no.png"));
    EXPECT_FALSE(popup());
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kHeartFullTag));
    tapFigure();
    tapOn(buttonOf(lobby->getChildByTag(VQGameBridalLayer::kHeartFullTag), "loveevent_btn_yes.png"));
    ASSERT_TRUE(popup());
    // The background opens the popup without asking.
    tapOn(button(popup(), VQGameBridalPlayerLayer::kCloseTag));
    tapCell(0);
    EXPECT_TRUE(popup());
}

TEST_F(LobbyTest, TheTappedParticipantOpensItsPopupEvenWhenANewListCameInBetween) {
    enter();
    KelKit::KELButtonView* back = button(list(), VQGameBridalLayer::kCellTag + 1);
    ASSERT_TRUE(back);
    const engine::Rect box = worldBox(back);
    // A bare tap and not tapCell, whose frames would open the popup before the new list arrives.
    tap({box.origin.x + 6, box.origin.y + 6});
    // The popup opens at the next step; the list that comes first replaces every record of the old one.
    const std::string fresh = entryList(entrant(40, "あたらしい"));
    picojson::value value;
    picojson::parse(value, fresh);
    // Handing the answer straight to the callback replaces the list without running a frame, so
    // the tap is still waiting for its step.
    lobby->getLoveTimeEntryCompleted(&value.get<picojson::object>(), nullptr);
    frames(3);
    ASSERT_TRUE(popup());
    // The new list has one entry, so looking position 1 up again would find nobody; the popup has
    // to hold on to the participant that was tapped.
    EXPECT_EQ(popup()->getPlayer()->getNickName(), "ゆい");
}

TEST_F(LobbyTest, TwoRebuildsInOneFrameLeaveOneList) {
    enter();
    // No frame runs between the two calls, so a removal put off to a later step would still be
    // open when the second rebuild starts.
    lobby->showBridal(VQBridalTabTypeAsk);
    lobby->showBridal(VQBridalTabTypeAsk);
    frames(2);
    // Counted by type, since a lookup by tag returns a single node and would hide a second list.
    int lists = 0;
    for (const auto& child : window()->getChildren())
        lists += dynamic_cast<KelKit::KELScrollView*>(child.get()) ? 1 : 0;
    EXPECT_EQ(lists, 1);
}

TEST_F(LobbyTest, TheParticipantsTabAsksAgainAndKeepsTheOldListUntilTheAnswer) {
    enter();
    tapOn(button(window(), VQGameBridalLayer::kInvitedTabTag));
    answers["/getLoveTimeEntry.api"] = entryList(entrant(50, "さくら"));
    // Drops the requests made on entering, so the check shows that the tab asks for the list alone
    // and does not enter again.
    requests.clear();
    tapOn(button(window(), VQGameBridalLayer::kAskTabTag));
    EXPECT_THAT(requests, ElementsAre("/getLoveTimeEntry.api"));
    EXPECT_EQ(lobby->getTabType(), VQBridalTabTypeAsk);
    EXPECT_TRUE(contains(textsOf(list()), "さくら"));
}

TEST_F(LobbyTest, TheCloseButtonAndInvitingFriendsLeaveLoveTime) {
    for (int tag : {VQGameBridalLayer::kCloseTag, VQGameBridalLayer::kInviteFriendsTag}) {
        SCOPED_TRACE(tag);
        // Both buttons must end the connection themselves, so the second round may not inherit the
        // true of the first.
        closed = false;
        enter();
        tapOn(button(window(), tag));
        EXPECT_TRUE(closed);
        EXPECT_EQ(host->getCurrentView(), nullptr);
        lobby = nullptr;
        frames(2);
    }
}

TEST_F(LobbyTest, TheFirstLobbyShowsItsHelpOnce) {
    // The fixture marks the help as seen, so the mark has to be taken back before enter for the
    // help to come up.
    engine::Settings::getInstance()->setBool("manual_lovetime2", false);
    enter();
    EXPECT_TRUE(VQManualLayer::getInstance()->isShowing());
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("manual_lovetime2", false));
    // Hidden first, so that the last check can tell a help shown again by the rebuild from one
    // left open.
    VQManualLayer::getInstance()->hide();
    lobby->showBridal(VQBridalTabTypeAsk);
    EXPECT_FALSE(VQManualLayer::getInstance()->isShowing());
}

}  // namespace
}  // namespace mirufo::test
