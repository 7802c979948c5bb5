#pragma once

#include <string>

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class JsonReader;

/// One past proposal as the server lists it: who proposed to whom, the words of both, and whether it was taken.
class VQGameBridalProposeHistoryData : public engine::Object {
public:
    static VQGameBridalProposeHistoryData* create() { return engine::create<VQGameBridalProposeHistoryData>(); }
    bool init() { return true; }
    /// A record from one entry of the history answer; "result" is taken only when it reads "OK".
    static VQGameBridalProposeHistoryData* createFrom(const JsonReader& entry);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getFromAvatarID() const { return m_fromAvatarID; }
    void setFromAvatarID(int id) { m_fromAvatarID = id; }
    std::string getFromNickName() const { return m_fromNickName; }
    void setFromNickName(std::string name) { m_fromNickName = std::move(name); }
    int getFromItemID() const { return m_fromItemID; }
    void setFromItemID(int id) { m_fromItemID = id; }
    int getFromFItemID() const { return m_fromFItemID; }
    void setFromFItemID(int id) { m_fromFItemID = id; }
    std::string getFromSex() const { return m_fromSex; }
    void setFromSex(std::string sex) { m_fromSex = std::move(sex); }
    std::string getFromWords() const { return m_fromWords; }
    void setFromWords(std::string words) { m_fromWords = std::move(words); }
    int getToAvatarID() const { return m_toAvatarID; }
    void setToAvatarID(int id) { m_toAvatarID = id; }
    std::string getToNickName() const { return m_toNickName; }
    void setToNickName(std::string name) { m_toNickName = std::move(name); }
    int getToItemID() const { return m_toItemID; }
    void setToItemID(int id) { m_toItemID = id; }
    int getToFItemID() const { return m_toFItemID; }
    void setToFItemID(int id) { m_toFItemID = id; }
    std::string getToSex() const { return m_toSex; }
    void setToSex(std::string sex) { m_toSex = std::move(sex); }
    std::string getToWords() const { return m_toWords; }
    void setToWords(std::string words) { m_toWords = std::move(words); }
    bool getResult() const { return m_result; }
    void setResult(bool accepted) { m_result = accepted; }
    std::string getDateTime() const { return m_dateTime; }
    void setDateTime(std::string date) { m_dateTime = std::move(date); }

private:
    int m_id = 0;
    int m_fromAvatarID = 0;
    std::string m_fromNickName;
    int m_fromItemID = 0;
    int m_fromFItemID = 0;
    std::string m_fromSex = "-";
    std::string m_fromWords;
    int m_toAvatarID = 0;
    std::string m_toNickName;
    int m_toItemID = 0;
    int m_toFItemID = 0;
    std::string m_toSex = "-";
    std::string m_toWords;
    bool m_result = false;
    std::string m_dateTime;
};

/// Hears which past proposal was tapped.
class VQGameBridalProposeHistoryCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectProposeHistoryCell(VQGameBridalProposeHistoryData* record) = 0;
};

/// One past proposal in the history: the proposer on the left and the partner on the right, facing each other,
/// each with the words said in a balloon and the name on a plate, and a heart between them, whole or broken.
class VQGameBridalProposeHistoryCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr Size kSize{280, 90};

    static VQGameBridalProposeHistoryCellLayer* create(VQGameBridalProposeHistoryData* record,
                                                       VQGameBridalProposeHistoryCellLayerDelegate* delegate) {
        return engine::create<VQGameBridalProposeHistoryCellLayer>(record, delegate);
    }
    using KelKit::KELView::init;
    /// Without a record the cell is empty and takes no taps.
    virtual bool init(VQGameBridalProposeHistoryData* record, VQGameBridalProposeHistoryCellLayerDelegate* delegate);
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    engine::Ref<VQGameBridalProposeHistoryData> m_historyData;
    engine::Weak<VQGameBridalProposeHistoryCellLayerDelegate> m_delegate;
};
