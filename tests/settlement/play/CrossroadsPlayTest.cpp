// The career crossroads on the board: the schools' fixed sockets, uniforms put into sockets and taken out, the
// shortfall, the tutorial from its first page to the result, keeping the job, and the failures, through real taps.

#include <gtest/gtest.h>

#include "api/records/VQLife.h"
#include "app/widgets/VQRouletteLayer.h"
#include "board/VQGameMap.h"
#include "settlement/VQGameKiroLayer.h"
#include "tests/events/play/ScreenPlay.h"

namespace mirufo::test {
namespace {

// Drives the crossroads screen through taps and checks three things: what it shows, what it posts
// to /onKiroSelection.api, and what it leaves in VQLife. A test prepares the answers it needs,
// opens the screen with crossroads(), taps past the intro, fills the sockets and spins the wheel
// or keeps the job. The offer travels through the global g_oKiro, which the screen reads, and the
// posted bodies end up in sent. Since g_oKiro and VQLife live outside the fixture, crossroads()
// refills the offer, the stage and the stats for each test.
constexpr auto kSchools = R"({"default":{"jobid":0,"jobname":"こども"},"tutorial":0,"list":[
    {"jobid":101,"jobname":"高校","itemid":0,"itemname":"","itemtype":"","chiryoku":0,"tairyoku":0,"miryoku":0},
    {"jobid":102,"jobname":"進学校","itemid":0,"itemname":"","itemtype":"","chiryoku":0,"tairyoku":0,"miryoku":0},
    {"jobid":103,"jobname":"スポーツ高校","itemid":0,"itemname":"","itemtype":"","chiryoku":0,"tairyoku":0,"miryoku":0},
    {"jobid":104,"jobname":"芸術学校","itemid":0,"itemname":"","itemtype":"","chiryoku":0,"tairyoku":0,"miryoku":0}]})";
// The %d is the tutorial flag that jobs() fills in. The doctor is built to fail on one stat: it
// asks for 30 chiryoku where crossroads() gives 25, and for 12 miryoku where the life has exactly
// 12. Job 106 is what a socket holds while no uniform is in it.
constexpr auto kJobs = R"({"default":{"jobid":106,"jobname":"大学"},"tutorial":%d,"list":[
    {"jobid":11,"jobname":"パン屋さん","itemid":22,"itemname":"パン屋さんの服","itemtype":"1","chiryoku":0,"tairyoku":0,"miryoku":0},
    {"jobid":13,"jobname":"お医者さん","itemid":29,"itemname":"お医者さんの白衣","itemtype":"1","chiryoku":30,"tairyoku":0,"miryoku":12}]})";

class Crossroads : public ScreenPlay {
protected:
    void TearDown() override {
        engine::InMemoryHttp::getInstance()->unroute(std::string(kServer) + "/onKiroSelection.api");
        ScreenPlay::TearDown();
    }

    // The life gets its stage and stats first, because fill() is handed life->isAdult() and
    // shortfalls are measured against these numbers. The screen comes last, once g_oKiro holds the
    // offer.
    engine::Ref<VQGameKiroLayer> crossroads(const std::string& kiro, int stage) {
        VQLife* life = VQLife::getInstance();
        life->setKukanID(stage);
        life->setChiryoku(25);
        life->setTairyoku(40);
        life->setMiryoku(12);
        // The reader is given the address of this value, so it needs a name and must live until
        // fill() returns.
        auto object = parse(kiro);
        g_oKiro.fill(JsonReader(&object), life->isAdult());
        VQGameKiroLayer* screen = VQGameKiroLayer::createWithKiro();
        screen->setTag(VQGameLayer::kActionViewTag);
        return show(screen);
    }
    /// The intro goes on at a tap anywhere.
    void passIntro() {
        player->tap({240, 200});
        player->wait(0.2);
    }
    // kJobs is a format string, so a literal percent sign added to it would have to be doubled.
    // Text past 1023 bytes would be cut by snprintf and leave broken JSON.
    std::string jobs(int tutorial) const {
        char text[1024];
        std::snprintf(text, sizeof text, kJobs, tutorial);
        return text;
    }
    /// The selection is answered so, and its bodies are kept.
    void answerSelection(const std::string& body, int status = 200) {
        // Has to be called before the selection is sent. The handler copies body and status, since
        // the references end with this call while the route stays.
        engine::InMemoryHttp::getInstance()->route(std::string(kServer) + "/onKiroSelection.api",
                                                   [this, body, status](const engine::HttpCall& call) {
                                                       sent.push_back(call.body);
                                                       return engine::HttpAnswer{status, body};
                                                   });
    }
    // Sockets are tagged 1 to 6 on the step view, while getChosenSocket() and getSocket() count
    // from 0: tapping number 3 chooses socket 2.
    void tapSocket(VQGameKiroLayer* screen, int number) { tapNode(screen->getStepView()->getChildByTag(number)); }
    void tapCell(VQGameKiroLayer* screen, int index) {
        auto* list = screen->getStepView()->getChildByTag<VQGameKiroItemList>(VQGameKiroLayer::kListTag);
        // A fatal assertion in a helper leaves only the helper. The test is marked as failed but
        // goes on with its next line.
        ASSERT_NE(list, nullptr);
        tapNode(list->getArrCells().at(static_cast<std::size_t>(index)));
    }
    // Taps the middle of the node, worked out in its own coordinates and then converted, so it is
    // hit wherever its parents have put it at that moment. A node of 60 by 40 is tapped at its own
    // {30, 20}. The short wait lets the screen react before the caller checks it.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        player->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        player->wait(0.1);
    }
    // A socket's name label is its child tagged number + 6, so socket 3 has label 9. The socket
    // itself must be on the step view; only a missing label is answered with "(none)".
    std::string socketName(VQGameKiroLayer* screen, int number) const {
        auto* label = screen->getStepView()->getChildByTag(number)->getChildByTag<engine::Label>(number + 6);
        return label ? label->getString() : "(none)";
    }
    // Pages count from 0, so -1 cannot be mistaken for one: it means that no tutorial layer is on
    // the screen.
    int tutorialPage(VQGameKiroLayer* screen) const {
        auto* tutorial = screen->getChildByTag<VQGameKiroTutorialLayer>(VQGameKiroLayer::kTutorialTag);
        return tutorial ? tutorial->getTutorialPage() : -1;
    }

    // The posted bodies in order of arrival. Tests that read at(0) get an exception, and so a
    // failure, when nothing was sent.
    std::vector<std::string> sent;
};

TEST_F(Crossroads, ASchoolEntranceFixesTheSchoolsAndKeepsTheCurrentChoiceWhereThereAreTooFew) {
    answerSelection(R"({"status":"OK","action":{"deme":2,"jobname":"進学校","jobid":102,"itemid":0}})");
    engine::Ref<VQGameKiroLayer> screen = crossroads(kSchools, 1);
    EXPECT_TRUE(readsText("入学先を決定します。"));
    EXPECT_TRUE(readsText("こども"));
    passIntro();
    ASSERT_EQ(screen->getStep(), VQGameKiroLayer::kStepSockets);
    // Four schools for six sockets: the last two fall back to the offer's default, which here is
    // the current state of the life.
    const char* names[] = {"高校", "進学校", "スポーツ高校", "芸術学校", "こども", "こども"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(socketName(screen, i + 1), names[i]);
    EXPECT_EQ(screen->getStepView()->getChildByTag(VQGameKiroLayer::kListTag), nullptr);
    shot("crossroads_school.png");
    // The sockets of a school take no tap.
    tapSocket(screen, 3);
    // Had the tap counted, socket number 3 would have made this 2.
    EXPECT_EQ(screen->getChosenSocket(), 0);
    ASSERT_TRUE(player->press("kiro_btn_roulette.png"));
    player->wait(0.2);
    shot("crossroads_wheel.png");
    fling();
    // The wheel needs time to run down after the fling, so the step is polled with a long limit
    // instead of a fixed wait.
    ASSERT_TRUE(waitUntil([&] { return screen->getStep() == VQGameKiroLayer::kStepResult; }, 30));
    ASSERT_EQ(sent.size(), 1u);
    // The two sockets without a school send the default's job number, 0. The answer's deme of 2
    // points at the second socket, which holds 102, so the number, the name and the result text
    // agree.
    EXPECT_EQ(sent[0], "jobids=101,102,103,104,0,0");
    EXPECT_TRUE(readsText("入学おめでとう！\n進学校になりました。"));
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(VQLife::getInstance()->getJob(), "進学校");
    EXPECT_EQ(VQLife::getInstance()->getJobID(), 102);
}

TEST_F(Crossroads, UniformsGoIntoTheChosenSocketComeOutAgainAndAShortfallIsTold) {
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(0), 2);
    passIntro();
    tapSocket(screen, 3);
    EXPECT_EQ(screen->getChosenSocket(), 2);
    tapCell(screen, 0);
    EXPECT_EQ(socketName(screen, 3), "パン屋さん");
    // The socket remembers which cell of the list fills it, here the first; -1 further down means
    // that it is back to the default.
    EXPECT_EQ(screen->getSocket(2).getListIndex(), 0);
    shot("crossroads_sockets.png");
    // A uniform that sits in a socket comes out of it, whichever socket is chosen.
    tapSocket(screen, 1);
    tapCell(screen, 0);
    EXPECT_EQ(socketName(screen, 3), "大学");
    EXPECT_EQ(screen->getSocket(2).getListIndex(), -1);
    tapCell(screen, 1);
    // 30 wanted and 25 there makes 5 short. The miryoku of 12 against 12 is OK, so a stat that
    // just reaches the demand is enough.
    EXPECT_TRUE(readsText("パラメーター（能力値）が不足しているため選択できません。\n[知]:5不足,  [体]:OK,  [魅]:OK"));
    shot("crossroads_shortfall.png");
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    EXPECT_EQ(socketName(screen, 1), "大学");
    // The refused uniform left no trace: all six sockets still send the default 106.
    EXPECT_EQ(screen->socketJobIDs(), "106,106,106,106,106,106");
}

TEST_F(Crossroads, TheStripKeepsOneCellForEachSocketAndFreezesOnlyWhenTold) {
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(0), 3);
    passIntro();
    auto* strip = screen->getStepView()->getChildByTag<VQGameKiroItemList>(VQGameKiroLayer::kListTag);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getArrCells().size(), 2u);
    VQGameKiroItemCell* bread = strip->getArrCells()[0];
    VQGameKiroItemCell* doctor = strip->getArrCells()[1];
    // The doctor asks for more intelligence than the life has: dark, and not to be chosen.
    EXPECT_TRUE(bread->getSetAvailable());
    EXPECT_FALSE(doctor->getSetAvailable());
    EXPECT_EQ(doctor->getChildByTag(VQGameKiroItemCell::kPictureTag)->getColor(), (Color{50, 50, 50}));
    auto* scroll = strip->getChildByTag<KelKit::KELScrollView>(VQGameKiroItemList::kScrollTag);
    const float width = scroll->getContentSize().width;
    // Two cells are narrower than the strip, which takes its own width.
    EXPECT_EQ(scroll->getViewSize().width, width);
    // A socket has one cell: a second cell for it takes it from the first, whose badge goes.
    strip->selectedItem(0, 0);
    EXPECT_TRUE(bread->getChildByTag(VQGameKiroItemCell::kBadgeTag));
    strip->selectedItem(1, 0);
    EXPECT_FALSE(bread->isSelected());
    EXPECT_FALSE(bread->getChildByTag(VQGameKiroItemCell::kBadgeTag));
    EXPECT_EQ(doctor->getSelected(), 0);
    // Sockets that are not there, or hold nothing, change nothing.
    strip->selectedItem(0, 6);
    strip->reselectedItemWithRouletteNum(2);
    EXPECT_FALSE(bread->isSelected());
    EXPECT_EQ(doctor->getSelected(), 0);
    strip->reselectedItemWithRouletteNum(0);
    EXPECT_FALSE(doctor->isSelected());
    // More uniforms than the strip shows: it scrolls, until it is frozen.
    g_oKiro.addItemData(g_oKiro.getItemData()[0].get());
    // The same record is added three times, as only the count matters: with the two from the offer
    // that makes five.
    g_oKiro.addItemData(g_oKiro.getItemData()[0].get());
    g_oKiro.addItemData(g_oKiro.getItemData()[0].get());
    strip->availableScroll();
    // The expected width follows the five records now in g_oKiro: 71 for each and 25 more, 380 in
    // all.
    EXPECT_EQ(scroll->getViewSize().width, 71 * 5 + 25);
    strip->disableScroll();
    // With the view no larger than the visible part, there is nothing left to scroll to.
    EXPECT_EQ(scroll->getViewSize(), scroll->getContentSize());
}

TEST_F(Crossroads, TheTutorialLeadsThroughItsPagesToTheResultInTheNewUniform) {
    answerSelection(
        R"({"status":"OK","action":{"deme":1,"jobname":"バイト見習い","jobid":3,"itemid":21,"itemtype":"1"}})");
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(1), 2);
    // The offer lists two uniforms, and the tutorial adds two of its own. Item 21 comes first,
    // which is why tapCell(screen, 0) means the tutorial's uniform from here on.
    ASSERT_EQ(g_oKiro.getItemData().size(), 4u);
    EXPECT_EQ(g_oKiro.getItemData()[0]->getItemID(), 21);
    shot("crossroads_intro.png");
    passIntro();
    EXPECT_EQ(tutorialPage(screen), 0);
    // No reload while the tutorial runs, and no socket is marked before the tutorial has one tapped.
    EXPECT_EQ(screen->getStepView()->getChildByTag(VQGameKiroLayer::kReloadTag), nullptr);
    engine::Node* highlight = screen->getStepView()->getChildByTag(VQGameKiroLayer::kHighlightTag);
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->isVisible());
    shot("crossroads_tutorial0.png");
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    shot("crossroads_tutorial1.png");
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    EXPECT_EQ(tutorialPage(screen), 2);
    shot("crossroads_tutorial2.png");
    // Only the first socket takes a tap now.
    tapSocket(screen, 2);
    EXPECT_EQ(tutorialPage(screen), 2);
    tapSocket(screen, 1);
    EXPECT_EQ(tutorialPage(screen), 3);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->getPosition(), screen->getStepView()->getChildByTag(1)->getPosition());
    shot("crossroads_tutorial3.png");
    tapCell(screen, 0);
    EXPECT_EQ(tutorialPage(screen), 4);
    EXPECT_EQ(socketName(screen, 1), "バイト見習い");
    shot("crossroads_tutorial4.png");
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    shot("crossroads_tutorial5.png");
    tapCell(screen, 0);
    EXPECT_EQ(tutorialPage(screen), 6);
    shot("crossroads_tutorial6.png");
    tapCell(screen, 0);
    // One OK leads from page 7 straight to 9, so the list has no 8.
    for (int page : {7, 9, 10}) {
        ASSERT_TRUE(player->press("propose_btn_ok.png"));
        player->wait(0.2);
        EXPECT_EQ(tutorialPage(screen), page);
        shot("crossroads_tutorial" + std::to_string(page) + ".png");
    }
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    // Page 10's OK gives every control back and leaves no page on the screen.
    EXPECT_EQ(tutorialPage(screen), 10);
    // The page number stays at 10 after the last OK, so only the missing picture shows that the
    // page is gone.
    EXPECT_FALSE(seesPicture("tutorial_kiro7-4.png"));
    // The uniform that the tutorial had taken out goes back in.
    EXPECT_EQ(socketName(screen, 1), "大学");
    tapCell(screen, 0);
    EXPECT_EQ(socketName(screen, 1), "バイト見習い");
    ASSERT_TRUE(player->press("kiro_btn_roulette.png"));
    player->wait(0.2);
    fling();
    ASSERT_TRUE(waitUntil([&] { return screen->getStep() == VQGameKiroLayer::kStepResult; }, 30));
    // Job 3 comes from the uniform just put into the first socket; the other five send the
    // default.
    EXPECT_EQ(sent.at(0), "jobids=3,106,106,106,106,106");
    EXPECT_FALSE(g_oKiro.getTutorial());
    EXPECT_TRUE(readsText("就職おめでとう！\nバイト見習いになりました。"));
    // The last page shows after a while, and until its OK nothing under it takes a tap.
    player->wait(1.6);
    shot("crossroads_result.png");
    EXPECT_EQ(tutorialPage(screen), 11);
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.2);
    // The close button was found and tapped, yet the screen is still there: the tutorial page
    // above it took the tap. The same press works once that page's OK is done.
    EXPECT_TRUE(onBoard(screen));
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.5);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(VQLife::getInstance()->getJob(), "バイト見習い");
    EXPECT_EQ(VQLife::getInstance()->getJobID(), 3);
    // The first job takes the board to the town of working age.
    EXPECT_EQ(board->getMainMap()->getTXMFileName(), "map_main_syakai.tmx");
}

TEST_F(Crossroads, KeepingTheJobSendsNoJobsAndSaysSo) {
    answerSelection(R"({"status":"OK","action":{"deme":0,"jobname":"","jobid":0,"itemid":0}})");
    // The answer below names no job, so the result text can only take the name from the life.
    VQLife::getInstance()->setJob("パン屋さん");
    VQLife::getInstance()->setJobID(11);
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(0), 4);
    passIntro();
    ASSERT_TRUE(player->press("kiro_btn_change.png"));
    player->wait(0.2);
    EXPECT_TRUE(readsText("転職せず、この職業で進めます"));
    shot("crossroads_keep_job.png");
    ASSERT_TRUE(player->press("common_game_btn_next.png"));
    player->wait(0.3);
    EXPECT_EQ(sent.at(0), "jobids=");
    EXPECT_TRUE(readsText("転職しませんでした。\nパン屋さんとして働いています。"));
    shot("crossroads_keep_job_result.png");
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    // The answer's jobid of 0 must not overwrite the job that was kept.
    EXPECT_EQ(VQLife::getInstance()->getJobID(), 11);
}

TEST_F(Crossroads, AnUnknownAnswerStopsTheWheelWithTheRefusalAndItsOkReloads) {
    answerSelection(R"({"status":"WAIT"})");
    // The reload asks /onAction.api, which wraps the offer in "kiro". It has to be in place before
    // the OK is pressed.
    answer("/onAction.api", std::string(R"({"status":"OK","kiro":)") + jobs(0) + "}");
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(0), 3);
    passIntro();
    ASSERT_TRUE(player->press("kiro_btn_roulette.png"));
    player->wait(0.2);
    fling();
    ASSERT_TRUE(waitUntil([&] { return readsText("予期せぬエラーが発生しました。[3000]"); }, 30));
    shot("crossroads_error.png");
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    ASSERT_TRUE(waitUntil([&] { return screen->getStep() == VQGameKiroLayer::kStepIntro; }));
    // This wording belongs to a job entrance; a school entrance says 入学先 instead.
    EXPECT_TRUE(readsText("就職先を決定します。"));
}

TEST_F(Crossroads, AFailedReloadOffersOnlyTheWayBackToTheTitle) {
    answer("/onAction.api", R"({"status":"NG"})");
    engine::Ref<VQGameKiroLayer> screen = crossroads(jobs(0), 3);
    passIntro();
    // The reload button asks /onAction.api again, and the NG set above makes that fail. The notice
    // then carries 3002, where a failed selection carries 3000.
    ASSERT_TRUE(player->press("event_shop_btn_reload.png"));
    player->wait(0.3);
    EXPECT_TRUE(readsText("予期せぬエラーが発生しました。[3002]"));
    // The socket board is gone with its buttons; a tap beside the notice does nothing.
    EXPECT_FALSE(seesPicture("kiro_btn_roulette.png"));
    player->tap({20, 300});
    player->wait(0.2);
    EXPECT_TRUE(readsText("予期せぬエラーが発生しました。[3002]"));
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    EXPECT_TRUE(waitUntil([this] { return atTheTitle(); }));
}

}  // namespace
}  // namespace mirufo::test
