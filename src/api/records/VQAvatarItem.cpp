/*
 * Builds item records from JSON and fills the item box and the dressing room's two lists.
 * createFrom() reads just the key groups named by its bit mask, so one function serves answers of
 * different shapes. fillItemBox() and fillRoomItems() run it on each object under "item" and hand
 * over whole new lists; sort() is a separate step that neither of them calls.
 */
#include "api/records/VQAvatarItem.h"

#include <algorithm>
#include <charconv>

#include "api/records/JsonReader.h"

// Bound during static initialisation, whose order across source files is not fixed, so static
// initialisers elsewhere must not use it.
VQAvatarItem& g_oAvatarItem = *engine::immortal<VQAvatarItem>();

// Each fallback is the new record's own value, so an absent key leaves the default standing. The
// prefix goes before the keys of the basic, count and full groups only: with "item", "id" is read
// as "itemid", while "coin" or "warning" is read as written.
VQAvatarItemData* VQAvatarItemData::createFrom(const JsonReader& from, unsigned keys, const std::string& prefix) {
    VQAvatarItemData* item = create();
    const auto key = [&prefix](const char* word) { return prefix + word; };
    // The present's own id and description are read without the prefix, which is what keeps them
    // apart from the item's.
    if (keys & kItemKeysPresent) {
        item->setPresentID(from.integer("id", item->getPresentID()));
        item->setPresentDescription(from.text("description", item->getPresentDescription()));
    }
    if (keys & kItemKeysBasic) {
        item->setID(from.integer(key("id"), item->getID()));
        item->setType(from.text(key("type"), item->getType()));
        item->setName(from.text(key("name"), item->getName()));
        item->setDescription(from.text(key("description"), item->getDescription()));
        item->setRare(from.integer(key("rare"), item->getRare()));
        item->setKyuyo(from.integer(key("kyuyo"), item->getKyuyo()));
        item->setChiryoku(from.integer(key("chiryoku"), item->getChiryoku()));
        item->setTairyoku(from.integer(key("tairyoku"), item->getTairyoku()));
        item->setMiryoku(from.integer(key("miryoku"), item->getMiryoku()));
    }
    if (keys & kItemKeysCount) item->setCount(from.integer(key("count"), item->getCount()));
    if (keys & kItemKeysFull) item->setFull(from.integer(key("full"), item->getFull()));
    if (keys & kItemKeysNew) item->setNew(from.integer("itemnew", item->getNew()));
    if (keys & kItemKeysBox) {
        item->setWarning(from.text("warning", item->getWarning()));
        item->setSaleMoney(from.integer("salemoney", item->getSaleMoney()));
    }
    // No fallback here: a key that holds no array passes on an empty optional, which is not the
    // same as an empty list.
    if (keys & kItemKeysRecipes) {
        item->setMaterialItems(from.texts("materialitems"));
        item->setMaterialTypes(from.texts("materialtypes"));
        item->setMaterialNames(from.texts("materialnames"));
        item->setMaterialGotStatuses(from.texts("materialgotstatuses"));
        item->setComposedItemID(from.texts("composeditem"));
        item->setComposedType(from.texts("composedtype"));
        item->setComposedGotStatus(from.texts("composedgotstatus"));
    }
    if (keys & kItemKeysRewards) {
        item->setCoin(from.integer("coin", item->getCoin()));
        item->setLoveTicket(from.integer("loveticket", item->getLoveTicket()));
        item->setPoint(from.integer("point", item->getPoint()));
    }
    return item;
}

// Type "1" has one picture for each sex: id 12 with sex "m" gives "item12_m.png", while another
// type gives "item12.png" and ignores the sex.
std::string VQAvatarItem::getItemName(int id, const std::string& type, const std::string& sex) {
    if (type == "1") return "item" + std::to_string(id) + "_" + sex + ".png";
    return "item" + std::to_string(id) + ".png";
}

namespace {

/// The leading decimal number of a type text; 0 when it starts with none.
long typeNumber(const std::string& type) {
    long number = 0;
    // Throws nothing: without leading digits, or with a number too large for a long, the 0 above
    // stays.
    std::from_chars(type.data(), type.data() + type.size(), number);
    return number;
}

}  // namespace

void VQAvatarItem::sort() {
    if (!m_items) return;
    // Types compare as numbers, so "2" comes before "10", which a text comparison would turn
    // round. Within a type the lower id comes first, and entries equal in both keep their order.
    std::stable_sort(m_items->begin(), m_items->end(), [](const auto& left, const auto& right) {
        const long leftType = typeNumber(left->getType());
        const long rightType = typeNumber(right->getType());
        return leftType != rightType ? leftType < rightType : left->getID() < right->getID();
    });
}

void VQAvatarItem::fillItemBox(const JsonReader& answer) {
    setAvatarItems(readAll<VQAvatarItemData>(answer.objects("item"), [](const JsonReader& item) {
        return VQAvatarItemData::createFrom(item, kItemBoxKeys);
    }));
}

void VQAvatarItem::fillRoomItems(const JsonReader& answer) {
    const auto takeOff = [](const char* type) {
        VQAvatarItemData* entry = VQAvatarItemData::create();
        entry->setType(type);
        return engine::Ref<VQAvatarItemData>(entry);
    };
    // Each list opens with a record that has only its type set, so it holds one entry even when
    // the answer brings no items.
    VQAvatarItemList costumes{takeOff("1")};
    VQAvatarItemList feet{takeOff("2")};
    for (const JsonReader& element : answer.objects("item")) {
        VQAvatarItemData* item = VQAvatarItemData::createFrom(element, kRoomItemKeys);
        // An item of any other type goes into neither list.
        if (item->getType() == "1") costumes.emplace_back(item);
        if (item->getType() == "2") feet.emplace_back(item);
    }
    setAvatarCostumeItems(std::move(costumes));
    setAvatarFootItems(std::move(feet));
}
