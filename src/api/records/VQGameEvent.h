#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <picojson.h>

#include "engine/core/Object.h"

class JsonReader;
class VQFriendData;

/// The kind of an event, which decides the first window of the event screen.
enum VQGameEventType {
    VQGameEventTypeNormal = 0,
    /// An A/B choice.
    VQGameEventTypeSelect = 1,
    /// A roulette that stops on the event's number; a point roulette when the event gives points.
    VQGameEventTypeRoulette = 2,
    /// A pay day; only the board makes these.
    VQGameEventTypeKyuyo = 3,
};

/// When the event reaches the player.
enum VQGameEventTiming {
    VQGameEventTimingBoard = 0,
    VQGameEventTimingLogin = 1,
};

/// One event of the board: what the event screen shows and what the event changes in the life and the account.
///
/// The server decides everything in it; the board carries it from the action answer or the login answer to the event
/// screen, and the pay day builds its own. A choice or a roulette writes its outcome into the same record.
class VQGameEvent : public engine::Object {
public:
    static VQGameEvent* create() { return engine::create<VQGameEvent>(); }
    bool init() { return true; }

    /// Fills every field from an event object of the server but the timing, the type and the two outcome texts.
    /// The event always gets a poster profile, an empty one when the object names none. A value that is no object
    /// reads as an empty object.
    void setWithPicoValue(const picojson::value& event);
    void setWithPicoValue(const JsonReader& event);
    /// Roulette when there is a roulette number, else a choice when there is a first choice, else a plain event.
    void calcType();
    /// The changes of the event in words, as the event screen shows them under the text.
    std::string description() const;

    /// Names joined by ",": an empty text empties the list.
    void setSoldPropertyNames(const picojson::value& names);
    std::vector<std::string> getSoldPropertyNames() const { return m_soldPropertyNames; }

    /// The player who posted the idea of the event; none for a pay day. The event keeps the profile alive.
    VQFriendData* getFriendData() const { return m_friendData; }
    void setFriendData(VQFriendData* profile);

    VQGameEventTiming getTiming() const { return m_timing; }
    void setTiming(VQGameEventTiming timing) { m_timing = timing; }
    VQGameEventType getType() const { return m_type; }
    void setType(VQGameEventType type) { m_type = type; }
    int getRare() const { return m_rare; }
    void setRare(int rare) { m_rare = rare; }
    std::string getContent() const { return m_content; }
    void setContent(std::string text) { m_content = std::move(text); }
    /// The picture "event" + number + ".png".
    int getImageID() const { return m_imageID; }
    void setImageID(int id) { m_imageID = id; }
    int getIntel() const { return m_intel; }
    void setIntel(int change) { m_intel = change; }
    int getVital() const { return m_vital; }
    void setVital(int change) { m_vital = change; }
    int getCharm() const { return m_charm; }
    void setCharm(int change) { m_charm = change; }
    /// The change of money; for a pay day the total paid.
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t change) { m_money = change; }
    /// The money after the event, which stands when notes were issued or properties sold.
    std::int64_t getLifeMoney() const { return m_lifeMoney; }
    void setLifeMoney(std::int64_t money) { m_lifeMoney = money; }
    int getNoteCount() const { return m_noteCount; }
    void setNoteCount(int count) { m_noteCount = count; }
    int getPropertyID() const { return m_propertyID; }
    void setPropertyID(int id) { m_propertyID = id; }
    int getPropertyNumber() const { return m_propertyNumber; }
    void setPropertyNumber(int change) { m_propertyNumber = change; }
    int getPropertyRare() const { return m_propertyRare; }
    void setPropertyRare(int rare) { m_propertyRare = rare; }
    std::string getPropertyName() const { return m_propertyName; }
    void setPropertyName(std::string name) { m_propertyName = std::move(name); }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getItemNumber() const { return m_itemNumber; }
    void setItemNumber(int count) { m_itemNumber = count; }
    int getItemRare() const { return m_itemRare; }
    void setItemRare(int rare) { m_itemRare = rare; }
    int getItemKyuyo() const { return m_itemKyuyo; }
    void setItemKyuyo(int bonus) { m_itemKyuyo = bonus; }
    int getItemChiryoku() const { return m_itemChiryoku; }
    void setItemChiryoku(int bonus) { m_itemChiryoku = bonus; }
    int getItemTairyoku() const { return m_itemTairyoku; }
    void setItemTairyoku(int bonus) { m_itemTairyoku = bonus; }
    int getItemMiryoku() const { return m_itemMiryoku; }
    void setItemMiryoku(int bonus) { m_itemMiryoku = bonus; }
    std::string getItemType() const { return m_itemType; }
    void setItemType(std::string type) { m_itemType = std::move(type); }
    std::string getItemName() const { return m_itemName; }
    void setItemName(std::string name) { m_itemName = std::move(name); }
    std::string getItemDescription() const { return m_itemDescription; }
    void setItemDescription(std::string text) { m_itemDescription = std::move(text); }
    /// The item buried because the item box was full; 0 for none.
    int getAbandonItemID() const { return m_abandonItemID; }
    void setAbandonItemID(int id) { m_abandonItemID = id; }
    int getAbandonItemNumber() const { return m_abandonItemNumber; }
    void setAbandonItemNumber(int count) { m_abandonItemNumber = count; }
    int getAbandonItemRare() const { return m_abandonItemRare; }
    void setAbandonItemRare(int rare) { m_abandonItemRare = rare; }
    int getAbandonItemKyuyo() const { return m_abandonItemKyuyo; }
    void setAbandonItemKyuyo(int bonus) { m_abandonItemKyuyo = bonus; }
    int getAbandonItemChiryoku() const { return m_abandonItemChiryoku; }
    void setAbandonItemChiryoku(int bonus) { m_abandonItemChiryoku = bonus; }
    int getAbandonItemTairyoku() const { return m_abandonItemTairyoku; }
    void setAbandonItemTairyoku(int bonus) { m_abandonItemTairyoku = bonus; }
    int getAbandonItemMiryoku() const { return m_abandonItemMiryoku; }
    void setAbandonItemMiryoku(int bonus) { m_abandonItemMiryoku = bonus; }
    std::string getAbandonItemType() const { return m_abandonItemType; }
    void setAbandonItemType(std::string type) { m_abandonItemType = std::move(type); }
    std::string getAbandonItemName() const { return m_abandonItemName; }
    void setAbandonItemName(std::string name) { m_abandonItemName = std::move(name); }
    std::string getAbandonItemDescription() const { return m_abandonItemDescription; }
    void setAbandonItemDescription(std::string text) { m_abandonItemDescription = std::move(text); }
    int getChildrenM() const { return m_childrenM; }
    void setChildrenM(int sons) { m_childrenM = sons; }
    int getChildrenF() const { return m_childrenF; }
    void setChildrenF(int daughters) { m_childrenF = daughters; }
    int getCoin() const { return m_coin; }
    void setCoin(int change) { m_coin = change; }
    std::string getSelectItem1() const { return m_selectItem1; }
    void setSelectItem1(std::string label) { m_selectItem1 = std::move(label); }
    std::string getSelectItem2() const { return m_selectItem2; }
    void setSelectItem2(std::string label) { m_selectItem2 = std::move(label); }
    std::string getSelectResult1() const { return m_selectResult1; }
    void setSelectResult1(std::string text) { m_selectResult1 = std::move(text); }
    /// Where the event's roulette stops; 0 for an event without one.
    int getRouletteNumber() const { return m_rouletteNumber; }
    void setRouletteNumber(int number) { m_rouletteNumber = number; }
    int getLoveTicket() const { return m_loveTicket; }
    void setLoveTicket(int change) { m_loveTicket = change; }
    int getHeart() const { return m_heart; }
    void setHeart(int change) { m_heart = change; }
    int getPartnerAvatarID() const { return m_partnerAvatarID; }
    void setPartnerAvatarID(int id) { m_partnerAvatarID = id; }
    std::string getPartnerNickName() const { return m_partnerNickName; }
    void setPartnerNickName(std::string name) { m_partnerNickName = std::move(name); }
    int getPartnerItemID() const { return m_partnerItemID; }
    void setPartnerItemID(int id) { m_partnerItemID = id; }
    int getPartnerFItemID() const { return m_partnerFItemID; }
    void setPartnerFItemID(int id) { m_partnerFItemID = id; }
    std::string getPartnerSex() const { return m_partnerSex; }
    void setPartnerSex(std::string sex) { m_partnerSex = std::move(sex); }
    int getPoint() const { return m_point; }
    void setPoint(int change) { m_point = change; }

private:
    engine::Ref<VQFriendData> m_friendData;
    VQGameEventTiming m_timing = VQGameEventTimingBoard;
    VQGameEventType m_type = VQGameEventTypeNormal;
    int m_rare = 0;
    std::string m_content;
    int m_imageID = 0;
    int m_intel = 0;
    int m_vital = 0;
    int m_charm = 0;
    std::int64_t m_money = 0;
    std::int64_t m_lifeMoney = 0;
    int m_noteCount = 0;
    std::vector<std::string> m_soldPropertyNames;
    int m_propertyID = 0;
    int m_propertyNumber = 0;
    int m_propertyRare = 0;
    std::string m_propertyName;
    int m_itemID = 0;
    int m_itemNumber = 0;
    int m_itemRare = 0;
    int m_itemKyuyo = -1;
    int m_itemChiryoku = -1;
    int m_itemTairyoku = -1;
    int m_itemMiryoku = -1;
    std::string m_itemType;
    std::string m_itemName;
    std::string m_itemDescription;
    int m_abandonItemID = 0;
    int m_abandonItemNumber = 0;
    int m_abandonItemRare = 0;
    int m_abandonItemKyuyo = -1;
    int m_abandonItemChiryoku = -1;
    int m_abandonItemTairyoku = -1;
    int m_abandonItemMiryoku = -1;
    std::string m_abandonItemType;
    std::string m_abandonItemName;
    std::string m_abandonItemDescription;
    int m_childrenM = 0;
    int m_childrenF = 0;
    int m_coin = 0;
    std::string m_selectItem1;
    std::string m_selectItem2;
    std::string m_selectResult1;
    int m_rouletteNumber = 0;
    int m_loveTicket = 0;
    int m_heart = 0;
    int m_partnerAvatarID = 0;
    std::string m_partnerNickName;
    int m_partnerItemID = 0;
    int m_partnerFItemID = 0;
    std::string m_partnerSex = "-";
    int m_point = 0;
};
