#pragma once

#include <cstdint>
#include <string>

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// One entry of a list of words in the proposal: words to propose with, or an OK or NG answer. The proposal reads
/// only the id, the kind and the words; the player fields are kept for the records that share the shape.
class VQGameBridalProposeData : public engine::Object {
public:
    /// The kind of words: the proposal's own, or an answer.
    enum Response { kProposal = -1, kAnswerNG = 0, kAnswerOK = 1 };

    static VQGameBridalProposeData* create() { return engine::create<VQGameBridalProposeData>(); }
    bool init() { return true; }

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getResponse() const { return m_response; }
    void setResponse(int response) { m_response = response; }
    std::string getWord() const { return m_word; }
    void setWord(std::string word) { m_word = std::move(word); }
    std::string getDate() const { return m_date; }
    void setDate(std::string date) { m_date = std::move(date); }
    int getAvatarID() const { return m_avatarID; }
    void setAvatarID(int id) { m_avatarID = id; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    int getExp() const { return m_exp; }
    void setExp(int exp) { m_exp = exp; }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getFItemID() const { return m_fItemID; }
    void setFItemID(int id) { m_fItemID = id; }
    std::string getICode() const { return m_iCode; }
    void setICode(std::string code) { m_iCode = std::move(code); }
    int getLifeID() const { return m_lifeID; }
    void setLifeID(int id) { m_lifeID = id; }
    std::string getSex() const { return m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }
    int getCar() const { return m_car; }
    void setCar(int car) { m_car = car; }
    int getMasu() const { return m_masu; }
    void setMasu(int masu) { m_masu = masu; }
    int getMarriage() const { return m_marriage; }
    void setMarriage(int marriage) { m_marriage = marriage; }
    std::string getMarriageName() const { return m_marriageName; }
    void setMarriageName(std::string name) { m_marriageName = std::move(name); }
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t money) { m_money = money; }
    std::int64_t getTotalMoney() const { return m_totalMoney; }
    void setTotalMoney(std::int64_t money) { m_totalMoney = money; }
    std::int64_t getPastLifeTotalMoney() const { return m_pastLifeTotalMoney; }
    void setPastLifeTotalMoney(std::int64_t money) { m_pastLifeTotalMoney = money; }
    int getJobID() const { return m_jobID; }
    void setJobID(int id) { m_jobID = id; }
    std::string getJob() const { return m_job; }
    void setJob(std::string job) { m_job = std::move(job); }
    bool getFriendApply() const { return m_friendApply; }
    void setFriendApply(bool applied) { m_friendApply = applied; }

private:
    int m_id = 0;
    int m_response = kProposal;
    std::string m_word;
    std::string m_date;
    int m_avatarID = 0;
    std::string m_nickName;
    int m_exp = 0;
    int m_itemID = 0;
    int m_fItemID = 0;
    std::string m_iCode;
    int m_lifeID = 0;
    std::string m_sex;
    int m_car = 0;
    int m_masu = 0;
    int m_marriage = 0;
    std::string m_marriageName;
    std::int64_t m_money = 0;
    std::int64_t m_totalMoney = 0;
    std::int64_t m_pastLifeTotalMoney = 0;
    int m_jobID = 0;
    std::string m_job;
    bool m_friendApply = false;
};

/// Hears which words were tapped.
class VQGameBridalProposeCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectProposeCell(VQGameBridalProposeData* record) = 0;
};

/// One bar of a list of words: the words in its middle, on the OK or the NG bar, with the answer's mark at its
/// upper-left corner. A tap on it reports its record.
class VQGameBridalProposeCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr Size kSize{268, 38};

    static VQGameBridalProposeCellLayer* create(VQGameBridalProposeData* record,
                                                VQGameBridalProposeCellLayerDelegate* delegate) {
        return engine::create<VQGameBridalProposeCellLayer>(record, delegate);
    }
    using KelKit::KELView::init;
    /// The record must be given.
    virtual bool init(VQGameBridalProposeData* record, VQGameBridalProposeCellLayerDelegate* delegate);
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    VQGameBridalProposeData* getData() const { return m_proposeData; }

private:
    engine::Weak<VQGameBridalProposeCellLayerDelegate> m_delegate;
    engine::Ref<VQGameBridalProposeData> m_proposeData;
};
