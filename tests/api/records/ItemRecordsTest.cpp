/*
 * Checks how item records are built from JSON answers and how g_oAvatarItem keeps them in an item
 * box and in separate costume and foot lists. A literal goes through parsed(), a JsonReader is
 * laid over the resulting object, and the fill methods or createFrom() read from it; the reader is
 * given the object's address, so the object is kept in a local for as long as it is read.
 * g_oAvatarItem is shared by the tests, and the room test needs its room lists still unfilled when
 * it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/records/JsonReader.h"
#include "api/records/VQAvatarItem.h"
#include "engine/core/Object.h"

namespace {

// EXPECT does not stop the test, so a literal that fails to parse yields an empty object here
// instead of the dereference of an empty optional.
picojson::object parsed(const std::string& text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

// Lets a whole item be compared in one check. The order of the members is the order of the list in
// fieldsOf() and of the expected rows; eight integers stand side by side, so a swap would compile
// without a word.
struct Fields {
    int id, count, kyuyo, saleMoney, full, isNew, coin, presentID;
    std::string type, name;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const VQAvatarItemData& item) {
    return {item.getID(),  item.getCount(), item.getKyuyo(),     item.getSaleMoney(), item.getFull(),
            item.getNew(), item.getCoin(),  item.getPresentID(), item.getType(),      item.getName()};
}

TEST(VQAvatarItemData, StartsAsNoItemWithOnePieceAndNoBonuses) {
    const VQAvatarItemData* item = VQAvatarItemData::create();
    // The unset value differs by field: -1 for the id, kyuyo, the sale money and the three bonuses
    // below, 0 for the other numbers, and 1 for the count.
    EXPECT_EQ(fieldsOf(*item), (Fields{-1, 1, -1, -1, 0, 0, 0, 0, "", ""}));
    EXPECT_EQ(item->getChiryoku(), -1);
    EXPECT_EQ(item->getTairyoku(), -1);
    EXPECT_EQ(item->getMiryoku(), -1);
    EXPECT_EQ(item->getRare(), 0);
    EXPECT_EQ(item->getPrice(), 0);
    EXPECT_EQ(item->getLoveTicket(), 0);
    EXPECT_EQ(item->getPoint(), 0);
    EXPECT_EQ(item->getShowType(), "");
    EXPECT_EQ(item->getMaterialItems(), nullptr);
    EXPECT_EQ(item->getComposedGotStatus(), nullptr);
}

TEST(VQAvatarItemData, EachAnswerReadsItsOwnKeys) {
    // One element that carries every key of every family, plain and prefixed.
    const picojson::object element = parsed(R"({
        "id": 70, "description": "present words", "type": "9", "name": "plain", "count": 4, "kyuyo": 5,
        "warning": "careful", "salemoney": 300, "coin": 10, "loveticket": 2, "point": 30,
        "itemid": 12, "itemtype": "1", "itemname": "item", "itemcount": 3, "itemkyuyo": 6, "itemfull": 1, "itemnew": 1,
        "fromitemid": 21, "fromitemtype": "2", "fromitemname": "from", "fromitemcount": 2, "fromitemfull": 1,
        "abandonitemid": 33, "abandonitemname": "abandoned"})");
    const JsonReader from(&element);
    struct Case {
        unsigned keys;
        const char* prefix;
        Fields expected;
    };
    // The key set decides what is read, and the prefix decides from which names. The item box set
    // takes salemoney but leaves "count": 4 alone, so the count stays 1. Coin is read without the
    // prefix, giving 10 for "item" and "fromitem" alike. The present set also takes the plain id,
    // 70, as presentID. A key missing under the prefix leaves the default: there is no
    // abandonitemkyuyo, hence -1.
    const Case cases[] = {
        {kItemBoxKeys, "", {70, 1, 5, 300, 0, 0, 0, 0, "9", "plain"}},
        {kRoomItemKeys, "", {70, 1, 5, -1, 0, 0, 0, 0, "9", "plain"}},
        {kGotItemKeys, "", {70, 4, 5, -1, 0, 0, 0, 0, "9", "plain"}},
        {kGotItemKeys, "abandonitem", {33, 1, -1, -1, 0, 0, 0, 0, "", "abandoned"}},
        {kBonusItemKeys, "item", {12, 3, 6, -1, 0, 0, 10, 0, "1", "item"}},
        {kPresentItemKeys, "item", {12, 3, 6, -1, 0, 0, 10, 70, "1", "item"}},
        {kGachaItemKeys, "item", {12, 3, 6, -1, 0, 1, 0, 0, "1", "item"}},
        {kProposalItemKeys, "fromitem", {21, 2, -1, -1, 1, 0, 10, 0, "2", "from"}},
        {kProposalItemKeys, "item", {12, 3, 6, -1, 1, 0, 10, 0, "1", "item"}},
    };
    for (const Case& c : cases) {
        const VQAvatarItemData* item = VQAvatarItemData::createFrom(from, c.keys, c.prefix);
        EXPECT_EQ(fieldsOf(*item), c.expected) << "keys " << c.keys << " prefix " << c.prefix;
    }
    EXPECT_EQ(VQAvatarItemData::createFrom(from, kPresentItemKeys, "item")->getPresentDescription(), "present words");
    EXPECT_EQ(VQAvatarItemData::createFrom(from, kItemBoxKeys)->getWarning(), "careful");
    // The point has no prefixed form in the element; it comes from the plain key despite the
    // "item" prefix.
    EXPECT_EQ(VQAvatarItemData::createFrom(from, kBonusItemKeys, "item")->getPoint(), 30);
}

TEST(VQAvatarItemData, KeepsItsOwnCopyOfTheRecipeLists) {
    VQAvatarItemData* item = VQAvatarItemData::create();
    std::vector<std::string> materials{"1,2", "3"};
    item->setMaterialItems(materials);
    // Changes the source after it was handed over; the item must still show two entries.
    materials.emplace_back("4");
    ASSERT_NE(item->getMaterialItems(), nullptr);
    EXPECT_EQ(*item->getMaterialItems(), (std::vector<std::string>{"1,2", "3"}));
    // No list at all makes the getter return null, which callers must tell apart from an empty
    // list.
    item->setMaterialItems(std::nullopt);
    EXPECT_EQ(item->getMaterialItems(), nullptr);
}

TEST(VQAvatarItem, NamesThePictureOfACostumeBySex) {
    // Only the type "1" gets the sex in its file name. It is compared as text: "01" is the same
    // number but gets the plain name. The id is written as it is, so -1 gives "item-1.png".
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {12, "1", "f", "item12_f.png"}, {12, "1", "m", "item12_m.png"}, {12, "2", "f", "item12.png"},
        {12, "01", "m", "item12.png"},  {-1, "", "m", "item-1.png"},
    };
    for (const auto& [id, type, sex, name] : cases) EXPECT_EQ(VQAvatarItem::getItemName(id, type, sex), name);
}

// The text between the two objects is skipped without leaving a gap, so id 6 lands at index 1. The
// "NG" status does not stop the fill.
TEST(VQAvatarItem, ItemBoxFillReplacesTheBoxWithTheAnswersItems) {
    const picojson::object answer = parsed(R"({"status":"NG","item":[
        {"id":5,"type":"6","name":"ticket","count":9,"salemoney":50,"materialitems":["1,2"],"composeditem":[8],
         "composedgotstatus":["0"]},
        "not an item",
        {"id":6,"type":"1"}]})");
    g_oAvatarItem.fillItemBox(JsonReader(&answer));
    ASSERT_EQ(g_oAvatarItem.getItemNum(), 2);
    const VQAvatarItemData* first = g_oAvatarItem.getItemData(0);
    EXPECT_EQ(first->getID(), 5);
    EXPECT_EQ(first->getCount(), 1) << "the item box answer carries no count";
    EXPECT_EQ(first->getSaleMoney(), 50);
    EXPECT_EQ(*first->getMaterialItems(), (std::vector<std::string>{"1,2"}));
    // The number 8 in the answer is kept as the text "8". A list missing from the answer, such as
    // the material types, reads as null.
    EXPECT_EQ(*first->getComposedItemID(), (std::vector<std::string>{"8"}));
    EXPECT_EQ(first->getMaterialTypes(), nullptr);
    EXPECT_EQ(g_oAvatarItem.getItemData(1)->getID(), 6);
    EXPECT_EQ(g_oAvatarItem.getItemData(2), nullptr);
    EXPECT_EQ(g_oAvatarItem.getItemData(-1), nullptr);

    // An empty array still replaces the box: the list exists with no entries, rather than being
    // null, and the two earlier items are gone.
    const picojson::object empty = parsed(R"({"item":[]})");
    g_oAvatarItem.fillItemBox(JsonReader(&empty));
    ASSERT_NE(g_oAvatarItem.getAvatarItems(), nullptr);
    EXPECT_EQ(g_oAvatarItem.getItemNum(), 0);
    EXPECT_EQ(g_oAvatarItem.getItemData(0), nullptr);
}

TEST(VQAvatarItem, RoomFillSplitsByTypeAfterATakeOffEntry) {
    EXPECT_EQ(g_oAvatarItem.getAvatarCostumeItems(), nullptr);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemNum(), 0);

    // Even an empty answer leaves one entry in each list: the take-off entry with id -1, carrying
    // the type of its list.
    const picojson::object empty = parsed(R"({"item":[]})");
    g_oAvatarItem.fillRoomItems(JsonReader(&empty));
    ASSERT_EQ(g_oAvatarItem.getCostumeItemNum(), 1);
    ASSERT_EQ(g_oAvatarItem.getFootItemNum(), 1);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemData(0)->getID(), -1);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemData(0)->getType(), "1");
    EXPECT_EQ(g_oAvatarItem.getFootItemData(0)->getType(), "2");

    const picojson::object answer =
        parsed(R"({"item":[{"id":1,"type":"1"},{"id":2,"type":"2"},{"id":3,"type":"6"},{"id":4,"type":"1"}]})");
    // Types "1" and "2" go to the costume and foot lists in the order of the answer, and type "6"
    // goes to neither. The costumes become -1, 1, 4 and the foot items -1, 2. The second fill
    // starts over, so there is still just one take-off entry in each.
    g_oAvatarItem.fillRoomItems(JsonReader(&answer));
    ASSERT_EQ(g_oAvatarItem.getCostumeItemNum(), 3);
    ASSERT_EQ(g_oAvatarItem.getFootItemNum(), 2);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemData(1)->getID(), 1);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemData(2)->getID(), 4);
    EXPECT_EQ(g_oAvatarItem.getFootItemData(1)->getID(), 2);
    EXPECT_EQ(g_oAvatarItem.getFootItemData(2), nullptr);
}

TEST(VQAvatarItem, SortsTheBoxByTypeNumberThenId) {
    VQAvatarItemList items;
    // The first pair is spelled out so that the element type can be deduced; the braces after it
    // take on that type.
    for (const auto& [type, id] : {std::pair{"2", 5}, {"1", 9}, {"1", 3}, {"10", 1}}) {
        VQAvatarItemData* item = VQAvatarItemData::create();
        item->setType(type);
        item->setID(id);
        items.emplace_back(item);
    }
    g_oAvatarItem.setAvatarItems(items);
    g_oAvatarItem.sort();
    std::vector<std::pair<std::string, int>> order;
    order.reserve(items.size());
    for (int i = 0; i < g_oAvatarItem.getItemNum(); ++i) {
        order.emplace_back(g_oAvatarItem.getItemData(i)->getType(), g_oAvatarItem.getItemData(i)->getID());
    }
    // Type "10" comes last because types are compared as numbers; as text it would stand before
    // "2". Within type "1" the id decides, so 3 goes before 9.
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"1", 3}, {"1", 9}, {"2", 5}, {"10", 1}}));
    g_oAvatarItem.setAvatarItems(std::nullopt);
    EXPECT_EQ(g_oAvatarItem.getAvatarItems(), nullptr);
}

}  // namespace
