/*
 * Fills player profiles from server answers, defines the two shared friend lists and looks friends
 * up by account id. Both factories create their own type and then run the same fill, so the two
 * kinds of profile read identical keys.
 */
#include "api/records/VQFriends.h"

#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"

VQFriends& g_oFriends = *engine::immortal<VQFriends>();
VQSemiFriends& g_oSemiFriends = *engine::immortal<VQSemiFriends>();

// Leaves the friend type alone: it is fixed by the constructor, 0 for a friend and 1 for a
// semi-friend.
void VQFriendData::fill(const JsonReader& from) {
    setPostDate(from.text("date"));
    setAvatarID(from.integer("avatarid"));
    setNickName(from.text("nickname"));
    setExp(from.integer("exp"));
    setInviteCode(from.text("icode"));
    setItemID(from.integer("itemid"));
    setFItemID(from.integer("fitemid"));
    setLifeID(from.integer("lifeid"));
    setCar(from.integer("car"));
    setMasu(from.integer("masu"));
    setMarriage(from.integer("marriage"));
    setMarriageName(from.text("marriagename"));
    setMoney(from.integer64("money"));
    setTotal(from.integer64("totalmoney"));
    setJobID(from.integer("jobid"));
    setJobName(from.text("job"));
    setSex(from.text("sex"));
    setTotalAssets(from.integer64("pastlifetotalmoney"));
    setFriendApply(from.flag("friendapply"));
}

VQFriendData* VQFriendData::createFrom(const JsonReader& from) {
    VQFriendData* profile = create();
    profile->fill(from);
    return profile;
}

// Hides the base factory, which would make a plain friend record of type 0.
VQSemiFriendData* VQSemiFriendData::createFrom(const JsonReader& from) {
    VQSemiFriendData* profile = create();
    profile->fill(from);
    return profile;
}

std::string VQFriendData::getSeibetsu() const {
    return VQBridalPlayer::getSexName(m_sex);
}

// Scans in list order; an absent list and an unknown id both give null.
VQFriendData* VQFriends::getFriendDataWithID(int id) const {
    if (!m_friends) return nullptr;
    for (const auto& profile : *m_friends) {
        if (profile->getID() == id) return profile.get();
    }
    return nullptr;
}
