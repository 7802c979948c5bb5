#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// Another player as the game shows them: a friend, an applicant, a search result, a player met on the board, or
/// the author of a board event.
class VQFriendData : public engine::Object {
public:
    VQFriendData() = default;

    static VQFriendData* create() { return engine::create<VQFriendData>(); }
    bool init() { return true; }
    /// A profile from a friend list element, a search result's "friend" or an event's "poster": every profile key,
    /// with "date" and "friendapply" where the answer has them.
    static VQFriendData* createFrom(const JsonReader& from);

    /// When this player posted the board event that shows them.
    std::string getPostDate() const { return m_postDate; }
    void setPostDate(std::string date) { m_postDate = std::move(date); }
    /// The account id, which the friend requests send.
    int getID() const { return m_avatarID; }
    void setAvatarID(int id) { m_avatarID = id; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    void setExp(int exp) { m_exp = exp; }
    std::string getInviteCode() const { return m_inviteCode; }
    void setInviteCode(std::string code) { m_inviteCode = std::move(code); }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getFItemID() const { return m_fItemID; }
    void setFItemID(int id) { m_fItemID = id; }
    void setLifeID(int id) { m_lifeID = id; }
    int getCar() const { return m_car; }
    void setCar(int car) { m_car = car; }
    int getMasu() const { return m_masu; }
    void setMasu(int masu) { m_masu = masu; }
    void setMarriage(int marriage) { m_marriage = marriage; }
    std::string getMarriageName() const { return m_marriageName; }
    void setMarriageName(std::string name) { m_marriageName = std::move(name); }
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t money) { m_money = money; }
    void setTotal(std::int64_t total) { m_total = total; }
    void setJobID(int id) { m_jobID = id; }
    std::string getJobName() const { return m_jobName; }
    void setJobName(std::string name) { m_jobName = std::move(name); }
    /// 0 for a friend, 1 for another player on the board.
    int getFriendType() const { return m_friendType; }
    std::string getSex() const { return m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }
    std::int64_t getTotalAssets() const { return m_totalAssets; }
    void setTotalAssets(std::int64_t total) { m_totalAssets = total; }
    /// A friend application to this player has already gone out.
    bool getFriendApply() const { return m_friendApply; }
    void setFriendApply(bool applied) { m_friendApply = applied; }

    /// "男性", "女性" or "???".
    std::string getSeibetsu() const;

protected:
    explicit VQFriendData(int friendType) : m_friendType(friendType) {}
    void fill(const JsonReader& from);

private:
    std::string m_postDate;
    int m_avatarID = 0;
    std::string m_nickName;
    int m_exp = 0;
    std::string m_inviteCode;
    int m_itemID = 0;
    int m_fItemID = 0;
    int m_lifeID = 0;
    int m_car = 0;
    int m_masu = 0;
    int m_marriage = 0;
    std::string m_marriageName;
    std::int64_t m_money = 0;
    std::int64_t m_total = 0;
    int m_jobID = 0;
    std::string m_jobName;
    int m_friendType = 0;
    std::string m_sex;
    std::int64_t m_totalAssets = 0;
    bool m_friendApply = false;
};

/// A player on the board who is not a friend.
class VQSemiFriendData : public VQFriendData {
public:
    VQSemiFriendData() : VQFriendData(1) {}

    static VQSemiFriendData* create() { return engine::create<VQSemiFriendData>(); }
    static VQSemiFriendData* createFrom(const JsonReader& from);
};

using VQFriendList = std::vector<engine::Ref<VQFriendData>>;

/// Friends and the friend applications received. `g_oFriends` holds the player's own; the board makes more for the
/// players that stand on one square. Game thread only.
class VQFriends : public engine::Object {
public:
    static VQFriends* create() { return engine::create<VQFriends>(); }
    bool init() { return true; }

    // Each list is absent until a setter gives one. The profiles are shared, not copied. Out-of-range indexes give
    // null.
    VQFriendList* getFriendDatas() { return list(m_friends); }
    void setFriendDatas(std::optional<VQFriendList> friends) { m_friends = std::move(friends); }
    int getFriendsNum() const { return count(m_friends); }
    VQFriendData* getFriendData(int index) const { return at(m_friends, index); }
    /// The first friend with that account id.
    VQFriendData* getFriendDataWithID(int id) const;

    VQFriendList* getFriendApplyedDatas() { return list(m_applications); }
    void setFriendApplyedDatas(std::optional<VQFriendList> applications) { m_applications = std::move(applications); }
    int getFriendsApplyedNum() const { return count(m_applications); }
    VQFriendData* getFriendApplyedData(int index) const { return at(m_applications, index); }

private:
    static VQFriendList* list(std::optional<VQFriendList>& profiles) { return profiles ? &*profiles : nullptr; }
    static int count(const std::optional<VQFriendList>& profiles) {
        return profiles ? static_cast<int>(profiles->size()) : 0;
    }
    static VQFriendData* at(const std::optional<VQFriendList>& profiles, int index) {
        return index >= 0 && index < count(profiles) ? (*profiles)[static_cast<std::size_t>(index)].get() : nullptr;
    }

    std::optional<VQFriendList> m_friends;
    std::optional<VQFriendList> m_applications;
};

/// The players on the board who are not friends.
class VQSemiFriends : public VQFriends {
public:
    static VQSemiFriends* create() { return engine::create<VQSemiFriends>(); }
};

extern VQFriends& g_oFriends;
extern VQSemiFriends& g_oSemiFriends;
