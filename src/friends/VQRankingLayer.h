#pragma once

#include <array>
#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "engine/core/Object.h"
#include "friends/ranking/VQRankingCellLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

/// The ranking screen of the main menu: five tabs over one list, each ranking beginning with the player's own
/// row. Every row of every tab is built once from the one answer, over the frames after it; a list keeps at most
/// seven rows attached and swaps them as it scrolls.
class VQRankingLayer : public KelKit::KELView,
                       public KelKit::KELButtonViewDelegate,
                       public KelKit::KELScrollViewDelegate,
                       public VQRankingCellLayerDelegate,
                       public VQAPIDelegate {
public:
    enum Tag { kBlocker = 1001, kMain = 1002, kTabs = 2001, kList = 3001, kBack = 6, kReturn = 7 };
    static constexpr Size kListSize{420, 184};
    static constexpr Point kListCorner{30, 35};
    /// A row and the gap under it.
    static constexpr float kRowStep = 33;
    static constexpr int kAttachedRows = 7;
    /// The rows built in each frame after the answer, until every tab's are.
    static constexpr std::size_t kRowsAFrame = 20;

    static VQRankingLayer* create() { return engine::create<VQRankingLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* list) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void selectRankingCell(VQRankingCellLayer*) override {}
    void getRankingCompleted(picojson::object* result, VQAPIError* error) override;

    void changeTab(const std::string& tab);
    /// The rows of the tab shown, in order.
    std::vector<VQRankingCellLayer*> getCells() const;
    const std::string& getCurrentTab() const { return m_currentTab; }
    int getWindowStart() const { return m_windowStart; }
    /// The rows built so far, of every tab.
    std::size_t getBuiltRowCount() const { return m_cells.size(); }

private:
    void end();
    void showRanking();
    void rebuildRanking();
    KelKit::KELScrollView* makeScroll();
    KelKit::KELView* tabView() const;
    /// Builds the next rows of a tab, in order, at most so many.
    void buildRows(const std::string& tab, std::size_t most);
    /// Builds the rows of a tab until the first `count` of it are built, or all it has.
    void buildRowsUpTo(const std::string& tab, std::size_t count);
    void buildMoreRows();

    std::vector<engine::Ref<VQRankingCellLayer>> m_cells;
    /// The answer's records whose rows are still to be built, in the answer's order.
    std::vector<engine::Ref<VQRankingData>> m_unbuilt;
    bool m_hasCells = false;
    std::array<int, 5> m_rowCounts{};
    std::string m_currentTab = "1";
    int m_windowStart = 0;
};
