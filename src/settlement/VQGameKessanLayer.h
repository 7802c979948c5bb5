#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQGameKessan.h"
#include "engine/text/EditBox.h"
#include "settlement/VQGameKessanRadioLayer.h"
#include "shop/VQChargingItemLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The settlement at the goal: one page at a time, the goal message, the life's assets, this life's rank and the
/// lifetime rank, the rebirth's rise in salary, the reward item, coins and points, the job trainings opened, then
/// the form for an event idea and the rebirth board, whose retry button ends the life. Rewards are credited on the
/// way, to the account and the board's side panel, and popped up on the main menu.
class VQGameKessanLayer : public KelKit::KELView,
                          public KelKit::KELButtonViewDelegate,
                          public engine::EditBoxListener,
                          public VQGameKessanRadioLayerDelegate,
                          public VQChargingItemLayerDelegate,
                          public VQAPIDelegate {
public:
    /// Every page's buttons report to the one handler, which knows them by these tags.
    enum Tag {
        kKessanNextTag = 0,
        kRankingNextTag = 1,
        kTenseiBonusNextTag = 2,
        kRetryTag = 3,
        kItemNextTag = 4,
        kCoinNextTag = 5,
        kPointNextTag = 6,
        kJobNextTag = 7,
        kGoalNextTag = 8,
        kBuyTag = 9,
        kPostEntryTag = 10,
        kPostSkipTag = 11,
        kSkipYesTag = 12,
        kSkipNoTag = 13,
        kAgreeTag = 14,
        kAgreementBackTag = 15,
        kInputConfirmTag = 16,
        kInputBackTag = 17,
        kSubmitTag = 18,
        kConfirmBackTag = 19,
        kThanksNextTag = 20,
        kEditBoxTag = 21,
        kStatGroupTag = 22,
        kMasuGroupTag = 23,
        kRareGroupTag = 24,
        kSkipQuestionTag = 25,
    };

    static VQGameKessanLayer* createWithKessan(VQGameKessan* kessan);
    bool init() override;
    bool initWithKessan(VQGameKessan* kessan);
    void setKessan(VQGameKessan* kessan);
    VQGameKessan* getKessan() const { return m_kessan; }
    VQGameWindow* getCurrentWindow() const { return m_currentWindow; }

    void refresh();
    void end();

    // The results, in their order; a page without content passes on to the next.
    void showMessage();
    void showKessan();
    void showOwnRanking();
    void showGotTenseiBonus();
    void showGotItem();
    void showGotCoin();
    void showGotPoint();
    void showGotJob();

    // The event-idea form.
    void showEventContributionTop();
    void showEventContributionCancel();
    void showEventContributionAgreement();
    void showEventContributionInput();
    void showEventContributionConfirm();
    void showEventContributionThanks();

    // The rebirth board.
    void showTenseiBoard();
    /// The buy button's action, which buys nothing.
    void showChargingItem();
    void vqChargingItemLayerOnBack(VQChargingItemLayer* layer) override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void changedRadio(VQGameKessanRadioLayer* group) override;
    void editingReturned(engine::EditBox* box) override;
    void onEventPostCompleted(picojson::object* result, VQAPIError* error) override;

    /// The form record: the settlement's own, or the screen's one with the starting values when the settlement
    /// invites no idea.
    VQGameKessanEventContributionData* getForm();

private:
    /// A results page: the window with its title picture and one next button, on the screen.
    VQGameWindow* showPage(const std::string& title, int nextTag, const std::string& name);
    /// A page of the form: the window with the dimming backdrop, on the screen.
    VQGameWindow* showFormPage(const std::string& name = "");
    void creditCoins();
    void creditPoints();
    void acceptInput();
    void sendPost();

    engine::Ref<VQGameKessan> m_kessan;
    engine::Weak<VQGameWindow> m_currentWindow;
    VQAvatarItemList m_itemDataArray;
    engine::Ref<VQGameKessanEventContributionData> m_ownForm;
};
