/*
 * Lets the player read past proposals and post words for a proposal or for either answer to one.
 * The layer shows one page at a time, history, post, confirmation or thanks, and newPage() retires
 * the old page before the next goes up. The typed words, the chosen category and the history
 * records live in the layer, so they survive a change of page. Only the history page carries
 * kHistoryWindowTag, and the list code uses that tag to tell whether it has a page to work on.
 * Taps reach buttonEvent(), which changes the page or sends the post, and a server status of OK or
 * NG leads to the thanks page.
 */
#include "love/VQGameBridalProposeHistoryLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "love/LoveBoardCalls.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;

namespace {

// Marks the body of the thanks page; buttonEvent() compares it before it lets a tap on a window
// body close the layer.
constexpr auto kThanks = "thanks";
constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kBack = "common_game_btn_back.png";
constexpr auto kPostTitle = "propose_post.png";
constexpr Point kTitleCentre{240, 274};
constexpr Point kListCorner{99, 52};
constexpr float kCellHeight = 90;
constexpr float kCellGap = 5;
constexpr Size kWordsBoxSize{300, 22};
constexpr Point kWordsBoxCentre{240, 200};
constexpr float kCategoryBottom = 80;
/// The category buttons, from the first category on.
struct CategoryButton {
    int tag;
    const char* picture;
    float centreX;
};
// Looked up with the category less kProposalWords' place at the head, as m_category - 1, so the
// rows must stay in category order. The tags must also agree with the three category cases in
// buttonEvent().
constexpr CategoryButton kCategories[] = {
    {5, "propose_post_heart_word.png", 150},
    {6, "propose_post_heart_answer_ok.png", 240},
    {7, "propose_post_heart_answer_ng.png", 330},
};
constexpr TextStyle kWordsStyle{
    .size = 14, .color = {0, 0, 0}, .box = {285, 57}, .verticalAlign = engine::TextVerticalAlign::centre};
constexpr TextStyle kLimitStyle{.font = kTitleFont, .size = 14, .color = {255, 0, 0}};
/// The size of the posting notice when the server has given none.
constexpr int kAttentionFallbackSize = 12;

}  // namespace

bool VQGameBridalProposeHistoryLayer::init() {
    if (!KELView::init()) return false;
    // The history page goes up without waiting for the answer. Its list is added when the records
    // arrive.
    g_oAPI.getLoveProposeHistory(this);
    showHistory();
    return true;
}

void VQGameBridalProposeHistoryLayer::end() {
    leaveBoard(this);
}

// ---- Pages ----------------------------------------------------------------------------------------------------

void VQGameBridalProposeHistoryLayer::refresh() {
    if (VQGameWindow* window = m_window) {
        // Its tag is free at once for the page that replaces it.
        window->setTag(engine::kNoTag);
        // The page goes through an action, so it may still be a child for a moment after its
        // successor is added. That is why its tag is cleared first.
        window->runAction(engine::RemoveSelf::create());
    }
    m_window = nullptr;
}

// Each page is made through here, so m_window points at the page on show. The new window gets no
// tag of its own; showHistory() adds one for its page.
VQGameWindow* VQGameBridalProposeHistoryLayer::newPage(int type, KelKit::KELButtonViewDelegate* body,
                                                       const std::string& identifier) {
    refresh();
    VQGameWindow* window = VQGameWindow::create(static_cast<VQGameWindowType>(type), body, identifier, kOverlayImage);
    addChild(window);
    m_window = window;
    return window;
}

void VQGameBridalProposeHistoryLayer::showHistory() {
    VQGameWindow* window = newPage(VQGameWindowTypeList, nullptr, "");
    window->setTag(kHistoryWindowTag);
    window->addImage("propose_history.png", kTitleCentre, 1);
    window->addButtonRightTop(this, kClose, kCloseTag);
    window->addButtonCenterBottom(this, "propose_post_btn_entry.png", kPostTag);
    // Unset until the first answer. After that, coming back from the post page builds the list
    // from the stored records without a new request.
    if (m_historyDatas) rebuild();
}

void VQGameBridalProposeHistoryLayer::showPost() {
    VQGameWindow* window = newPage(VQGameWindowTypeLoveEvent, nullptr, "");
    window->addImage(kPostTitle, kTitleCentre, 1);
    window->addImage("propose_post_word_input_text.png", {187, 245}, 1);
    window->addImage("propose_word_attention_text.png", {343, 223}, 1);
    window->addImage("propose_post_word_category_text.png", {192, 150}, 1);
    window->addButtonLeftTop(this, kBack, kPostBackTag);
    window->addButtonCenterBottom(this, "post_btn_conf.png", kConfirmTag);
    placeLabel(window->getContentView(), std::to_string(kWordsLength), kLimitStyle, {325, 222},
               VQGameWindow::kImageTag + 1);

    engine::EditBox* box = engine::EditBox::create(kWordsBoxSize, "start_input.png");
    box->setFontColor({0, 0, 0});
    // The words typed earlier are put back, so returning from the confirmation does not lose them.
    box->setText(m_words);
    box->setPlaceholder("");
    // The same constant is printed in red above the box, so the limit shown and the limit enforced
    // stay equal.
    box->setMaxLength(kWordsLength);
    box->setReturnType(engine::ReturnKey::done);
    box->setListener(this);
    box->setPosition(kWordsBoxCentre);
    window->addChild(box, 1, kWordsBoxTag);

    for (const CategoryButton& category : kCategories) {
        KELButtonView* button = placeButton(window, category.picture, this, kPointZero, category.tag, 1);
        // The position is the button's lower left corner, so half the width is taken off to centre
        // it. A button 60 wide with its centre at 150 starts at 120. The width is known only once
        // the button exists, hence the placing at zero first.
        button->setPosition({category.centreX - button->getContentSize().width / 2, kCategoryBottom});
        button->setTouchDownEffectEnable(false);
    }
    engine::Node* first = window->getChildByTag(kCategories[0].tag);
    const Size size = first->getContentSize();
    // The check mark is laid above the buttons and stays hidden until a category is chosen.
    placeSprite(window, "propose_post_heart_select_check.png",
                first->getPosition() + Point{size.width / 2, size.height / 2}, 2, kCheckTag)
        ->setVisible(false);
    // Shows the mark again when a category was chosen on an earlier visit to this page.
    selectCategory();
}

void VQGameBridalProposeHistoryLayer::selectCategory() {
    VQGameWindow* window = m_window;
    // The range test comes before the table lookup, as m_category - 1 would otherwise point
    // outside kCategories when nothing is chosen.
    if (!window || m_category < kProposalWords || m_category > kNGWords) return;
    engine::Node* button = window->getChildByTag(kCategories[m_category - 1].tag);
    engine::Node* check = window->getChildByTag(kCheckTag);
    // A tap reaches this through callNextStep, so the buttons and the mark are looked up on
    // whatever page is current, and nothing happens if either is missing.
    if (!button || !check) return;
    const Size size = button->getContentSize();
    check->setPosition(button->getPosition() + Point{size.width / 2, size.height / 2});
    check->setVisible(true);
}

void VQGameBridalProposeHistoryLayer::showPostConf() {
    VQGameWindow* window = newPage(VQGameWindowTypeLoveEvent, nullptr, "");
    window->addImage(kPostTitle, kTitleCentre, 1);
    window->addImage("propose_check_frame.png", {240, 200}, 1);
    window->addImage("propose_post_check_text.png", {170, 245}, 1);
    // Guards the table index in the same way as selectCategory().
    if (m_category >= kProposalWords && m_category <= kNGWords) {
        window->addImage(kCategories[m_category - 1].picture, {375, 227}, 0.6f);
    }
    window->addButtonLeftTop(this, kBack, kConfirmBackTag);
    window->addButtonCenterBottom(this, "post_btn_submit.png", kSubmitTag);
    placeLabel(window->getContentView(), m_words, kWordsStyle, {240, 200}, VQGameWindow::kImageTag + 1);
    // The server chooses the size of the notice; zero or less falls back to 12. With the anchor at
    // the top left, the text grows rightwards and down from its position.
    const TextStyle attention{
        .size = static_cast<float>(m_attentionFontSize > 0 ? m_attentionFontSize : kAttentionFallbackSize),
        .color = {255, 0, 0},
        .box = {295, 60},
        .align = engine::TextAlign::left,
        .verticalAlign = engine::TextVerticalAlign::top,
        .anchor = {0, 1}};
    placeLabel(window->getContentView(), m_attentionDescription, attention, {95, 160}, VQGameWindow::kImageTag + 1);
}

void VQGameBridalProposeHistoryLayer::showPostThanks() {
    // Here the layer is also the delegate of the window's body, so a tap anywhere on the body
    // arrives in buttonEvent() with the identifier and closes the layer, as the close button does.
    VQGameWindow* window = newPage(VQGameWindowTypeLoveEvent, this, kThanks);
    window->addImage(kPostTitle, kTitleCentre, 1);
    window->addImage("post_thanks.png", {238, 154}, 1);
    window->addButtonRightTop(this, kClose, kCloseTag);
}

// ---- Taps and typing ------------------------------------------------------------------------------------------

void VQGameBridalProposeHistoryLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event,
                                                  engine::Touch*) {
    onReleaseInside(button, event, [this, button](int tag) {
        switch (tag) {
            case kCloseTag: callNextStep(this, [this] { end(); }); break;
            case VQGameWindow::kBodyTag: {
                // Given a pointer, any_cast yields null for another type instead of throwing, so a
                // body without a string identifier is simply not handled.
                const auto* identifier = std::any_cast<std::string>(&button->getUserObject());
                if (!identifier || *identifier != kThanks) return false;
                callNextStep(this, [this] { end(); });
                break;
            }
            case kPostTag:
            case kConfirmBackTag: callNextStep(this, [this] { showPost(); }); break;
            case kPostBackTag: callNextStep(this, [this] { showHistory(); }); break;
            case kProposalWordsTag:
            case kOKWordsTag:
            case kNGWordsTag:
                // Turns the button's tag into a category by its distance from the first category
                // tag. The choice is stored at once; only the moving of the mark is deferred.
                m_category = tag - kProposalWordsTag + kProposalWords;
                callNextStep(this, [this] { selectCategory(); });
                break;
            case kConfirmTag:
                // Without words or a category the tap is taken but the page stays, so the
                // confirmation never opens on an incomplete post.
                if (!m_words.empty() && m_category >= kProposalWords) {
                    callNextStep(this, [this] { showPostConf(); });
                }
                break;
            case kSubmitTag:
                // Proposal words have a call of their own. The two kinds of answer share one call,
                // where 1 stands for OK and 0 for NG. The page does not change here;
                // postAnswered() does that when the server replies.
                if (m_category == kProposalWords) {
                    g_oAPI.onLoveProposePost(this, m_words);
                } else if (m_category == kOKWords) {
                    g_oAPI.onLoveProposeAnswerPost(this, m_words, 1);
                } else if (m_category == kNGWords) {
                    g_oAPI.onLoveProposeAnswerPost(this, m_words, 0);
                }
                break;
            default: return false;
        }
        return true;
    });
}

void VQGameBridalProposeHistoryLayer::textChanged(engine::EditBox* box, const std::string&) {
    // The text is read from the box on every change, so m_words is current even if the player taps
    // a button without finishing the edit.
    if (box) m_words = box->getText();
}

void VQGameBridalProposeHistoryLayer::editingReturned(engine::EditBox* box) {
    if (box) m_words = box->getText();
}

// ---- The history ----------------------------------------------------------------------------------------------

void VQGameBridalProposeHistoryLayer::getLoveProposeHistoryCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    auto records = readAll<VQGameBridalProposeHistoryData>(answer.objects("history"));
    // The notice for the confirmation page travels with the history. When it is absent, the
    // earlier size and text remain.
    if (const auto attention = answer.object("postattention")) {
        m_attentionFontSize = attention->integer("fontsize");
        m_attentionDescription = attention->text("description");
    }
    // The records are stored on whatever page is showing, and the cells are ready before rebuild()
    // hangs them in a list.
    setData(records);
    // Only on the history page; another page builds the list when the history comes back.
    if (getChildByTag(kHistoryWindowTag)) rebuild();
}

int VQGameBridalProposeHistoryLayer::contentHeight() const {
    const float count = static_cast<float>(m_cells.size());
    // There is one gap fewer than there are rows: three rows take 90 * 3 + 5 * 2 = 280.
    return static_cast<int>(kCellHeight * count + kCellGap * (count - 1));
}

// Replaces the records and makes a cell for each, newly placed. m_cells keeps the cells alive
// between lists, and m_rows receives the same cells to attach and follow.
void VQGameBridalProposeHistoryLayer::setData(const std::vector<engine::Ref<VQGameBridalProposeHistoryData>>& records) {
    m_historyDatas = records;
    m_cells.clear();
    const int count = static_cast<int>(records.size());
    std::vector<engine::Ref<engine::Node>> rows;
    for (int i = 0; i < count; ++i) {
        VQGameBridalProposeHistoryCellLayer* cell =
            VQGameBridalProposeHistoryCellLayer::create(records[static_cast<std::size_t>(i)], this);
        // Heights are the cells' lower edges. One or two rows hang from the top of the list: the
        // first 90 below it, the second 185 below. More rows are measured from the bottom of the
        // scrolled content, so three sit at 190, 95 and 0, and the first one's top meets the
        // content height of 280.
        const float y =
            count <= 2 ? kListSize.height - (kCellHeight * static_cast<float>(i + 1) + kCellGap * static_cast<float>(i))
                       : (kCellHeight + kCellGap) * static_cast<float>(count - 1 - i);
        cell->setPosition({0, y});
        m_cells.emplace_back(cell);
        rows.emplace_back(cell);
    }
    m_rows.setRows(std::move(rows));
}

KELScrollView* VQGameBridalProposeHistoryLayer::makeScroll() {
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_isPaging = false;
    list->m_delegate = this;
    list->setContentSize(kListSize);
    // Rows that still hang in the list being replaced come over.
    for (const auto& cell : m_cells) {
        // A node can have only one parent, so each cell is detached before it is attached to the
        // new list. The references in m_cells keep it alive in between.
        if (cell->getParent()) cell->removeFromParent(false);
    }
    m_rows.attach(list, 0);
    if (m_cells.size() <= 2) {
        list->setViewSize(kListSize);
    } else {
        const float total = static_cast<float>(contentHeight());
        list->setViewSize({kListSize.width, total});
        // The offset brings the top of the content level with the top of the list, so the first
        // record shows first. For three rows it is the list's height less 280.
        list->setViewOffset({0, kListSize.height - total});
    }
    return list;
}

// Puts a new scroll view in place of the old one on the history page, and does nothing when
// another page is up.
void VQGameBridalProposeHistoryLayer::rebuild() {
    auto* window = getChildByTag<VQGameWindow>(kHistoryWindowTag);
    if (!window) return;
    window->removeChildByTag(kListTag);
    KELScrollView* list = makeScroll();
    list->setPosition(kListCorner);
    window->addChild(list, 1, kListTag);
    // No scroll has happened yet, so the rows are brought in line with the starting offset by
    // hand. The list must already hang in the window under kListTag, because the handler finds it
    // by that tag and not by its argument.
    kelScrollViewDidScroll(list);
}

void VQGameBridalProposeHistoryLayer::kelScrollViewDidScroll(KELScrollView*) {
    auto* window = getChildByTag<VQGameWindow>(kHistoryWindowTag);
    auto* list = window ? window->getChildByTag<KELScrollView>(kListTag) : nullptr;
    // The distance passed on is how far the content exceeds the list. The list is null when the
    // history page or its scroll view is not there.
    m_rows.follow(list, contentHeight() - static_cast<int>(kListSize.height), 4);
}

// ---- Posting --------------------------------------------------------------------------------------------------

void VQGameBridalProposeHistoryLayer::postAnswered(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A post that did not reach the server stays on its confirmation, to be sent again.
    if (answer.failed()) return;
    const std::string status = answer.status();
    // Either status ends on the thanks page; with any other, the confirmation stays up.
    if (status == "OK" || status == "NG") showPostThanks();
}

void VQGameBridalProposeHistoryLayer::onLoveProposePostCompleted(picojson::object* result, VQAPIError* error) {
    postAnswered(result, error);
}

void VQGameBridalProposeHistoryLayer::onLoveProposeAnswerPostCompleted(picojson::object* result, VQAPIError* error) {
    postAnswered(result, error);
}
