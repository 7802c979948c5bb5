/*
 * Builds friend and partner records for the friend screens out of server answers and the player's
 * own state. The own records take their values from the VQAvatar and VQLife singletons at the
 * moment of the call. Both list builders put such a record in front of the server's entries, but
 * only when there are entries, so an empty list stays empty. readPartners hands its list back to
 * the caller, while refreshFriendList stores its result in g_oFriends.
 */
#include "friends/FriendRecords.h"

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"

VQBridalPlayer* ownPartnerRecord() {
    const auto* avatar = VQAvatar::getInstance();
    const auto* life = VQLife::getInstance();
    auto* own = VQBridalPlayer::create();
    own->setIndex(0);
    own->setNickName(avatar->getNickName());
    own->setInviteCode(avatar->getICode());
    own->setItemID(avatar->getItemID());
    own->setFItemID(avatar->getFItemID());
    // The life ID is what VQFriendshipLayer compares to tell the player's own card from the
    // others, so it has to come from the current life.
    own->setLifeID(life->getID());
    own->setSex(life->getSex());
    own->setCar(life->getCar());
    own->setChiryoku(life->getChiryoku());
    own->setTairyoku(life->getTairyoku());
    own->setMiryoku(life->getMiryoku());
    own->setMarriage(life->getMarriage());
    own->setMarriageName(life->getMarriageName());
    own->setMoney(life->getMoney());
    own->setTotalAssets(life->getTotalAssets());
    own->setMasu(life->getMasu());
    own->setKukanID(life->getKukanID());
    own->setKukan(life->getKukan());
    own->setJobID(life->getJobID());
    own->setJob(life->getJob());
    return own;
}

VQFriendData* ownFriendRecord() {
    const auto* avatar = VQAvatar::getInstance();
    const auto* life = VQLife::getInstance();
    auto* own = VQFriendData::create();
    own->setNickName(avatar->getNickName());
    own->setExp(avatar->getExp());
    own->setInviteCode(avatar->getICode());
    own->setItemID(avatar->getItemID());
    own->setFItemID(avatar->getFItemID());
    own->setLifeID(life->getID());
    own->setCar(life->getCar());
    own->setMasu(life->getMasu());
    own->setMarriage(life->getMarriage());
    own->setMarriageName(life->getMarriageName());
    own->setMoney(life->getMoney());
    own->setJobID(life->getJobID());
    own->setJobName(life->getJob());
    own->setSex(life->getSex());
    own->setTotalAssets(life->getTotalAssets());
    return own;
}

VQPartnerList readPartners(const JsonReader& answer) {
    VQPartnerList partners;
    const auto list = answer.objects("partnerlist");
    // Returning before the own record is added keeps "no partners" recognisable: the hub then
    // shows its own card and the add card instead of a row.
    if (list.empty()) return partners;
    partners.reserve(list.size() + 1);
    partners.emplace_back(ownPartnerRecord());
    // The own record holds index 0, so two entries in the answer give three records with the
    // indexes 0, 1 and 2.
    int index = 1;
    for (const auto& entry : list) {
        auto* partner = VQBridalPlayer::createFrom(entry);
        partner->setIndex(index++);
        partners.emplace_back(partner);
    }
    return partners;
}

VQFriendList readFriendProfiles(const JsonReader& answer) {
    return readAll<VQFriendData>(answer.objects("friendlist"), [](const JsonReader& entry) {
        auto* profile = VQFriendData::createFrom(entry);
        // Cleared on each profile, whatever createFrom read from the entry.
        profile->setFriendApply(false);
        return profile;
    });
}

void refreshFriendList(const JsonReader& answer) {
    auto friends = readFriendProfiles(answer);
    // The own entry goes in front only when somebody follows it: three friends give four entries,
    // none give none.
    if (!friends.empty()) friends.insert(friends.begin(), engine::Ref<VQFriendData>(ownFriendRecord()));
    g_oFriends.setFriendDatas(std::move(friends));
}
