/*
 * Runs the options screen and the on/off switch it uses. init() builds the bare menu and asks
 * whether campaigns are on; the answer brings in the buttons. buttonEvent() receives the taps of
 * the menu and of its panels, which are found by tag and built anew each time they open. Server
 * requests are answered in the methods ending in Completed, which update the avatar, show a notice
 * or open the next panel. m_name and m_campaignCode hold what was typed between the entry boxes
 * and the requests.
 */
#include "app/menu/VQOtherLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "app/menu/NoticeAlert.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/resources/VQResourceManager.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "items/VQItemLayer.h"
#include "toolkit/bridge/KELPlatformUtil.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr auto kAppVersion = "1.1.0";
constexpr auto kConfirmTitle = "確認";
constexpr auto kCancel = "キャンセル";
constexpr auto kOK = "OK";
constexpr auto kContactSubject = "【ミルフォ】お問い合わせ";
constexpr auto kNameError = "名前が変更できません。";
constexpr auto kCampaignMiss = "campaigncode_miss.png";
constexpr auto kItemBoxFull = "event_present_text.png";
// The limits are handed to the entry boxes; the code here makes no further check of the length
// before sending.
constexpr int kNameLength = 10;
constexpr int kCampaignCodeLength = 50;
constexpr Size kEntrySize{160, 25};
constexpr Point kEntryCentre{240, 150};
constexpr float kErrorSeconds = 2;
constexpr float kPopDelay = 0.25f;
/// The tag of the name panel's hidden error line.
constexpr int kNameErrorLabel = 0;

constexpr TextStyle kVersionStyle{.font = "Helvetica", .size = 14, .color = {65, 65, 65}};
constexpr TextStyle kCodeStyle{.font = "Helvetica", .size = 14, .color = {0, 0, 0}};
constexpr TextStyle kNameErrorStyle{.font = "Helvetica", .size = 14, .color = {255, 0, 0}};

// The fallback serves as long as no value is stored under the key, so a stored setting can replace
// an address.
std::string setting(const char* key, const char* fallback) {
    return engine::Settings::getInstance()->getString(key, fallback);
}

/// A button whose lower-left corner puts it in the middle of the bottom edge, moved by `dx`.
KELButtonView* placeBottomButton(engine::Node* parent, const std::string& image,
                                 KelKit::KELButtonViewDelegate* delegate, int tag, float dx = 0) {
    KELButtonView* button = KELButtonView::buttonWithFile(image, delegate);
    // Half the button's width is taken off because the position is its lower-left corner. For a
    // button 100 wide and `dx` -55, x is the screen's middle minus 50 minus 55, so the button's
    // own centre lies 55 left of the middle.
    button->setPosition({kDesignCentre.x - button->getContentSize().width / 2 + dx, 0});
    parent->addChild(button, 0, tag);
    return button;
}

// Both entry panels use this box, so the listener must tell them apart by `tag`, as
// editingReturned() does.
engine::EditBox* placeEntry(engine::Node* parent, const std::string& text, int maxLength, int tag,
                            engine::EditBoxListener* listener) {
    engine::EditBox* box = engine::EditBox::create(kEntrySize, "other_name_input.png");
    box->setFontColor({0, 0, 0});
    box->setText(text);
    box->setPlaceholder("");
    box->setMaxLength(maxLength);
    box->setReturnType(engine::ReturnKey::done);
    box->setListener(listener);
    box->setPosition(kEntryCentre);
    parent->addChild(box, 0, tag);
    return box;
}

void popIn(engine::Node* node, float delay = 0) {
    VQAvatarAnim::animBlowPopUp(node, delay);
}

}  // namespace

// Other methods append a query or a path straight to this address, so a stored value has to end
// with a slash like the fallback.
std::string VQOtherLayer::siteAddress() {
    return setting("site_url", "https://mirufo.example.invalid/");
}
std::string VQOtherLayer::licensorAddress() {
    return setting("licensor_url", "https://neriko.example.invalid/");
}
std::string VQOtherLayer::developerAddress() {
    return setting("developer_url", "https://hozumi.example.invalid/");
}
std::string VQOtherLayer::coDeveloperAddress() {
    return setting("codeveloper_url", "https://yuzuha.example.invalid/");
}
std::string VQOtherLayer::supportAddress() {
    return setting("support_mail", "support@example.invalid");
}

bool VQOtherLayer::init() {
    if (!KELView::init()) return false;
    // Starting from the present nickname means that OK on an untouched name panel sends that name,
    // not an empty one.
    m_name = VQAvatar::getInstance()->getNickName();
    // The answer leads to showContent(), which needs the menu node added below and does nothing
    // without it.
    g_oAPI.checkCampaignEnable(this);
    // Taps that miss the buttons land here. kBlocker has no case in buttonEvent(), so they have no
    // effect.
    placeHitArea(this, {kPointZero, kDesignSize}, this, kBlocker);

    KELView* menu = KELView::create();
    addChild(menu, 0, kMenu);
    placeSprite(menu, "other_back.png", kDesignCentre);
    KELButtonView* back = KELButtonView::buttonWithFile("common_avatar_btn_back.png", this);
    // The position is the lower-left corner, so subtracting the button's own size from the
    // screen's puts it flush in the upper-right corner. The return button below is set in the
    // upper-left corner with a margin of 5.
    back->setPosition(
        {kDesignSize.width - back->getContentSize().width, kDesignSize.height - back->getContentSize().height});
    menu->addChild(back, 0, kBack);
    KELButtonView* goBack = KELButtonView::buttonWithFile("common_avatar_btn_return.png", this);
    goBack->setPosition({5, kDesignSize.height - goBack->getContentSize().height - 5});
    menu->addChild(goBack, 0, kReturn);
    placeSprite(menu, "other.png", {155, 305});
    // With resource version 12 the line reads "Ver 1.1.0-r12".
    const std::string version =
        std::string("Ver ") + kAppVersion + "-r" + std::to_string(VQResourceManager::getInstance()->getResVerDoc());
    placeLabel(menu, version, kVersionStyle, {287, 305});
    return true;
}

// A failed request still brings in the menu, merely without the campaign button. With a status
// that is neither a failure nor a success the method returns before showContent().
void VQOtherLayer::checkCampaignEnableCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        m_campaignEnabled = false;
    } else if (answer.ok()) {
        m_campaignEnabled = answer.flag("campaign");
    } else {
        return;
    }
    showContent();
}

void VQOtherLayer::showContent() {
    KELView* menu = getChildByTag<KELView>(kMenu);
    if (!menu) return;
    constexpr Point kNamePlace{10, 122};
    placeButton(menu, "other_btn_name.png", this, kNamePlace, kName);
    placeButton(menu, "other_btn_credit2.png", this, {160, 90}, kCredits);
    placeButton(menu, "other_btn_bgm.png", this, {-25, -10}, kMusic);
    placeButton(menu, "other_btn_how.png", this, {255, -57}, kHowToPlay);
    placeButton(menu, "other_btn_contact2.png", this, {330, 160}, kContact);
    placeButton(menu, "other_btn_gamedata.png", this, {220, 195}, kTakeOver);
    // Placed relative to the name button: {10, 122} plus {70, -20} gives {80, 102}.
    if (m_campaignEnabled) placeButton(menu, "other_btn_code.png", this, kNamePlace + Point{70, -20}, kCampaign);
}

// The screen is held by the avatar layer, so it has to be taken out there and not merely detached
// from its parent.
void VQOtherLayer::end() {
    VQAvatarLayer::getInstance()->removeLayer(this);
}

void VQOtherLayer::updateParameter() {
    VQGameLayer::getInstance()->updateParameter();
}

// ---- Panels ------------------------------------------------------------------------------------------------

KELView* VQOtherLayer::beginPanel(int tag, int closeTag, bool popClose) {
    KELView* panel = KELView::create();
    placeBackdrop(panel, this, kOverlayImage, kPanelBackdrop);
    // A `closeTag` of 0 means no close button here. The callers that pass 0 add their own after
    // their pictures, so that it is drawn on top of them.
    if (closeTag) {
        KELButtonView* close = KELButtonView::buttonWithFile("friend_close.png", this);
        close->setPosition({kDesignSize.width - close->getContentSize().width, 0});
        panel->addChild(close, 0, closeTag);
        if (popClose) popIn(close);
    }
    addChild(panel, 0, tag);
    return panel;
}

// The removal runs as an action and not on the spot, because the call mostly comes from a button
// inside the panel whose tap is still being handled. A missing panel is ignored.
void VQOtherLayer::removePanel(int tag) {
    if (engine::Node* panel = getChildByTag(tag)) panel->runAction(engine::RemoveSelf::create());
}

// Null when the panel is closed or holds no such button, so callers can use it without knowing
// whether the panel is still open.
KELButtonView* VQOtherLayer::panelButton(int panelTag, int buttonTag) const {
    engine::Node* panel = getChildByTag(panelTag);
    return panel ? panel->getChildByTag<KELButtonView>(buttonTag) : nullptr;
}

void VQOtherLayer::onBGM() {
    KELView* panel = beginPanel(kMusicPanel, kMusicClose);
    popIn(placeSprite(panel, "other_bgm.png", {237, 70}));
    // Both buttons start with the pictures for music on; changeBGMButton() below sets them to the
    // real state. That call has to follow the loop, since it returns unless both buttons exist.
    for (const int tag : {kMusicOn, kMusicOff}) {
        KELButtonView* button =
            placeBottomButton(panel, tag == kMusicOn ? "other_bgm_btn_on_on.png" : "other_bgm_btn_off_off.png", this,
                              tag, tag == kMusicOn ? -55.f : 55.f);
        button->setTouchDownEffectEnable(false);
        popIn(button);
    }
    changeBGMButton(VQSoundManager::getInstance()->isBGM());
}

void VQOtherLayer::setBGM(bool on) {
    if (on) {
        VQSoundManager::getInstance()->onBGM();
    } else {
        VQSoundManager::getInstance()->offBGM();
    }
    changeBGMButton(on);
}

void VQOtherLayer::changeBGMButton(bool on) {
    KELButtonView* onButton = panelButton(kMusicPanel, kMusicOn);
    KELButtonView* offButton = panelButton(kMusicPanel, kMusicOff);
    if (!onButton || !offButton) return;
    // In these file names the first word is the state and the second the button. With music off,
    // the on button shows "off_on" and the off button "on_off".
    onButton->setBackgroundWithFile(on ? "other_bgm_btn_on_on.png" : "other_bgm_btn_off_on.png");
    offButton->setBackgroundWithFile(on ? "other_bgm_btn_off_off.png" : "other_bgm_btn_on_off.png");
}

void VQOtherLayer::onName() {
    KELView* panel = beginPanel(kNamePanel, kNameClose);
    placeSprite(panel, "other_name_back.png", kDesignCentre);
    placeSprite(panel, "other_name_text.png", {240, 190});
    // The box is filled from m_name, which the close button resets to the stored nickname, so a
    // name typed and then dropped does not come back.
    placeEntry(panel, m_name, kNameLength, kNameBox, this);
    // The error line is made now and kept hidden, so that showing it later is a matter of
    // visibility alone.
    placeLabel(panel, kNameError, kNameErrorStyle, {240, 115}, 0, kNameErrorLabel)->setVisible(false);
    popIn(placeBottomButton(panel, "friend_btn_ok.png", this, kNameOK));
}

void VQOtherLayer::showNameError() {
    engine::Node* panel = getChildByTag(kNamePanel);
    engine::Node* label = panel ? panel->getChildByTag(kNameErrorLabel) : nullptr;
    if (!label) return;
    label->setVisible(true);
    panel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kErrorSeconds), engine::CallFunc::create([this] { hideNameError(); })}));
}

// The panel is looked up again because it may have been closed since the error line was shown.
void VQOtherLayer::hideNameError() {
    engine::Node* panel = getChildByTag(kNamePanel);
    if (engine::Node* label = panel ? panel->getChildByTag(kNameErrorLabel) : nullptr) label->setVisible(false);
}

void VQOtherLayer::onHowToPlay() {
    KELView* panel = beginPanel(kHowToPlayPanel, 0);
    // The picture takes no taps, so the web help cannot be opened from it.
    placeButtonCentred(panel, "other_how_back.png", this, {240, 155}, kHowToPlayPicture)->setTouchEnable(false);
    KELButtonView* close = KELButtonView::buttonWithFile("friend_close.png", this);
    close->setPosition({kDesignSize.width - close->getContentSize().width, 0});
    panel->addChild(close, 0, kHowToPlayClose);
    popIn(close);
}

void VQOtherLayer::onCredit() {
    KELView* panel = beginPanel(kCreditsPanel, 0);
    // The three plates are buttons, and each opens the confirmation for its own address.
    placeButton(panel, "other_credit_nk.png", this, {155, 160}, kLicensorPlate);
    placeButton(panel, "other_credit_hz.png", this, {60, 55}, kDeveloperPlate);
    placeButton(panel, "other_credit_yz.png", this, {235, 55}, kCoDeveloperPlate);
    KELButtonView* close = KELButtonView::buttonWithFile("friend_close.png", this);
    close->setPosition({kDesignSize.width - close->getContentSize().width, 0});
    panel->addChild(close, 0, kCreditsClose);
    popIn(close);
}

void VQOtherLayer::onOption() {
    KELView* panel = beginPanel(kSettingsPanel, 0);
    placeSprite(panel, "other_option_base.png", kDesignCentre);
    KELButtonView* close = KELButtonView::buttonWithFile("friend_close.png", this);
    close->setPosition({kDesignSize.width - close->getContentSize().width, 0});
    panel->addChild(close, 0, kSettingsClose);
    popIn(close);
    placeSprite(panel, "other_option_bgm.png", {240, 197});
    VQOtherRadioLayer* music = VQOtherRadioLayer::create(VQSoundManager::getInstance()->isBGM(), false, this);
    music->setPosition({240, 180});
    // The tag given here is what changeOtherRadio() uses to tell the music switch from the
    // notification switch.
    panel->addChild(music, 0, kMusicSwitch);
    placeSprite(panel, "other_option_push.png", {240, 124});
    VQOtherRadioLayer* push = VQOtherRadioLayer::create(!VQAvatar::getInstance()->getPushKey().empty(), true, this);
    push->setPosition({240, 117});
    panel->addChild(push, 0, kNotificationSwitch);
}

void VQOtherLayer::changeOtherRadio(VQOtherRadioLayer* radio) {
    if (radio->getTag() != kMusicSwitch) return;
    // The music switch has taken its new value before it reports, so getValue() is already the
    // wish of the tap.
    if (radio->getValue()) {
        VQSoundManager::getInstance()->onBGM();
    } else {
        VQSoundManager::getInstance()->offBGM();
    }
}

void VQOtherLayer::onTakeOver() {
    KELView* panel = beginPanel(kTakeOverPanel, kTakeOverClose);
    popIn(placeSprite(panel, "other_gamecord.png", {237, 78}));
    // Yes and no stand 55 points to either side of the middle. No and the close button do the same
    // thing; yes asks the server for the code.
    popIn(placeBottomButton(panel, "friend_btn_yes.png", this, kTakeOverYes, -55));
    popIn(placeBottomButton(panel, "friend_btn_no.png", this, kTakeOverNo, 55));
}

void VQOtherLayer::onTakeOverReady() {
    // Removed at once, unlike in removePanel(): the new panel takes the same tag, and with the old
    // one still present a lookup by tag could find the wrong panel.
    removeChildByTag(kTakeOverPanel);
    KELView* panel = beginPanel(kTakeOverPanel, kTakeOverClose);
    placeSprite(panel, "other_gamedata_back.png", kDesignCentre);
    placeSprite(panel, "other_gamedata_id.png", {240, 170});
    placeLabel(panel, VQAvatar::getInstance()->getICode(), kCodeStyle, {250, 170});
    placeSprite(panel, "other_gamedata_cord.png", {240, 120});
    placeLabel(panel, m_takeoverCode, kCodeStyle, {258, 120});
    popIn(placeBottomButton(panel, "other_note.png", this, kTakeOverNotes));
    // Carries the same tag as the button above, so both open the notes. A lookup by this tag can
    // return just one of the two.
    KELButtonView* more = placeButton(panel, "other_note1.png", this, {20, 0}, kTakeOverNotes);
    popIn(more);
}

// The notes have a tag of their own and lie over the take-over panel, which stays open beneath;
// closing them leads back to the codes.
void VQOtherLayer::onTakeOverNote() {
    KELView* panel = beginPanel(kTakeOverNotePanel, 0);
    placeSprite(panel, "other_note_back.png", kDesignCentre);
    KELButtonView* close = KELButtonView::buttonWithFile("friend_close.png", this);
    close->setPosition({kDesignSize.width - close->getContentSize().width, 0});
    panel->addChild(close, 0, kTakeOverNoteClose);
    popIn(close);
}

void VQOtherLayer::onCampaignCode() {
    KELView* panel = beginPanel(kCampaignPanel, kCampaignClose);
    placeSprite(panel, "other_campaigncode_back.png", {285, 148});
    placeSprite(panel, "other_campaigncode_text.png", {240, 190});
    // Closing the panel clears m_campaignCode, so a code typed and then dropped is not offered
    // again at the next opening.
    placeEntry(panel, m_campaignCode, kCampaignCodeLength, kCampaignBox, this);
    popIn(placeBottomButton(panel, "friend_btn_ok.png", this, kCampaignOK));
}

// ---- Links -------------------------------------------------------------------------------------------------

void VQOtherLayer::showLinkDialog(int tag, const std::string& message, const std::string& url) {
    KelKit::KELDialog* dialog = KelKit::KELDialog::sharedDialog();
    // The dialog is shared, so this screen has to name itself as the delegate before each show.
    dialog->setDelegate(this);
    dialog->show2ButtonWithURL(tag, kConfirmTitle, message, kCancel, kOK, url, true);
}

void VQOtherLayer::onHowToPlayLink() {
    showLinkDialog(119, "「ヘルプページ」に移動しますか？", siteAddress() + "?help");
}

void VQOtherLayer::onCreditNK() {
    showLinkDialog(118, "「ネリコ」に移動しますか？", licensorAddress());
}

void VQOtherLayer::onCreditHZ() {
    showLinkDialog(119, "「ホズミ」に移動しますか？", developerAddress());
}

void VQOtherLayer::onCreditYZ() {
    showLinkDialog(120, "「ユズハ」に移動しますか？", coDeveloperAddress());
}

void VQOtherLayer::onPrivacy() {
    showLinkDialog(122, "「プライバシーポリシー」に移動しますか？", siteAddress() + "vq77/privacy/");
}

// ---- Taps --------------------------------------------------------------------------------------------------

void VQOtherLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    onReleaseInside(button, event, [this](int tag) {
        // Hands a method of this class to callNextStep(), so that the step runs after the tap has
        // been dealt with and not in the middle of it. Steps that add or remove whole views go
        // this way.
        const auto next = [this](void (VQOtherLayer::*step)()) {
            callNextStep(this, [this, step] { (this->*step)(); });
        };
        switch (tag) {
            case kBack:
            case kReturn:
                // Touches on the menu are turned off at once because end() comes a step later; a
                // second tap in between could otherwise open a panel on a screen that is leaving.
                if (KELView* menu = getChildByTag<KELView>(kMenu)) menu->m_isTouchable = false;
                next(&VQOtherLayer::end);
                return true;
            case kMusic: next(&VQOtherLayer::onBGM); return true;
            case kName: next(&VQOtherLayer::onName); return true;
            case kHowToPlay: next(&VQOtherLayer::onHowToPlay); return true;
            case kCredits: next(&VQOtherLayer::onCredit); return true;
            case kSettings: next(&VQOtherLayer::onOption); return true;
            case kMusicClose: removePanel(kMusicPanel); return true;
            case kHowToPlayClose: removePanel(kHowToPlayPanel); return true;
            case kCreditsClose: removePanel(kCreditsPanel); return true;
            case kSettingsClose: removePanel(kSettingsPanel); return true;
            case kTakeOverNoteClose: removePanel(kTakeOverNotePanel); return true;
            case kMusicOn:
            // `on` is worked out while the tag is at hand and captured by value, since the step
            // runs later.
            case kMusicOff: callNextStep(this, [this, on = tag == kMusicOn] { setBGM(on); }); return true;
            case kNameClose:
                // Drops a typed name that was not accepted, so that the next opening shows the
                // stored one.
                m_name = VQAvatar::getInstance()->getNickName();
                removePanel(kNamePanel);
                return true;
            case kNameOK:
                // An empty name is not sent, and the panel stays open for another try.
                if (m_name.empty()) return false;
                g_oAPI.onOtherRename(this, m_name);
                return true;
            case kHowToPlayPicture: next(&VQOtherLayer::onHowToPlayLink); return true;
            case kLicensorPlate: next(&VQOtherLayer::onCreditNK); return true;
            case kDeveloperPlate: next(&VQOtherLayer::onCreditHZ); return true;
            case kCoDeveloperPlate: next(&VQOtherLayer::onCreditYZ); return true;
            // No panel opens here; the answer starts a mail instead.
            case kContact: g_oAPI.getContactInfo(this); return true;
            case kPrivacy: next(&VQOtherLayer::onPrivacy); return true;
            case kTakeOver: next(&VQOtherLayer::onTakeOver); return true;
            case kTakeOverClose:
            case kTakeOverNo: removePanel(kTakeOverPanel); return true;
            // The question stays on the screen until the answer brings the code, and
            // onTakeOverReady() then replaces it.
            case kTakeOverYes: g_oAPI.onAvatarTakeoverReady(this); return true;
            case kTakeOverNotes: next(&VQOtherLayer::onTakeOverNote); return true;
            case kCampaign: next(&VQOtherLayer::onCampaignCode); return true;
            case kCampaignClose:
                m_campaignCode.clear();
                removePanel(kCampaignPanel);
                return true;
            case kCampaignOK:
                if (m_campaignCode.empty()) return false;
                g_oAPI.onCampaignCodeInput(this, m_campaignCode);
                return true;
            case kRewardClose:
                if (engine::Node* reward = getChildByTag(kRewardView)) reward->runAction(engine::RemoveSelf::create());
                return false;
            case kRewardToItemBox:
                // The item box is handed to the avatar layer before this screen ends. That layer
                // shows one screen at a time, so the box follows once this one is removed.
                VQAvatarLayer::getInstance()->addLayer(VQItemLayer::create());
                next(&VQOtherLayer::end);
                return false;
            default: return false;
        }
    });
}

// The typed text reaches m_name or m_campaignCode here, and the OK buttons send those fields, not
// the content of the box.
void VQOtherLayer::editingReturned(engine::EditBox* box) {
    if (box->getTag() == kNameBox) m_name = box->getText();
    if (box->getTag() == kCampaignBox) m_campaignCode = box->getText();
}

// ---- Answers -----------------------------------------------------------------------------------------------

void VQOtherLayer::onOtherRenameCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showNoticeAlert(kTryAgainText, this);
    } else if (answer.ok()) {
        // The nickname is changed locally only once the server has accepted it. The board is
        // refreshed afterwards, so that it reads the new name.
        VQAvatar::getInstance()->setNickName(m_name);
        callNextStep(this, [this] { updateParameter(); });
        removePanel(kNamePanel);
    } else if (answer.status() == "NG") {
        // The panel is left open after a refusal or a failed request, so the name can be corrected
        // and sent again.
        showRefusal(nameRefusalText(answer), answer, this);
    }
}

// Serves the notices that this screen shows with itself as the delegate; one without an address
// has nothing to open.
void VQOtherLayer::errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) {
    openNoticeUrl(alert, button);
}

void VQOtherLayer::getContactInfoCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        // The server supplies address, subject and body. On a failed request or an "NG" the branch
        // below starts a mail to the support address with a fixed subject and an empty body, so
        // the user can still write.
        KelKit::KELMail::startMail(answer.text("toaddress"), "", answer.text("subject"), answer.text("body"));
    } else if (answer.failed() || answer.status() == "NG") {
        KelKit::KELMail::startMail(supportAddress(), "", kContactSubject, "");
    }
}

void VQOtherLayer::onAvatarTakeoverReadyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // Stored before the next step is requested, because onTakeOverReady() reads it to fill its
    // label.
    m_takeoverCode = answer.text("tcode");
    callNextStep(this, [this] { onTakeOverReady(); });
}

void VQOtherLayer::onCampaignCodeInputCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showCampaignCodeError(kCampaignMiss);
        return;
    }
    if (answer.status() == "NG") {
        // This exact text picks the picture for a full item box; any other refusal shows the same
        // picture as a failed request.
        showCampaignCodeError(answer.text("error") == "itembox is full" ? kItemBoxFull : kCampaignMiss);
        return;
    }
    if (!answer.ok()) return;
    VQAvatarItemData* item = VQAvatarItemData::createFrom(answer, kBonusItemKeys, "item");
    const int coins = item->getCoin();
    const int tickets = item->getLoveTicket();
    const int points = item->getPoint();
    // This screen is the delegate of the reward view, so its buttons arrive in buttonEvent() as
    // kRewardClose and kRewardToItemBox.
    addChild(VQAvatarGetItemLayer::makeView(this, item), 0, kRewardView);
    VQAvatar& avatar = *VQAvatar::getInstance();
    // The amounts are added to the local totals: 120 coins and a reward of 50 give 170. Kinds that
    // the reward does not hold are left alone. The board is refreshed once, after all three.
    if (coins > 0) avatar.setCoin(avatar.getCoin() + coins);
    if (tickets > 0) avatar.setLoveTicket(avatar.getLoveTicket() + tickets);
    if (points > 0) avatar.setPoint(avatar.getPoint() + points);
    updateParameter();
    engine::Node* panel = getChildByTag(kCampaignPanel);
    if (auto* box = panel ? panel->getChildByTag<engine::EditBox>(kCampaignBox) : nullptr) box->setText("");
}

// Puts the picture in the place of the OK button for two seconds. OK shrinks at once, the picture
// pops up 0.25 later, and hideCampaignCodeError() turns it back after 2 seconds, with OK popping
// up another 0.25 after that.
void VQOtherLayer::showCampaignCodeError(const std::string& image) {
    engine::Node* panel = getChildByTag(kCampaignPanel);
    if (!panel) return;
    if (KELButtonView* ok = panelButton(kCampaignPanel, kCampaignOK)) {
        ok->setTouchEnable(false);
        VQAvatarAnim::animBlowPopDown(ok, 0);
    }
    // With the close button off as well, the panel cannot be closed by a tap while the picture is
    // shown.
    if (KELButtonView* close = panelButton(kCampaignPanel, kCampaignClose)) close->setTouchEnable(false);
    KELButtonView* picture = placeBottomButton(panel, image, this, kCampaignError);
    // The picture is a button view because placeBottomButton() makes one; with its touches off it
    // is a plain image.
    picture->setTouchEnable(false);
    popIn(picture, kPopDelay);
    panel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kErrorSeconds), engine::CallFunc::create([this] { hideCampaignCodeError(); })}));
}

// Undoes each step of showCampaignCodeError(). Every part is looked up again and skipped if it is
// missing.
void VQOtherLayer::hideCampaignCodeError() {
    if (KELButtonView* ok = panelButton(kCampaignPanel, kCampaignOK)) {
        ok->setTouchEnable(true);
        popIn(ok, kPopDelay);
    }
    if (KELButtonView* close = panelButton(kCampaignPanel, kCampaignClose)) close->setTouchEnable(true);
    if (KELButtonView* picture = panelButton(kCampaignPanel, kCampaignError)) {
        // The picture lives on until its shrinking ends. Without its tag it cannot be mistaken for
        // the picture of a new error shown in that time.
        picture->setTag(engine::kNoTag);
        VQAvatarAnim::animBlowPopDown(picture, 0, [](engine::Node* node) { node->removeFromParent(); });
    }
}

std::string VQOtherLayer::stringReplace(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` would be found at every position, and the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. Turning "a" into "aa" in "ba" gives "baa", and the next search starts at 3, the end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// ---- The switch --------------------------------------------------------------------------------------------

VQOtherRadioLayer* VQOtherRadioLayer::create(bool value, bool reportOnly, VQOtherRadioLayerDelegate* delegate) {
    return engine::create<VQOtherRadioLayer>(value, reportOnly, delegate);
}

bool VQOtherRadioLayer::init(bool value, bool reportOnly, VQOtherRadioLayerDelegate* delegate) {
    if (!KELView::init()) return false;
    m_value = value;
    m_reportOnly = reportOnly;
    m_delegate = delegate;
    // Has to come after the fields are set, since it picks the pictures by m_value and hands this
    // switch to the buttons as their delegate.
    change();
    return true;
}

void VQOtherRadioLayer::change() {
    // In these names 1 marks the chosen half and 2 the other one, so exactly one of the two halves
    // shows a 1.
    const char* on = m_value ? "other_option_on1.png" : "other_option_on2.png";
    const char* off = m_value ? "other_option_off2.png" : "other_option_off1.png";
    for (const auto& [tag, image, x] : {std::tuple{kOnTag, on, 0.f}, std::tuple{kOffTag, off, 100.f}}) {
        // The first call, from init(), finds no buttons and creates them at x 0 and 100; later
        // calls find them by tag and swap the picture.
        if (auto* button = getChildByTag<KELButtonView>(tag)) {
            button->setBackgroundWithFile(image);
            continue;
        }
        KELButtonView* button = placeButton(this, image, this, {x, 0}, tag);
        button->setTouchDownEffectEnable(false);
    }
}

void VQOtherRadioLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    onReleaseInside(button, event, [this](int tag) {
        const bool wantsOn = tag == kOnTag;
        // A tap on the half that is already chosen changes nothing and is not reported, so the
        // delegate hears of real changes of wish and not of repeated taps.
        if ((tag != kOnTag && tag != kOffTag) || wantsOn == m_value) return false;
        // A report-only switch keeps its value and its pictures. Its delegate then still reads the
        // old value from getValue(), whereas a normal switch has taken the new one by the time it
        // reports.
        if (!m_reportOnly) {
            m_value = wantsOn;
            change();
        }
        if (VQOtherRadioLayerDelegate* delegate = m_delegate) delegate->changeOtherRadio(this);
        return true;
    });
}
