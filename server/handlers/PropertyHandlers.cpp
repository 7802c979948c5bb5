// Property: the shop of the shop squares, the property of the current life and the collection book of all lives.

#include <algorithm>
#include <string>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/ItemBox.h"
#include "server/handlers/PropertyShop.h"

namespace mirufo::server {

namespace {

// Keeps the property shop, the purchases and the two property lists in one JSON section of the
// account, which holds a life id, the offered ids, the counts owned and the ids ever got. openShop
// draws the offers, addShop copies them into action answers, and select sells from them or closes
// the shop. Requests about the current life pass through lifeSection, which first resets what a
// former life left; the book reads the section without that reset. Sales of limited properties are
// counted for all players together, in the game's state under the same section name.
constexpr auto kSection = "property";
constexpr auto kShopClosed = "お店は閉まっています。";
constexpr auto kNotOffered = "この物件は売っていません。";
constexpr auto kSoldOut = "売り切れです。";
constexpr auto kTooExpensive = "お金が足りません。";
/// How many of the catalogue's properties a shop offers.
constexpr int kOffers = 6;

/// The player's property: the open shop, what the current life owns and what any life has ever got.
json::Object& section(Account& account) {
    // A stored value that is not an object is treated like a missing one and replaced.
    if (auto* found = account.sections.find(kSection); found && found->objectIfAny()) return *found->objectIfAny();
    // The new section carries the current life's id, so lifeSection finds nothing to reset in it.
    account.sections.set(kSection,
                         json::Object{{"life", account.life.id}, {"owned", json::Array{}}, {"got", json::Array{}}});
    // Looked up again so that the reference points into the stored section; callers change it in
    // place.
    return *account.sections.find(kSection)->objectIfAny();
}

/// The section, with what a former life owned cleared away.
json::Object& lifeSection(World& world, Account& account) {
    auto& property = section(account);
    // The reset is lazy: startLife does not touch the section, so the first access in a new life
    // does it. With "life" at 4 and the account in life 5, the owned list is emptied and the shop
    // removed, while "got" stays because it spans lives.
    if (property["life"].integer() != account.life.id) {
        property.set("life", account.life.id);
        property.set("owned", json::Array{});
        property.erase("shop");
        world.changed();
    }
    return property;
}

// Gives null for an id the catalogue does not hold. Ids are stored in the account, so callers test
// for this before reading an entry.
const json::Value* catalogued(const World& world, int id) {
    return world.catalogue().find("properties", "properties", id);
}

/// "h", "s" or "o", as the game tells the kinds apart.
std::string kindOf(const json::Value& entry) {
    const auto& type = entry["type"].text();
    // Any type other than "house" and "stock" falls into "o", and select then counts it in
    // othercount.
    return type == "house" ? "h" : type == "stock" ? "s" : "o";
}

/// How many pieces of the property have been sold in the whole game.
std::int64_t sold(World& world, int id) {
    // This list belongs to the whole game, unlike the account's section of the same name.
    for (const auto& entry : world.state().sections[kSection]["sold"].array()) {
        if (entry["id"].integer() == id) return entry["count"].integer();
    }
    return 0;
}

/// The pieces left, or -1 when the property is not counted.
std::int64_t remain(World& world, const json::Value& entry) {
    // Only a property with an integer limit is counted, the same test select makes before it
    // records a sale.
    if (!entry["limit"].isInteger()) return -1;
    // With a limit of 5 and 3 sold, 2 are left. The floor of 0 keeps a limit below the number
    // sold, say 3 with 5 sold, from giving -2, or from giving -1 and passing for uncounted.
    return std::max<std::int64_t>(0, entry["limit"].integer() - sold(world, entry["id"].integer32()));
}

/// Adds one to the count of an id in a list of {"id", "count"}.
json::Array counted(json::Array list, int id) {
    // Works on its own copy and returns it, so the caller has to store the result. For id 7, a
    // list with 7 at 1 comes back with 7 at 2; a list without it gains an entry at 1.
    for (auto& entry : list) {
        if (entry["id"].integer() == id) {
            entry = json::Object{{"id", id}, {"count", entry["count"].integer() + 1}};
            return list;
        }
    }
    list.push_back(json::Object{{"id", id}, {"count", 1}});
    return list;
}

// Only ids are stored for the shop, so prices, texts and pieces left are read afresh for each
// answer. An offer that has sold out stays in the list with "remain" 0, and an id the catalogue
// lacks is skipped.
json::Array offers(World& world, Account& account) {
    json::Array list;
    for (const auto& id : lifeSection(world, account)["shop"].array()) {
        const auto* entry = catalogued(world, id.integer32());
        if (!entry) continue;
        list.push_back(json::Object{{"id", (*entry)["id"].integer()},
                                    {"type", kindOf(*entry)},
                                    {"name", (*entry)["name"].text()},
                                    {"description", (*entry)["description"].text()},
                                    {"imageurl", ""},
                                    {"price", (*entry)["price"].integer()},
                                    {"rare", (*entry)["rare"].integer()},
                                    {"limit", (*entry)["limit"].integer(-1)},
                                    {"remain", remain(world, *entry)},
                                    {"value", (*entry)["value"].integer()}});
    }
    return list;
}

/// The keys of an item that came with a purchase, after the prefix; all empty for no item.
void addItemKeys(json::Object& action, const World& world, const std::string& prefix, int itemId) {
    // An id of 0 or less means no item; the keys are still written, so the answer keeps the same
    // shape.
    const bool given = itemId > 0;
    const auto item = given ? itembox::basicJson(world, itemId) : json::Object{};
    action.set(prefix + "id", given ? itemId : 0);
    for (const char* key : {"type", "name", "description"}) action.set(prefix + key, item[key].text());
    action.set(prefix + "rare", item["rare"].integer());
    action.set(prefix + "count", given ? 1 : 0);
    // These four use -1 for no item, which keeps it apart from an item whose value is 0.
    for (const char* key : {"kyuyo", "chiryoku", "tairyoku", "miryoku"}) {
        action.set(prefix + key, given ? item[key].integer() : -1);
    }
}

/// The "action" of a purchase answer: the property, the item that came with it, or the item that was buried
/// because the item box was full. Leaving the shop answers the same keys, all empty.
json::Object purchaseJson(const World& world, const json::Value* property, int itemId, bool buried) {
    json::Object action{{"propertyid", property ? (*property)["id"].integer() : 0},
                        {"propertyname", property ? (*property)["name"].text() : std::string()},
                        {"propertyrare", property ? (*property)["rare"].integer() : 0}};
    // At most one of the two groups is filled: item 12 goes under "item" when it was received and
    // under "abandonitem" when it was buried.
    addItemKeys(action, world, "item", buried ? 0 : itemId);
    addItemKeys(action, world, "abandonitem", buried ? itemId : 0);
    return action;
}

// Handles both a purchase and leaving the shop. Each refusal comes before money, counts or items
// change, so a refused purchase costs nothing. A purchase leaves the shop open, and the player can
// buy again until id 0 is sent.
Reply select(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    auto& world = call.world();
    auto& account = call.account();
    auto& property = lifeSection(world, account);
    // Since lifeSection ran first, a shop opened in a former life is already gone here and counts
    // as closed.
    if (!property.find("shop")) return Reply::ng(kShopClosed);
    if (*id == 0) {
        property.erase("shop");
        world.changed();
        return Reply::ok({{"action", purchaseJson(world, nullptr, 0, false)}});
    }
    const auto& shop = property["shop"].array();
    const auto* entry = catalogued(world, *id);
    // Being in the catalogue is not enough: the id must also be among the offers drawn for this
    // player's shop.
    if (!entry || std::none_of(shop.begin(), shop.end(), [&](const auto& offer) { return offer.integer() == *id; })) {
        return Reply::ng(kNotOffered);
    }
    // Compares with exactly 0 because -1 stands for an uncounted property, which can be sold
    // without end.
    if (remain(world, *entry) == 0) return Reply::ng(kSoldOut);
    auto& life = account.life;
    const auto price = (*entry)["price"].integer();
    if (life.money < price) return Reply::ng(kTooExpensive);

    life.money -= price;
    const auto kind = kindOf(*entry);
    (kind == "h" ? life.housecount : kind == "s" ? life.stockcount : life.othercount) += 1;
    // The list is copied into counted and the result replaces the old one; buying the same
    // property twice gives one entry with count 2.
    property.set("owned", counted(property["owned"].array(), *id));
    json::Array got = property["got"].array();
    // Each id enters "got" once, however often or in however many lives it is bought.
    if (std::none_of(got.begin(), got.end(), [&](const auto& each) { return each.integer() == *id; })) {
        got.push_back(*id);
        property.set("got", std::move(got));
    }
    if ((*entry)["limit"].isInteger()) {
        // The shared section is copied, changed and stored back whole, which keeps any other keys
        // it has.
        json::Object shared = call.state().sections[kSection].object();
        shared.set("sold", counted(shared["sold"].array(), *id));
        call.state().sections.set(kSection, std::move(shared));
    }
    const int itemId = (*entry)["itemid"].integer32();
    // A full item box does not stop the purchase: the property is kept, the money stays spent and
    // the item is reported as buried.
    const bool buried = itemId > 0 && !itembox::give(world, account, itemId);
    world.changed();
    return Reply::ok({{"action", purchaseJson(world, entry, itemId, buried)}});
}

// Adds nothing when no shop is open, so the presence of "propertyshop" tells that there is one.
void addShop(Call& call, json::Object& answer) {
    if (!property::shopOpen(call.account())) return;
    answer.set("propertyshop", json::Object{{"list", offers(call.world(), call.account())}});
}

// Joins the stored ids and counts with the catalogue's present data. An owned id without an entry
// is left out of the answer but stays in the section.
Reply getProperty(Call& call) {
    json::Array list;
    for (const auto& owned : lifeSection(call.world(), call.account())["owned"].array()) {
        const auto* entry = catalogued(call.world(), owned["id"].integer32());
        if (!entry) continue;
        list.push_back(json::Object{{"id", (*entry)["id"].integer()},
                                    {"name", (*entry)["name"].text()},
                                    {"description", (*entry)["description"].text()},
                                    {"count", owned["count"].integer()},
                                    {"price", (*entry)["price"].integer()},
                                    {"rare", (*entry)["rare"].integer()},
                                    {"type", kindOf(*entry)},
                                    {"value", (*entry)["value"].integer()}});
    }
    return Reply::ok({{"property", std::move(list)}});
}

// Walks the whole catalogue rather than the player's list, so properties not yet got appear too,
// with "gotstatus" unset. It uses section, not lifeSection, because "got" does not depend on the
// life.
Reply getPropertyBook(Call& call) {
    const auto& got = section(call.account())["got"].array();
    json::Array list;
    for (const auto& entry : call.catalogue().list("properties", "properties")) {
        const auto id = entry["id"].integer();
        const bool owned = std::any_of(got.begin(), got.end(), [&](const auto& each) { return each.integer() == id; });
        list.push_back(json::Object{{"id", id},
                                    {"type", kindOf(entry)},
                                    {"name", entry["name"].text()},
                                    {"description", entry["description"].text()},
                                    {"price", entry["price"].integer()},
                                    {"rare", entry["rare"].integer()},
                                    {"limit", entry["limit"].integer(-1)},
                                    {"remain", remain(call.world(), entry)},
                                    {"gotstatus", json::Value::flag(owned)}});
    }
    return Reply::ok({{"property", std::move(list)}});
}

}  // namespace

namespace property {

void openShop(World& world, Account& account) {
    auto& property = lifeSection(world, account);
    if (property.find("shop")) return;
    // A few of the catalogue's properties, drawn by chance and kept in the catalogue's order.
    std::vector<int> ids;
    for (const auto& entry : world.catalogue().list("properties", "properties")) ids.push_back(entry["id"].integer32());
    // Drops one random id at a time until six remain. Ten properties take four draws, with upper
    // bounds 9, 8, 7 and 6; six or fewer take none. The number of draws therefore depends on the
    // catalogue's size and shifts later rolls of the same stream.
    while (static_cast<int>(ids.size()) > kOffers) {
        ids.erase(ids.begin() + world.random().between(0, static_cast<std::int64_t>(ids.size()) - 1));
    }
    property.set("shop", json::Array(ids.begin(), ids.end()));
    world.changed();
}

// Only reads, without the reset of lifeSection, so it compares the life id itself; otherwise a
// shop left from a former life would look open.
bool shopOpen(Account& account) {
    const auto* property = account.sections.find(kSection);
    return property && (*property)["life"].integer() == account.life.id && (*property)["shop"].isArray();
}

}  // namespace property

void registerPropertyHandlers(Registry& registry) {
    registry.api("/onPropertyShopSelection.api", Access::account, select);
    registry.extend("/onAction.api", addShop);
    registry.api("/getProperty.api", Access::account, getProperty);
    registry.api("/getPropertyBook.api", Access::account, getPropertyBook);
}

}  // namespace mirufo::server
