// The topics, the present box and the canned messages, tapped through against the local server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "daily/VQGameTweetLayer.h"
#include "daily/start/VQGamePresentLayer.h"
#include "daily/start/VQGameTopicsLayer.h"
#include "desktop/platform/DesktopDialog.h"
#include "engine/render/Sprite.h"
#include "server/handlers/ItemBox.h"
#include "tests/daily/screens/DailyScreenFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using KelKit::KELScrollView;

// Shared steps for the layers with a strip of pages. The canned entries in answers replace the
// server's reply for one path, and sent keeps the requests, so a test can check both what was
// asked and that nothing was.
class StartChain : public DailyScreenTest {
protected:
    /// Drags the strip a page to the left, and lets it settle.
    void nextPage() {
        Finger finger({400, 160});
        // Moves in steps of 20 so that the strip sees a drag, not one jump. The 240 points to the
        // left turn one page, and the 90 frames after the lift let it come to rest before its
        // buttons are looked at.
        for (float x = 400; x >= 160; x -= 20) finger.moveTo({x, 160});
        finger.lift();
        frames(90);
    }
    // Accepts null, so a button that was never made and a button that is hidden both count as not
    // shown.
    static bool shows(engine::Node* node) { return node && visible(node); }
    static int count(const std::vector<std::string>& all, const std::string& one) {
        return static_cast<int>(std::count(all.begin(), all.end(), one));
    }
};

TEST_F(StartChain, TopicsShowTheirFourKindsAndALinkAsksBeforeItOpens) {
    auto* topics = show(VQGameTopicsLayer::create());
    // The layer sends exactly one request when it is shown. Turning the pages later needs no
    // further one.
    ASSERT_EQ(paths(), std::vector<std::string>{"/getTopicsInfo.api"});
    ASSERT_EQ(topics->getTopics().size(), 4u);
    shot("topics_text");
    EXPECT_TRUE(shows(topics->getChildByTag(VQGameTopicsLayer::kCloseTag)));
    // On the first page there is nothing to go back to, so only the next button is visible. On the
    // last page it is the other way round.
    EXPECT_FALSE(shows(topics->getChildByTag(VQGameTopicsLayer::kPreviousTag)));
    EXPECT_TRUE(shows(topics->getChildByTag(VQGameTopicsLayer::kNextTag)));
    // Texts of later pages are found here before the strip has moved, so all four pages are built
    // at the start.
    const auto texts = textsOf(topics);
    EXPECT_TRUE(contains(texts, "ミルフォの世界へようこそ！"));
    EXPECT_TRUE(contains(texts, "さくら"));
    EXPECT_TRUE(contains(texts, " さんがハートを獲得してくれました！"));
    EXPECT_TRUE(contains(texts, "が2つ増えたよ！"));
    EXPECT_TRUE(contains(texts, "2027/01/14 21:30"));
    const auto pictures = picturesOf(topics);
    // Seven hearts won and three empty ones make the full row of ten.
    EXPECT_EQ(count(pictures, "lovegame_heart.png"), 7);
    EXPECT_EQ(count(pictures, "lovegame_heart_empty.png"), 3);
    EXPECT_EQ(count(pictures, "info.png"), 4);

    nextPage();
    shot("topics_link");
    EXPECT_TRUE(shows(topics->getChildByTag(VQGameTopicsLayer::kPreviousTag)));
    EXPECT_TRUE(shows(topics->getChildByTag(VQGameTopicsLayer::kNextTag)));
    // The link button of a page has the tag kLinkTag plus the index of the page, and this is page
    // 1.
    tapOn(button(topics, VQGameTopicsLayer::kLinkTag + 1));
    auto& platform = desktop::DesktopPlatform::shared();
    desktop::DesktopDialog* dialog = platform.topDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(contains(textsOf(dialog), "「LOVEタイムのあそびかた」に移動しますか？"));
    EXPECT_TRUE(contains(textsOf(dialog), "キャンセル"));
    shot("topics_question");
    // Picks the button that agrees, not the one that cancels. Only then is the address handed to
    // the platform, and the topics stay open behind it.
    dialog->answer(1);
    frames(3);
    EXPECT_TRUE(contains(platform.handedOver(), "https://mirufo.example/help/lovetime"));
    EXPECT_TRUE(showing(topics));

    // Two more pages lead from page 1 to page 3, the last of the four.
    nextPage();
    nextPage();
    shot("topics_heart");
    EXPECT_FALSE(shows(topics->getChildByTag(VQGameTopicsLayer::kNextTag)));
    tapOn(topics->getChildByTag(VQGameTopicsLayer::kCloseTag));
    EXPECT_FALSE(showing(topics));
}

TEST_F(StartChain, TopicsGiveWayAtOnceWhenThereAreNoneOrTheyCannotBeHad) {
    // An empty list, a refusal and a reply that is not JSON at all must end the same way: the
    // layer leaves without a tap and the one queued behind it is shown.
    for (const std::string answer : {R"({"status":"OK","topicsinfo":[]})", R"({"status":"NG"})", "<html>"}) {
        answers["/getTopicsInfo.api"] = answer;
        auto* next = KelKit::KELView::create();
        host->addLayer(VQGameTopicsLayer::create());
        host->addLayer(next);
        frames(5);
        EXPECT_TRUE(showing(next)) << answer;
        host->removeAllLayer();
        frames(2);
    }
}

TEST_F(StartChain, TopicPagesByKindHeartsAndPicturesFromOutside) {
    auto* topics = show(VQGameTopicsLayer::create());
    // Builds a single page from JSON without the server. The layer serves only as the maker, and
    // the index 0 means that a link on the page has the plain tag kLinkTag.
    const auto page = [&](const std::string& json) {
        picojson::value value;
        picojson::parse(value, json);
        return topics->makeTopics(VQGameTopicsItemData::createFrom(JsonReader(&value.get<picojson::object>())), 0);
    };
    struct Hearts {
        int total;
        int full;
        int empty;
        std::string label;
    };
    // Up to ten hearts are drawn one by one and filled up with empty ones: 3 gives 3 and 7. From
    // 11 on a single heart stands for all of them, with the number beside it, and that number
    // stops at 99, so 150 reads ×99.
    for (const Hearts& hearts :
         std::vector<Hearts>{{3, 3, 7, ""}, {10, 10, 0, ""}, {11, 1, 0, "×11"}, {150, 1, 0, "×99"}}) {
        auto* heart = page(R"({"type":999,"title":"t","date":"d","fontsize":12,"totalheart":)" +
                           std::to_string(hearts.total) + "}");
        const auto pictures = picturesOf(heart);
        EXPECT_EQ(count(pictures, "lovegame_heart.png"), hearts.full) << hearts.total;
        EXPECT_EQ(count(pictures, "lovegame_heart_empty.png"), hearts.empty) << hearts.total;
        const auto texts = textsOf(heart);
        // Takes the first text that begins with the multiplication sign. None at all counts as an
        // empty label, which is what the cases up to ten hearts expect.
        const auto counted = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.starts_with("×"); });
        EXPECT_EQ(counted == texts.end() ? "" : *counted, hearts.label) << hearts.total;
        // The title is part of the data but is not written on a heart page.
        EXPECT_FALSE(contains(textsOf(heart), "t"));
    }
    // No date: not a text notice, but the link it names.
    auto* link = page(R"({"title":"t","fontsize":12,"imagefile":"topics_banner_love.png","button":"b","url":"u"})");
    EXPECT_TRUE(button(link, VQGameTopicsLayer::kLinkTag));
    EXPECT_FALSE(contains(textsOf(link), "t"));
    // A button without an address is a plain picture.
    auto* plain = page(R"({"imagefile":"topics_banner_love.png","button":"b"})");
    EXPECT_FALSE(button(plain, VQGameTopicsLayer::kLinkTag));
    EXPECT_TRUE(contains(picturesOf(plain), "topics_banner_love.png"));
    // A name from the server is only ever one of the game's own pictures.
    for (const std::string name :
         {"/etc/passwd", "../../settings.json", "hd/../topics_banner_love.png", "nothere.png"}) {
        auto* outside = page(R"({"imagefile":")" + name + R"(","button":"b","url":"u"})");
        EXPECT_FALSE(button(outside, VQGameTopicsLayer::kLinkTag)) << name;
        EXPECT_FALSE(contains(picturesOf(outside), name)) << name;
    }
}

TEST_F(StartChain, ThePresentBoxReceivesEachPresentOnceAndCreditsIt) {
    serverPost("/login.api", {{"key", key}});
    // Brings the client's coins up to date after the login, so the difference of 30 checked below
    // comes from the present alone.
    fillRecords();
    auto* box = show(VQGamePresentLayer::create());
    ASSERT_EQ(box->getPresents().size(), 3u);
    EXPECT_EQ(sent.back().body, "userid=");
    shot("presents");
    EXPECT_TRUE(contains(textsOf(box), "ミルフォへようこそ！運営チームより\nコイン 30枚 ゲット！"));
    EXPECT_TRUE(contains(picturesOf(box), "item_coin2.png"));

    const int coins = VQAvatar::getInstance()->getCoin();
    KELButtonView* receive = button(box, VQGamePresentLayer::kReceiveTag);
    tapOn(receive);
    EXPECT_EQ(sent.back().path, "/onPresentReceive.api");
    EXPECT_EQ(sent.back().body, "id=" + std::to_string(box->getPresents()[0]->getPresentID()));
    // The coins are compared with the count taken before the tap. The credit is there as soon as
    // the answer has come, without another request for the status.
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), coins + 30);
    EXPECT_EQ(popupCount(), 1);
    // A received present turns its button off for good, both to the touch and in its picture. The
    // second tap below must therefore send nothing.
    EXPECT_FALSE(receive->getTouchEnable());
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(receive->getSprite())->getPictureName(), "event_present_btn_off.png");
    const auto before = sent.size();
    tapOn(receive);
    EXPECT_EQ(sent.size(), before);

    // The item box is full: the notice stays two seconds, with every receive button off meanwhile.
    editAccount([](server::World& world, server::Account& account) {
        // With the limit equal to the pieces owned, the next present finds no room. The edit
        // touches the server only, so it is the server that refuses.
        account.avatar.itemmax = server::itembox::pieceCount(world, account);
    });
    nextPage();
    KELButtonView* item = button(box, VQGamePresentLayer::kReceiveTag + 1);
    tapOn(item);
    ASSERT_TRUE(box->getChildByTag(VQGamePresentLayer::kNoticeTag));
    EXPECT_FALSE(item->getTouchEnable());
    // Still the popup of the coins, because a present that could not be received is not announced.
    EXPECT_EQ(popupCount(), 1);
    frames(30);
    shot("presents_full");
    // Together with the 30 frames before the picture this makes 140, enough for the notice to have
    // gone.
    frames(110);
    EXPECT_FALSE(box->getChildByTag(VQGamePresentLayer::kNoticeTag));
    EXPECT_TRUE(item->getTouchEnable());
    // When the notice ends, only presents still waiting get their button back. Turning all of them
    // on again would allow the first present to be asked for twice.
    EXPECT_FALSE(receive->getTouchEnable());

    tapOn(box->getChildByTag(VQGamePresentLayer::kCloseTag));
    EXPECT_FALSE(showing(box));
}

TEST_F(StartChain, PresentPagesSayWhatTheyHold) {
    // The login fills the present box on the server. An empty box would give way at once, and
    // there would be no layer left to build the pages with.
    serverPost("/login.api", {{"key", key}});
    auto* box = show(VQGamePresentLayer::create());
    ASSERT_TRUE(showing(box));
    struct Case {
        std::string json;
        std::string picture;
        std::string text;
    };
    // With the other sex the same item 3 takes the picture item3_m.png.
    VQLife::getInstance()->setSex("m");
    // The texts follow the kind of present: coins and tickets are counted in 枚, points stand
    // without their name, and an item shows its count only above 1. The last case holds both an
    // item and 5 coins, and the item decides picture and text.
    const std::vector<Case> cases = {
        {R"({"description":"d","itemname":"コイン","coin":19})", "item_coin1.png", "d\nコイン 19枚 ゲット！"},
        {R"({"description":"d","itemname":"LOVEチケット","loveticket":2})", "item_loveticket2.png",
         "d\nLOVEチケット 2枚 ゲット！"},
        {R"({"description":"d","itemname":"ポイント","point":50})", "item_point1.png", "d\n50ポイント ゲット！"},
        {R"({"description":"d","itemid":3,"itemtype":"1","itemname":"白衣","itemcount":1})", "item3_m.png",
         "d\n白衣 ゲット！"},
        {R"({"description":"d","itemid":202,"itemtype":"6","itemname":"栄養ドリンク","itemcount":3,"coin":5})",
         "item202.png", "d\n栄養ドリンク x 3 ゲット！"},
    };
    for (const Case& each : cases) {
        picojson::value value;
        picojson::parse(value, each.json);
        auto* page = box->makePresent(
            VQAvatarItemData::createFrom(JsonReader(&value.get<picojson::object>()), kPresentItemKeys, "item"), 0);
        EXPECT_TRUE(contains(picturesOf(page), each.picture)) << each.json;
        EXPECT_TRUE(contains(textsOf(page), each.text)) << each.json;
    }
    // Nothing in it: no picture and no text.
    auto* empty = box->makePresent(VQAvatarItemData::create(), 0);
    // The page may still have pictures of its own, such as its frame. Only names beginning with
    // item belong to a present, and none of those may be there.
    const auto emptyPictures = picturesOf(empty);
    EXPECT_TRUE(std::none_of(emptyPictures.begin(), emptyPictures.end(),
                             [](const std::string& name) { return name.starts_with("item"); }));
    EXPECT_TRUE(contains(textsOf(empty), ""));
}

TEST_F(StartChain, TheBoxGivesWayAtOnceWithoutPresents) {
    // No presents and a refused request look the same to the player: the box never stays, and the
    // layer queued behind it comes forward within a few frames.
    for (const std::string answer : {R"({"status":"OK","present":[]})", R"({"status":"NG"})"}) {
        answers["/getPresent.api"] = answer;
        auto* next = KelKit::KELView::create();
        host->addLayer(VQGamePresentLayer::create());
        host->addLayer(next);
        frames(5);
        EXPECT_TRUE(showing(next)) << answer;
        host->removeAllLayer();
        frames(2);
    }
}

TEST_F(StartChain, ACannedMessageGoesOutAsItIsWrittenAndThePickerClosesWhenTaken) {
    auto* picker = show(VQGameTweetLayer::create());
    shot("tweets");
    for (int i = 0; i < VQGameTweetLayer::kMessageCount; ++i) {
        KELButtonView* row = button(picker, VQGameTweetLayer::kMessageTag + i);
        ASSERT_TRUE(row) << i;
        // Each row must show exactly what getTweet() returns for its index, since that is also the
        // text a tap on it sends.
        EXPECT_TRUE(contains(textsOf(row), VQGameTweetLayer::getTweet(i)));
    }
    // The two characters are written as escapes because they are easily mistaken for others:
    // U+2015 is a horizontal bar, not the long vowel mark, and U+FF5E is a full-width tilde, not
    // the wave dash.
    EXPECT_EQ(VQGameTweetLayer::getTweet(5), "みんな私のアバタ\u2015を見て！");
    EXPECT_EQ(VQGameTweetLayer::getTweet(9), "借金生活突入\uff5e。誰か助けて！");
    // An index outside the list gives the last message instead of failing.
    EXPECT_EQ(VQGameTweetLayer::getTweet(-1), VQGameTweetLayer::getTweet(9));
    // The first row sits at the top of the list.
    const Rect first = worldBox(button(picker, VQGameTweetLayer::kMessageTag));
    // The list starts at 65 and shows four rows with gaps of 3 and a third of a fifth row, which
    // hints that it scrolls. For a row 48 high, the top edge of the first would be at 65 + 204 +
    // 16 = 285.
    EXPECT_NEAR(first.origin.y + first.size.height, 65 + (first.size.height + 3) * 4 + first.size.height / 3, 0.5);

    answers["/onTweet.api"] = R"({"status":"NG"})";
    tapOn(button(picker, VQGameTweetLayer::kMessageTag + 3));
    EXPECT_EQ(sent.back().body, "tweet=フレンド承認ありがとう！");
    // A refused message keeps the picker open, so the player can choose again without opening it
    // anew.
    EXPECT_TRUE(showing(picker));
    answers.erase("/onTweet.api");
    tapOn(button(picker, VQGameTweetLayer::kMessageTag));
    EXPECT_EQ(sent.back().body, "tweet=LOVEゲームお待ちしてます！");
    EXPECT_FALSE(showing(picker));

    auto* again = show(VQGameTweetLayer::create());
    const auto before = sent.size();
    tapOn(button(again, VQGameTweetLayer::kCloseTag));
    EXPECT_FALSE(showing(again));
    // Closing without a choice sends nothing at all.
    EXPECT_EQ(sent.size(), before);
}

}  // namespace
}  // namespace mirufo::test
