/*
 * Fills an event record from a server object and turns its fields into an event type and a
 * Japanese summary. Both setWithPicoValue overloads meet in the JsonReader one, which passes each
 * plain field through its setter with the present value as fallback. Filling leaves the type
 * alone, so calcType has to run afterwards, once the roulette number and the first choice are in
 * place. The summary is built from the current fields at each call and stores nothing.
 */
#include "api/records/VQGameEvent.h"

#include <cstdint>

#include "api/records/JsonReader.h"
#include "api/records/VQFriends.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELStringUtil;

// The type test comes before get because picojson's get fails on a value of another type. The
// reader only borrows the object, so the value has to outlive this call.
void VQGameEvent::setWithPicoValue(const picojson::value& event) {
    setWithPicoValue(event.is<picojson::object>() ? JsonReader(&event.get<picojson::object>()) : JsonReader());
}

// Works as an overlay: an event holding money 100, filled from an object with only "coin": 5, ends
// with money 100 and coin 5. The sold names and the poster follow rules of their own below.
void VQGameEvent::setWithPicoValue(const JsonReader& event) {
    // A key that the server left out keeps the field as it was.
    setRare(event.integer("rare", m_rare));
    setContent(event.text("description", m_content));
    setImageID(event.integer("imageid", m_imageID));
    setMoney(event.integer64("money", m_money));
    setLifeMoney(event.integer64("lifemoney", m_lifeMoney));
    setNoteCount(event.integer("notecount", m_noteCount));
    // The raw object can be null, so it is tested before the lookup. Going to the raw value keeps
    // two cases apart: a missing key leaves the list as it is, while a key that holds something
    // other than text clears it.
    if (event.raw()) {
        const auto names = event.raw()->find("soldpropertynames");
        if (names != event.raw()->end()) setSoldPropertyNames(names->second);
    }
    // These three keys are the Japanese words for intelligence, vitality and charm; the item
    // bonuses below use the same words.
    setIntel(event.integer("chiryoku", m_intel));
    setVital(event.integer("tairyoku", m_vital));
    setCharm(event.integer("miryoku", m_charm));
    setPropertyName(event.text("propertyname", m_propertyName));
    setPropertyID(event.integer("propertyid", m_propertyID));
    setPropertyNumber(event.integer("propertycount", m_propertyNumber));
    setPropertyRare(event.integer("propertyrare", m_propertyRare));
    setItemID(event.integer("itemid", m_itemID));
    setItemType(event.text("itemtype", m_itemType));
    setItemName(event.text("itemname", m_itemName));
    setItemNumber(event.integer("itemcount", m_itemNumber));
    setItemRare(event.integer("itemrare", m_itemRare));
    // On a fresh event the four bonuses start at -1, so a key left out leaves -1, not 0.
    setItemKyuyo(event.integer("itemkyuyo", m_itemKyuyo));
    setItemChiryoku(event.integer("itemchiryoku", m_itemChiryoku));
    setItemTairyoku(event.integer("itemtairyoku", m_itemTairyoku));
    setItemMiryoku(event.integer("itemmiryoku", m_itemMiryoku));
    setItemDescription(event.text("itemdescription", m_itemDescription));
    setAbandonItemType(event.text("abandonitemtype", m_abandonItemType));
    setAbandonItemName(event.text("abandonitemname", m_abandonItemName));
    setAbandonItemID(event.integer("abandonitemid", m_abandonItemID));
    setAbandonItemNumber(event.integer("abandonitemcount", m_abandonItemNumber));
    setAbandonItemRare(event.integer("abandonitemrare", m_abandonItemRare));
    setAbandonItemKyuyo(event.integer("abandonitemkyuyo", m_abandonItemKyuyo));
    setAbandonItemChiryoku(event.integer("abandonitemchiryoku", m_abandonItemChiryoku));
    setAbandonItemTairyoku(event.integer("abandonitemtairyoku", m_abandonItemTairyoku));
    setAbandonItemMiryoku(event.integer("abandonitemmiryoku", m_abandonItemMiryoku));
    setChildrenM(event.integer("childrenm", m_childrenM));
    setChildrenF(event.integer("childrenf", m_childrenF));
    setSelectItem1(event.text("choiceA", m_selectItem1));
    setSelectItem2(event.text("choiceB", m_selectItem2));
    setRouletteNumber(event.integer("roulette", m_rouletteNumber));
    setCoin(event.integer("coin", m_coin));
    setLoveTicket(event.integer("loveticket", m_loveTicket));
    setHeart(event.integer("heart", m_heart));
    setPartnerAvatarID(event.integer("partneravatarid", m_partnerAvatarID));
    setPartnerNickName(event.text("partnernickname", m_partnerNickName));
    setPartnerItemID(event.integer("partneritemid", m_partnerItemID));
    setPartnerFItemID(event.integer("partnerfitemid", m_partnerFItemID));
    setPartnerSex(event.text("partnersex", m_partnerSex));
    setPoint(event.integer("point", m_point));
    // The poster is not kept like the other fields: filling again without a "poster" object
    // replaces the earlier profile with an empty one.
    const auto poster = event.object("poster");
    setFriendData(poster ? VQFriendData::createFrom(*poster) : VQFriendData::create());
}

void VQGameEvent::setFriendData(VQFriendData* profile) {
    m_friendData = profile;
}

void VQGameEvent::setSoldPropertyNames(const picojson::value& names) {
    // A value such as null or a number counts as no names. Empty text is caught here too, so the
    // result does not hang on how split treats it.
    if (!names.is<std::string>() || names.get<std::string>().empty()) {
        m_soldPropertyNames.clear();
        return;
    }
    m_soldPropertyNames = KELStringUtil::split(names.get<std::string>(), ",");
}

// The order of the tests sets the priority: with roulette number 3 and a first choice both
// present, the event is a roulette. A pay day never results from here, so calling this on one
// would overwrite its type.
void VQGameEvent::calcType() {
    if (m_rouletteNumber > 0) {
        m_type = VQGameEventTypeRoulette;
    } else if (!m_selectItem1.empty()) {
        m_type = VQGameEventTypeSelect;
    } else {
        m_type = VQGameEventTypeNormal;
    }
}

namespace {

/// The size of a change; the most negative 64-bit number has none of its own and reads as the largest.
std::int64_t magnitude(std::int64_t value) {
    // Negating INT64_MIN overflows, which is undefined behaviour in C++, so it is answered before
    // the negation.
    if (value == INT64_MIN) return INT64_MAX;
    return value < 0 ? -value : value;
}

// The sign is dropped because the words around the number tell gain from loss. An int argument
// widens to 64 bits first, so even the smallest int has an exact size.
std::string count(std::int64_t value) {
    return std::to_string(magnitude(value));
}

// Adds nothing for 0. With "知力が", a change of -3 appends "知力が3ダウン..." and 5 appends "知力が5アップ！".
void stat(std::string& text, const char* name, int change) {
    if (change == 0) return;
    text += name + count(change) + (change < 0 ? "ダウン..." : "アップ！");
}

}  // namespace

// Phrases are joined without a separator, since each ends in its own punctuation. Intel 2 and
// heart -1 with partner "Aki" give "知力が2アップ！Akiさんとのハートを1つ失った...". Coins, points and children are
// not mentioned, so an event that changes only those gives an empty text.
std::string VQGameEvent::description() const {
    std::string text;
    stat(text, "知力が", m_intel);
    stat(text, "魅力が", m_charm);
    stat(text, "体力が", m_vital);
    if (m_money != 0) {
        text += "お金を" + KELStringUtil::moneyFormat(magnitude(m_money), "$", "") +
                (m_money < 0 ? "失った..." : "手に入れた！");
    }
    // A property change hides an item change: with property -1 and item 1, only the lost property
    // is named.
    if (m_propertyNumber != 0) {
        text +=
            m_propertyName + "を" + count(m_propertyNumber) + (m_propertyNumber < 0 ? "個失った..." : "個手に入れた！");
    } else if (m_itemNumber != 0) {
        text += m_itemName + "を" + count(m_itemNumber) + (m_itemNumber < 0 ? "個失った..." : "個手に入れた！");
    }
    if (m_heart != 0) {
        // The particle before the number differs between losing (を) and gaining (が), so each
        // branch carries its whole phrase.
        text += m_partnerNickName + (m_heart < 0 ? "さんとのハートを" + count(m_heart) + "つ失った..."
                                                 : "さんとのハートが" + count(m_heart) + "つ増えた！");
    }
    if (m_loveTicket != 0) {
        text += "LOVEチケットを" + count(m_loveTicket) + (m_loveTicket < 0 ? "枚失った..." : "枚手に入れた！");
    }
    return text;
}
