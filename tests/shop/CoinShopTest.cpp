/*
 * Runs the coin shop screen against scripted server answers and a scripted store, and checks what
 * is on screen, which requests went out and what the account holds. A test sets the answers and
 * the store's state first, then opens the screen, presses buttons by tag and lets frames or
 * seconds pass before it looks. Where the store reports a result, the purchase manager has to be
 * registered as an observer before that report. The manager, the avatar and the settings are
 * singletons, so a test sets the values its numbers start from.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemDetailLayer.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQInAppPurchaseManager.h"
#include "shop/VQItemShopLayer.h"
#include "shop/VQShopLayer.h"
#include "tests/shop/ShopFixture.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/views/KELScrollView.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using KelKit::KELScrollView;

/// "chargingitem" with `count` packs, market items 1 to count.
std::string packs(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        list += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"marketitemid":)" +
                std::to_string(i) + R"(,"name":"コイン","description":"","price":120,)" +
                R"("productid":"mirufo.coin)" + std::to_string(i) + R"(","coin":100,"extracoin":0})";
    }
    return R"({"status":"OK","chargingitem":[)" + list + "]}";
}

class CoinShopTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The rows of packs beyond the catalogue's five are drawn with the first one's picture.
        for (int i = 6; i <= 8; ++i)
            standIn("coinshop_list_back" + std::to_string(i) + ".png", "coinshop_list_back1.png");
    }
    // Three frames run after the layer is added, so the pack list is in its rows when the pointer
    // comes back. Answers and pending purchases have to be set before this call.
    VQChargingItemLayer* open() {
        auto* shop = VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr);
        host->addLayer(shop);
        frames(3);
        return shop;
    }
    KELScrollView* list(VQChargingItemLayer* shop) const {
        return shop->getChildByTag(VQChargingItemLayer::kFrame)
            ->getChildByTag<KELScrollView>(VQChargingItemLayer::kList);
    }
    // Returns the rows that exist now, not the whole list: the screen keeps cells just for the
    // entries near its window. The coin note is a cell too, so three packs give four rows, with
    // the note last.
    std::vector<VQChargingItemCellLayer*> attached(VQChargingItemLayer* shop) const {
        std::vector<VQChargingItemCellLayer*> rows;
        for (const auto& child : list(shop)->m_contentView->getChildren()) {
            if (auto* row = dynamic_cast<VQChargingItemCellLayer*>(child.get())) rows.push_back(row);
        }
        return rows;
    }
    /// The purchase popup of the first pack, opened by its buy button.
    VQChargingItemDetailLayer* openPopup(VQChargingItemLayer* shop) {
        // Takes the first attached row, so the list must stand at its top and hold a pack; with an
        // empty list the front row would be the note. The result is null if no popup has come up
        // after the half second.
        press(attached(shop).front(), VQChargingItemCellLayer::kBuy);
        seconds(0.5);
        return find<VQChargingItemDetailLayer>(shop);
    }
};

TEST_F(CoinShopTest, TheListLaysOutItsPacksAndTheNoteBelow) {
    struct Case {
        int packs;
        std::vector<float> rows;
        float offset;
    };
    // Rows are 60 apart and the note's origin lies 126 below that of the last pack: 90 - 126 = -36
    // for three packs, 126 - 126 = 0 for five. Five packs make content 421 high in a view of 265,
    // so the list starts at 265 - 421 = -156 to show its top.
    const Case cases[] = {
        {0, {144}, 0},
        {3, {210, 150, 90, -36}, 0},
        {5, {366, 306, 246, 186, 126, 0}, -156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packs);
        answerWith("/getChargingItem.api", packs(c.packs));
        VQChargingItemLayer* shop = open();
        const auto rows = attached(shop);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->getPositionY(), c.rows[i]) << i;
        EXPECT_EQ(list(shop)->getViewOffset().y, c.offset);
        if (c.packs > 0) {
            // A pack's row is the picture of its market item.
            EXPECT_TRUE(contains(picturesOf(rows[0]), "coinshop_list_back1.png"));
        }
        EXPECT_TRUE(contains(picturesOf(rows.back()), "coinshop_note.png"));
        host->removeLayer(shop);
        frames(2);
    }
}

TEST_F(CoinShopTest, TheWindowFollowsTheListAndAReloadWithFewerPacksStillShowsThem) {
    answerWith("/getChargingItem.api", packs(7));
    VQChargingItemLayer* shop = open();
    EXPECT_EQ(attached(shop).size(), 6u);
    // To the bottom: the window stops at entry 3, with the last five rows attached.
    list(shop)->setViewOffset({0, 0});
    // Offset 0 is the bottom of the content and the top is the negative offset 265 - height. The
    // test calls the scroll callback itself, since that is what moves the window. Seven packs and
    // the note are entries 0 to 7, so from entry 3 on five rows are left.
    shop->kelScrollViewDidScroll(list(shop));
    EXPECT_EQ(shop->getFirstCellIndex(), 3);
    EXPECT_EQ(attached(shop).size(), 5u);
    // Back to the top.
    list(shop)->setViewOffset({0, 265.f - VQChargingItemLayer::contentHeight(8)});
    shop->kelScrollViewDidScroll(list(shop));
    EXPECT_EQ(shop->getFirstCellIndex(), 0);
    EXPECT_EQ(attached(shop).size(), 6u);

    // The list comes again, shorter, with the window where the long one left it.
    list(shop)->setViewOffset({0, 0});
    shop->kelScrollViewDidScroll(list(shop));
    answerWith("/getChargingItem.api", packs(2));
    // Calls the popup's closing callback without a popup, to make the shop ask for its list again.
    // Two packs and the note are entries 0 to 2, so a first index still at 3 would lie past the
    // end and leave no row to attach.
    shop->vqChargingItemDetailOnBack(nullptr, false);
    frames(2);
    EXPECT_EQ(attached(shop).size(), 3u);
    EXPECT_EQ(shop->getFirstCellIndex(), 0);
}

TEST_F(CoinShopTest, APackStillHeldByTheStoreCannotBeBoughtAgain) {
    // Has to be set before the screen opens. This product is the second pack in the list used
    // here, hence rows[1] for the locked row.
    store.pending = {"mirufo.coin550"};
    VQChargingItemLayer* shop = open();
    const auto rows = attached(shop);
    const auto* held = buttonOf(rows[1], VQChargingItemCellLayer::kBuy);
    EXPECT_FALSE(held->getTouchEnable());
    EXPECT_EQ(held->getSprite()->getColor(), (engine::Color{166, 166, 166}));
    EXPECT_EQ(buttonOf(rows[1], VQChargingItemCellLayer::kPicture)->getSprite()->getColor(),
              (engine::Color{255, 255, 255}));
    EXPECT_TRUE(buttonOf(rows[0], VQChargingItemCellLayer::kBuy)->getTouchEnable());
}

TEST_F(CoinShopTest, BuyingAPackThroughTheStoreCreditsItAndRefreshesTheAccount) {
    VQInAppPurchaseManager::getInstance()->addTransactionObserver();
    // A start of 100 plus the pack's 100 coins gives the 100 and 200 that the popup has to show as
    // before and after.
    VQAvatar::getInstance()->setCoin(100);
    VQChargingItemLayer* shop = open();
    VQChargingItemDetailLayer* popup = openPopup(shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(contains(textsOf(popup), "コイン100枚 ¥120"));
    EXPECT_TRUE(sees("itemshop_window_s1.png"));

    press(popup, VQChargingItemDetailLayer::kBuy);
    EXPECT_EQ(sent("/chkChargingItemSelection.api"), 1);
    EXPECT_TRUE(popup->getChildByTag(VQChargingItemDetailLayer::kWaiting)->isVisible());
    ASSERT_EQ(store.bought, std::vector<std::string>{"mirufo.coin100"});
    const Paid paid = paidOrder("desktop.1");
    KelKit::KELInAppPurchase::successGPlay(paid.data, paid.signature);
    seconds(0.5);
    EXPECT_TRUE(popup->isBought());
    EXPECT_TRUE(sees("itemshop_window_s2.png"));
    std::vector<std::string> numbers;
    popup->walk([&](engine::Node& node) {
        if (auto* digits = dynamic_cast<engine::DigitLabel*>(&node)) numbers.push_back(digits->getString());
    });
    EXPECT_EQ(numbers, (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(buttonOf(popup, VQChargingItemDetailLayer::kBuy), nullptr);

    press(popup, VQChargingItemDetailLayer::kCancel);
    seconds(1);
    EXPECT_EQ(sent("/getStatus.api"), 1);
    // Compared with the server's total and not with 200, because closing after a purchase fetches
    // the status and takes the coins from it.
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), serverCoins());
    EXPECT_NE(std::find(store.methods.begin(), store.methods.end(), "cancelLocalNotification"), store.methods.end());
    EXPECT_EQ(find<VQChargingItemDetailLayer>(shop), nullptr);
}

TEST_F(CoinShopTest, CancellingSendsNothingAndTheBuyButtonDiesAtOnce) {
    VQChargingItemLayer* shop = open();
    VQChargingItemDetailLayer* popup = openPopup(shop);
    ASSERT_NE(popup, nullptr);
    // The pointer is taken while the popup is whole and used one frame after cancel, when the
    // popup is still closing. It must not be used after the full second below, when the popup has
    // left the shop.
    KELButtonView* buy = buttonOf(popup, VQChargingItemDetailLayer::kBuy);
    press(popup, VQChargingItemDetailLayer::kCancel, 1);
    // A tap on buy while the popup goes buys nothing.
    press(buy, 1);
    seconds(1);
    EXPECT_EQ(sent("/chkChargingItemSelection.api"), 0);
    EXPECT_EQ(sent("/getStatus.api"), 0);
    // One request comes from opening the shop and one from closing the popup, which reloads the
    // list even when nothing was bought. The status is not fetched without a purchase.
    EXPECT_EQ(sent("/getChargingItem.api"), 2);
    EXPECT_EQ(find<VQChargingItemDetailLayer>(shop), nullptr);
}

TEST_F(CoinShopTest, ARefusalLeavesOnlyTheCloseButtonAndAStoreCancelBringsTheButtonsBack) {
    VQInAppPurchaseManager::getInstance()->addTransactionObserver();
    VQChargingItemLayer* shop = open();
    VQChargingItemDetailLayer* popup = openPopup(shop);
    ASSERT_NE(popup, nullptr);
    // The player called it off in the store: no dialog, and the choice is back.
    press(popup, VQChargingItemDetailLayer::kBuy);
    KelKit::KELInAppPurchase::failureGPlay(-1005);
    frames(2);
    EXPECT_TRUE(store.dialogs.empty());
    EXPECT_TRUE(buttonOf(popup, VQChargingItemDetailLayer::kBuy)->getTouchEnable());
    EXPECT_TRUE(buttonOf(popup, VQChargingItemDetailLayer::kCancel)->getTouchEnable());
    EXPECT_FALSE(popup->getChildByTag(VQChargingItemDetailLayer::kWaiting)->isVisible());

    // A purchase kept from before: refused at once, without a request.
    engine::Settings::getInstance()->setString(VQInAppPurchaseManager::kDataKey, "{}");
    const int checks = sent("/chkChargingItemSelection.api");
    press(popup, VQChargingItemDetailLayer::kBuy);
    seconds(0.5);
    EXPECT_EQ(sent("/chkChargingItemSelection.api"), checks);
    // The refusal removes the buy button, unlike the store cancel above, which enabled both
    // buttons again. The cancel button remains, now with the close picture.
    EXPECT_EQ(buttonOf(popup, VQChargingItemDetailLayer::kBuy), nullptr);
    EXPECT_TRUE(sees("friend_close.png"));
    EXPECT_TRUE(contains(textsOf(popup), "購入に失敗しました。"));
    press(popup, VQChargingItemDetailLayer::kCancel);
    seconds(1);
    EXPECT_EQ(find<VQChargingItemDetailLayer>(shop), nullptr);
    EXPECT_EQ(sent("/getStatus.api"), 0);
}

TEST_F(CoinShopTest, AnUnconfirmedPurchaseOffersARetryAndAWayOutThatKeepsIt) {
    VQInAppPurchaseManager::getInstance()->addTransactionObserver();
    VQChargingItemLayer* shop = open();
    VQChargingItemDetailLayer* popup = openPopup(shop);
    ASSERT_NE(popup, nullptr);
    press(popup, VQChargingItemDetailLayer::kBuy);
    // Refuses the request that follows the payment, so it must be in place before successGPlay
    // reports that payment. The selection check has another path and isn't affected.
    answerWith("/onChargingSelection.api", R"({"status":"NG","error":"busy"})");
    const Paid paid = paidOrder("desktop.4");
    KelKit::KELInAppPurchase::successGPlay(paid.data, paid.signature);
    frames(3);
    engine::Node* window = popup->getChildByTag(VQChargingItemDetailLayer::kRetryWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(contains(textsOf(window), "通信エラーにより購入処理が完了できませんでした。"));

    // Still refused on retry; then the player leaves it for later.
    press(window, VQChargingItemDetailLayer::kRetry);
    window = popup->getChildByTag(VQChargingItemDetailLayer::kRetryWindow);
    ASSERT_NE(window, nullptr);
    press(window, VQChargingItemDetailLayer::kLater);
    seconds(1);
    EXPECT_EQ(find<VQChargingItemDetailLayer>(shop), nullptr);
    // The purchase data stays in the settings when the player leaves, so the payment isn't lost.
    // The two requests are the first report and the one retry; leaving sends none.
    EXPECT_EQ(engine::Settings::getInstance()->getString(VQInAppPurchaseManager::kDataKey), paid.data);
    EXPECT_EQ(sent("/onChargingSelection.api"), 2);
}

TEST_F(CoinShopTest, TheBalanceWindowShowsBoughtAndFreeCoinsAndATapClosesIt) {
    VQInAppPurchaseManager::getInstance()->addTransactionObserver();
    const Paid paid = paidOrder("desktop.9", "mirufo.coin550");
    KelKit::KELInAppPurchase::successGPlay(paid.data, paid.signature);
    VQChargingItemLayer* shop = open();
    press(shop, VQChargingItemLayer::kBalance);
    engine::Node* window = shop->getChildByTag(VQChargingItemLayer::kBalanceView);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> numbers;
    window->walk([&](engine::Node& node) {
        if (auto* digits = dynamic_cast<engine::DigitLabel*>(&node)) numbers.push_back(digits->getString());
    });
    // Bought coins come first, free ones second. The free part is worked out from the server's
    // total, so the two numbers add up to serverCoins().
    EXPECT_EQ(numbers, (std::vector<std::string>{"550", std::to_string(serverCoins() - 550)}));
    press(window, VQChargingItemLayer::kBalanceWindow);
    seconds(0.5);
    EXPECT_EQ(shop->getChildByTag(VQChargingItemLayer::kBalanceView), nullptr);
}

TEST_F(CoinShopTest, TheShopMenuLeadsToBothShopsAndTheirBackButtonsLeadBack) {
    host->addLayer(VQShopLayer::create());
    frames(2);
    // Beside the buttons nothing happens.
    tap({20, 20});
    frames(3);
    EXPECT_NE(dynamic_cast<VQShopLayer*>(host->getCurrentView()), nullptr);
    // The current view is asked for again at each step, because a press replaces it and an earlier
    // pointer would be out of date.
    press(host->getCurrentView(), VQShopLayer::kCoinShop, 5);
    ASSERT_NE(dynamic_cast<VQChargingItemLayer*>(host->getCurrentView()), nullptr);
    press(host->getCurrentView(), VQChargingItemLayer::kBack, 5);
    ASSERT_NE(dynamic_cast<VQShopLayer*>(host->getCurrentView()), nullptr);
    press(host->getCurrentView(), VQShopLayer::kItemShop, 5);
    ASSERT_NE(dynamic_cast<VQItemShopLayer*>(host->getCurrentView()), nullptr);
    // The rows' description buttons share the back button's tag; the back button is the frame's.
    press(host->getCurrentView()
              ->getChildByTag(VQItemShopLayer::kFrame)
              ->getChildByTag<KELButtonView>(VQItemShopLayer::kBack),
          5);
    ASSERT_NE(dynamic_cast<VQShopLayer*>(host->getCurrentView()), nullptr);
    press(host->getCurrentView(), VQShopLayer::kBack, 5);
    EXPECT_EQ(host->getCurrentView(), nullptr);
}

}  // namespace
}  // namespace mirufo::test
