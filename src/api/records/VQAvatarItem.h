#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// The kinds of list that the dressing room shows; an item's type text is the same number.
enum VQAvatarItemTypeTag { VQAvatarItemTypeTagCostume = 1, VQAvatarItemTypeTagFoot = 2 };

/// Which keys of an answer make an item record. Every answer that hands out items has its own set (see the named
/// sets below); a prefix goes before the keys of the item itself, as in "itemid" or "fromitemname".
enum VQItemKeys : unsigned {
    /// id, type, name, description, rare, kyuyo, chiryoku, tairyoku, miryoku.
    kItemKeysBasic = 1u << 0,
    kItemKeysCount = 1u << 1,
    /// "warning" and "salemoney" of the item box.
    kItemKeysBox = 1u << 2,
    /// The seven arrays of the mixing recipes.
    kItemKeysRecipes = 1u << 3,
    /// The full mark of a proposal present.
    kItemKeysFull = 1u << 4,
    /// "itemnew" of a gacha result.
    kItemKeysNew = 1u << 5,
    /// "coin", "loveticket" and "point", never prefixed.
    kItemKeysRewards = 1u << 6,
    /// The present's own "id" and "description".
    kItemKeysPresent = 1u << 7,
};

/// The item box and its tutorial.
inline constexpr unsigned kItemBoxKeys = kItemKeysBasic | kItemKeysBox | kItemKeysRecipes;
/// The dressing room.
inline constexpr unsigned kRoomItemKeys = kItemKeysBasic;
/// A mix result, the settlement's item list and a property purchase.
inline constexpr unsigned kGotItemKeys = kItemKeysBasic | kItemKeysCount;
/// Login bonuses and campaign codes, prefix "item".
inline constexpr unsigned kBonusItemKeys = kItemKeysBasic | kItemKeysCount | kItemKeysRewards;
/// A present entry, prefix "item".
inline constexpr unsigned kPresentItemKeys = kBonusItemKeys | kItemKeysPresent;
/// A gacha result, prefix "item".
inline constexpr unsigned kGachaItemKeys = kItemKeysBasic | kItemKeysCount | kItemKeysNew;
/// Proposal presents, prefixes "fromitem" and "toitem", and the realtime proposal result, prefix "item".
inline constexpr unsigned kProposalItemKeys = kItemKeysBasic | kItemKeysCount | kItemKeysFull | kItemKeysRewards;

/// One thing the player can get or own: an item of the box or the dressing room, a gacha result, a present, a bonus,
/// or a plain coin, LOVE ticket, point or trophy reward for the reward popup.
class VQAvatarItemData : public engine::Object {
public:
    using Texts = std::vector<std::string>;

    static VQAvatarItemData* create() { return engine::create<VQAvatarItemData>(); }
    bool init() { return true; }
    /// A record from the keys of `keys`, each after `prefix`. A key that is absent or of another type leaves the
    /// field at its default.
    static VQAvatarItemData* createFrom(const JsonReader& from, unsigned keys, const std::string& prefix = "");

    int getPresentID() const { return m_presentID; }
    void setPresentID(int id) { m_presentID = id; }
    std::string getPresentDescription() const { return m_presentDescription; }
    void setPresentDescription(std::string text) { m_presentDescription = std::move(text); }
    /// -1 for no item: the take-off entry of the dressing room, or a plain reward.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    /// "1" costume, "2" foot item, and other numbers for other kinds.
    std::string getType() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string getDescription() const { return m_description; }
    void setDescription(std::string text) { m_description = std::move(text); }
    std::string getWarning() const { return m_warning; }
    void setWarning(std::string text) { m_warning = std::move(text); }
    int getPrice() const { return m_price; }
    void setPrice(int price) { m_price = price; }
    /// Not 0 for a gacha result that is new to the player.
    int getNew() const { return m_new; }
    void setNew(int mark) { m_new = mark; }
    int getRare() const { return m_rare; }
    void setRare(int rare) { m_rare = rare; }
    // The salary and stat bonuses, -1 for none.
    int getKyuyo() const { return m_kyuyo; }
    void setKyuyo(int bonus) { m_kyuyo = bonus; }
    int getChiryoku() const { return m_chiryoku; }
    void setChiryoku(int bonus) { m_chiryoku = bonus; }
    int getTairyoku() const { return m_tairyoku; }
    void setTairyoku(int bonus) { m_tairyoku = bonus; }
    int getMiryoku() const { return m_miryoku; }
    void setMiryoku(int bonus) { m_miryoku = bonus; }
    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }
    /// -1 when the item cannot be sold.
    int getSaleMoney() const { return m_saleMoney; }
    void setSaleMoney(int money) { m_saleMoney = money; }
    /// A proposal present whose full mark is not 0 is not handed out.
    int getFull() const { return m_full; }
    void setFull(int mark) { m_full = mark; }
    int getCoin() const { return m_coin; }
    void setCoin(int coin) { m_coin = coin; }
    int getLoveTicket() const { return m_loveTicket; }
    void setLoveTicket(int tickets) { m_loveTicket = tickets; }
    int getPoint() const { return m_point; }
    void setPoint(int points) { m_point = points; }
    /// How the reward popup treats the record: "", "trophy", "hide" or "mix".
    std::string getShowType() const { return m_showType; }
    void setShowType(std::string type) { m_showType = std::move(type); }

    // The recipes: parallel lists, one entry per recipe, absent until set. A setter keeps its own copy.
    const Texts* getMaterialItems() const { return list(m_materialItems); }
    void setMaterialItems(std::optional<Texts> texts) { m_materialItems = std::move(texts); }
    const Texts* getMaterialTypes() const { return list(m_materialTypes); }
    void setMaterialTypes(std::optional<Texts> texts) { m_materialTypes = std::move(texts); }
    void setMaterialNames(std::optional<Texts> texts) { m_materialNames = std::move(texts); }
    void setMaterialGotStatuses(std::optional<Texts> texts) { m_materialGotStatuses = std::move(texts); }
    const Texts* getComposedItemID() const { return list(m_composedItemID); }
    void setComposedItemID(std::optional<Texts> texts) { m_composedItemID = std::move(texts); }
    const Texts* getComposedType() const { return list(m_composedType); }
    void setComposedType(std::optional<Texts> texts) { m_composedType = std::move(texts); }
    const Texts* getComposedGotStatus() const { return list(m_composedGotStatus); }
    void setComposedGotStatus(std::optional<Texts> texts) { m_composedGotStatus = std::move(texts); }

private:
    static const Texts* list(const std::optional<Texts>& texts) { return texts ? &*texts : nullptr; }

    int m_presentID = 0;
    std::string m_presentDescription;
    int m_id = -1;
    std::string m_type;
    std::string m_name;
    std::string m_description;
    std::string m_warning;
    int m_price = 0;
    int m_new = 0;
    int m_rare = 0;
    int m_kyuyo = -1;
    int m_chiryoku = -1;
    int m_tairyoku = -1;
    int m_miryoku = -1;
    int m_count = 1;
    int m_saleMoney = -1;
    int m_full = 0;
    int m_coin = 0;
    int m_loveTicket = 0;
    int m_point = 0;
    std::string m_showType;
    std::optional<Texts> m_materialItems;
    std::optional<Texts> m_materialTypes;
    std::optional<Texts> m_materialNames;
    std::optional<Texts> m_materialGotStatuses;
    std::optional<Texts> m_composedItemID;
    std::optional<Texts> m_composedType;
    std::optional<Texts> m_composedGotStatus;
};

using VQAvatarItemList = std::vector<engine::Ref<VQAvatarItemData>>;

/// The lists that the item screens share: the item box, the dressing room's costumes and foot items, and the state
/// of the mixing tutorial. The one instance is `g_oAvatarItem`. Game thread only.
class VQAvatarItem {
public:
    /// The picture of an item: "item12_f.png" for a costume, whose look depends on the sex, else "item12.png".
    static std::string getItemName(int id, const std::string& type, const std::string& sex);

    /// 1 while the mixing tutorial waits, 0 once done.
    int getTutorialType() const { return m_tutorialType; }
    void setTutorialType(int type) { m_tutorialType = type; }

    // Each list is absent until a setter gives one. The records are shared, not copied. Out-of-range indexes give null.
    VQAvatarItemList* getAvatarItems() { return list(m_items); }
    void setAvatarItems(std::optional<VQAvatarItemList> items) { m_items = std::move(items); }
    int getItemNum() const { return count(m_items); }
    VQAvatarItemData* getItemData(int index) const { return at(m_items, index); }
    VQAvatarItemList* getAvatarCostumeItems() { return list(m_costumes); }
    void setAvatarCostumeItems(std::optional<VQAvatarItemList> items) { m_costumes = std::move(items); }
    int getCostumeItemNum() const { return count(m_costumes); }
    VQAvatarItemData* getCostumeItemData(int index) const { return at(m_costumes, index); }
    VQAvatarItemList* getAvatarFootItems() { return list(m_feet); }
    void setAvatarFootItems(std::optional<VQAvatarItemList> items) { m_feet = std::move(items); }
    int getFootItemNum() const { return count(m_feet); }
    VQAvatarItemData* getFootItemData(int index) const { return at(m_feet, index); }

    /// Orders the item box by type, read as a number, and items of one type by id.
    void sort();

    /// Replaces the item box with the items of the answer's "item" array.
    void fillItemBox(const JsonReader& answer);
    /// Replaces both dressing-room lists with the answer's "item" array, split by type; each list starts with a
    /// take-off entry (id -1). Items of other types are left out.
    void fillRoomItems(const JsonReader& answer);

private:
    static VQAvatarItemList* list(std::optional<VQAvatarItemList>& items) { return items ? &*items : nullptr; }
    static int count(const std::optional<VQAvatarItemList>& items) {
        return items ? static_cast<int>(items->size()) : 0;
    }
    static VQAvatarItemData* at(const std::optional<VQAvatarItemList>& items, int index) {
        return index >= 0 && index < count(items) ? (*items)[static_cast<std::size_t>(index)].get() : nullptr;
    }

    int m_tutorialType = 0;
    std::optional<VQAvatarItemList> m_items;
    std::optional<VQAvatarItemList> m_costumes;
    std::optional<VQAvatarItemList> m_feet;
};

extern VQAvatarItem& g_oAvatarItem;
