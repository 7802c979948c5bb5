// The settlement on the board: its pages in their order with the rewards credited on the way, the event-idea form
// and the rebirth board, played through real taps.

#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/menu/VQStaffrollLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/text/EditBox.h"
#include "settlement/VQGameKessanLayer.h"
#include "tests/events/play/ScreenPlay.h"

namespace mirufo::test {
namespace {

constexpr auto kSettlement = R"({"money":1234567,"pastlifetotalmoney":3000000000,"totalmoney":2000000000,
    "jobmoney":5000,"housecount":2,"housemoney":80000,"stockcount":1,"stockmoney":300,"othercount":0,"othermoney":0,
    "marriagename":"はなこ","marriagemoney":20000,"childrencount":3,"childrenmoney":30000,"tenseicount":2,
    "upvesalary":0.05,"nexttenseicount":4,"nextvesalary":0.1,"rank":3,"totalrank":12,"coin":30,"point":0,
    "chiryoku":99,"tairyoku":7,"miryoku":45,"initchiryoku":9,"inittairyoku":0,"initmiryoku":4,
    "itemlist":[{"id":3,"type":"1","name":"白衣","count":1},{"id":4,"type":"1","name":"パーティードレス","count":1}],
    "joblist":[{"jobid":3,"jobgroupname":"研究者"},{"jobid":4,"jobgroupname":"デザイナー"},
               {"jobid":5,"jobgroupname":"魔法使い"}]})";

class Settlement : public ScreenPlay {
protected:
    engine::Ref<VQGameKessanLayer> settle(const std::string& json, const std::string& extra = "") {
        std::string body = json;
        if (!extra.empty()) body.insert(body.size() - 1, "," + extra);
        auto object = parse(body);
        VQGameKessanLayer* screen = VQGameKessanLayer::createWithKessan(VQGameKessan::createFrom(JsonReader(&object)));
        screen->setTag(VQGameLayer::kKessanViewTag);
        return show(screen);
    }
    /// The next page: the window's next button.
    void next() {
        ASSERT_TRUE(player->press("common_game_btn_next.png"));
        player->wait(0.2);
    }
    std::string windowName(VQGameKessanLayer* screen) const {
        VQGameWindow* window = screen->getCurrentWindow();
        const auto* name = window ? std::any_cast<std::string>(&window->getBody()->getUserObject()) : nullptr;
        return name ? *name : "(none)";
    }
};

TEST_F(Settlement, ThePagesComeInTheirOrderAndCreditTheRewardsOnTheWay) {
    VQAvatar::getInstance()->setCoin(100);
    VQAvatar::getInstance()->setNickName("みるく");
    engine::Ref<VQGameKessanLayer> screen = settle(kSettlement);
    EXPECT_TRUE(readsText("ゴールしました！おめでとうございます！\n人生の総決算です！アナタの結果は・・・！"));
    shot("settlement_goal.png");
    // A tap beside the goal message opens the breakdown as well.
    player->tap({20, 20});
    player->wait(0.2);
    EXPECT_EQ(windowName(screen), "kessan");
    for (const char* text : {"$1,234,567", "$5,000", "2棟", "$80,000", "1件", "はなこ", "3人", "2回"}) {
        EXPECT_TRUE(readsText(text)) << text;
    }
    shot("settlement_assets.png");
    next();
    EXPECT_EQ(windowName(screen), "ranking");
    for (const char* text :
         {"みるく さんの順位は", "3位", "$3,000,000,000", "$2,000,000,000", "$5,000,000,000", "12位"}) {
        EXPECT_TRUE(readsText(text)) << text;
    }
    shot("settlement_ranking.png");
    next();
    EXPECT_EQ(windowName(screen), "gottenseibonus");
    EXPECT_TRUE(readsText("給料5％"));
    EXPECT_TRUE(readsText("あと2回転生すれば給料が10％アップするよ！"));
    shot("settlement_salary.png");
    next();
    EXPECT_EQ(windowName(screen), "gotitem");
    EXPECT_TRUE(readsText("白衣"));
    EXPECT_FALSE(readsText("パーティードレス"));
    shot("settlement_item.png");
    EXPECT_EQ(rewardPopups(), 0);
    next();
    // Leaving the item page pops up the first item only.
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(windowName(screen), "gotcoin");
    EXPECT_TRUE(readsText("30枚"));
    shot("settlement_coins.png");
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 100);
    // No points: their page is passed over, and the coins are credited on the way.
    next();
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 130);
    EXPECT_EQ(rewardPopups(), 2);
    EXPECT_EQ(windowName(screen), "gotjob");
    for (const char* text : {"研究者", "デザイナー", "魔法使い", "がオープン！"}) EXPECT_TRUE(readsText(text)) << text;
    shot("settlement_jobs.png");
    next();
    EXPECT_TRUE(seesPicture("post_event_entry.png"));
    shot("settlement_post_top.png");
    // Skipping the post: the question, whose no leaves the page and whose yes goes to the rebirth board.
    ASSERT_TRUE(player->press("post_btn_next.png"));
    player->wait(0.2);
    shot("settlement_post_skip.png");
    ASSERT_TRUE(player->press("loveevent_btn_no.png"));
    player->wait(0.2);
    EXPECT_FALSE(readsText("イベント投稿せずに次に進みますか？"));
    ASSERT_TRUE(player->press("post_btn_next.png"));
    player->wait(0.2);
    ASSERT_TRUE(player->press("loveevent_btn_yes.png"));
    player->wait(0.2);
    EXPECT_TRUE(seesPicture("assets_rebirth_text.png"));
    // A life with spins in stock gets the board with the buy button, which buys nothing.
    EXPECT_TRUE(seesPicture("assets_rebirth_btn_buy.png"));
    shot("settlement_rebirth.png");
    ASSERT_TRUE(player->press("assets_rebirth_btn_buy.png"));
    player->wait(0.2);
    EXPECT_TRUE(onBoard(screen));
    const int waiting = rewardPopups();
    ASSERT_TRUE(player->press("assets_rebirth_btn_retry.png"));
    player->wait(0.5);
    EXPECT_FALSE(onBoard(screen));
    // The board rolls the credits on the main menu, after the rewards.
    EXPECT_EQ(rewardPopups(), waiting + 1);
    VQAvatarLayer* overlay = VQAvatarLayer::getInstance();
    for (int i = 0; i < waiting && !dynamic_cast<VQStaffrollLayer*>(overlay->getCurrentView()); ++i) {
        overlay->removeLayer(overlay->getCurrentView());
        player->wait(0.2);
    }
    EXPECT_NE(dynamic_cast<VQStaffrollLayer*>(overlay->getCurrentView()), nullptr);
}

TEST_F(Settlement, EmptyPagesArePassedOverAndTheFormWorksWithoutTheServersNote) {
    VQLife::getInstance()->setRoulette(-1);
    engine::Ref<VQGameKessanLayer> screen = settle(R"({"money":0,"totalmoney":0,"itemlist":[],"joblist":[]})");
    ASSERT_TRUE(player->press("common_overlay_alpla0.png"));
    player->wait(0.2);
    EXPECT_TRUE(readsText("$0"));
    next();
    next();
    // No bonus, no item, no coins, no points, no trainings: straight to the form.
    EXPECT_TRUE(seesPicture("post_event_entry.png"));
    EXPECT_EQ(rewardPopups(), 0);
    ASSERT_TRUE(player->press("post_btn_entry2.png"));
    player->wait(0.2);
    shot("settlement_post_agreement.png");
    ASSERT_TRUE(player->press("post_btn_assent.png"));
    player->wait(0.2);
    // The form's starting values: intelligence, a plus square, a normal event.
    VQGameKessanEventContributionData* form = screen->getForm();
    EXPECT_EQ(form->getEventParameter(), "C");
    EXPECT_EQ(form->getEventMasu(), "+");
    EXPECT_EQ(form->getEventRare(), "0");
    // An empty text is not taken.
    ASSERT_TRUE(player->press("post_btn_conf.png"));
    player->wait(0.2);
    EXPECT_TRUE(seesPicture("post_event_input_text.png"));
    shot("settlement_post_input.png");
    player->tap({240, 188});
    ASSERT_TRUE(player->type("宝くじが当たった！"));
    ASSERT_TRUE(player->press("post_ic_shisan1.png"));
    ASSERT_TRUE(player->press("post_ic_rare1.png"));
    player->wait(0.1);
    EXPECT_EQ(form->getEventParameter(), "$");
    ASSERT_TRUE(player->press("post_btn_conf.png"));
    player->wait(0.2);
    EXPECT_TRUE(readsText("宝くじが当たった！"));
    EXPECT_TRUE(readsText("お金が増える"));
    EXPECT_TRUE(readsText("レアイベント"));
    shot("settlement_post_confirm.png");

    // A post that did not arrive stays to be sent again; the server's refusal is thanked for all the same.
    answer("/onEventPost.api", "down", 503);
    ASSERT_TRUE(player->press("post_btn_submit.png"));
    player->wait(0.3);
    EXPECT_TRUE(seesPicture("post_btn_submit.png"));
    answer("/onEventPost.api", R"({"status":"NG"})");
    ASSERT_TRUE(player->press("post_btn_submit.png"));
    player->wait(0.3);
    EXPECT_EQ(windowName(screen), "thanks");
    EXPECT_TRUE(seesPicture("post_thanks.png"));
    shot("settlement_post_thanks.png");
    player->tap({240, 200});
    player->wait(0.2);
    // A life without a stock gets the plain board.
    EXPECT_TRUE(seesPicture("assets_rebirth_frame.png"));
    EXPECT_FALSE(seesPicture("assets_rebirth_btn_buy.png"));
    shot("settlement_rebirth_plain.png");
}

struct RadioRecorder : VQGameKessanRadioLayerDelegate {
    void changedRadio(VQGameKessanRadioLayer*) override { ++changes; }
    int changes = 0;
};

TEST_F(Settlement, ARadioGroupReportsEveryTapOnAnOptionThatTakesTaps) {
    auto option = [](const char* picture, Point centre, const char* value, bool touch) {
        VQGameKessanRadioData* data = VQGameKessanRadioData::create();
        data->setBack(picture);
        data->setBackSelected("post_ic_back1.png");
        data->setPosition(centre);
        data->setValue(value);
        data->setTouchEnabled(touch);
        return data;
    };
    RadioRecorder recorder;
    VQGameKessanRadioLayer* group = VQGameKessanRadioLayer::create(
        "", kPointZero,
        {option("post_ic_plus1.png", {100, 100}, "+", true), option("post_ic_minus1.png", {200, 100}, "-", false)},
        &recorder);
    engine::Director::shared().getRunningScene()->addChild(group, 10000);
    engine::Node* container = group->getChildByTag(VQGameKessanRadioLayer::kContainerTag);
    // None starts selected: the first one's value, and no marker.
    EXPECT_EQ(group->getValue(), "+");
    EXPECT_FALSE(container->getChildByTag(VQGameKessanRadioLayer::kMarkerTag)->isVisible());
    player->tap({100, 100});
    player->tap({100, 100});
    EXPECT_EQ(recorder.changes, 2);
    EXPECT_TRUE(container->getChildByTag(VQGameKessanRadioLayer::kMarkerTag)->isVisible());
    // An option that takes no taps, and a finger lifted away from an option, change nothing.
    player->tap({200, 100});
    player->drag({100, 100}, {300, 250}, 0.2);
    EXPECT_EQ(recorder.changes, 2);
    EXPECT_EQ(group->getValue(), "+");
    EXPECT_EQ(VQGameKessanRadioLayer::create("", kPointZero, {}, nullptr)->getValue(), "");
    group->removeFromParent();
}

}  // namespace
}  // namespace mirufo::test
