#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "api/records/JsonReader.h"
#include "engine/core/Object.h"

/// One ranked player: a row of one of the ranking screen's five tabs.
class VQRankingData : public engine::Object {
public:
    static VQRankingData* create() { return engine::create<VQRankingData>(); }
    bool init() { return true; }

    void setAvatarID(int id) { m_avatarID = id; }
    void setLifeID(int id) { m_lifeID = id; }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getFItemID() const { return m_fItemID; }
    void setFItemID(int id) { m_fItemID = id; }
    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    /// The tab the row belongs to, "1" to "5".
    std::string getType() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The money of the current life.
    std::int64_t getTotal() const { return m_total; }
    void setTotal(std::int64_t total) { m_total = total; }
    /// Which life the player is in.
    int getTensei() const { return m_tensei; }
    void setTensei(int tensei) { m_tensei = tensei; }
    /// The money of the past lives; only the player's own rows carry it.
    std::int64_t getPastLifeTotal() const { return m_pastLifeTotal; }
    void setPastLifeTotal(std::int64_t total) { m_pastLifeTotal = total; }
    std::string getSex() const { return m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }
    /// The row's place in its tab: 0 for the player's own, then 1, 2 … in the server's order.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_avatarID = 0;
    int m_lifeID = 0;
    int m_itemID = 0;
    int m_fItemID = 0;
    int m_rank = 0;
    std::string m_type;
    std::string m_name;
    std::int64_t m_total = 0;
    int m_tensei = 0;
    std::int64_t m_pastLifeTotal = 0;
    std::string m_sex = "-";
    int m_index = 0;
};

/// The five tabs of the ranking, in order: what each is called and where the answer keeps it.
struct VQRankingTab {
    const char* id;
    const char* offPicture;
    const char* onPicture;
    const char* listKey;
    const char* countKey;
    const char* ownRankKey;
};

inline constexpr std::array<VQRankingTab, 5> kRankingTabs{{
    {"1", "ranking_btn_all_off2.png", "ranking_btn_all_on2.png", "allranking", "allcount", "rankall"},
    {"2", "ranking_btn_my_off2.png", "ranking_btn_my_on2.png", "myranking", "mycount", "rankmy"},
    {"3", "ranking_btn_friend_off2.png", "ranking_btn_friend_on2.png", "friendranking", "friendcount", "rankfriend"},
    {"4", "ranking_btn_reborn_off2.png", "ranking_btn_reborn_on2.png", "alltenseiranking", "alltenseicount",
     "rankalltensei"},
    {"5", "ranking_btn_total_off2.png", "ranking_btn_total_on2.png", "alltotalmoneyranking", "alltotalmoneycount",
     "rankalltotalmoney"},
}};

/// The index of a tab id, "1" to "5"; 0 for any other text.
int getTabNo(const std::string& id);

/// Every row of the answer, tab after tab: each tab's own row (index 0) and then its list.
struct VQRankingRows {
    /// Each tab's count of rows, the own row included.
    std::array<int, 5> counts{};
    std::vector<engine::Ref<VQRankingData>> records;
};
VQRankingRows readRanking(const JsonReader& answer);
