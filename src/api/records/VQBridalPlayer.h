#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class JsonReader;

/// A player of the LOVE feature: an entrant of the LOVE time lobby, a player who sends an invitation, or a love
/// partner. Beside the record, the helpers that the LOVE screens share: sex codes, their words and name colours.
class VQBridalPlayer : public engine::Object {
public:
    static VQBridalPlayer* create() { return engine::create<VQBridalPlayer>(); }
    bool init() { return true; }
    /// A record from a lobby entrant, a love partner or a realtime invitation; a key that is absent leaves the
    /// field at its default. The index is the caller's to set.
    static VQBridalPlayer* createFrom(const JsonReader& from);
    /// A new record with every field of this one, living to the end of the frame unless held.
    VQBridalPlayer* copy() const { return engine::make<VQBridalPlayer>(*this); }

    /// The place in its list: the player's own record 0, the others their place in the answer plus 1.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getAvatarID() const { return m_avatarID; }
    void setAvatarID(int id) { m_avatarID = id; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    std::string getInviteCode() const { return m_inviteCode; }
    void setInviteCode(std::string code) { m_inviteCode = std::move(code); }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getFItemID() const { return m_fItemID; }
    void setFItemID(int id) { m_fItemID = id; }
    /// The id that the LOVE requests and the realtime messages name.
    int getLifeID() const { return m_lifeID; }
    void setLifeID(int id) { m_lifeID = id; }
    std::string getSex() const { return m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }
    int getCar() const { return m_car; }
    void setCar(int car) { m_car = car; }
    int getChiryoku() const { return m_chiryoku; }
    void setChiryoku(int value) { m_chiryoku = value; }
    int getTairyoku() const { return m_tairyoku; }
    void setTairyoku(int value) { m_tairyoku = value; }
    int getMiryoku() const { return m_miryoku; }
    void setMiryoku(int value) { m_miryoku = value; }
    std::string getMarriageName() const { return m_marriageName; }
    void setMarriageName(std::string name) { m_marriageName = std::move(name); }
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t money) { m_money = money; }
    std::int64_t getTotalMoney() const { return m_totalMoney; }
    void setTotalMoney(std::int64_t money) { m_totalMoney = money; }
    std::int64_t getTotalAssets() const { return m_totalAssets; }
    void setTotalAssets(std::int64_t total) { m_totalAssets = total; }
    int getMasu() const { return m_masu; }
    void setMasu(int masu) { m_masu = masu; }
    int getKukanID() const { return m_kukanID; }
    void setKukanID(int id) { m_kukanID = id; }
    std::string getKukan() const { return m_kukan; }
    void setKukan(std::string name) { m_kukan = std::move(name); }
    int getJobID() const { return m_jobID; }
    void setJobID(int id) { m_jobID = id; }
    std::string getJob() const { return m_job; }
    void setJob(std::string name) { m_job = std::move(name); }
    int getHeart() const { return m_heart; }
    void setHeart(int hearts) { m_heart = hearts; }
    int getHeartFull() const { return m_heartFull; }
    void setHeartFull(int mark) { m_heartFull = mark; }
    /// A date with year, month, day, hour and minute.
    std::string getLastAccess() const { return m_lastAccess; }
    void setLastAccess(std::string date) { m_lastAccess = std::move(date); }
    int getSpouse() const { return m_spouse; }
    void setSpouse(int mark) { m_spouse = mark; }
    int getPartner() const { return m_partner; }
    void setPartner(int mark) { m_partner = mark; }
    int getFriend() const { return m_friend; }
    void setFriend(int mark) { m_friend = mark; }
    int getMarriage() const { return m_marriage; }
    void setMarriage(int mark) { m_marriage = mark; }
    int getTransmigration() const { return m_transmigration; }
    void setTransmigration(int value) { m_transmigration = value; }
    int getInvite() const { return m_invite; }
    void setInvite(int mark) { m_invite = mark; }
    /// The key of an invitation, which the answer to it sends back.
    std::string getLoveKey() const { return m_loveKey; }
    void setLoveKey(std::string key) { m_loveKey = std::move(key); }

    static std::string getHeartString(int hearts);
    /// The current life's sex code; "m" while none is chosen.
    static std::string getSexSelf();
    /// The sex code of a partner of the current life.
    static std::string getSexPartner();
    /// "男性", "女性" or "???".
    static std::string getSexName(const std::string& sex);
    /// The colour that names are written in: blue for "m", pink for anything else.
    static engine::Color getSexColor(const std::string& sex);
    static engine::Color getSexColorSelf();
    static engine::Color getSexColorPartner();
    /// Seconds since the epoch of a local date written as "2024/01/02 03:04", seconds left out; -1 for "".
    static std::time_t getUnixTime(std::string date);
    /// Replaces every `from` in `text` by `to`, never searching what was put in.
    static void stringReplace(std::string& text, const std::string& from, const std::string& to);

private:
    int m_index = 0;
    int m_avatarID = 0;
    std::string m_nickName;
    std::string m_inviteCode;
    int m_itemID = 0;
    int m_fItemID = 0;
    int m_lifeID = 0;
    std::string m_sex;
    int m_car = 0;
    int m_chiryoku = 0;
    int m_tairyoku = 0;
    int m_miryoku = 0;
    std::string m_marriageName;
    std::int64_t m_money = 0;
    std::int64_t m_totalMoney = 0;
    std::int64_t m_totalAssets = 0;
    int m_masu = 0;
    int m_kukanID = 0;
    std::string m_kukan;
    int m_jobID = 0;
    std::string m_job;
    int m_heart = 0;
    int m_heartFull = 0;
    std::string m_lastAccess;
    int m_spouse = 0;
    int m_partner = 0;
    int m_friend = 0;
    int m_marriage = 0;
    int m_transmigration = 0;
    int m_invite = 0;
    std::string m_loveKey;
};
