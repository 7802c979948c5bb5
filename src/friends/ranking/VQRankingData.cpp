/*
 * Turns the ranking answer into one flat list of rows, tab after tab in the order of kRankingTabs.
 * The counts are needed to find a tab in that list: with counts of 4 and 3, the second tab begins
 * at record 4 and the third at record 7.
 */
#include "friends/ranking/VQRankingData.h"

// "3" gives 2. Unknown text falls back to the first tab, so the result can be used as an index
// into kRankingTabs without a check.
int getTabNo(const std::string& id) {
    for (std::size_t i = 0; i < kRankingTabs.size(); ++i) {
        if (id == kRankingTabs[i].id) return static_cast<int>(i);
    }
    return 0;
}

VQRankingRows readRanking(const JsonReader& answer) {
    VQRankingRows rows;
    // Without this object an empty reader stands in, so each tab still gets its own row at index
    // 0.
    const auto own = answer.object("mylifeinfo").value_or(JsonReader());
    for (std::size_t tabIndex = 0; tabIndex < kRankingTabs.size(); ++tabIndex) {
        const auto& tab = kRankingTabs[tabIndex];
        const auto list = answer.objects(tab.listKey);
        int index = 0;
        // The own row is made anew for each tab, because its type and rank differ there though the
        // rest is the same.
        auto* mine = VQRankingData::create();
        mine->setAvatarID(own.integer("avatarid"));
        mine->setLifeID(own.integer("lifeid"));
        mine->setItemID(own.integer("itemid"));
        mine->setFItemID(own.integer("fitemid"));
        mine->setName(own.text("name"));
        mine->setTotal(own.integer64("total"));
        mine->setTensei(own.integer("tensei"));
        mine->setPastLifeTotal(own.integer64("pastlifetotal"));
        mine->setSex(own.text("sex", "-"));
        mine->setType(tab.id);
        mine->setRank(own.integer(tab.ownRankKey));
        // The own row takes 0 and moves the counter on, so the list starts at 1. Three entries end
        // with a count of 4.
        mine->setIndex(index++);
        rows.records.emplace_back(mine);
        for (const auto& entry : list) {
            auto* row = VQRankingData::create();
            row->setAvatarID(entry.integer("avatarid"));
            row->setLifeID(entry.integer("lifeid"));
            row->setItemID(entry.integer("itemid"));
            row->setFItemID(entry.integer("fitemid"));
            row->setRank(entry.integer("rank"));
            row->setType(tab.id);
            row->setName(entry.text("name"));
            row->setTotal(entry.integer64("total"));
            row->setTensei(entry.integer("tensei"));
            row->setSex(entry.text("sex", "-"));
            row->setIndex(index++);
            rows.records.emplace_back(row);
        }
        // The rows are laid out by what arrived: a count that differs from the list would leave gaps or overlaps.
        rows.counts[tabIndex] = index;
    }
    return rows;
}
