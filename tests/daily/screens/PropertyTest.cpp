// The property shop, the owned property and the property book, tapped through against the local server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/VQGameWindow.h"
#include "daily/book/VQBookLayer.h"
#include "daily/property/VQGamePropertyListLayer.h"
#include "daily/property/VQGamePropertyShopLayer.h"
#include "engine/render/Sprite.h"
#include "server/handlers/ItemBox.h"
#include "server/handlers/PropertyShop.h"
#include "tests/daily/screens/DailyScreenFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using KelKit::KELScrollView;

// Shared steps for the property tests. The server's account is edited first and the client's
// records are filled from it afterwards, so both sides start with the same money and the same
// offers.
class Property : public DailyScreenTest {
protected:
    /// Opens a shop square of these properties, and the shop as the board does from the action answer.
    VQGamePropertyShopLayer* openShop(std::vector<int> ids, std::int64_t money) {
        editAccount([&](server::World& world, server::Account& account) {
            // Creates the account's property section, which the next line looks up and changes.
            // The ids the server picked are then replaced by the ones the test wants, in that
            // order.
            server::property::openShop(world, account);
            server::json::Array shop(ids.begin(), ids.end());
            account.sections.find("property")->objectIfAny()->set("shop", shop);
            account.life.money = money;
        });
        // Comes after the edit and before the shop is built, because the shop is given the money
        // that the client's life record holds at that moment.
        fillRecords();
        const picojson::value action = serverPost("/onAction.api");
        const JsonReader answer(&action.get<picojson::object>());
        return show(VQGamePropertyShopLayer::createWithPropertyShopData(
            readPropertyShop(*answer.object("propertyshop"), VQLife::getInstance()->getMoney())));
    }
    // Finds the cell by the offer it shows, not by its place among the children. Rows scrolled out
    // of the list are detached, so this gives null for a row that is not near the visible part.
    static VQGamePropertyShopCellLayer* row(VQGamePropertyShopLayer* shop, int index) {
        auto* window = dynamic_cast<VQGameWindow*>(shop->getChildByTag(VQGamePropertyShopLayer::kFrameTag)
                                                       ->getChildByTag(VQGamePropertyShopLayer::kWindowTag));
        auto* list = window->getChildByTag<KELScrollView>(VQGamePropertyShopLayer::kListTag);
        for (const auto& child : list->m_contentView->getChildren()) {
            auto* cell = dynamic_cast<VQGamePropertyShopCellLayer*>(child.get());
            if (cell && cell->getData() == shop->getOffers()[static_cast<std::size_t>(index)]) return cell;
        }
        return nullptr;
    }
    static std::string moneyShown(VQGamePropertyShopLayer* shop) {
        auto* window =
            shop->getChildByTag(VQGamePropertyShopLayer::kFrameTag)->getChildByTag(VQGamePropertyShopLayer::kWindowTag);
        return window->getChildByTag<engine::Label>(VQGamePropertyShopLayer::kMoneyTag)->getString();
    }
    /// The indexes of the rows attached to a list.
    template <class Cell>
    static std::vector<int> attached(KELScrollView* list, const std::vector<engine::Ref<Cell>>& rows) {
        std::vector<int> indexes;
        for (const auto& child : list->m_contentView->getChildren()) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (child.get() == rows[i].get()) indexes.push_back(static_cast<int>(i));
            }
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
};

TEST_F(Property, TheAssetGradeCutsTheRatioToOneDecimal) {
    // The ratio of value to price is cut, not rounded: 129/100 becomes 1.2 and stays low, where
    // rounding would give 1.3 and the middle grade. In the same way 199/100 is 1.9 and still
    // middle, and high begins at 2.0. A price of 0 has no ratio and counts as high.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {129, 100, "資産価値:低"}, {130, 100, "資産価値:中"}, {199, 100, "資産価値:中"}, {200, 100, "資産価値:高"},
        {0, 100, "資産価値:低"},   {5, 0, "資産価値:高"},     {120, 100, "資産価値:低"},
    };
    for (const auto& [value, price, grade] : cases)
        EXPECT_EQ(assetValueGrade(value, price), grade) << value << "/" << price;
}

TEST_F(Property, BuyingChargesTheMoneyAtTheRefreshAndTheListComesBackWithItsStock) {
    // The flat (8000) and the bakery's stock (2000), with money for both.
    auto* shop = openShop({4, 5}, 10000);
    ASSERT_EQ(shop->getOffers().size(), 2u);
    EXPECT_EQ(moneyShown(shop), "$10,000");
    shot("shop");
    // The first list has the server's descriptions, and the rows hang from the top.
    EXPECT_TRUE(contains(textsOf(shop), "どこへ行くにも便利な一部屋。"));
    // The visible list is 180 high and a row 75, so the first row sits at 180 - 75 = 105. The next
    // is one row and a gap of 4 lower, at 105 - 79 = 26. Two rows don't fill the list, and the
    // free space stays below them.
    EXPECT_EQ(row(shop, 0)->getPosition().y, 105);
    EXPECT_EQ(row(shop, 1)->getPosition().y, 26);
    EXPECT_TRUE(contains(textsOf(row(shop, 0)), "購入金額:$8,000"));
    EXPECT_TRUE(contains(textsOf(row(shop, 0)), "資産価値:低"));

    tapOn(button(row(shop, 0), VQGamePropertyShopCellLayer::kBackgroundTag));
    ASSERT_TRUE(shop->getChildByTag(VQGamePropertyShopLayer::kConfirmTag));
    shot("shop_card");
    KELButtonView* close = button(shop, VQGamePropertyShopLayer::kCloseTag);
    // The close button is taken away while the card is open, so the shop can't be left in the
    // middle of a purchase. A missing button comes back as null.
    EXPECT_FALSE(close);
    EXPECT_TRUE(contains(textsOf(shop), "$10,000"));
    tapOn(button(shop, VQGamePropertyShopLayer::kBuyTag));
    // Buying sends the id of the property to the selection request. The same request with id=0
    // means leaving the shop, as the end of this test shows.
    EXPECT_EQ(sent.back().path, "/onPropertyShopSelection.api");
    EXPECT_EQ(sent.back().body, "id=4");
    EXPECT_TRUE(contains(textsOf(shop), "駅前のアパートを購入しました。"));
    shot("shop_bought");
    // The money goes only when the list comes back.
    EXPECT_EQ(VQLife::getInstance()->getMoney(), 10000);
    tapOn(button(shop, VQGamePropertyShopLayer::kResultOkTag));
    // Gives the refresh request and the rebuilt list time to arrive before the records and rows
    // are read.
    frames(2);
    EXPECT_EQ(sent.back().path, "/onAction.api");
    // 10000 - 8000 = 2000. The amount comes with the refreshed action answer, not from a
    // subtraction at the time of the purchase.
    EXPECT_EQ(VQLife::getInstance()->getMoney(), 2000);
    EXPECT_EQ(moneyShown(shop), "$2,000");
    EXPECT_EQ(shop->getMode(), VQGamePropertyShopLayer::kModeRefreshed);
    // The refreshed description carries the number left: 100 can be sold, and this purchase was
    // the first, which leaves 99.
    EXPECT_EQ(shop->getOffers()[0]->getDescription(), "どこへ行くにも便利な一部屋。(残り99件)");
    // The stock is not counted: no stock to tell. What is left pays for the stock, just.
    EXPECT_EQ(shop->getOffers()[1]->getDescription(), "焼きたての香りとともに、少しずつ育つ。");
    // The price may equal the money left: 2000 still buys the stock for 2000, while the flat for
    // 8000 is now out of reach.
    EXPECT_TRUE(shop->getOffers()[1]->getBuyable());
    EXPECT_FALSE(shop->getOffers()[0]->getBuyable());
    frames(2);
    shot("shop_refreshed");

    tapOn(button(shop, VQGamePropertyShopLayer::kCloseTag));
    EXPECT_EQ(sent.back().body, "id=0");
    EXPECT_FALSE(showing(shop));
    EXPECT_EQ(serverPost("/getStatus.api").get("life").get("money").get<double>(), 2000);
}

TEST_F(Property, ALeaveThatFailsKeepsTheShopWorkingAndTheNextPurchaseShowsItsResult) {
    auto* shop = openShop({4, 5}, 10000);
    // An entry in answers stands in for the server's reply to that path until it is erased. The
    // leave therefore gets an NG while the real server never sees it as a success.
    answers["/onPropertyShopSelection.api"] = R"({"status":"NG"})";
    tapOn(button(shop, VQGamePropertyShopLayer::kCloseTag));
    EXPECT_TRUE(showing(shop));
    KELButtonView* close = button(shop, VQGamePropertyShopLayer::kCloseTag);
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->getTouchEnable());
    // Leaving and buying share one request path. A mode left at kModeLeaving after the failure
    // could make the shop take the next purchase's answer for a leave and close instead of showing
    // the result.
    EXPECT_NE(shop->getMode(), VQGamePropertyShopLayer::kModeLeaving);

    answers.erase("/onPropertyShopSelection.api");
    tapOn(button(row(shop, 1), VQGamePropertyShopCellLayer::kBackgroundTag));
    tapOn(button(shop, VQGamePropertyShopLayer::kBuyTag));
    EXPECT_TRUE(showing(shop));
    // With the canned answer gone the real server accepts the purchase, so the result window
    // proves that the shop recovered fully.
    EXPECT_TRUE(shop->getChildByTag(VQGamePropertyShopLayer::kResultTag));
}

TEST_F(Property, AnItemThatComesWithAPropertyIsShownOrBuried) {
    // The clock comes with an item; the picture's item finds the box full.
    auto* shop = openShop({6, 9}, 100000);
    tapOn(button(row(shop, 0), VQGamePropertyShopCellLayer::kBackgroundTag));
    tapOn(button(shop, VQGamePropertyShopLayer::kBuyTag));
    // The popup for the item is queued as soon as the purchase is answered, before the result is
    // confirmed.
    EXPECT_EQ(popupCount(), 1);
    tapOn(button(shop, VQGamePropertyShopLayer::kResultOkTag));
    frames(2);
    EXPECT_FALSE(shop->getChildByTag(VQGamePropertyShopLayer::kNoticeTag));

    editAccount([](server::World& world, server::Account& account) {
        // Sets the limit to exactly the number of pieces owned now, so one more piece doesn't fit.
        // It has to be counted here, after the first purchase has added its item.
        account.avatar.itemmax = server::itembox::pieceCount(world, account);
    });
    tapOn(button(row(shop, 1), VQGamePropertyShopCellLayer::kBackgroundTag));
    tapOn(button(shop, VQGamePropertyShopLayer::kBuyTag));
    // Taken after the purchase request, so the comparison below sees only what the OK button
    // sends.
    const auto before = sent.size();
    tapOn(button(shop, VQGamePropertyShopLayer::kResultOkTag));
    // The notice first, and only then the action request.
    EXPECT_EQ(sent.size(), before);
    ASSERT_TRUE(shop->getChildByTag(VQGamePropertyShopLayer::kNoticeTag));
    EXPECT_TRUE(contains(textsOf(shop), "アイテムボックスがいっぱいなので、パーティードレスは埋めた。"));
    shot("shop_buried");
    tapOn(button(shop, VQGamePropertyShopLayer::kNoticeCloseTag));
    // Closing the notice is what sends the refresh that the OK button held back.
    EXPECT_EQ(sent.back().path, "/onAction.api");
    EXPECT_FALSE(shop->getChildByTag(VQGamePropertyShopLayer::kNoticeTag));
    // Still the one popup of the clock: an item that was buried is not announced as received.
    EXPECT_EQ(popupCount(), 1);
}

TEST_F(Property, SoldOutAndTooDearRowsTakeTheTapAndSelectNothing) {
    auto* shop = openShop({10, 4}, 5000);
    // Marks property 4 as sold 100 times, which is its whole stock. The edit is made on the world,
    // not on the account, because the stock is shared by all accounts.
    editAccount([](server::World& world, server::Account&) {
        world.state().sections.set(
            "property",
            server::json::Object{{"sold", server::json::Array{server::json::Object{{"id", 4}, {"count", 100}}}}});
    });
    fillRecords();
    const picojson::value action = serverPost("/onAction.api");
    // The first shop was built before the stock ran out and doesn't know about it. It is removed,
    // and shop must not be used again until the next lines point it to the new one.
    host->removeAllLayer();
    frames(2);
    shop = show(VQGamePropertyShopLayer::createWithPropertyShopData(readPropertyShop(
        *JsonReader(&action.get<picojson::object>()).object("propertyshop"), VQLife::getInstance()->getMoney())));
    EXPECT_TRUE(shop->getOffers()[1]->getSoldout());
    EXPECT_TRUE(contains(picturesOf(row(shop, 1)), "event_shop_item_soldout.png"));
    EXPECT_FALSE(contains(picturesOf(row(shop, 0)), "event_shop_item_soldout.png"));
    shot("shop_dark");
    for (int index : {0, 1}) {
        // Taps the middle of the row instead of asking for its button, so the test also holds when
        // a dark row has no button that could be pressed.
        tap(centreOf(row(shop, index)));
        frames(2);
        EXPECT_FALSE(shop->getChildByTag(VQGamePropertyShopLayer::kConfirmTag)) << index;
    }
}

TEST_F(Property, LongListsKeepFourRowsAttachedWhereverTheyAreScrolled) {
    VQGamePropertyShopList offers;
    for (int i = 0; i < 20; ++i) {
        VQGamePropertyShopData* offer = VQGamePropertyShopData::create();
        // Ids run from 1 to 10 and then repeat, so twenty offers share ten ids. Rows must be told
        // apart by the object, as attached() does, and not by the id.
        offer->setID(1 + i % 10);
        offer->setName("物件" + std::to_string(i));
        offer->setPrice(100);
        offers.emplace_back(offer);
    }
    auto* shop = show(VQGamePropertyShopLayer::createWithPropertyShopData(offers));
    auto* window =
        shop->getChildByTag(VQGamePropertyShopLayer::kFrameTag)->getChildByTag(VQGamePropertyShopLayer::kWindowTag);
    auto* list = window->getChildByTag<KELScrollView>(VQGamePropertyShopLayer::kListTag);
    const auto& rows = shop->getRows().getRows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(attached(list, rows), (std::vector<int>{0, 1, 2, 3}));
    // Twenty rows of 75 and nineteen gaps of 4 make 1576. The content keeps its full height
    // although only four rows are attached, so the scrolling range doesn't depend on them.
    EXPECT_EQ(list->getViewSize().height, 20 * 75 + 19 * 4);

    // The offset at which the first row is at the top: 180 - 1576 = -1396. Scrolling down raises
    // it by 79 for each row, the height of a row with its gap, so seven rows down is -1396 + 553 =
    // -843.
    const float top = 180 - list->getViewSize().height;
    const auto scrollTo = [&](float rowsDown) {
        list->setViewOffset({0, top + 79 * rowsDown});
        // The scroll report is called by hand right after the offset is set, so each call is one
        // report however far the list moved, and no frames are needed.
        shop->kelScrollViewDidScroll(list);
    };
    // A jump of several rows in one report.
    scrollTo(7);
    EXPECT_EQ(attached(list, rows), (std::vector<int>{7, 8, 9, 10}));
    scrollTo(16.9f);
    scrollTo(30);
    // Thirty rows down is far past the end. With the content at its end the view starts 1396 / 79
    // = 17.67 rows down, inside row 17, so 17, 18 and 19 are the only rows left to show.
    EXPECT_EQ(attached(list, rows), (std::vector<int>{17, 18, 19}));
    scrollTo(2);
    EXPECT_EQ(attached(list, rows), (std::vector<int>{2, 3, 4, 5}));
    // Pulled down past the top, the window stays.
    scrollTo(-2);
    EXPECT_EQ(attached(list, rows), (std::vector<int>{2, 3, 4, 5}));
    // Back at exactly the top the rows are exchanged again, so the pull past the edge has not left
    // the list stuck.
    scrollTo(0);
    EXPECT_EQ(attached(list, rows), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Property, TheOwnedPropertyListsWhatTheLifeBoughtWithItsCard) {
    editAccount([](server::World& world, server::Account& account) {
        server::property::openShop(world, account);
        // The shop's offers are set by hand, with enough money for all eight purchases below.
        account.sections.find("property")->objectIfAny()->set("shop", server::json::Array{1, 2, 6});
        account.life.money = 1'000'000;
    });
    // Bought straight from the server, without a shop on the client: property 1 twice, property 2
    // five times and property 6 once. Repeated purchases end up as one entry with a count, which
    // is why eight purchases give three entries.
    for (const char* id : {"1", "1", "2", "2", "2", "2", "2", "6"})
        serverPost("/onPropertyShopSelection.api", {{"id", id}});
    auto* owned = show(VQGamePropertyListLayer::create());
    ASSERT_EQ(owned->getEntries().size(), 3u);
    shot("owned");
    const auto texts = textsOf(owned);
    // The counter word depends on the kind of property: 件, 枚 and 個 for the three entries.
    EXPECT_TRUE(contains(texts, "2件"));
    EXPECT_TRUE(contains(texts, "5枚"));
    EXPECT_TRUE(contains(texts, "1個"));
    EXPECT_TRUE(contains(texts, "$45,000"));

    auto* frame = owned->getChildByTag(VQGamePropertyListLayer::kFrameTag);
    auto* list = frame->getChildByTag<KELScrollView>(VQGamePropertyListLayer::kListTag);
    ASSERT_TRUE(list);
    // Three rows of 75 and two gaps of 4: 225 + 8 = 233.
    EXPECT_EQ(list->getViewSize().height, 233);
    KELButtonView* firstRow = nullptr;
    for (const auto& child : list->m_contentView->getChildren()) {
        auto* cell = dynamic_cast<VQGamePropertyListCellLayer*>(child.get());
        // Matches the row by its entry, since the order of the children says nothing certain about
        // the order of the entries. The row's own button has the tag 0.
        if (cell && cell->getData() == owned->getEntries()[0]) firstRow = button(cell, 0);
    }
    tapOn(firstRow);
    ASSERT_TRUE(owned->getChildByTag(VQGamePropertyListLayer::kConfirmTag));
    shot("owned_card");
    EXPECT_FALSE(button(owned, VQGamePropertyListLayer::kCloseTag));
    EXPECT_TRUE(contains(textsOf(owned), "$30,000"));
    EXPECT_TRUE(contains(textsOf(owned), "窓を開けると、波の音が聞こえる。"));
    tapOn(button(owned, VQGamePropertyListLayer::kBackTag));
    // The close button is missing while the card is open and comes back with the list. It is
    // looked up anew because the earlier lookup gave null.
    ASSERT_TRUE(button(owned, VQGamePropertyListLayer::kCloseTag));
    tapOn(button(owned, VQGamePropertyListLayer::kCloseTag));
    EXPECT_FALSE(showing(owned));
}

// The cells are made directly from data set by hand, without a layer or a server, so a price of 0
// can be tried without any shop offering it.
TEST_F(Property, TheCardsWriteAFreePropertyAsNotForSale) {
    VQGamePropertyListData* gift = VQGamePropertyListData::create();
    gift->setID(3);
    gift->setPrice(0);
    gift->setValue(1234567);
    gift->setCount(1);
    auto* card = VQGamePropertyListCellLayer::create(gift, nullptr, VQGamePropertyListCellLayerTypeDetail);
    EXPECT_TRUE(contains(textsOf(card), "非売品"));
    // The value is written with separators and is independent of the price: a free property can
    // still be worth something.
    EXPECT_TRUE(contains(textsOf(card), "$1,234,567"));
    VQGamePropertyShopData* offer = VQGamePropertyShopData::create();
    offer->setID(3);
    offer->setPrice(0);
    auto* shopCard = VQGamePropertyShopCellLayer::create(offer, VQGamePropertyShopCellLayerTypeDetail, 0, nullptr);
    EXPECT_TRUE(contains(textsOf(shopCard), "非売品"));
    // The shop's card says that the property is not for sale and still shows an amount of $0.
    EXPECT_TRUE(contains(textsOf(shopCard), "$0"));
    auto* shopRow = VQGamePropertyShopCellLayer::create(offer, VQGamePropertyShopCellLayerTypeRow, 0, nullptr);
    // The row in the list, unlike the card, writes the price as $0. Its grade is high because
    // assetValueGrade() treats a price of 0 that way.
    EXPECT_TRUE(contains(textsOf(shopRow), "購入金額:$0"));
    EXPECT_TRUE(contains(textsOf(shopRow), "資産価値:高"));
}

TEST_F(Property, TheBookShowsEveryPropertyThreeAPageAndOnlyThoseGotByName) {
    editAccount([](server::World& world, server::Account& account) {
        server::property::openShop(world, account);
        account.sections.find("property")->objectIfAny()->set("shop", server::json::Array{2, 7});
        account.life.money = 1'000'000;
    });
    serverPost("/onPropertyShopSelection.api", {{"id", "2"}});
    serverPost("/onPropertyShopSelection.api", {{"id", "7"}});
    // Created after both purchases, so the counter and the names it shows already include them.
    auto* book = show(VQBookLayer::create());
    ASSERT_EQ(book->getEntries().size(), 10u);
    shot("book");
    auto* container = book->getChildByTag(VQCollectionBookLayer::kContainerTag);
    EXPECT_EQ(container->getChildByTag(VQCollectionBookLayer::kBackgroundTag)
                  ->getChildByTag<engine::Label>(VQCollectionBookLayer::kCounterTag)
                  ->getString(),
              "2/10個");
    // Ten entries at three a page need four pages, numbered 0 to 3. Asking for page 4 or page -1
    // must give null and not an empty page.
    EXPECT_EQ(book->getPageCount(), 4);
    EXPECT_FALSE(book->kelBookViewViewForPage(nullptr, 4));
    EXPECT_FALSE(book->kelBookViewViewForPage(nullptr, -1));
    // Page 3 holds the tenth alone, at the top.
    auto* last = book->kelBookViewViewForPage(nullptr, 3);
    ASSERT_TRUE(last);
    EXPECT_TRUE(contains(textsOf(last), "4 / 4"));
    EXPECT_EQ(last->getChildByTag(VQCollectionBookLayer::kEntryTag)->getPosition(), (Point{10, 190}));
    EXPECT_TRUE(contains(picturesOf(last), "book_paper_r.png"));
    auto* first = book->kelBookViewViewForPage(nullptr, 0);
    const auto texts = textsOf(first);
    // The first page holds properties 1, 2 and 3, of which only 2 has been bought. The other two
    // show question marks and the common picture property0.png, so neither the name nor the
    // picture of property 1 may be found.
    EXPECT_TRUE(contains(texts, "【？？？】"));
    EXPECT_TRUE(contains(texts, "【おもちゃ会社の株】"));
    EXPECT_TRUE(contains(texts, "新しいおもちゃが売れると、値が上がる。"));
    EXPECT_FALSE(contains(texts, "【海の見える小さな家】"));
    EXPECT_TRUE(contains(picturesOf(first), "property0.png"));
    EXPECT_TRUE(contains(picturesOf(first), "property2.png"));
    EXPECT_FALSE(contains(picturesOf(first), "property1.png"));

    // Both corner buttons close it; two taps close it once.
    KELButtonView* close = button(book, VQCollectionBookLayer::kCloseTag);
    tap(centreOf(close));
    // The second tap follows without waiting for frames in between, as a quick double tap would.
    // The close must already be under way and must not be started again.
    tap(centreOf(close));
    frames(3);
    EXPECT_FALSE(showing(book));
}

}  // namespace
}  // namespace mirufo::test
