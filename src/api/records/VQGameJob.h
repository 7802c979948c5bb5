#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// The job-training board: 110 squares, the start first and the goal last, "+" squares give job points.
inline constexpr int kJobMapMasuCount = 110;
extern const std::array<const char*, kJobMapMasuCount> kJobMapMasuData;

/// One job training of a list: the training chosen on the job selection, or one that a settlement opened.
class VQGameJobData : public engine::Object {
public:
    static VQGameJobData* create() { return engine::create<VQGameJobData>(); }
    bool init() { return true; }
    /// "jobid" and "jobgroupname" of a list element.
    static VQGameJobData* createFrom(const JsonReader& from);

    int getJobID() const { return m_jobID; }
    void setJobID(int id) { m_jobID = id; }
    std::string getJobGroupName() const { return m_jobGroupName; }
    void setJobGroupName(std::string name) { m_jobGroupName = std::move(name); }
    /// Open to the player; closed trainings are shown grey and cannot be chosen.
    bool getAuthority() const { return m_authority; }
    void setAuthority(bool open) { m_authority = open; }

private:
    int m_jobID = 0;
    std::string m_jobGroupName;
    bool m_authority = false;
};

using VQGameJobList = std::vector<engine::Ref<VQGameJobData>>;

/// A list of job trainings, which has no list at all until one is set.
class VQGameJobs : public engine::Object {
public:
    static VQGameJobs* create() { return engine::create<VQGameJobs>(); }
    bool init() { return true; }

    /// A copy of the list, or none.
    void setJobDatas(std::optional<VQGameJobList> jobs) { m_jobs = std::move(jobs); }
    const VQGameJobList* getJobDatas() const { return m_jobs ? &*m_jobs : nullptr; }
    int getJobsNum() const { return m_jobs ? static_cast<int>(m_jobs->size()) : 0; }
    /// None outside the list.
    VQGameJobData* getJobData(int index) const {
        return index >= 0 && index < getJobsNum() ? (*m_jobs)[static_cast<std::size_t>(index)].get() : nullptr;
    }

private:
    std::optional<VQGameJobList> m_jobs;
};

/// The state of one job-training run: what the server gave when the training was chosen, where the car stands on
/// the job map, the points collected, and the reward of the goal. One for the whole run of the program.
class VQGameJobMapManager : public engine::Object {
public:
    static VQGameJobMapManager* getInstance();
    bool init() {
        clear();
        return true;
    }

    /// Every field to its start value; the last draw's points stay.
    void clear();
    void setItem(int itemID, std::string itemType, std::string itemName, std::string itemDescription, int itemRare,
                 int itemCount, int itemKyuyo, int itemChiryoku, int itemTairyoku, int itemMiryoku);

    /// The square the last spin leads to on the job map.
    int getMasu() const { return m_masu; }
    void setMasu(int masu) { m_masu = masu; }
    /// The job points of this run.
    int getHeart() const { return m_heart; }
    void setHeart(int points) { m_heart = points; }
    /// The points of the last draw, 1 to 5, whether they counted or not.
    int getHeartLast() const { return m_heartLast; }
    void setHeartLast(int points) { m_heartLast = points; }
    std::string getKey() const { return m_key; }
    void setKey(std::string key) { m_key = std::move(key); }
    /// The points that clear the run.
    int getThreshold() const { return m_threshold; }
    void setThreshold(int points) { m_threshold = points; }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getRank3ItemID() const { return m_rank3ItemID; }
    void setRank3ItemID(int id) { m_rank3ItemID = id; }
    std::string getItemType() const { return m_itemType; }
    void setItemType(std::string type) { m_itemType = std::move(type); }
    std::string getItemName() const { return m_itemName; }
    void setItemName(std::string name) { m_itemName = std::move(name); }
    std::string getItemDescription() const { return m_itemDescription; }
    void setItemDescription(std::string text) { m_itemDescription = std::move(text); }
    int getItemRare() const { return m_itemRare; }
    void setItemRare(int rare) { m_itemRare = rare; }
    int getItemCount() const { return m_itemCount; }
    void setItemCount(int count) { m_itemCount = count; }
    int getItemKyuyo() const { return m_itemKyuyo; }
    void setItemKyuyo(int bonus) { m_itemKyuyo = bonus; }
    int getItemChiryoku() const { return m_itemChiryoku; }
    void setItemChiryoku(int bonus) { m_itemChiryoku = bonus; }
    int getItemTairyoku() const { return m_itemTairyoku; }
    void setItemTairyoku(int bonus) { m_itemTairyoku = bonus; }
    int getItemMiryoku() const { return m_itemMiryoku; }
    void setItemMiryoku(int bonus) { m_itemMiryoku = bonus; }

private:
    int m_masu = 0;
    int m_heart = 0;
    int m_heartLast = 0;
    std::string m_key;
    int m_threshold = 0;
    int m_itemID = 0;
    int m_rank3ItemID = 0;
    std::string m_itemType;
    std::string m_itemName;
    std::string m_itemDescription;
    int m_itemRare = 0;
    int m_itemCount = 0;
    int m_itemKyuyo = -1;
    int m_itemChiryoku = -1;
    int m_itemTairyoku = -1;
    int m_itemMiryoku = -1;
};
