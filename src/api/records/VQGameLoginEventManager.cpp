/*
 * Keeps the rewards and events of the last login in one shared instance. Filling stores the three
 * day counts, then rebuilds the two bonus lists and the event list from the answer's arrays. Both
 * bonus lists go through the same helper and item reader, so a change to either affects both.
 */
#include "api/records/VQGameLoginEventManager.h"

#include "api/records/JsonReader.h"
#include "api/records/VQGameEvent.h"

namespace {

// The one instance is never destroyed, so nothing deletes it through a pointer to the manager.
class Manager final : public VQGameLoginEventManager {};  // NOLINT(cppcoreguidelines-virtual-class-destructor)

// One record serves for all kinds of reward: item, coin, ticket and point keys are all read, and
// the kinds that an entry does not use stay at 0.
VQAvatarItemData* bonus(const JsonReader& from) {
    VQAvatarItemData* item = VQAvatarItemData::create();
    item->setID(from.integer("itemid"));
    item->setType(from.text("itemtype"));
    item->setName(from.text("itemname"));
    item->setDescription(from.text("itemdescription"));
    item->setRare(from.integer("itemrare"));
    item->setCount(from.integer("itemcount"));
    item->setKyuyo(from.integer("itemkyuyo"));
    item->setChiryoku(from.integer("itemchiryoku"));
    item->setTairyoku(from.integer("itemtairyoku"));
    item->setMiryoku(from.integer("itemmiryoku"));
    item->setCoin(from.integer("coin"));
    item->setLoveTicket(from.integer("loveticket"));
    item->setPoint(from.integer("point"));
    return item;
}

// Empties the list in place, so a reference from a getter still names the current list after a
// refill, though iterators and element references taken before are invalid. Entries keep their
// order and duplicates stay.
void refill(VQAvatarItemList& list, const std::vector<JsonReader>& entries) {
    list.clear();
    for (const JsonReader& entry : entries) list.emplace_back(bonus(entry));
}

}  // namespace

VQGameLoginEventManager* VQGameLoginEventManager::getInstance() {
    // The base class has a protected constructor and destructor, so the instance has to be of the
    // derived type.
    return engine::immortal<Manager>();
}

void VQGameLoginEventManager::fill(const JsonReader& answer) {
    setSerialLoginDays(answer.integer("seriallogindays"));
    setTotalLoginDays(answer.integer("totallogindays"));
    setNextTotalLoginDays(answer.integer("nexttotalloginbonusdays"));
    setSerialLoginBonus(answer.objects("serialloginbonus"));
    setTotalLoginBonus(answer.objects("totalloginbonus"));
    setLoginEvent(answer.objects("event"));
}

void VQGameLoginEventManager::setSerialLoginBonus(const std::vector<JsonReader>& entries) {
    refill(m_serialLoginBonus, entries);
}

void VQGameLoginEventManager::setTotalLoginBonus(const std::vector<JsonReader>& entries) {
    refill(m_totalLoginBonus, entries);
}

void VQGameLoginEventManager::setLoginEvent(const std::vector<JsonReader>& events) {
    m_loginEvent.clear();
    for (const JsonReader& element : events) {
        VQGameEvent* event = VQGameEvent::create();
        event->setWithPicoValue(element);
        event->calcType();
        // Set after the element is read, so the event ends up with the login timing whatever the
        // element says.
        event->setTiming(VQGameEventTimingLogin);
        m_loginEvent.emplace_back(event);
    }
}
