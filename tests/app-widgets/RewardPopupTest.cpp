/*
 * Exercises the popup that announces a reward, from the record that describes it to the tap that
 * closes it. Records are built by small helpers, then either shown through a VQLayer, where taps
 * and frames drive closing and the next popup, or turned into a bare view that is searched for
 * pictures and texts. Preparing a popup changes the record it is given, so the tests make a fresh
 * record for each popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQAvatarItem.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQReward.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/DigitLabel.h"
#include "items/VQTrophyLayer.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using Texts = std::vector<std::string>;

class RewardPopupTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        standIn("item101.png", "item0.png");
        menu = VQLayer::create();
        scene->addChild(menu);
    }
    // No ID, type or name is set here: the kind of reward has to be told from which amount is not
    // zero.
    static VQAvatarItemData* reward(int coin = 0, int tickets = 0, int points = 0) {
        VQAvatarItemData* item = VQAvatarItemData::create();
        item->setCoin(coin);
        item->setLoveTicket(tickets);
        item->setPoint(points);
        return item;
    }
    // A kyuyo of -1 means no salary line, while 0 is a salary and is shown as "$0".
    static VQAvatarItemData* item(int count, int kyuyo) {
        VQAvatarItemData* made = VQAvatarItemData::create();
        made->setID(101);
        made->setType("2");
        made->setName("スニーカー");
        made->setDescription("どこまでも歩いていけそうな靴。");
        made->setCount(count);
        made->setKyuyo(kyuyo);
        return made;
    }
    VQAvatarGetItemLayer* popup(VQAvatarItemData* record) {
        VQAvatarGetItemLayer* made = VQAvatarGetItemLayer::create();
        // The record has to be given before the popup is added, as the layer may show it at once.
        // If another popup is up, this one waits its turn.
        made->prepare(nullptr, record);
        menu->addLayer(made);
        return made;
    }
    static KELButtonView* buttonTagged(engine::Node* root, int tag) {
        KELButtonView* found = nullptr;
        root->walk([&](engine::Node& node) {
            // The first match in walking order wins. Several buttons of a popup can share a tag,
            // and then buttonShowing is the way to tell them apart.
            if (auto* button = dynamic_cast<KELButtonView*>(&node); button && !found && node.getTag() == tag) {
                found = button;
            }
        });
        return found;
    }
    static KELButtonView* buttonShowing(engine::Node* root, const std::string& picture) {
        KELButtonView* found = nullptr;
        root->walk([&](engine::Node& node) {
            auto* button = dynamic_cast<KELButtonView*>(&node);
            // The button's pictures must be exactly this one. A button that carries a second
            // picture is not found.
            if (button && !found && picturesOf(button) == Texts{picture}) found = button;
        });
        return found;
    }
    static int stars(engine::Node* root, const std::string& picture) {
        const Texts all = picturesOf(root);
        return static_cast<int>(std::count(all.begin(), all.end(), picture));
    }

    engine::Ref<VQLayer> menu;
};

TEST_F(RewardPopupTest, ACoinRewardIsNamedAndDescribedAndItsButtonOnlyCloses) {
    VQAvatarItemData* coins = reward(50);
    // Salary and stats are set on a coin reward to show that they are ignored: the salary is reset
    // to -1 and no stat picture appears.
    coins->setKyuyo(300);
    coins->setChiryoku(1);
    coins->setTairyoku(1);
    coins->setMiryoku(1);
    VQAvatarGetItemLayer* shown = popup(coins);
    // The record is the caller's, normalised in place.
    EXPECT_EQ(coins->getName(), "コイン");
    EXPECT_EQ(coins->getKyuyo(), -1);
    EXPECT_EQ(textsOf(shown), (Texts{"アイテムショップで\nアイテム購入しよう。", "コイン 50枚"}));
    const Texts pictures = picturesOf(shown);
    EXPECT_TRUE(contains(pictures, "item_coin2.png"));
    EXPECT_TRUE(contains(pictures, "common_avatar_rare.png"));
    EXPECT_FALSE(contains(pictures, "main_status_parameter_chiryoku.png"));
    // Without these frames the button would still be growing, and the tap on its centre further
    // down might miss it.
    frames(20);  // the button has popped in
    // The window closes the popup, and so does the button under it.
    KELButtonView* ok = buttonShowing(shown, "common_avatar_itemget1.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), VQAvatarGetItemLayer::kCloseTag);
    // Window and button bear the same tag, hence the lookup by picture.
    EXPECT_EQ(buttonShowing(shown, "common_avatar_window_s.png")->getTag(), VQAvatarGetItemLayer::kCloseTag);

    // A new effect ID after the tap is the sign that the sound has been played.
    const auto sounded = VQSoundManager::getInstance()->getEffectID(VQSoundEffectButtonOpen);
    tap({5, 5});  // beside the window
    frames(2);
    EXPECT_EQ(menu->getCurrentView(), shown);
    tap(centreOf(ok));
    EXPECT_NE(VQSoundManager::getInstance()->getEffectID(VQSoundEffectButtonOpen), sounded);
    EXPECT_EQ(menu->getCurrentView(), shown);  // it goes at the next step, not inside the tap
    frames(2);
    EXPECT_EQ(menu->getCurrentView(), nullptr);
}

TEST_F(RewardPopupTest, TappingTheWindowClosesItAndTheNextPopupComesUp) {
    // Held by a reference because the menu lets go of the popup when it closes, and its parent is
    // read after that.
    const engine::Ref<VQAvatarGetItemLayer> first = popup(item(1, -1));
    VQAvatarGetItemLayer* second = popup(reward(0, 2));
    // No frame has run yet, so the window must answer taps from the moment the popup is added.
    tap({240, 250});
    frames(2);
    EXPECT_EQ(menu->getCurrentView(), second);
    EXPECT_EQ(first->getParent(), nullptr);
}

struct Named {
    VQAvatarItemData* record;
    const char* picture;
    const char* name;
};

TEST_F(RewardPopupTest, EachKindHasItsPictureAndAmount) {
    // The pairs sit on either side of the limits: 19 coins still have the small picture and 20 the
    // larger one, and one ticket differs from two. An item's count is written only above one, and
    // an empty record gives no picture and no name.
    const Named cases[] = {
        {reward(10), "item_coin1.png", "コイン 10枚"},
        {reward(19), "item_coin1.png", "コイン 19枚"},
        {reward(20), "item_coin2.png", "コイン 20枚"},
        {reward(0, 1), "item_loveticket1.png", "LOVEチケット 1枚"},
        {reward(0, 2), "item_loveticket2.png", "LOVEチケット 2枚"},
        {reward(0, 0, 30), "item_point1.png", "30ポイント"},
        {item(3, -1), "item101.png", "スニーカー x 3"},
        {item(1, -1), "item101.png", "スニーカー"},
        {reward(), "", ""},
    };
    for (const Named& each : cases) {
        SCOPED_TRACE(each.name);
        // The record is put in order before it is asked for its name, since the reward records
        // come without one.
        VQAvatarGetItemLayer::checkData(each.record);
        EXPECT_EQ(rewardPictureOf(each.record, "m"), each.picture);
        EXPECT_EQ(rewardNameOf(each.record), each.name);
    }
    // A costume's picture is the one for the player's sex.
    VQAvatarItemData* costume = item(1, -1);
    // With type "1" the sex becomes part of the file name, so ID 101 and "f" give "item101_f.png".
    // The type "2" item above has the plain name even though a sex is passed.
    costume->setType("1");
    EXPECT_EQ(rewardPictureOf(costume, "f"), "item101_f.png");
}

TEST_F(RewardPopupTest, SalaryStarsAndStats) {
    // The item pictures belong to the item box; these popups are built without one.
    VQAvatarItemData* paid = item(1, 0);
    // With ID 0 the record no longer names an item picture, so the view can be built without one.
    paid->setID(0);
    paid->setPoint(0);
    paid->setChiryoku(3);
    paid->setTairyoku(0);
    paid->setMiryoku(12);
    paid->setRare(0);
    KelKit::KELView* view = VQAvatarGetItemLayer::makeView(nullptr, paid);
    EXPECT_TRUE(contains(textsOf(view), "給料 $0"));
    // A rarity of 0 already fills one star, leaving three of the four places empty.
    EXPECT_EQ(stars(view, "common_avatar_rare_star.png"), 1);
    EXPECT_EQ(stars(view, "common_avatar_rare_base1.png"), 3);
    std::vector<std::string> digits;
    view->walk([&](engine::Node& node) {
        if (auto* label = dynamic_cast<engine::DigitLabel*>(&node)) digits.push_back(label->getString());
    });
    // A stat of 0 is written out like any other. Leaving a stat out takes a negative value, as the
    // unpaid record below shows.
    EXPECT_EQ(digits, (Texts{"3", "0", "12"}));
    // Beside the picture, which stands at a fixed point even for a record of no kind.
    const engine::Node* column = nullptr;
    // The star column has no tag to be found by. It is picked out as the child that is a plain
    // view and not a button.
    for (const auto& child : view->getChildren()) {
        if (dynamic_cast<KelKit::KELView*>(child.get()) && !dynamic_cast<KELButtonView*>(child.get())) {
            column = child;
        }
    }
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->getPosition(), (engine::Point{153, 152}));

    // The number filled is the rarity plus one, kept between 0 and 4: 3 gives 4, 7 is cut to 4, -1
    // gives 0 and 1 gives 2.
    for (const auto& [rare, filled] : {std::pair{3, 4}, {7, 4}, {-1, 0}, {1, 2}}) {
        KelKit::KELView* stacked = makeRarityColumn(rare);
        EXPECT_EQ(stars(stacked, "common_avatar_rare_star.png"), filled) << rare;
        // Filled from the bottom up.
        EXPECT_EQ(stacked->getChildByTag(0)->getPositionY(), 0);
        // Empty places count towards the height, so the column is as tall for a rarity of -1 as
        // for 3.
        EXPECT_EQ(stacked->getContentSize().height, 4 * stacked->getChildByTag(0)->getContentSize().height);
    }

    VQAvatarItemData* unpaid = item(1, -1);
    unpaid->setID(0);
    unpaid->setChiryoku(-1);
    KelKit::KELView* plain = VQAvatarGetItemLayer::makeView(nullptr, unpaid);
    EXPECT_FALSE(contains(textsOf(plain), "給料 $0"));
    EXPECT_FALSE(contains(picturesOf(plain), "main_status_num_chiryoku.png"));
}

TEST_F(RewardPopupTest, ATrophyShowsItsFrameAndOpensTheBookAndHiddenContentHasNoWindow) {
    engine::Texture* texture = engine::TextureCache::shared().addImage("item_point1.png");
    // The trophy picture is looked up as a sprite frame named after the ID, here 3, so the frame
    // has to be in the cache before the popup is built. Any texture will do for the cut-out.
    engine::SpriteFrameCache::shared().addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 80, 80}),
                                                      "trophy3.png");
    VQAvatarItemData* trophy = VQAvatarItemData::create();
    trophy->setID(3);
    trophy->setShowType("trophy");
    trophy->setName("はじめてのゴール");
    VQAvatarGetItemLayer* shown = popup(trophy);
    const Texts pictures = picturesOf(shown);
    EXPECT_TRUE(contains(pictures, "trophy3.png"));
    EXPECT_FALSE(contains(pictures, "common_avatar_rare.png"));
    EXPECT_TRUE(contains(textsOf(shown), "はじめてのゴール"));
    KELButtonView* book = buttonTagged(shown, VQAvatarGetItemLayer::kToTrophyTag);
    ASSERT_NE(book, nullptr);
    frames(20);
    // The button has come to rest at this height, so the centre computed next is where the tap
    // will find it.
    EXPECT_FLOAT_EQ(book->getPositionY(), 13);
    tap(centreOf(book));
    frames(2);
    // The trophy book takes the popup's place.
    EXPECT_NE(dynamic_cast<VQTrophyLayer*>(menu->getCurrentView()), nullptr);

    VQAvatarItemData* hidden = reward(5);
    // "hide" takes away the window and everything that closes the popup, but the reward's own
    // picture stays. Five coins are below 20, hence the first coin picture.
    hidden->setShowType("hide");
    KelKit::KELView* content = VQAvatarGetItemLayer::makeView(nullptr, hidden);
    const Texts shownPictures = picturesOf(content);
    EXPECT_FALSE(contains(shownPictures, "common_avatar_window_s.png"));
    EXPECT_FALSE(contains(shownPictures, "common_avatar_get_close.png"));
    EXPECT_EQ(buttonTagged(content, VQAvatarGetItemLayer::kCloseTag), nullptr);
    EXPECT_TRUE(contains(shownPictures, "item_coin1.png"));

    VQAvatarItemData* mixed = item(1, -1);
    mixed->setID(0);
    mixed->setShowType("mix");
    EXPECT_TRUE(contains(picturesOf(VQAvatarGetItemLayer::makeView(nullptr, mixed)), "itembox_btn_mix_comp.png"));
}

}  // namespace
}  // namespace mirufo::test
