#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// One choice at a career crossroads: a job uniform, the job it leads to and the stats it asks for.
class VQGameKiroItemData : public engine::Object {
public:
    static VQGameKiroItemData* create() { return engine::create<VQGameKiroItemData>(); }
    bool init() { return true; }

    /// The uniform; 0 for the job the player has.
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getJobID() const { return m_jobID; }
    void setJobID(int id) { m_jobID = id; }
    // The least stats that let the player choose it.
    int getChiryoku() const { return m_chiryoku; }
    void setChiryoku(int value) { m_chiryoku = value; }
    int getTairyoku() const { return m_tairyoku; }
    void setTairyoku(int value) { m_tairyoku = value; }
    int getMiryoku() const { return m_miryoku; }
    void setMiryoku(int value) { m_miryoku = value; }
    std::string getItemName() const { return m_itemName; }
    void setItemName(std::string name) { m_itemName = std::move(name); }
    std::string getJobName() const { return m_jobName; }
    void setJobName(std::string name) { m_jobName = std::move(name); }
    /// The uniform's item type, which picks its picture.
    std::string getType() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }
    /// The offered choice that a socket holds, -1 for an empty socket.
    int getListIndex() const { return m_listIndex; }
    void setListIndex(int index) { m_listIndex = index; }

private:
    int m_itemID = 0;
    int m_jobID = 0;
    int m_chiryoku = 0;
    int m_tairyoku = 0;
    int m_miryoku = 0;
    std::string m_itemName;
    std::string m_jobName;
    std::string m_type;
    int m_listIndex = -1;
};

using VQGameKiroItemList = std::vector<engine::Ref<VQGameKiroItemData>>;

/// A career crossroads: the job the player has, the uniforms on offer, the tutorial flag and, once the roulette
/// has spoken, the result. The one record is `g_oKiro`.
class VQGameKiro : public engine::Object {
public:
    static VQGameKiro* create() { return engine::create<VQGameKiro>(); }
    bool init() { return true; }

    /// The two uniforms that the crossroads tutorial offers in front of the server's.
    static VQGameKiroItemList tutorialItemDatas();

    /// Replaces the default choice, the tutorial flag and the offered list from a "kiro" object; the tutorial's
    /// two uniforms come first when the tutorial is due and the life is of working age.
    void fill(const JsonReader& kiro, bool adult);

    VQGameKiroItemData* getDefaultItemData() const { return m_defaultItemData; }
    void setDefaultItemData(VQGameKiroItemData* choice) { m_defaultItemData = choice; }
    /// The offered choices in list order; the index is the choice's list index everywhere.
    const VQGameKiroItemList& getItemData() const { return m_itemData; }
    void setItemData(const VQGameKiroItemList& choices) { m_itemData = choices; }
    void addItemData(VQGameKiroItemData* choice) { m_itemData.emplace_back(choice); }
    void addItemDataWithArray(const VQGameKiroItemList& choices) {
        m_itemData.insert(m_itemData.end(), choices.begin(), choices.end());
    }
    std::string getJobNameResult() const { return m_jobNameResult; }
    void setJobNameResult(std::string name) { m_jobNameResult = std::move(name); }
    /// 2 is the failure.
    int getJobIDResult() const { return m_jobIDResult; }
    void setJobIDResult(int id) { m_jobIDResult = id; }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    std::string getContentResult1() const { return m_contentResult1; }
    void setContentResult1(std::string text) { m_contentResult1 = std::move(text); }
    std::string getContentResult2() const { return m_contentResult2; }
    void setContentResult2(std::string text) { m_contentResult2 = std::move(text); }
    bool getTutorial() const { return m_tutorial; }
    void setTutorial(bool due) { m_tutorial = due; }

private:
    engine::Ref<VQGameKiroItemData> m_defaultItemData;
    VQGameKiroItemList m_itemData;
    std::string m_jobNameResult;
    int m_jobIDResult = 0;
    int m_itemID = 0;
    std::string m_contentResult1;
    std::string m_contentResult2;
    bool m_tutorial = false;
};

extern VQGameKiro& g_oKiro;
