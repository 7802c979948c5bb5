/*
 * Draws from the coin and point gachas and checks price, request, show and result list. A test
 * scripts the server's answer, opens the gacha layer, goes to its coin or point page and presses a
 * draw button. The show then plays its sections in turn or is cut short by skip, and leads to the
 * list of items drawn. Payment follows the answer, so a refusal or an empty draw costs nothing.
 * The helpers reach the screen through the gacha member, which has to point at the layer now on
 * screen.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "engine/storage/Settings.h"
#include "engine/text/DigitLabel.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/gacha/GachaRules.h"
#include "shop/gacha/VQGachaLayer.h"
#include "shop/gacha/VQGachaTutorialLayer.h"
#include "tests/shop/ShopFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using Tag = VQGachaLayer::Tag;

// Gives an item's fields without the enclosing braces, because a single draw has them beside the
// status while a pack wraps each item in an object of its own. Rarity counts from 0, so 2 is shown
// with three stars.
std::string item(int id, const char* type, int rare, int isNew) {
    return R"("itemid":)" + std::to_string(id) + R"(,"itemtype":")" + type +
           R"(","itemname":"ひとつ","itemdescription":"","itemrare":)" + std::to_string(rare) +
           R"(,"itemcount":1,"itemkyuyo":-1,"itemchiryoku":-1,"itemtairyoku":-1,"itemmiryoku":-1,"itemnew":)" +
           std::to_string(isNew);
}
std::string single(int rare, int isNew) {
    return R"({"status":"OK",)" + item(3, "1", rare, isNew) + "}";
}
std::string pack(const std::vector<int>& rarities) {
    std::string list;
    for (std::size_t i = 0; i < rarities.size(); ++i) list += (i ? ",{" : "{") + item(202, "6", rarities[i], 0) + "}";
    return R"({"status":"OK","list":[)" + list + "]}";
}

std::vector<std::string> numbersOf(engine::Node* node) {
    std::vector<std::string> numbers;
    node->walk([&](engine::Node& each) {
        if (auto* digits = dynamic_cast<engine::DigitLabel*>(&each)) numbers.push_back(digits->getString());
    });
    return numbers;
}

class GachaTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        VQAvatar::getInstance()->setCoin(1000);
        VQAvatar::getInstance()->setPoint(1000);
        VQLife::getInstance()->setSex("f");
    }
    VQGachaLayer* open() {
        gacha = VQGachaLayer::create();
        host->addLayer(gacha);
        frames(3);
        return gacha;
    }
    // Asks for the page on each call, since a press may have replaced it.
    void page(int tag, int after = 3) { press(gacha->getPage(), tag, after); }
    /// The sections the show goes through while the game runs for the seconds.
    std::vector<std::string> watch(float time) {
        // Looks once per frame at 60 frames a second and notes a section only when it differs from
        // the last one noted. The first look comes before any frame runs, so the section current
        // at the call is included. A section that starts again directly after itself isn't listed
        // twice.
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(time * 60); ++i) {
            if (seen.empty() || seen.back() != gacha->getSection()) seen.push_back(gacha->getSection());
            frames(1);
        }
        return seen;
    }
    engine::Node* show() const { return gacha->getChildByTag(Tag::kShow); }
    engine::Node* resultList() const { return gacha->getChildByTag(Tag::kResultList); }
    // Counts by the picture and not by tag, because a tag lookup gives one child and would hide a
    // second list put up by a double tap.
    int resultLists() const {
        int lists = 0;
        for (const auto& child : gacha->getChildren()) {
            if (contains(picturesOf(child), "gacha_result_line_back.png")) ++lists;
        }
        return lists;
    }
    std::vector<VQGachaItemCellLayer*> cells() const {
        std::vector<VQGachaItemCellLayer*> found;
        if (resultList()) {
            for (const auto& child : resultList()->getChildren()) {
                if (auto* cell = dynamic_cast<VQGachaItemCellLayer*>(child.get())) found.push_back(cell);
            }
        }
        return found;
    }
    void tapShow() {
        tap({240, 200});
        frames(2);
    }

    // Points at the layer opened last. It is out of date between removeLayer and the next open(),
    // so the helpers can't be used there.
    VQGachaLayer* gacha = nullptr;
};

TEST_F(GachaTest, EachDrawIsPaidForOrOpensTheShortagePopup) {
    struct Case {
        int gachaButton;
        int drawButton;
        int coins;
        int points;
        const char* request;  // nullptr: the shortage popup instead, naming the price and the balance
        std::vector<std::string> popup;
    };
    // Pairs a price with one unit less: 20 coins for a single draw, 100 for a coin pack, 10 points
    // for a single draw. The point pack has no such pair, since its button isn't offered when the
    // points pay for fewer than two draws; 25 points buy two.
    const Case cases[] = {
        {Tag::kCoinGacha, Tag::kCoinSingle, 19, 0, nullptr, {"20", "19"}},
        {Tag::kCoinGacha, Tag::kCoinSingle, 20, 0, "/onGachaPremium.api", {}},
        {Tag::kCoinGacha, Tag::kCoinPack, 99, 0, nullptr, {"100", "99"}},
        {Tag::kCoinGacha, Tag::kCoinPack, 100, 0, "/onGachaPremiumPack.api", {}},
        {Tag::kPointGacha, Tag::kPointSingle, 0, 9, nullptr, {"10", "9"}},
        {Tag::kPointGacha, Tag::kPointSingle, 0, 10, "/onGacha.api", {}},
        {Tag::kPointGacha, Tag::kPointPack, 0, 25, "/onGachaPack.api", {}},
    };
    // Refused: nothing is deducted and the page stays as it was.
    answer = [](const engine::HttpCall& call) -> std::optional<engine::HttpAnswer> {
        if (call.url.find("/onGacha") != std::string::npos)
            return engine::HttpAnswer{200, R"({"status":"NG","error":"x"})"};
        return std::nullopt;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawButton) + " with " + std::to_string(c.coins) + " coins and " +
                     std::to_string(c.points) + " points");
        VQAvatar::getInstance()->setCoin(c.coins);
        VQAvatar::getInstance()->setPoint(c.points);
        open();
        page(c.gachaButton);
        // Drops whatever was sent up to here, so that paths() holds just the draw's request.
        calls.clear();
        page(c.drawButton);
        engine::Node* popup = gacha->getChildByTag(Tag::kShortage);
        if (c.request) {
            EXPECT_EQ(paths(), std::vector<std::string>{c.request});
            EXPECT_EQ(popup, nullptr);
        } else {
            EXPECT_TRUE(calls.empty());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(numbersOf(popup), c.popup);
            press(popup, c.gachaButton == Tag::kCoinGacha ? Tag::kDoNotBuy : Tag::kShortageWindow);
            seconds(0.5);
            EXPECT_EQ(gacha->getChildByTag(Tag::kShortage), nullptr);
        }
        EXPECT_EQ(VQAvatar::getInstance()->getCoin(), c.coins);
        EXPECT_EQ(VQAvatar::getInstance()->getPoint(), c.points);
        host->removeLayer(gacha);
        frames(2);
    }
}

TEST_F(GachaTest, ThePointPageOffersThePackThePointsPayFor) {
    struct Case {
        int points;
        const char* memo;
        const char* pack;  // nullptr: only one centred single draw button
    };
    // The pack size is the points divided by 10, rounded down and kept between 1 and 10: 25 points
    // give 2, 250 give 10. At 0 and 19 the size is 1, which the single draw already covers, so
    // there is no pack button.
    const Case cases[] = {{0, "gacha_pointgacha_memo2.png", nullptr},
                          {19, "gacha_pointgacha_memo2.png", nullptr},
                          {25, "gacha_pointgacha_memo.png", "gacha_pointgacha_btn_count2.png"},
                          {250, "gacha_pointgacha_memo.png", "gacha_pointgacha_btn_count10.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        VQAvatar::getInstance()->setPoint(c.points);
        open();
        page(Tag::kPointGacha);
        EXPECT_TRUE(contains(picturesOf(gacha->getPage()), c.memo));
        KELButtonView* single = buttonOf(gacha->getPage(), Tag::kPointSingle);
        KELButtonView* packButton = buttonOf(gacha->getPage(), Tag::kPointPack);
        if (c.pack) {
            ASSERT_NE(packButton, nullptr);
            EXPECT_TRUE(contains(picturesOf(packButton), c.pack));
        } else {
            EXPECT_EQ(packButton, nullptr);
            EXPECT_EQ(single->getPositionX() + single->getContentSize().width / 2, 240);
        }
        host->removeLayer(gacha);
        frames(2);
    }
    EXPECT_EQ(gacha::pointPackSize(0), 1);
    EXPECT_EQ(gacha::pointPackSize(29), 2);
    EXPECT_EQ(gacha::pointPackSize(10000), 10);
}

TEST_F(GachaTest, APackIsPaidForByWhatItHolds) {
    VQAvatar::getInstance()->setPoint(100);
    // 100 points offer a pack of ten, but the answer holds three items and the price follows the
    // answer: 100 - 3 * 10 = 70.
    answerWith("/onGachaPack.api", pack({0, 1, 0}));
    open();
    page(Tag::kPointGacha);
    page(Tag::kPointPack);
    EXPECT_EQ(VQAvatar::getInstance()->getPoint(), 70);
    EXPECT_EQ(gacha->getItems().size(), 3u);
}

TEST_F(GachaTest, AFullBoxLocksTheButtonsForTwoSeconds) {
    answerWith("/onGachaPremium.api", R"({"status":"NG","error":"itembox is full"})");
    open();
    page(Tag::kCoinGacha);
    page(Tag::kCoinSingle);
    ASSERT_NE(gacha->getChildByTag(Tag::kBoxFull), nullptr);
    for (int tag : {Tag::kCoinSingle, Tag::kCoinPack, Tag::kCoinReturn}) {
        EXPECT_FALSE(buttonOf(gacha->getPage(), tag)->getTouchEnable()) << tag;
    }
    // The close button belongs to the gacha layer and not to the page, so it is looked up there.
    // It is locked for the same two seconds.
    EXPECT_FALSE(buttonOf(gacha, Tag::kClose)->getTouchEnable());
    seconds(2.5);
    EXPECT_EQ(gacha->getChildByTag(Tag::kBoxFull), nullptr);
    for (int tag : {Tag::kCoinSingle, Tag::kCoinPack, Tag::kCoinReturn}) {
        EXPECT_TRUE(buttonOf(gacha->getPage(), tag)->getTouchEnable()) << tag;
    }
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 1000);
}

TEST_F(GachaTest, TheShowPlaysTheItemsSectionsAndEndsInTheList) {
    answerWith("/onGachaPremium.api", single(2, 1));
    open();
    page(Tag::kCoinGacha);
    // No frames run after the press, so watch sees the show from its first section.
    page(Tag::kCoinSingle, 0);
    const auto sections = watch(1);
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 980);
    // Taps while it opens do nothing.
    tapShow();
    const auto more = watch(5);
    std::vector<std::string> all;
    for (const auto& section : sections) all.push_back(section);
    for (const auto& section : more) all.push_back(section);
    // The two watches meet in the middle of the show, so the same section can end one and begin
    // the next. Blanks, read while no section plays, go first, since unique folds only neighbours
    // and a blank between two equal names would keep both.
    std::erase(all, "");
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Rarity 2 is the three-star result and the second argument of single() marks the item as new,
    // which gives the names of the result sections. The loop section holds until a tap.
    EXPECT_EQ(all, (std::vector<std::string>{"start", "ef_star3+4", "result_star3_new", "result_star3_new-loop"}));
    // The item's card is up while its result holds.
    ASSERT_NE(show(), nullptr);
    EXPECT_NE(show()->getChildByTag(Tag::kCard), nullptr);
    EXPECT_EQ(resultList(), nullptr);

    // The last item's tap ends the show; two taps during the flash end it once.
    tapShow();
    tapShow();
    seconds(1);
    EXPECT_EQ(show(), nullptr);
    EXPECT_EQ(gacha->getSection(), "result_list");
    EXPECT_EQ(resultLists(), 1);
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ(cells()[0]->getPosition(), (Point{240, 160}));
    EXPECT_TRUE(contains(picturesOf(cells()[0]), "gacha_result_star3.png"));
    EXPECT_TRUE(contains(picturesOf(cells()[0]), "gacha_result_new.png"));
    EXPECT_TRUE(contains(picturesOf(cells()[0]), VQAvatarItem::getItemName(3, "1", "f")));
    tapShow();
    seconds(0.5);
    EXPECT_EQ(resultList(), nullptr);
    EXPECT_EQ(resultLists(), 0);
    // The page beneath shows the new balance.
    EXPECT_TRUE(contains(numbersOf(gacha->getPage()), "980"));
}

TEST_F(GachaTest, ThePackSkipsToAGridOfItsItemsAndTheRaritiesShareTheirShows) {
    struct Case {
        std::vector<int> rarities;
        std::vector<Point> places;
    };
    // Items stand in two rows, each centred on 240 with places 90 apart. Seven split into 3 and 4,
    // the smaller part above: 150, 240, 330 and then 105, 195, 285, 375. Twelve are cut to ten,
    // five in a row from 60 to 420.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 3, 4}, {{150, 228}, {240, 228}, {330, 228}, {105, 108}, {195, 108}, {285, 108}, {375, 108}}},
        // More than the grid holds: its ten places are filled.
        {std::vector<int>(12, 1),
         {{60, 228},
          {150, 228},
          {240, 228},
          {330, 228},
          {420, 228},
          {60, 108},
          {150, 108},
          {240, 108},
          {330, 108},
          {420, 108}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarities.size());
        answerWith("/onGachaPack.api", pack(c.rarities));
        open();
        page(Tag::kPointGacha);
        page(Tag::kPointPack, 10);
        // The skip button works from the start.
        press(show(), Tag::kPointSkip, 60);
        ASSERT_EQ(cells().size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) EXPECT_EQ(cells()[i]->getPosition(), c.places[i]) << i;
        if (c.rarities.size() == 7) {
            EXPECT_TRUE(contains(picturesOf(cells()[3]), "gacha_result_star4.png"));
            EXPECT_TRUE(contains(picturesOf(cells()[4]), "gacha_result_star5.png"));
            EXPECT_EQ(numbersOf(cells()[4]), std::vector<std::string>{"5"});
        }
        host->removeLayer(gacha);
        frames(2);
    }
    // Rarities 3 and 4 play the same four-star section although their cells carry different star
    // pictures. A rarity of 5 is past the range and has no effect section.
    EXPECT_EQ(gacha::resultSection(3, false), gacha::resultSection(4, false));
    EXPECT_EQ(gacha::resultSection(4, true), "result_star4_new");
    EXPECT_EQ(gacha::effectSection(5), std::nullopt);
    EXPECT_EQ(gacha::soundOf("start").delay, 2.39f);
}

TEST_F(GachaTest, AnEmptyDrawShowsNothing) {
    VQAvatar::getInstance()->setPoint(100);
    // The price follows the number of items, so an empty list costs nothing. There is no show to
    // play either, and the page has to remain usable.
    answerWith("/onGachaPack.api", pack({}));
    open();
    page(Tag::kPointGacha);
    page(Tag::kPointPack, 10);
    EXPECT_EQ(show(), nullptr);
    EXPECT_EQ(VQAvatar::getInstance()->getPoint(), 100);
    EXPECT_NE(buttonOf(gacha->getPage(), Tag::kPointSingle), nullptr);
}

TEST_F(GachaTest, TheCoinPopupLeadsToTheCoinShop) {
    VQAvatar::getInstance()->setCoin(0);
    open();
    page(Tag::kCoinGacha);
    page(Tag::kCoinSingle);
    press(gacha->getChildByTag(Tag::kShortage), Tag::kBuyCoins, 5);
    EXPECT_NE(dynamic_cast<VQChargingItemLayer*>(host->getCurrentView()), nullptr);
}

TEST_F(GachaTest, TheTutorialLeadsFromTheMenuToOneFreeDraw) {
    engine::Settings& settings = *engine::Settings::getInstance();
    // False means the tutorial is still to come. With 0 coins, the draw at its end can succeed
    // only by being free.
    settings.setBool(VQGachaTutorialLayer::kSetting, false);
    VQAvatar::getInstance()->setCoin(0);
    VQAvatarLayer* menu = VQAvatarLayer::getInstance();
    // The menu is a singleton that may still hang in another tree, so it is detached before it is
    // added beside the host. The test detaches it again at its end, so it isn't left in this tree.
    menu->removeFromParent();
    host->getParent()->addChild(menu, 4500);
    frames(2);
    menu->startGachaTutorial();
    frames(2);
    // Pages 1 to 3 belong to a tutorial layer over the menu and pages 4 to 7 to one over the
    // gacha, each under its own tag. The lookup is repeated for each check and gives null once
    // that layer has gone. The int conversions give both arms of the conditional one type.
    auto tutorial = [&](engine::Node* over) {
        return over->getChildByTag<VQGachaTutorialLayer>(over == menu ? int{VQAvatarLayer::kGachaTutorial}
                                                                      : int{Tag::kTutorial});
    };
    ASSERT_NE(tutorial(menu), nullptr);
    EXPECT_EQ(tutorial(menu)->getPage(), 1);
    press(tutorial(menu), VQGachaTutorialLayer::kOk);
    press(tutorial(menu), VQGachaTutorialLayer::kOk);
    ASSERT_EQ(tutorial(menu)->getPage(), 3);
    seconds(0.5);
    EXPECT_FALSE(buttonOf(menu, VQAvatarLayer::kShop)->getTouchEnable());
    ASSERT_TRUE(buttonOf(menu, VQAvatarLayer::kGacha)->getTouchEnable());
    press(menu, VQAvatarLayer::kGacha, 5);
    // The menu opened this layer, not open(), so the member is set by hand for page() and show()
    // to work on it.
    gacha = dynamic_cast<VQGachaLayer*>(menu->getCurrentView());
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(tutorial(menu), nullptr);

    // Over the gacha: every button locked, then only the coin gacha, then only the single draw.
    ASSERT_NE(tutorial(gacha), nullptr);
    EXPECT_EQ(tutorial(gacha)->getPage(), 4);
    EXPECT_FALSE(buttonOf(gacha->getPage(), Tag::kCoinGacha)->getTouchEnable());
    press(tutorial(gacha), VQGachaTutorialLayer::kOk);
    EXPECT_EQ(tutorial(gacha)->getPage(), 5);
    EXPECT_FALSE(buttonOf(gacha->getPage(), Tag::kPointGacha)->getTouchEnable());
    page(Tag::kCoinGacha);
    EXPECT_EQ(tutorial(gacha)->getPage(), 6);
    EXPECT_FALSE(buttonOf(gacha->getPage(), Tag::kCoinPack)->getTouchEnable());
    answerWith("/onGachaPremiumTutorial.api", single(1, 1));
    page(Tag::kCoinSingle, 10);
    EXPECT_EQ(sent("/onGachaPremiumTutorial.api"), 1);
    // Stored as soon as the draw is answered, before the last page is read, so the free draw
    // counts as used even if that page is never reached.
    EXPECT_TRUE(settings.getBool(VQGachaTutorialLayer::kSetting, false));
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 0);
    // The last page waits, hidden, through the show.
    EXPECT_EQ(tutorial(gacha)->getPage(), 7);
    EXPECT_FALSE(tutorial(gacha)->isVisible());
    press(show(), Tag::kCoinSkip, 60);
    tapShow();
    // The last page doesn't come up at once when the result list is tapped: it is still hidden
    // after 0.3 s and has to be visible after 0.7 s.
    seconds(0.3f);
    EXPECT_FALSE(tutorial(gacha)->isVisible());
    seconds(0.4f);
    EXPECT_TRUE(tutorial(gacha)->isVisible());
    press(tutorial(gacha), VQGachaTutorialLayer::kOk, 5);
    EXPECT_EQ(tutorial(gacha), nullptr);
    for (int tag : {Tag::kCoinSingle, Tag::kCoinPack, Tag::kCoinReturn}) {
        EXPECT_TRUE(buttonOf(gacha->getPage(), tag)->getTouchEnable()) << tag;
    }
    // Done for good: a new gacha screen shows no tutorial.
    host->addLayer(VQGachaLayer::create());
    frames(3);
    EXPECT_EQ(find<VQGachaTutorialLayer>(host), nullptr);
    menu->removeFromParent();
}

}  // namespace
}  // namespace mirufo::test
