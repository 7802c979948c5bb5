/*
 * Shows ranking lists behind a row of tabs and builds their rows in portions, so that a long
 * answer is spread over frames. init lays out the screen and asks for the ranking;
 * getRankingCompleted stores the row counts and records, builds the first rows and leaves the rest
 * to buildMoreRows. Rows pass from m_unbuilt to m_cells in the answer's order, and list making,
 * tab changes and scrolling take them from there by position. m_windowStart must match the rows
 * attached to the current list.
 */
#include "friends/VQRankingLayer.h"

#include <algorithm>
#include <cmath>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "engine/render/Texture.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr auto kBackground = "ranking_back.png";
constexpr auto kTitle = "ranking.png";
constexpr auto kBackButton = "common_avatar_btn_back.png";
constexpr auto kReturnButton = "common_avatar_btn_return.png";
constexpr Point kTitleAt{155, 305};
constexpr float kTabBottom = 223;
constexpr float kTabPitch = 80;
// This height and the gap of 2 under a row add up to kRowStep, 33; the positions and the scrolling
// rely on that, so they change together.
constexpr float kRowHeight = 31;
constexpr float kTopMargin = 5;
/// Up to this many rows fit the list without scrolling.
constexpr int kFixedRows = 5;

/// The row's corner in the list's content: the list begins at its top, and a short one does not scroll.
Point rowCorner(int rows, int index) {
    if (rows <= kFixedRows) {
        // y grows upwards, so the first row gets the largest value: 184 - (31 + 0 + 5) = 148, then
        // 184 - (62 + 2 + 5) = 115 for the second.
        return {0, VQRankingLayer::kListSize.height - (kRowHeight * (index + 1) + 2 * index + kTopMargin)};
    }
    // The last row sits at 0. Of 10 rows the first is at 33 * 9 = 297, and its upper edge at 328
    // leaves the margin of 5 below the content height of 333.
    return {0, VQRankingLayer::kRowStep * static_cast<float>(rows - index - 1)};
}

/// The height of a scrolling list's content: every row, the gaps between them and the margin above.
float contentHeight(int rows) {
    // 10 rows give 310 + 18 + 5 = 333, the same as kRowStep * rows + 3, which
    // kelScrollViewDidScroll uses.
    return std::trunc(kRowHeight * rows + 2 * (rows - 1) + kTopMargin);
}

// A picture that cannot be loaded leaves the old one showing, but the touch state still changes.
void setTabLook(KELButtonView* button, const char* picture, bool selected) {
    if (!button) return;
    if (auto* texture = engine::TextureCache::shared().addImage(picture)) button->setSpriteWithTexture(texture);
    button->setTouchEnable(!selected);
}

}  // namespace

bool VQRankingLayer::init() {
    if (!KELView::init()) return false;
    auto* blocker = KELView::create();
    addChild(blocker, 0, kBlocker);
    placeHitArea(blocker, {kPointZero, kDesignSize}, this);

    auto* main = KELView::create();
    addChild(main, 0, kMain);
    placeSprite(main, kBackground, kDesignCentre);
    auto* tabs = KELView::create();
    main->addChild(tabs, 0, kTabs);
    for (std::size_t i = 0; i < kRankingTabs.size(); ++i) {
        const auto& tab = kRankingTabs[i];
        const float centre = kTabPitch * static_cast<float>(i + 1);
        // The tag counts from 1 and buttonEvent turns it straight into a tab id, so the ids in
        // kRankingTabs must follow the same numbering.
        auto* button = placeButton(tabs, tab.offPicture, this, kPointZero, static_cast<int>(i) + 1);
        button->setPosition({centre - button->getContentSize().width / 2, kTabBottom});
        // The selected tab keeps the pressed tint that the others do without; it takes no taps anyway.
        if (i == 0) {
            setTabLook(button, tab.onPicture, true);
        } else {
            button->setTouchDownEffectEnable(false);
        }
    }
    auto* back = placeButton(main, kBackButton, this, kPointZero, kBack);
    back->setPosition(
        {kDesignSize.width - back->getContentSize().width, kDesignSize.height - back->getContentSize().height});
    auto* again = placeButton(main, kReturnButton, this, kPointZero, kReturn);
    again->setPosition({5, kDesignSize.height - again->getContentSize().height - 5});
    placeSprite(main, kTitle, kTitleAt);

    g_oAPI.getRanking(this);
    return true;
}

void VQRankingLayer::end() {
    VQAvatarLayer::getInstance()->removeLayer(this);
}

KELView* VQRankingLayer::tabView() const {
    auto* main = getChildByTag(kMain);
    return main ? main->getChildByTag<KELView>(kTabs) : nullptr;
}

void VQRankingLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        // The tab tags run up from 1 and kBack is 6, so a sixth tab would collide with the back
        // button.
        if (tag >= 1 && tag <= static_cast<int>(kRankingTabs.size())) {
            changeTab(std::to_string(tag));
            return true;
        }
        if (tag == kBack || tag == kReturn) {
            // Touches go off at once so that nothing else on the panel is started, and the removal
            // waits a step so that the layer does not go away inside its own button's handler.
            if (auto* main = getChildByTag<KELView>(kMain)) main->m_isTouchable = false;
            callNextStep(this, [this] { end(); });
            return true;
        }
        return false;
    });
}

void VQRankingLayer::getRankingCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    auto rows = readRanking(answer);
    // The counts must be set before buildRows runs, because a row's position depends on the size
    // of its whole tab, not on the rows built so far.
    m_rowCounts = rows.counts;
    m_cells.clear();
    m_cells.reserve(rows.records.size());
    m_unbuilt = std::move(rows.records);
    m_hasCells = true;
    // Five long rankings are too many rows for one frame: the rows that the list shows first are built with the
    // answer, the rest of the shown tab a few a frame after it and then the other tabs', and a tab chosen or a
    // list scrolled before its turn builds at once the rows it shows.
    buildRows(m_currentTab, static_cast<std::size_t>(kAttachedRows));
    callNextStep(this, [this] {
        showRanking();
        callNextStep(this, [this] { buildMoreRows(); });
    });
}

// One pass turns the first matching records into rows and keeps the others in their old order.
// That order matters: getCells returns a tab's rows as they were built, and the scrolling uses
// their places there as row indexes.
void VQRankingLayer::buildRows(const std::string& tab, std::size_t most) {
    std::vector<engine::Ref<VQRankingData>> later;
    std::size_t built = 0;
    for (const auto& record : m_unbuilt) {
        if (record->getType() != tab || built == most) {
            later.push_back(record);
            continue;
        }
        // A record counts and leaves the queue even if its row cannot be created, so buildMoreRows
        // still reaches the end.
        ++built;
        auto* row = VQRankingCellLayer::create(record, this);
        if (!row) continue;
        row->setPosition(
            rowCorner(m_rowCounts[static_cast<std::size_t>(getTabNo(record->getType()))], record->getIndex()));
        m_cells.emplace_back(row);
    }
    m_unbuilt = std::move(later);
}

void VQRankingLayer::buildRowsUpTo(const std::string& tab, std::size_t count) {
    const std::size_t built = static_cast<std::size_t>(std::count_if(
        m_cells.begin(), m_cells.end(), [&](const auto& row) { return row->getData()->getType() == tab; }));
    // With 7 rows built and 19 wanted, 12 more are built.
    if (built < count) buildRows(tab, count - built);
}

void VQRankingLayer::buildMoreRows() {
    if (m_unbuilt.empty()) return;
    const bool shownLeft = std::any_of(m_unbuilt.begin(), m_unbuilt.end(),
                                       [this](const auto& record) { return record->getType() == m_currentTab; });
    // The shown tab is looked up anew each time, so a tab change redirects the work from the next
    // portion on.
    buildRows(shownLeft ? m_currentTab : m_unbuilt.front()->getType(), kRowsAFrame);
    if (!m_unbuilt.empty()) callNextStep(this, [this] { buildMoreRows(); });
}

std::vector<VQRankingCellLayer*> VQRankingLayer::getCells() const {
    std::vector<VQRankingCellLayer*> rows;
    for (const auto& row : m_cells) {
        if (row->getData()->getType() == m_currentTab) rows.push_back(row.get());
    }
    return rows;
}

KELScrollView* VQRankingLayer::makeScroll() {
    auto* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = false;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_delegate = this;
    const auto rows = getCells();
    const int built = static_cast<int>(rows.size());
    // The window begins at row 0 here, so m_windowStart must be 0 for a new list;
    // kelScrollViewDidScroll attaches the later rows.
    for (int i = 0; i < built && i < kAttachedRows; ++i) list->addView(rows[static_cast<std::size_t>(i)]);
    // The list is as long as the whole tab, whose later rows may still be to build.
    const int count = m_rowCounts[static_cast<std::size_t>(getTabNo(m_currentTab))];
    list->setContentSize(kListSize);
    if (count <= kFixedRows) {
        list->setViewSize(kListSize);
    } else {
        const float height = contentHeight(count);
        list->setViewSize({kListSize.width, height});
        // The negative offset opens the list at its top: for 10 rows, 184 - 333 = -149.
        list->setViewOffset({0, kListSize.height - height});
    }
    return list;
}

void VQRankingLayer::showRanking() {
    auto* tabs = tabView();
    if (!tabs) return;
    auto* list = makeScroll();
    list->setPosition(kListCorner);
    tabs->addChild(list, 0, kList);
}

void VQRankingLayer::rebuildRanking() {
    m_windowStart = 0;
    auto* tabs = tabView();
    if (!tabs) return;
    if (auto* old = tabs->getChildByTag(kList)) old->removeFromParent();
    auto* list = makeScroll();
    list->setPosition(kListCorner);
    tabs->addChild(list, 0, kList);
}

void VQRankingLayer::changeTab(const std::string& tab) {
    auto* tabs = tabView();
    const auto lookOf = [&](const std::string& id, bool selected) {
        for (std::size_t i = 0; i < kRankingTabs.size(); ++i) {
            if (id != kRankingTabs[i].id || !tabs) continue;
            setTabLook(tabs->getChildByTag<KELButtonView>(static_cast<int>(i) + 1),
                       selected ? kRankingTabs[i].onPicture : kRankingTabs[i].offPicture, selected);
        }
    };
    lookOf(m_currentTab, false);
    lookOf(tab, true);
    // The tab's first rows must exist and m_currentTab must be set before rebuildRanking, which
    // collects the rows to attach by that tab.
    buildRowsUpTo(tab, static_cast<std::size_t>(kAttachedRows));
    m_currentTab = tab;
    rebuildRanking();
}

void VQRankingLayer::kelScrollViewDidScroll(KELScrollView* list) {
    const int rows = m_rowCounts[static_cast<std::size_t>(getTabNo(m_currentTab))];
    if (rows <= kAttachedRows - 1) return;
    const float height = kRowStep * static_cast<float>(rows) + 3;
    const int y = static_cast<int>(list->getViewOffset().y);
    // The row at the top of the view; a list pulled down past its top gives none.
    const int top = static_cast<int>(std::trunc((static_cast<float>(y) + height - kListSize.height) / kRowStep));
    // With 10 rows, an offset of -149 gives top 0, -100 gives 49 / 33, so 1, and 0 gives 149 / 33,
    // so 4.
    if (top < 0 || top == m_windowStart) return;
    buildRowsUpTo(m_currentTab, static_cast<std::size_t>(top) + static_cast<std::size_t>(kAttachedRows));
    const auto cells = getCells();
    const int count = static_cast<int>(cells.size());
    const auto cell = [&](int index) -> VQRankingCellLayer* {
        return index >= 0 && index < count ? cells[static_cast<std::size_t>(index)] : nullptr;
    };
    int& start = m_windowStart;
    // The window stops at rows - 6, because six rows are enough to fill the view at the end. Of 10
    // rows it stops at 4, where cell(10) is null and rows 4 to 9 stay attached.
    while (start < top && start < rows - (kAttachedRows - 1)) {
        if (auto* leaving = cell(start)) leaving->removeFromParent();
        if (auto* coming = cell(start + kAttachedRows)) list->addView(coming);
        ++start;
    }
    // Lowering start first makes start + kAttachedRows the row that drops off the far end and
    // start the one that comes in.
    while (start > top) {
        --start;
        if (auto* leaving = cell(start + kAttachedRows)) leaving->removeFromParent();
        if (auto* coming = cell(start)) list->addView(coming);
    }
}
