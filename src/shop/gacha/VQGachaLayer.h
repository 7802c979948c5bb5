#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQAnimQueue.h"
#include "engine/anim/SuperAnimNode.h"
#include "shop/gacha/VQGachaTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQAvatarItemData;

/// One item of the result list: its rarity card, its picture, the new badge and the rarity.
class VQGachaItemCellLayer : public KelKit::KELView {
public:
    static VQGachaItemCellLayer* create(VQAvatarItemData* item) { return engine::create<VQGachaItemCellLayer>(item); }
    using KelKit::KELView::init;
    virtual bool init(VQAvatarItemData* item);
};

/// The gacha: coins or points for clothing items that the server draws. One of three pages is on show (the list of
/// the two gachas, the coin gacha and the point gacha); a draw deducts its price, shows the items one by one with
/// the gacha's frame animation and ends in the list of all drawn items. It is also the gacha half of the tutorial's
/// host, and ends the tutorial with its one free draw.
class VQGachaLayer : public KelKit::KELView,
                     public KelKit::KELButtonViewDelegate,
                     public SuperAnim::SuperAnimNodeListener,
                     public VQGachaTutorialLayerDelegate,
                     public VQAPIDelegate {
public:
    enum Tag {
        kBlocker = 0,
        kFrame = 1,
        kShow = 5,
        kResultList = 7,
        kDots = 8,
        kCard = 9,
        kShortage = 10,
        kTapArea = 11,
        kClose = 12,
        kListReturn = 13,
        kCoinGacha = 14,
        kPointGacha = 15,
        kCoinReturn = 16,
        kCoinSingle = 17,
        kCoinPack = 18,
        kPointReturn = 19,
        kPointSingle = 20,
        kPointPack = 21,
        kBuyCoins = 22,
        kDoNotBuy = 23,
        kShortageWindow = 24,
        kCoinSkip = 28,
        kPointSkip = 29,
        kBoxFull = 30,
        kAnimation = 31,
        kFirstDots = 32,
        kSecondDots = 33,
        kTutorial = 34,
    };

    static VQGachaLayer* create() { return engine::create<VQGachaLayer>(); }
    ~VQGachaLayer() override;
    bool init() override;

    void refresh();
    void end();
    void showGachaList();
    void showCoinGacha();
    void showPointGacha();
    void showCoinGachaError(int price);
    void showPointGachaError(int price);
    void hideCoinGachaError();
    void showItemBoxFullError();
    void hideItemBoxFullError(float elapsed);
    /// Makes the tutorial's pages over the screen visible again.
    void showTutorial();

    // The result show.
    void showCoinGachaAnim();
    void showPointGachaAnim();
    void playAnimNext();
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void animNext();
    void animEnd();
    void animRemove();
    void showResult();
    void sc_update(float elapsed);
    void showGetItem();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    // The gacha half of the tutorial's switches.
    void setTouchEnableGachaClose(bool on) override;
    void setTouchEnableGachaBack(bool on) override;
    void setTouchEnableGachaCoinGacha(bool on) override;
    void setTouchEnableGachaPointGacha(bool on) override;
    void setTouchEnableGachaCoinGachaBack(bool on) override;
    void setTouchEnableGachaCoinGachaSingle(bool on) override;
    void setTouchEnableGachaCoinGachaSerial(bool on) override;

    void onGachaCompleted(picojson::object* result, VQAPIError* error) override;
    void onGachaPackCompleted(picojson::object* result, VQAPIError* error) override;
    void onGachaPremiumCompleted(picojson::object* result, VQAPIError* error) override;
    void onGachaPremiumPackCompleted(picojson::object* result, VQAPIError* error) override;
    void onGachaPremiumTutorialCompleted(picojson::object* result, VQAPIError* error) override;

    const std::vector<engine::Ref<VQAvatarItemData>>& getItems() const { return m_items; }
    const std::string& getSection() const { return m_section; }
    KelKit::KELView* getPage() const { return m_page; }

private:
    enum class Draw { coinSingle, coinPack, pointSingle, pointPack, tutorial };

    void buildFrame();
    void drawn(Draw draw, picojson::object* result, VQAPIError* error);
    void startShow(const char* kind);
    void openShortage(bool coin, int price);
    void setPageButton(int tag, bool on);
    /// The tutorial's pages over the screen, when it runs.
    KelKit::KELView* tutorial() const;

    engine::Weak<KelKit::KELView> m_page;
    std::vector<engine::Ref<VQAvatarItemData>> m_items;
    int m_index = 0;
    std::string m_section;
    std::string m_kind;
    VQAnimQueue m_queue;
    bool m_isTutorialDraw = false;
    /// The closing flash is on its way: a second tap or skip ends nothing more.
    bool m_isEnding = false;
};
