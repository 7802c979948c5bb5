#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQErrorLayerDelegate.h"
#include "engine/text/EditBox.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQOtherRadioLayer;

/// Hears an ON/OFF switch of the options.
class VQOtherRadioLayerDelegate : public virtual engine::Watchable {
public:
    virtual void changeOtherRadio(VQOtherRadioLayer* /*radio*/) {}
};

/// An ON/OFF switch: two buttons side by side, the chosen one lit. A report-only switch keeps its value when
/// tapped and only tells its delegate, which decides.
class VQOtherRadioLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr int kOnTag = 101;
    static constexpr int kOffTag = 102;

    static VQOtherRadioLayer* create(bool value, bool reportOnly, VQOtherRadioLayerDelegate* delegate);
    using KelKit::KELView::init;
    bool init(bool value, bool reportOnly, VQOtherRadioLayerDelegate* delegate);

    /// Draws the two buttons for the value.
    void change();
    /// Stores the value without drawing it.
    void setValue(bool value) { m_value = value; }
    bool getValue() const { return m_value; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    engine::Weak<VQOtherRadioLayerDelegate> m_delegate;
    bool m_value = false;
    bool m_reportOnly = false;
};

/// The options of the main menu: music on and off, a new name, the credits with the makers' web sites, how to
/// play, a mail to the support, the code that moves the account to another device, and a campaign code that
/// brings a reward. Each opens a panel over the menu that its close button takes away again.
///
/// The function buttons come once the server has said whether a campaign runs.
class VQOtherLayer : public KelKit::KELView,
                     public KelKit::KELButtonViewDelegate,
                     public engine::EditBoxListener,
                     public KelKit::KELDialogDelegate,
                     public VQErrorLayerDelegate,
                     public VQOtherRadioLayerDelegate,
                     public VQAPIDelegate {
public:
    /// The views and buttons, by tag.
    enum Tag {
        kBlocker = 1,
        kMenu = 2,
        kMusicPanel = 3,
        kSettingsPanel = 4,
        kNamePanel = 5,
        kHowToPlayPanel = 6,
        kCreditsPanel = 7,
        kTakeOverPanel = 8,
        kTakeOverNotePanel = 9,
        kCampaignPanel = 10,
        kRewardView = 11,
        kPanelBackdrop = 101,
        kBack = 102,
        kReturn = 103,
        kMusic = 104,
        kSettings = 105,
        kName = 106,
        kHowToPlay = 107,
        kCredits = 108,
        kMusicClose = 109,
        kMusicOn = 110,
        kMusicOff = 111,
        kNameClose = 112,
        kNameOK = 113,
        kNameBox = 114,
        kHowToPlayPicture = 115,
        kHowToPlayClose = 116,
        kCreditsClose = 117,
        kLicensorPlate = 118,
        kDeveloperPlate = 119,
        kCoDeveloperPlate = 120,
        kContact = 121,
        kPrivacy = 122,
        kSettingsClose = 123,
        kTakeOver = 124,
        kTakeOverClose = 125,
        kTakeOverYes = 126,
        kTakeOverNo = 127,
        kTakeOverNotes = 128,
        kTakeOverNoteClose = 129,
        kCampaign = 130,
        kCampaignClose = 131,
        kCampaignOK = 132,
        kCampaignBox = 133,
        kCampaignError = 134,
        kMusicSwitch = 135,
        kNotificationSwitch = 136,
        kRewardClose = 500000,
        kRewardToItemBox = 500001,
    };

    static VQOtherLayer* create() { return engine::create<VQOtherLayer>(); }
    bool init() override;

    void showContent();
    /// Asks the main-menu overlay to take the options away.
    void end();
    /// The board's header shows the account's new values.
    void updateParameter();

    void onBGM();
    void onName();
    void onHowToPlay();
    void onCredit();
    void onOption();
    void onTakeOver();
    void onTakeOverReady();
    void onTakeOverNote();
    void onCampaignCode();
    void onHowToPlayLink();
    void onCreditNK();
    void onCreditHZ();
    void onCreditYZ();
    void onPrivacy();
    void setBGM(bool on);
    void changeBGMButton(bool on);
    void showNameError();
    void hideNameError();
    void showCampaignCodeError(const std::string& image);
    void hideCampaignCodeError();
    static std::string stringReplace(std::string text, const std::string& from, const std::string& to);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void editingReturned(engine::EditBox* box) override;
    void onDialogButton(int /*tag*/, int /*buttonCount*/, int /*buttonIndex*/) override {}
    void errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) override;
    void changeOtherRadio(VQOtherRadioLayer* radio) override;

    void checkCampaignEnableCompleted(picojson::object* result, VQAPIError* error) override;
    void onOtherRenameCompleted(picojson::object* result, VQAPIError* error) override;
    void getContactInfoCompleted(picojson::object* result, VQAPIError* error) override;
    void onAvatarTakeoverReadyCompleted(picojson::object* result, VQAPIError* error) override;
    void onCampaignCodeInputCompleted(picojson::object* result, VQAPIError* error) override;
    void registPushKeyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) override {}

    // The addresses that the links and the contact mail go to; settings of the device, example.invalid by default.
    static std::string siteAddress();
    static std::string licensorAddress();
    static std::string developerAddress();
    static std::string coDeveloperAddress();
    static std::string supportAddress();

private:
    /// A panel: the backdrop that swallows taps, and the close button at the lower right, popping in.
    KelKit::KELView* beginPanel(int tag, int closeTag, bool popClose = true);
    void removePanel(int tag);
    void showLinkDialog(int tag, const std::string& message, const std::string& url);
    KelKit::KELButtonView* panelButton(int panelTag, int buttonTag) const;

    std::string m_name;
    std::string m_takeoverCode;
    bool m_campaignEnabled = false;
    std::string m_campaignCode;
};
