/*
 * Builds a full-screen collection book and fills it when a derived class hands over its entries.
 * init lays out the fixed views and then calls requestEntries; the derived class passes the answer
 * to showEntries, which stores the entries, puts in a new book view and writes the counter. The
 * book view then asks for pages by index, and each page is cut from the stored entries, so they
 * must be in place before the book view is made. Views are found again by tag, one level at a
 * time, instead of being kept as pointers.
 */
#include "daily/book/VQCollectionBookLayer.h"

#include <algorithm>

#include "app/widgets/Placing.h"
#include "daily/BoardCalls.h"
#include "engine/render/Sprite.h"

using KelKit::KELBookView;
using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELView;

namespace {

constexpr auto kCloseImage = "common_avatar_btn_back.png";
constexpr auto kReturnImage = "common_avatar_btn_return.png";
constexpr auto kLeftPaper = "book_paper_l.png";
constexpr auto kRightPaper = "book_paper_r.png";
constexpr auto kUnknown = "？？？";

constexpr Point kTitleCentre{150, 305};
constexpr Point kCounterCentre{260, 304};
constexpr TextStyle kCounterStyle{.size = 12, .color = {74, 74, 74}};
constexpr Point kBookPosition{18, 5};

// An entry is 75 high; three of them stand 80 apart from the top of the page, 10 in from its left.
constexpr float kEntryLeft = 10;
constexpr float kEntryStep = 80;
constexpr float kLowestEntry = 30;
constexpr float kPictureScale = 0.6f;
constexpr Point kNamePlate{0, 67};
constexpr Point kName{-5, 67};
constexpr TextStyle kNameStyle{
    .size = 11, .color = {64, 89, 182}, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};
constexpr Point kDescription{65, 54};
// The anchor is the text's top-left corner, so the box hangs from y 54 down to 2 and a short
// description stays at the top.
constexpr TextStyle kDescriptionStyle{.size = 11,
                                      .color = {86, 86, 86},
                                      .box = {120, 52},
                                      .align = engine::TextAlign::left,
                                      .verticalAlign = engine::TextVerticalAlign::top,
                                      .anchor = {0, 1}};
constexpr float kPageNumberY = 20;
// Shifts the page number this far to the right of the paper's middle.
constexpr float kPageNumberRight = 7;
constexpr TextStyle kPageNumberStyle{.size = 12, .color = {85, 153, 170}};

}  // namespace

// The look is stored before any sprite is placed, because the background, the title and later
// every cell read their image names from it.
bool VQCollectionBookLayer::init(VQBookLook look) {
    if (!KELView::init()) return false;
    m_look = std::move(look);
    setContentSize(kDesignSize);

    // Spans the whole design area and is added before the container, so the book's pages and
    // buttons lie above it.
    KELView* blocker = KELView::create();
    placeHitArea(blocker, {kPointZero, kDesignSize}, this);
    addChild(blocker, 0, kBlockerViewTag);

    KELView* container = KELView::create();
    addChild(container, 0, kContainerTag);
    KELView* background = KELView::create();
    placeSprite(background, m_look.background, kDesignCentre);
    placeSprite(background, m_look.title, kTitleCentre);
    // The counter is empty until showEntries calls setNumber, so no count shows while the answer
    // is awaited.
    placeLabel(background, "", kCounterStyle, kCounterCentre, 0, kCounterTag);
    container->addChild(background, 0, kBackgroundTag);
    container->addChild(KELView::create(), 0, kPageHolderTag);
    container->addChild(makeMenuView(), 0, kMenuTag);

    // Comes last because the answer leads to showEntries, which looks up the page holder and the
    // counter by tag and skips what it cannot find.
    requestEntries();
    return true;
}

// Both buttons carry the same tag, so buttonEvent needs one branch for the two. They are created
// at zero and moved afterwards, since their places depend on the size of their images.
KELView* VQCollectionBookLayer::makeMenuView() {
    KELView* menu = KELView::create();
    KELButtonView* close = placeButton(menu, kCloseImage, this, kPointZero, kCloseTag);
    close->setPosition(
        {kDesignSize.width - close->getContentSize().width, kDesignSize.height - close->getContentSize().height});
    KELButtonView* back = placeButton(menu, kReturnImage, this, kPointZero, kCloseTag);
    back->setPosition({5, kDesignSize.height - back->getContentSize().height - 5});
    return menu;
}

// Replaces whatever was shown before. An empty list gives a book without pages and the counter
// "0/0個".
void VQCollectionBookLayer::showEntries(std::vector<VQBookEntry> entries) {
    m_entries = std::move(entries);
    makeBookView();
    const auto got = std::count_if(m_entries.begin(), m_entries.end(), [](const VQBookEntry& e) { return e.got; });
    setNumber(static_cast<int>(got), static_cast<int>(m_entries.size()));
}

void VQCollectionBookLayer::makeBookView() {
    auto* container = getChildByTag(kContainerTag);
    engine::Node* holder = container ? container->getChildByTag(kPageHolderTag) : nullptr;
    if (!holder) return;
    // Drops the book of an earlier call, so that the holder has one book view at a time.
    holder->removeAllChildren();
    KELBookView* book = KELBookView::create();
    book->m_delegate = this;
    book->m_dataSource = this;
    book->setViewSize(kSpreadSize);
    book->setContentSize(kSpreadSize);
    book->setPosition(kBookPosition);
    holder->addChild(book);
}

void VQCollectionBookLayer::setNumber(int got, int total) {
    auto* container = getChildByTag(kContainerTag);
    engine::Node* background = container ? container->getChildByTag(kBackgroundTag) : nullptr;
    if (auto* counter = background ? background->getChildByTag<engine::Label>(kCounterTag) : nullptr) {
        counter->setString(std::to_string(got) + "/" + std::to_string(total) + "個");
    }
}

// Rounds up: 7 entries give (7 + 2) / 3 = 3 pages, the last with a single entry, and no entries
// give 0 pages.
int VQCollectionBookLayer::getPageCount() const {
    return static_cast<int>((m_entries.size() + kEntriesPerPage - 1) / kEntriesPerPage);
}

KELView* VQCollectionBookLayer::kelBookViewViewForPage(KELBookView*, int index) {
    const int pages = getPageCount();
    if (index < 0 || index >= pages) return nullptr;
    KELView* page = KELView::create();
    // Pages count from 0 and an even index is a left-hand page. The paper's anchor moves to its
    // lower-left corner so that it covers the page from the origin.
    engine::Sprite* paper = placeSprite(page, index % 2 == 0 ? kLeftPaper : kRightPaper, kPointZero);
    paper->setAnchorPoint({0, 0});
    page->setContentSize(paper->getContentSize());
    const auto first = static_cast<std::size_t>(index) * kEntriesPerPage;
    // The second limit ends a short last page: with 7 entries, page 2 starts at entry 6 and gets
    // one cell.
    for (std::size_t j = first; j < first + kEntriesPerPage && j < m_entries.size(); ++j) {
        KELView* cell = makeCell(m_entries[j]);
        // Heights grow upwards, so the order is turned round: the entries of a page stand at 190,
        // 110 and 30, the first at the top.
        cell->setPosition(
            {kEntryLeft, kEntryStep * static_cast<float>(kEntriesPerPage - 1 - j % kEntriesPerPage) + kLowestEntry});
        page->addChild(cell, 0, kEntryTag);
    }
    placeLabel(page, std::to_string(index + 1) + " / " + std::to_string(pages), kPageNumberStyle,
               {paper->getContentSize().width / 2 + kPageNumberRight, kPageNumberY});
    return page;
}

KELView* VQCollectionBookLayer::makeCell(const VQBookEntry& entry) {
    KELView* cell = KELView::create();
    // A got entry with id 12 takes the prefix and "12.png". One still to find takes "0.png"
    // whatever its id, so picture 0 has to come from the same source, sheet or files, as the
    // others.
    const std::string picture = m_look.picturePrefix + std::to_string(entry.got ? entry.id : 0) + ".png";
    engine::Sprite* sprite = m_look.pictureInSheet ? placeSheetSprite(cell, picture, m_look.pictureCentre)
                                                   : placeSprite(cell, picture, m_look.pictureCentre);
    sprite->setScale(kPictureScale);
    placeSprite(cell, m_look.namePlate, kNamePlate)->setAnchorPoint({0, 0.5f});
    placeLabel(cell, "【" + (entry.got ? entry.name : kUnknown) + "】", kNameStyle, kName);
    placeLabel(cell, entry.got ? entry.description : kUnknown, kDescriptionStyle, kDescription);
    return cell;
}

// Nothing is done before a page goes; the sound waits until it has been removed.
void VQCollectionBookLayer::kelBookViewWillRemoveView(KELBookView*, KELView*) {}

void VQCollectionBookLayer::kelBookViewDidRemoveView(KELBookView*, KELView*) {
    VQSoundManager::getInstance()->playEffect(VQSoundEffectSlide, false);
}

void VQCollectionBookLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kCloseTag) return false;
        // A second tap before the book has gone finds it frozen.
        if (auto* container = getChildByTag<KELView>(kContainerTag)) container->m_isTouchable = false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQCollectionBookLayer::end() {
    closeOnOverlay(this);
}
