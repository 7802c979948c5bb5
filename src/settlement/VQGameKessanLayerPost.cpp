// The settlement's form for an event idea: the invitation, the question whether to skip it, the note on posting,
// the text with its stat, square kind and rarity, the confirmation, the post and the thanks.

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "engine/render/NineSlice.h"
#include "events/BoardLink.h"
#include "settlement/VQGameKessanLayer.h"

namespace {

constexpr auto kBackButton = "common_game_btn_back.png";
constexpr auto kPlaceholder = "例）今日は運動会！かけっこで一等賞を取ったよ！";
constexpr Size kEditBoxSize{300, 48};
// Passed to the edit box as its limit; acceptInput() itself tests only for empty text.
constexpr int kMaxTextLength = 100;
constexpr Color kOrange{255, 127, 0};

/// One choice of the form: its value, its picture and its words on the confirmation page.
struct Choice {
    // Kept in the form and sent with the post; find() looks a choice up by it, so it must be
    // unique within its table.
    const char* value;
    const char* picture;
    const char* words;
    Point centre;
};
constexpr Choice kStats[] = {
    {"C", "post_ic_chiryoku1.png", "知力が", {115, 120}},
    {"T", "post_ic_tairyoku1.png", "体力が", {155, 120}},
    {"M", "post_ic_miryoku1.png", "魅力が", {115, 95}},
    {"$", "post_ic_shisan1.png", "お金が", {155, 95}},
};
constexpr Choice kMasus[] = {
    {"+", "post_ic_plus1.png", "増える", {218, 115}},
    {"-", "post_ic_minus1.png", "減る", {262, 115}},
};
constexpr Choice kRarities[] = {
    {"0", "post_ic_normal1.png", "ノーマルイベント", {323, 115}},
    {"1", "post_ic_rare1.png", "レアイベント", {367, 115}},
};

// Searches a table by value. The result points into the static table and stays valid; a value that
// matches no entry, such as an empty string, gives null, which the caller has to test for.
template <std::size_t N>
const Choice* find(const Choice (&choices)[N], const std::string& value) {
    for (const Choice& choice : choices) {
        if (value == choice.value) return &choice;
    }
    return nullptr;
}

// Turns a table into a radio group. The option whose value equals the form's starts selected, so a
// page built again shows the earlier choice; a value that matches no entry leaves all markers
// hidden.
template <std::size_t N>
VQGameKessanRadioLayer* makeGroup(const Choice (&choices)[N], const std::string& selected,
                                  const std::string& background, Point backgroundCentre,
                                  VQGameKessanRadioLayerDelegate* delegate) {
    VQGameKessanRadioList options;
    for (const Choice& choice : choices) {
        VQGameKessanRadioData* option = VQGameKessanRadioData::create();
        option->setBack(choice.picture);
        option->setBackSelected("post_ic_back1.png");
        option->setPosition(choice.centre);
        option->setValue(choice.value);
        option->setSelected(selected == choice.value);
        options.emplace_back(option);
    }
    return VQGameKessanRadioLayer::create(background, backgroundCentre, options, delegate);
}

/// A chosen picture as it shows on the confirmation page: selected, and not to be tapped.
VQGameKessanRadioLayer* makeFixedPicture(const std::string& picture, Point centre) {
    // A group of one: the empty name makes the radio layer skip the background, and without a
    // delegate no change is reported to the form.
    VQGameKessanRadioData* option = VQGameKessanRadioData::create();
    option->setBack(picture);
    option->setBackSelected("post_ic_back2.png");
    option->setSelected(true);
    option->setTouchEnabled(false);
    option->setPosition(centre);
    return VQGameKessanRadioLayer::create("", kPointZero, {option}, nullptr);
}

// The anchor at the left middle makes the words start at the point given, beside their picture,
// whatever their length.
TextStyle confirmWords(float width) {
    return {.font = "Helvetica",
            .size = 11,
            .color = kOrange,
            .box = {width, 14},
            .align = engine::TextAlign::left,
            .verticalAlign = engine::TextVerticalAlign::centre,
            .anchor = {0, 0.5f}};
}

}  // namespace

// The record's own form comes first. Without one, a form is created on the first call and kept in
// m_ownForm, so the input, the confirmation and the posting work on the same object. m_kessan must
// be set before the call.
VQGameKessanEventContributionData* VQGameKessanLayer::getForm() {
    if (VQGameKessanEventContributionData* form = m_kessan->getEventContributionData()) return form;
    if (!m_ownForm) m_ownForm = VQGameKessanEventContributionData::create();
    return m_ownForm;
}

// Common start of the form's pages: after refresh() a new window is added and becomes
// m_currentWindow, where acceptInput() later looks for the fields. Only a page with a name hands
// this layer to the window as its second argument.
VQGameWindow* VQGameKessanLayer::showFormPage(const std::string& name) {
    refresh();
    VQGameWindow* window =
        VQGameWindow::create(VQGameWindowTypeEvent, name.empty() ? nullptr : this, name, kOverlayImage);
    addChild(window);
    m_currentWindow = window;
    return window;
}

void VQGameKessanLayer::showEventContributionTop() {
    VQGameWindow* window = showFormPage();
    window->addImage("post_event_entry.png", {240, 274}, 1);
    window->addImage("post_bonus.png", {80, 274}, 1);
    window->addImage("post_event_entry_text.png", {240, 202}, 1);
    window->addImage("post_event_entry_present_text.png", {240, 112}, 1);
    window->addButton(this, "post_btn_entry2.png", kPostEntryTag, "post_btn_next.png", kPostSkipTag);
}

void VQGameKessanLayer::showEventContributionCancel() {
    // The tag marks the question when it is added and finds it here, so asking to skip twice does
    // not stack a second one.
    if (getChildByTag(kSkipQuestionTag)) return;
    addChild(makeQuestion("イベント投稿せずに次に進みますか？", this, kSkipYesTag, kSkipNoTag), 0, kSkipQuestionTag);
}

void VQGameKessanLayer::showEventContributionAgreement() {
    VQGameWindow* window = showFormPage();
    window->addImage("post_event_assent.png", {240, 274}, 1);
    window->addButtonLeftTop(this, kBackButton, kAgreementBackTag);
    // The empty picture and tag 0 stand where the invitation passes its second button.
    window->addButton(this, "post_btn_assent.png", kAgreeTag, "", 0);
    // getDescription() is the note shown to the player; the player's own text is
    // getEventDescription().
    window->addContent(getForm()->getDescription(), kPointZero);
}

// Fills the page from the form, so text and choices made earlier are back when the page is built
// again. The tags given to the edit box and the three groups are the ones acceptInput() and
// changedRadio() look for, so both sides must change together.
void VQGameKessanLayer::showEventContributionInput() {
    VQGameKessanEventContributionData* form = getForm();
    VQGameWindow* window = showFormPage();
    window->addImage("post_event.png", {240, 274}, 1);
    window->addImage("post_event_input_text.png", {240, 245}, 1);
    window->addButtonLeftTop(this, kBackButton, kInputBackTag);
    window->addButton(this, "post_btn_conf.png", kInputConfirmTag, "", 0);
    placeSprite(window, "post_event_input_note_text.png", {340, 217});
    engine::EditBox* box = engine::EditBox::create(kEditBoxSize, engine::NineSlice::create("post_form_input.png"));
    box->setPosition({240, 188});
    box->setFontColor({0, 0, 0});
    box->setText(form->getEventDescription());
    box->setFont("Helvetica", 12);
    box->setPlaceholder(kPlaceholder);
    box->setPlaceholderFont("Helvetica", 12);
    box->setMaxLength(kMaxTextLength);
    box->setReturnType(engine::ReturnKey::done);
    box->setListener(this);
    window->addChild(box, 0, kEditBoxTag);
    window->addChild(makeGroup(kStats, form->getEventParameter(), "post_form_back1.png", {135, 120}, this), 0,
                     kStatGroupTag);
    window->addChild(makeGroup(kMasus, form->getEventMasu(), "post_form_back2.png", {240, 120}, this), 0,
                     kMasuGroupTag);
    window->addChild(makeGroup(kRarities, form->getEventRare(), "post_form_back3.png", {345, 120}, this), 0,
                     kRareGroupTag);
}

// Reached from a group's changeRadio() after a tap. The group's tag tells which field the value
// belongs to: tapping the minus picture in the group tagged kMasuGroupTag stores "-" at once, so
// the choice is kept even if the page is left without going on to the confirmation.
void VQGameKessanLayer::changedRadio(VQGameKessanRadioLayer* group) {
    VQGameKessanEventContributionData* form = getForm();
    switch (group->getTag()) {
        case kStatGroupTag: form->setEventParameter(group->getValue()); break;
        case kMasuGroupTag: form->setEventMasu(group->getValue()); break;
        case kRareGroupTag: form->setEventRare(group->getValue()); break;
        default: break;
    }
}

// Keeps the text as soon as editing returns, without waiting for the confirm button.
void VQGameKessanLayer::editingReturned(engine::EditBox* box) {
    getForm()->setEventDescription(box->getText());
}

// Takes the fields of the current window into the form and moves on to the confirmation.
void VQGameKessanLayer::acceptInput() {
    VQGameWindow* window = m_currentWindow;
    auto* box = window ? window->getChildByTag<engine::EditBox>(kEditBoxTag) : nullptr;
    // With no window, no edit box in it or an empty text, nothing is stored and the current page
    // stays.
    if (!box || box->getText().empty()) return;
    VQGameKessanEventContributionData* form = getForm();
    form->setEventDescription(box->getText());
    // The groups are read directly as well, so the form matches what the page shows. A group that
    // is not found leaves its field as it was.
    if (auto* stat = window->getChildByTag<VQGameKessanRadioLayer>(kStatGroupTag)) {
        form->setEventParameter(stat->getValue());
    }
    if (auto* masu = window->getChildByTag<VQGameKessanRadioLayer>(kMasuGroupTag)) form->setEventMasu(masu->getValue());
    if (auto* rare = window->getChildByTag<VQGameKessanRadioLayer>(kRareGroupTag)) form->setEventRare(rare->getValue());
    // Comes last: the confirmation page reads the form and puts its own window in m_currentWindow.
    showEventContributionConfirm();
}

void VQGameKessanLayer::showEventContributionConfirm() {
    VQGameKessanEventContributionData* form = getForm();
    VQGameWindow* window = showFormPage();
    window->addImage("post_event.png", {240, 274}, 1);
    window->addImage("post_event_text.png", {240, 235}, 1);
    window->addButtonLeftTop(this, kBackButton, kConfirmBackTag);
    window->addButton(this, "post_btn_submit.png", kSubmitTag, "", 0);
    placeSprite(window, "post_conf_back.png", {240, 144});
    // Anchored at its top left, so the text starts at {102, 192} whatever its length and has room
    // up to x = 387, which is 102 + 285.
    placeLabel(window, form->getEventDescription(),
               {.font = "Helvetica",
                .size = 11,
                .color = {0, 0, 0},
                .box = {285, 160},
                .align = engine::TextAlign::left,
                .verticalAlign = engine::TextVerticalAlign::top,
                .anchor = {0, 1}},
               {102, 192});
    const Choice* stat = find(kStats, form->getEventParameter());
    const Choice* masu = find(kMasus, form->getEventMasu());
    // Stat and direction form one phrase, so both must be known; if either is missing, neither the
    // pictures nor the words are placed.
    if (stat && masu) {
        window->addChild(makeFixedPicture(stat->picture, {115, 105}));
        window->addChild(makeFixedPicture(masu->picture, {145, 105}));
        // With "T" and "+" the label reads 体力が増える: the stat's words end in the particle that the
        // direction's words need before them.
        placeLabel(window, std::string(stat->words) + masu->words, confirmWords(80), {160, 105});
    }
    // The rarity stands by itself and shows even when the phrase beside it is left out.
    if (const Choice* rare = find(kRarities, form->getEventRare())) {
        window->addChild(makeFixedPicture(rare->picture, {260, 105}));
        placeLabel(window, rare->words, confirmWords(100), {275, 105});
    }
}

// Sends what the form holds and reads nothing from the page, so acceptInput() must have run
// before. The direction goes ahead of the stat, the other way round from the order in which the
// page lists them.
void VQGameKessanLayer::sendPost() {
    VQGameKessanEventContributionData* form = getForm();
    g_oAPI.onEventPost(this, form->getEventDescription(), form->getEventMasu(), form->getEventParameter(),
                       form->getEventRare());
}

void VQGameKessanLayer::onEventPostCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A post that did not arrive is not thanked for: the confirmation stays, to send it again or go back.
    if (answer.failed()) return;
    // "NG" is an answer too and leads to the thanks just as "OK" does; with a different status the
    // confirmation stays.
    if (answer.status() != "OK" && answer.status() != "NG") return;
    callNextStep(this, [this] { showEventContributionThanks(); });
}

void VQGameKessanLayer::showEventContributionThanks() {
    // The name makes showFormPage() pass this layer to the window, which it does not do for the
    // unnamed pages.
    VQGameWindow* window = showFormPage("thanks");
    window->addImage("post_event.png", {240, 274}, 1);
    window->addImage("post_thanks.png", {238, 154}, 1);
    window->addButton(this, "common_game_btn_next.png", kThanksNextTag, "", 0);
    boardlink::boardSays("投稿ありがとう♪ 登録をお楽しみに☆");
}
