/*
 * Drives the item shop, where coins are exchanged for entries, from its scrolling list through the
 * confirmation popup to the changed account. A test opens the screen with the usual catalogue or
 * an answer of its own, brings an entry's row into the window, presses its buy button and works on
 * the popup that comes up. Coins, box size and tickets live in the avatar singleton, so tests of
 * an exchange set what they need there before opening the confirmation.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/text/DigitLabel.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQItemShopDetailLayer.h"
#include "shop/VQItemShopLayer.h"
#include "tests/shop/ShopFixture.h"
#include "toolkit/views/KELScrollView.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using KelKit::KELScrollView;

std::vector<std::string> numbersOf(engine::Node* node) {
    std::vector<std::string> numbers;
    node->walk([&](engine::Node& each) {
        if (auto* digits = dynamic_cast<engine::DigitLabel*>(&each)) numbers.push_back(digits->getString());
    });
    return numbers;
}

class ExchangeShopTest : public ScreenTest {
protected:
    VQItemShopLayer* open() {
        auto* shop = VQItemShopLayer::create(VQItemShopLayerFromTypeShop, nullptr);
        host->addLayer(shop);
        frames(3);
        return shop;
    }
    KELScrollView* list(VQItemShopLayer* shop) const {
        return shop->getChildByTag(VQItemShopLayer::kFrame)->getChildByTag<KELScrollView>(VQItemShopLayer::kList);
    }
    // Finds a cell by the id in its data, not by position. The result is null when the entry isn't
    // attached at the present scroll position, even though the shop lists it.
    VQItemShopCellLayer* row(VQItemShopLayer* shop, int id) const {
        VQItemShopCellLayer* found = nullptr;
        list(shop)->walk([&](engine::Node& node) {
            auto* cell = dynamic_cast<VQItemShopCellLayer*>(&node);
            if (cell && cell->getData()->getID() == id) found = cell;
        });
        return found;
    }
    /// The confirmation of an entry of the catalogue's list, opened by its buy button once the list is scrolled
    /// to its row.
    VQItemShopDetailLayer* confirm(VQItemShopLayer* shop, int id) {
        // Fixed to the usual catalogue of eight entries with ids 1 to 8 in list order, as id - 1
        // serves as the index. With an answer of another size or order this would scroll to the
        // wrong row.
        const int count = 8;
        const float height = static_cast<float>(VQItemShopLayer::contentHeight(count));
        const float y = VQItemShopLayer::rowY(id - 1, count);
        // Aims to put the row 142 above the view's lower edge and keeps the offset between 265 -
        // height, the top of the list, and 0, its bottom. With rows 120 apart and the last at 0,
        // entry 2 lies at 720 and gets 142 - 720 = -578, while entry 8 would get 142 and is held
        // at 0.
        list(shop)->setViewOffset({0, std::clamp(142 - y, 265 - height, 0.f)});
        shop->kelScrollViewDidScroll(list(shop));
        frames(1);
        VQItemShopCellLayer* cell = row(shop, id);
        // An ASSERT can't be used here, as it returns without a value and this method returns a
        // pointer. The failure is recorded and the caller gets null, which it has to check.
        EXPECT_NE(cell, nullptr);
        if (!cell) return nullptr;
        press(cell, VQItemShopCellLayer::kBuy);
        seconds(0.5);
        return find<VQItemShopDetailLayer>(shop);
    }
};

TEST_F(ExchangeShopTest, TheListShowsEveryEntryAndASoldOutOneIsGreyAndDead) {
    answerWith("/getExchangeItem.api",
               R"({"status":"OK","exchangeitem":[)"
               R"({"id":1,"name":"LOVEチケット","description":"","coinprice":30,"soldout":0,"few":0},)"
               R"({"id":5,"name":"ガラスの靴","description":"","coinprice":400,"soldout":1,"few":0},)"
               R"({"id":2,"name":"白衣","description":"","coinprice":80,"soldout":0,"few":1}]})");
    VQItemShopLayer* shop = open();
    ASSERT_NE(row(shop, 1), nullptr);
    // Three entries: content 355 high, rows 120 apart from the bottom, the list at its top.
    EXPECT_EQ(row(shop, 1)->getPositionY(), 240);
    EXPECT_EQ(row(shop, 5)->getPositionY(), 120);
    EXPECT_EQ(row(shop, 2)->getPositionY(), 0);
    // The view is 265 high, so the top of the content is at 265 - 355 = -90. The rows above follow
    // the order of the answer and not the ids, which is why entry 5 stands in the middle.
    EXPECT_EQ(list(shop)->getViewOffset().y, -90);
    for (int tag : {VQItemShopCellLayer::kBuy, VQItemShopCellLayer::kDetail}) {
        EXPECT_FALSE(buttonOf(row(shop, 5), tag)->getTouchEnable());
        EXPECT_TRUE(buttonOf(row(shop, 1), tag)->getTouchEnable());
    }
    EXPECT_EQ(buttonOf(row(shop, 5), VQItemShopCellLayer::kPicture)->getSprite()->getColor(),
              (engine::Color{166, 166, 166}));
}

TEST_F(ExchangeShopTest, TheWindowFollowsALongListAndItsDescriptionsOpenAndClose) {
    VQItemShopLayer* shop = open();
    // The catalogue's eight entries: rows 120 apart, four attached.
    EXPECT_EQ(list(shop)->m_contentView->getChildrenCount(), 4u);
    list(shop)->setViewOffset({0, 0});
    shop->kelScrollViewDidScroll(list(shop));
    EXPECT_EQ(shop->getFirstCellIndex(), 5);

    press(row(shop, 8), VQItemShopCellLayer::kDetail);
    engine::Node* description = shop->getChildByTag(VQItemShopLayer::kDescription);
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(contains(picturesOf(description), "itemshop_detail8.png"));
    press(description, VQItemShopLayer::kDescriptionBack);
    seconds(0.5);
    EXPECT_EQ(shop->getChildByTag(VQItemShopLayer::kDescription), nullptr);
}

TEST_F(ExchangeShopTest, ExchangingRoomInTheBoxAndATicketChangesTheAccountAtOnce) {
    struct Case {
        int id;
        int price;
        int itemMax;
        int tickets;
        std::string message;
    };
    // Entry 8 costs 50 and adds 10 to the box's maximum, 100 to 110; entry 1 costs 30 and adds one
    // ticket, 3 to 4. Both values are given for both cases, so an exchange that changed the wrong
    // one fails too.
    const Case cases[] = {{8, 50, 110, 3, "（最大 110になりました）"}, {1, 30, 100, 4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        VQAvatar::getInstance()->setCoin(c.price);  // exactly enough
        VQAvatar::getInstance()->setItemMax(100);
        VQAvatar::getInstance()->setLoveTicket(3);
        VQItemShopLayer* shop = open();
        VQItemShopDetailLayer* popup = confirm(shop, c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(contains(picturesOf(popup), "itemshop_window_s.png"));
        press(popup, VQItemShopDetailLayer::kExchange);
        EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 0);
        EXPECT_EQ(VQAvatar::getInstance()->getItemMax(), c.itemMax);
        EXPECT_EQ(VQAvatar::getInstance()->getLoveTicket(), c.tickets);
        EXPECT_TRUE(contains(picturesOf(popup), "itemshop_window_s2.png"));
        // The coins before on the left, now on the right.
        EXPECT_EQ(numbersOf(popup), (std::vector<std::string>{std::to_string(c.price), "0"}));
        if (!c.message.empty()) {
            EXPECT_TRUE(contains(textsOf(popup), c.message));
        }
        press(popup, VQItemShopDetailLayer::kCancel);
        seconds(1);
        EXPECT_EQ(find<VQItemShopDetailLayer>(shop), nullptr);
        host->removeLayer(shop);
        frames(2);
    }
}

TEST_F(ExchangeShopTest, OneCoinShortLeadsToTheCoinShop) {
    // Entry 1 costs 30, so 29 is the largest balance that can't pay for it. The popup then takes a
    // different form, without name or exchange button, and offers the way to the coin shop.
    VQAvatar::getInstance()->setCoin(29);
    VQItemShopLayer* shop = open();
    VQItemShopDetailLayer* popup = confirm(shop, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(contains(picturesOf(popup), "itemshop_window_s3.png"));
    EXPECT_EQ(popup->getChildByTag(VQItemShopDetailLayer::kName), nullptr);
    EXPECT_EQ(buttonOf(popup, VQItemShopDetailLayer::kExchange), nullptr);
    press(popup, VQItemShopDetailLayer::kCoinShop, 5);
    EXPECT_NE(dynamic_cast<VQChargingItemLayer*>(host->getCurrentView()), nullptr);
}

TEST_F(ExchangeShopTest, ARefusalOrAFailureBringsTheButtonsBack) {
    struct Case {
        const char* what;
        std::string body;  // empty: the answer is cut on its way
        bool picture;
        /// A refusal with a reason holds the buttons for 2 s; without one they come back at once.
        bool waits;
    };
    // The rounds share one popup, so each one needs the buttons that the round before brought
    // back. That is why a missing button at the end of a round is fatal.
    const Case cases[] = {
        {"sold out", R"({"status":"NG","error":"soldout"})", true, true},
        {"a full box", R"({"status":"NG","error":"itembox is full"})", true, true},
        {"another refusal", R"({"status":"NG","error":"not enough coins"})", false, true},
        {"a refusal without a reason", R"({"status":"NG"})", false, false},
        {"a failed request", "", false, false},
    };
    VQAvatar::getInstance()->setCoin(1000);
    VQItemShopLayer* shop = open();
    VQItemShopDetailLayer* popup = confirm(shop, 2);
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.body.empty()) {
            // The answer set by the round before is still in place, so it is cleared before the
            // request is spoiled.
            answer = nullptr;
            engine::InMemoryHttp::getInstance()->spoil();
        } else {
            answerWith("/onExchangeItemSelection.api", c.body);
        }
        press(popup, VQItemShopDetailLayer::kExchange);
        EXPECT_EQ(buttonOf(popup, VQItemShopDetailLayer::kExchange)->getTouchEnable(), !c.waits);
        EXPECT_EQ(popup->getChildByTag(VQItemShopDetailLayer::kErrorPicture) != nullptr, c.picture);
        // Outlasts the 2 s hold, with some time for the error picture to go. After it both buttons
        // must be enabled and at full size and the coins untouched, whatever the reason was.
        seconds(2.6f);
        EXPECT_EQ(popup->getChildByTag(VQItemShopDetailLayer::kErrorPicture), nullptr);
        for (int tag : {VQItemShopDetailLayer::kExchange, VQItemShopDetailLayer::kCancel}) {
            KELButtonView* button = buttonOf(popup, tag);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->getTouchEnable());
            EXPECT_EQ(button->getScale(), 1);
        }
        EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 1000);
    }
    // The shield takes taps and does nothing; cancel closes and reloads the list.
    press(popup, VQItemShopDetailLayer::kShield);
    EXPECT_NE(find<VQItemShopDetailLayer>(shop), nullptr);
    // Counted before cancelling, as opening the shop has already asked for the list.
    const int lists = sent("/getExchangeItem.api");
    press(popup, VQItemShopDetailLayer::kCancel);
    seconds(1);
    EXPECT_EQ(find<VQItemShopDetailLayer>(shop), nullptr);
    EXPECT_EQ(sent("/getExchangeItem.api"), lists + 1);
}

}  // namespace
}  // namespace mirufo::test
