/*
 * Declares the record of one settlement and the form record that may hang on it. createFrom is the
 * usual way in: it builds the settlement from a server object and attaches a form only when the
 * answer carries one. The settlement then holds the form and both reward lists through its
 * members, and its getters hand out the form itself and references to the lists, not copies. The
 * setters store what they get without checks, and no field is derived from another, so changing
 * one amount leaves the total as it was.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQGameJob.h"
#include "engine/core/Object.h"

// A forward declaration is enough, since the reader appears here only as a reference in a
// signature.
class JsonReader;

/// What the player writes into the event-idea form at the end of a settlement, with the server's note on posting.
class VQGameKessanEventContributionData : public engine::Object {
public:
    static VQGameKessanEventContributionData* create() { return engine::create<VQGameKessanEventContributionData>(); }
    // Nothing can fail here: the member initialisers already give the start state.
    bool init() { return true; }

    void setFontSize(int size) { m_fontSize = size; }
    /// The server's note, shown on the agreement page.
    std::string getDescription() const { return m_description; }
    // Taken by value and moved, so a caller with a temporary pays for no extra copy. The other
    // text setters work the same way.
    void setDescription(std::string text) { m_description = std::move(text); }
    // The player's own text, separate from the server's note in getDescription. The getter returns
    // a copy, so a string taken earlier does not follow later edits.
    std::string getEventDescription() const { return m_eventDescription; }
    void setEventDescription(std::string text) { m_eventDescription = std::move(text); }
    /// "+" or "-".
    std::string getEventMasu() const { return m_eventMasu; }
    // The text is stored as given, so the caller has to keep to the two values above.
    void setEventMasu(std::string kind) { m_eventMasu = std::move(kind); }
    /// "C", "T", "M" or "$".
    std::string getEventParameter() const { return m_eventParameter; }
    // Stored unchecked as well; only the four values above are meant.
    void setEventParameter(std::string stat) { m_eventParameter = std::move(stat); }
    /// "0" normal, "1" rare.
    std::string getEventRare() const { return m_eventRare; }
    // A text, not a flag: compare with "1", since "0" is also a non-empty string.
    void setEventRare(std::string rare) { m_eventRare = std::move(rare); }

private:
    int m_fontSize = 0;
    std::string m_description;
    std::string m_eventDescription;
    // The three choices start on one of their listed values, so a form that the player has not
    // touched already holds a complete selection: "+", "C" and "0".
    std::string m_eventMasu = "+";
    std::string m_eventParameter = "C";
    std::string m_eventRare = "0";
};

/// One settlement at the goal: the assets, the ranks, the rebirth bonus and the rewards, as the server reports them.
/// The board fills it from the action answer; nothing changes it afterwards.
class VQGameKessan : public engine::Object {
public:
    // Gives a blank record with zero numbers, empty lists and no form; createFrom fills one.
    static VQGameKessan* create() { return engine::create<VQGameKessan>(); }
    bool init() { return true; }
    /// A record from a "kessan" object; an absent number reads 0. The form record comes only with a
    /// "postattention" object.
    static VQGameKessan* createFrom(const JsonReader& kessan);

    /// The reward items and the trainings that the settlement opened; the record's own lists.
    const VQAvatarItemList& getItemDataArray() const { return m_itemDataArray; }
    // The reference is valid only while the record lives, and setJobDataArray changes what it
    // shows.
    const VQGameJobList& getJobDataArray() const { return m_jobDataArray; }
    /// Both replace the record's list with the elements of the given one.
    void setItemDataArray(const VQAvatarItemList& items) { m_itemDataArray = items; }
    // Copies the vector of references, not the trainings: both lists then point to the same
    // VQGameJobData objects, and a change to one training shows in both.
    void setJobDataArray(const VQGameJobList& jobs) { m_jobDataArray = jobs; }
    /// None when the answer invites no event idea.
    VQGameKessanEventContributionData* getEventContributionData() const { return m_eventContributionData; }
    // The record keeps the form in a Ref. Whoever fetches it works on the same object, so what is
    // written into it can be read back through the settlement.
    void setEventContributionData(VQGameKessanEventContributionData* form) { m_eventContributionData = form; }

    // 64 bits wide, like the past-life total and the total; narrowing any of them to int could cut
    // off large sums.
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t money) { m_money = money; }
    std::int64_t getPastLifeTotalMoney() const { return m_pastLifeTotalMoney; }
    void setPastLifeTotalMoney(std::int64_t money) { m_pastLifeTotalMoney = money; }
    int getJobMoney() const { return m_jobMoney; }
    void setJobMoney(int money) { m_jobMoney = money; }
    void setFixedProperty(int money) { m_fixedProperty = money; }
    void setStock(int money) { m_stock = money; }
    void setOtherProperty(int money) { m_otherProperty = money; }
    int getChildrenCount() const { return m_childrenCount; }
    void setChildrenCount(int count) { m_childrenCount = count; }
    // The server's figure. It is not recomputed when a part such as the house or stock amount is
    // set.
    std::int64_t getTotal() const { return m_total; }
    void setTotal(std::int64_t total) { m_total = total; }
    int getTenseiCount() const { return m_tenseiCount; }
    void setTenseiCount(int count) { m_tenseiCount = count; }
    /// A fraction: 0.05 is 5 %.
    double getUpVESalary() const { return m_upVESalary; }
    // Expects the fraction, not the percentage: for 5 % pass 0.05, not 5.
    void setUpVESalary(double fraction) { m_upVESalary = fraction; }
    int getNextTenseiCount() const { return m_nextTenseiCount; }
    void setNextTenseiCount(int count) { m_nextTenseiCount = count; }
    double getNextVESalary() const { return m_nextVESalary; }
    // Same unit as setUpVESalary: 0.1 means 10 %.
    void setNextVESalary(double fraction) { m_nextVESalary = fraction; }
    // Since an absent number reads 0, a rank of 0 can also mean that the answer named none.
    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    int getTotalRank() const { return m_totalRank; }
    void setTotalRank(int rank) { m_totalRank = rank; }
    int getCoin() const { return m_coin; }
    void setCoin(int coin) { m_coin = coin; }
    int getPoint() const { return m_point; }
    void setPoint(int point) { m_point = point; }
    // Count and amount are two independent fields for houses, stocks and other assets alike;
    // setting one does not adjust the other.
    int getHouseCount() const { return m_houseCount; }
    void setHouseCount(int count) { m_houseCount = count; }
    int getHouseMoney() const { return m_houseMoney; }
    void setHouseMoney(int money) { m_houseMoney = money; }
    int getStockCount() const { return m_stockCount; }
    void setStockCount(int count) { m_stockCount = count; }
    // Reads only what setStockMoney stored. setStock writes a separate field, so calling that
    // alone leaves this value unchanged.
    int getStockMoney() const { return m_stockMoney; }
    void setStockMoney(int money) { m_stockMoney = money; }
    int getOtherCount() const { return m_otherCount; }
    void setOtherCount(int count) { m_otherCount = count; }
    // Likewise follows setOtherMoney, not setOtherProperty.
    int getOtherMoney() const { return m_otherMoney; }
    void setOtherMoney(int money) { m_otherMoney = money; }
    int getMateMoney() const { return m_mateMoney; }
    void setMateMoney(int money) { m_mateMoney = money; }
    int getChildrenMoney() const { return m_childrenMoney; }
    void setChildrenMoney(int money) { m_childrenMoney = money; }
    // The three abilities come from the keys "chiryoku", "tairyoku" and "miryoku"; the third is
    // called charm in VQGameEvent and appeal here.
    int getIntel() const { return m_intel; }
    void setIntel(int value) { m_intel = value; }
    int getVital() const { return m_vital; }
    void setVital(int value) { m_vital = value; }
    int getAppeal() const { return m_appeal; }
    void setAppeal(int value) { m_appeal = value; }
    // Filled from "initchiryoku", "inittairyoku" and "initmiryoku", and held apart from the
    // abilities above, so neither set overwrites the other.
    int getSucceededIntel() const { return m_succeededIntel; }
    void setSucceededIntel(int value) { m_succeededIntel = value; }
    int getSucceededVital() const { return m_succeededVital; }
    void setSucceededVital(int value) { m_succeededVital = value; }
    int getSucceededAppeal() const { return m_succeededAppeal; }
    void setSucceededAppeal(int value) { m_succeededAppeal = value; }
    // Empty on a fresh record.
    std::string getMateName() const { return m_mateName; }
    void setMateName(std::string name) { m_mateName = std::move(name); }
    void setJobName(std::string name) { m_jobName = std::move(name); }

private:
    VQAvatarItemList m_itemDataArray;
    VQGameJobList m_jobDataArray;
    // Empty until a form is set, so a caller has to test the getter's result before using it.
    engine::Ref<VQGameKessanEventContributionData> m_eventContributionData;
    // The numbers start at 0, so a record from create can be read before anything is filled in.
    std::int64_t m_money = 0;
    std::int64_t m_pastLifeTotalMoney = 0;
    int m_jobMoney = 0;
    int m_fixedProperty = 0;
    int m_stock = 0;
    int m_otherProperty = 0;
    int m_childrenCount = 0;
    std::int64_t m_total = 0;
    int m_tenseiCount = 0;
    double m_upVESalary = 0;
    int m_nextTenseiCount = 0;
    double m_nextVESalary = 0;
    int m_rank = 0;
    int m_totalRank = 0;
    int m_coin = 0;
    int m_point = 0;
    int m_houseCount = 0;
    int m_houseMoney = 0;
    int m_stockCount = 0;
    int m_stockMoney = 0;
    int m_otherCount = 0;
    int m_otherMoney = 0;
    int m_mateMoney = 0;
    int m_childrenMoney = 0;
    int m_intel = 0;
    int m_vital = 0;
    int m_appeal = 0;
    int m_succeededIntel = 0;
    int m_succeededVital = 0;
    int m_succeededAppeal = 0;
    std::string m_mateName;
    std::string m_jobName;
};
