// Items: the item box with its use, sale and mixing, the mixing tutorial, the dressing room and the trophy book.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/Board.h"
#include "server/handlers/ItemBox.h"

namespace mirufo::server {

namespace {

// These texts go out as the refusals of Reply::ng. Reply::badRequest, by contrast, answers a
// request whose fields are missing or cannot be read as numbers.
constexpr auto kNoSuchItem = "アイテムが見つかりません。";
constexpr auto kNotForSale = "このアイテムは売れません。";
constexpr auto kNotUsable = "このアイテムは使えません。";
constexpr auto kNoRecipe = "この組み合わせでは合成できません。";
constexpr auto kNotWearable = "このアイテムは着られません。";
constexpr auto kTutorialDone = "チュートリアルはもう終わっています。";
// Warnings the item box shows in place of using an item.
constexpr auto kNotInLife = "人生がはじまってから使おう。";
// useWarning returns this text and its neighbours twice over: in advance, as the "warning" of each
// usable entry in the box, and again as the refusal when the item is used all the same.
constexpr auto kNumberFixed = "次のルーレットの数は、もう決まっています。";
constexpr auto kStatsFull = "これ以上は上がりません。";
constexpr auto kNoWayOn = "ここからは進めません。";

// The ceiling for raises by items. The text for the item that fills all three stats spells out 99
// by itself, so the two have to change together.
constexpr int kStatMax = 99;

// The catalogue's "use" keys, in the order that stat() numbers them. kStatNames and the local
// array in useWarning follow the same order; a change in one without the others would raise one
// stat and report another.
const char* const kStats[] = {"chiryoku", "tairyoku", "miryoku"};
const char* const kStatNames[] = {"知力", "体力", "魅力"};

// Hands back a reference, so onItemUse can both read the old value and write the new one through
// it. Any index other than 0 and 1 lands on miryoku.
int& stat(Life& life, int which) {
    return which == 0 ? life.chiryoku : which == 1 ? life.tairyoku : life.miryoku;
}

// ---- Recipes

struct Recipe {
    int id = 0;
    int base = 0;
    // An item needed twice is listed twice, and holdsAll then asks for two pieces of it.
    std::vector<int> materials;
    int result = 0;
};

Recipe readRecipe(const json::Value& entry) {
    Recipe recipe{entry["id"].integer32(), entry["base"].integer32(), {}, entry["result"].integer32()};
    for (const auto& material : entry["materials"].array()) recipe.materials.push_back(material.integer32());
    return recipe;
}

/// The recipes that start from the item, in the catalogue's order.
std::vector<Recipe> recipesOf(const World& world, int baseId) {
    // An item can be the base of several recipes or of none; an empty list is a normal result and
    // leaves the recipe arrays of its box entry empty.
    std::vector<Recipe> recipes;
    for (const auto& entry : world.catalogue().list("recipes", "recipes")) {
        if (entry["base"].integer32() == baseId) recipes.push_back(readRecipe(entry));
    }
    return recipes;
}

std::optional<Recipe> tutorialRecipe(const World& world) {
    // The catalogue names the tutorial's recipe by id under "tutorial". When no recipe has that id
    // the result is empty, and the callers treat the tutorial as over.
    const auto id = world.catalogue().file("recipes")["tutorial"].integer32();
    const auto* entry = world.catalogue().find("recipes", "recipes", id);
    if (!entry) return std::nullopt;
    return readRecipe(*entry);
}

/// Ids written as the game sends them, "12,40,40"; nothing when one of them is no number.
std::optional<std::vector<int>> readIds(std::string_view text) {
    std::vector<int> ids;
    // An empty text gives an empty list and not a failure, so a mix sent without materials is
    // still looked up and can match only a recipe that lists none.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto part = text.substr(0, comma);
        int id = 0;
        const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The number must fill the whole part between commas: "12a" parses as 12 but stops before
        // the end, and so refuses the whole text. A number too large for an int is refused through
        // the fault code.
        if (fault != std::errc() || end != part.data() + part.size()) return std::nullopt;
        ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

// Passes each value through the callable and puts commas between the results, so 12 and 40 with
// std::to_string become "12,40". An empty list gives an empty text.
template <class Each>
std::string joined(const std::vector<int>& values, Each each) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + each(values[i]);
    return text;
}

std::string flagText(bool on) {
    return on ? "1" : "0";
}

/// True when the box holds, apart from the worn pieces, the base and every material, a piece each.
bool holdsAll(World& world, Account& account, int base, const std::vector<int>& materials) {
    std::vector<int> needed = materials;
    needed.push_back(base);
    // Sorting brings equal ids together, so each pass of the loop handles one id with all its
    // copies. Base 12 with materials 40 and 40 becomes 12, 40, 40: one piece of 12 is needed, then
    // two of 40.
    std::sort(needed.begin(), needed.end());
    const auto box = itembox::pieces(world, account);
    for (auto from = needed.begin(); from != needed.end();) {
        const int id = *from;
        const auto to = std::upper_bound(from, needed.end(), id);
        // Only one piece of an id counts as worn. With three pieces of 40 in the box and one of
        // them worn, two are left, which is enough for a recipe that needs two.
        const bool worn = account.avatar.itemid == id || account.avatar.fitemid == id;
        if (std::count(box.begin(), box.end(), id) - (worn ? 1 : 0) < to - from) return false;
        from = to;
    }
    return true;
}

/// The mix itself: the base and the materials go, the result comes first in the box. The answer's "action".
json::Object mix(World& world, Account& account, const Recipe& recipe) {
    // The pieces go before the result comes, so the base's place is free for it even when the box
    // was full. The results of takeUnworn are not looked at: onItemCompose has checked with
    // holdsAll beforehand, and the tutorial mixes with whatever is left.
    itembox::takeUnworn(world, account, recipe.base);
    for (const int material : recipe.materials) itembox::takeUnworn(world, account, material);
    itembox::give(world, account, recipe.result);
    itembox::count(world, account, itembox::Deed::mix);
    auto action = itembox::basicJson(world, recipe.result);
    action.set("count", 1);
    return action;
}

// ---- The box

/// Where a warp of that many squares takes the car: as far as a move would, stopping at a crossroads or the goal.
int warpDestination(const World& world, const Life& life, int squares) {
    return board::stopAfter(board::of(world.catalogue()), life.masu, squares);
}

/// Why the item cannot be used now, or "".
std::string useWarning(const World& world, const Account& account, const json::Value& entry) {
    // The first reason that applies wins, so the order of the checks decides what the player
    // reads. Outside a running life nothing else is looked at.
    const auto& use = entry["use"];
    const auto& life = account.life;
    if (life.phase != LifePhase::playing) return kNotInLife;
    if (use["nextdeme"].integer() > 0 && life.nextdeme > 0) return kNumberFixed;
    // A warp that would not get past the present square counts as no way on. onItemUse works out
    // the destination again with the same function, so the check and the move agree.
    if (const int warp = use["warp"].integer32(); warp > 0 && warpDestination(world, life, warp) <= life.masu) {
        return kNoWayOn;
    }
    const int stats[] = {life.chiryoku, life.tairyoku, life.miryoku};
    const bool all = use["99box"].integer() != 0;
    bool raises = false;
    bool room = false;
    for (int which = 0; which < 3; ++which) {
        // Only stats that the item raises matter here; the "99box" item counts as raising all
        // three.
        if (!all && use[kStats[which]].integer() <= 0) continue;
        raises = true;
        // One stat below the ceiling is enough. An item that raises chiryoku at 99 and miryoku at
        // 50 can still be used.
        room = room || stats[which] < kStatMax;
    }
    // An item that also fixes the next number or warps keeps an effect when the stats are full, so
    // full stats refuse only items that do nothing else.
    const bool statsOnly = use["nextdeme"].integer() <= 0 && use["warp"].integer() <= 0;
    if (raises && statsOnly && !room) return kStatsFull;
    return {};
}

json::Object boxEntry(World& world, Account& account, int itemId) {
    auto entry = itembox::basicJson(world, itemId);
    const auto* catalogued = itembox::item(world, itemId);
    // Each entry is one piece.
    entry.set("count", 1);
    // Only type "6" is checked for a warning; other items, and ids the catalogue does not know, go
    // out with an empty one.
    entry.set("warning", catalogued && itembox::type(world, itemId) == "6" ? useWarning(world, account, *catalogued)
                                                                           : std::string());
    const int sale = catalogued ? (*catalogued)["salemoney"].integer32() : 0;
    // An item without a price goes out as -1, and onItemSale refuses the same items.
    entry.set("salemoney", sale > 0 ? sale : -1);

    // Seven parallel arrays with one element for each recipe that starts from this item; the same
    // index means the same recipe in all of them. Within the material arrays an element is itself
    // a comma list, whose positions match too: materials "40,41" go with types such as "9,6".
    json::Array items, types, names, gotStatuses, composed, composedTypes, composedGot;
    for (const auto& recipe : recipesOf(world, itemId)) {
        items.emplace_back(joined(recipe.materials, [](int id) { return std::to_string(id); }));
        types.emplace_back(joined(recipe.materials, [&](int id) { return itembox::type(world, id); }));
        names.emplace_back(joined(recipe.materials, [&](int id) {
            const auto* material = itembox::item(world, id);
            return material ? (*material)["name"].text() : std::string();
        }));
        // Asks whether the player has ever had the material, not whether it is in the box now, so
        // a material that was sold still shows as known.
        gotStatuses.emplace_back(
            joined(recipe.materials, [&](int id) { return flagText(itembox::everOwned(world, account, id)); }));
        composed.emplace_back(std::to_string(recipe.result));
        composedTypes.emplace_back(itembox::type(world, recipe.result));
        composedGot.emplace_back(flagText(itembox::everOwned(world, account, recipe.result)));
    }
    entry.set("materialitems", std::move(items));
    entry.set("materialtypes", std::move(types));
    entry.set("materialnames", std::move(names));
    entry.set("materialgotstatuses", std::move(gotStatuses));
    entry.set("composeditem", std::move(composed));
    entry.set("composedtype", std::move(composedTypes));
    entry.set("composedgotstatus", std::move(composedGot));
    return entry;
}

json::Array boxJson(World& world, Account& account) {
    json::Array box;
    for (const int id : itembox::pieces(world, account)) box.emplace_back(boxEntry(world, account, id));
    return box;
}

Reply getItem(Call& call) {
    return Reply::ok({{"item", boxJson(call.world(), call.account())}});
}

/// While the tutorial waits, its base and materials are handed out once and lead the box.
Reply getItemTutorial(Call& call) {
    auto& world = call.world();
    auto& account = call.account();
    bool pending = itembox::tutorialPending(world, account);
    if (pending) {
        const auto recipe = tutorialRecipe(world);
        // The recipe is tested first, so the one-time handout is not used up when there is no
        // recipe to hand out.
        if (recipe && itembox::takeTutorialHandout(world, account)) {
            // Given last first, so that the base comes first and its materials follow.
            for (auto material = recipe->materials.rbegin(); material != recipe->materials.rend(); ++material) {
                itembox::give(world, account, *material);
            }
            itembox::give(world, account, recipe->base);
        }
        // The tutorial points at the mix button of the box's first piece and locks everything else, so its base
        // leads the box whatever came in since. Without a base (sold, worn, or no room for the handout) it cannot
        // be played, and is over.
        if (recipe) {
            // Each call moves a piece to the very front, so the materials go last first and the
            // base after them. For base 12 with materials 40 and 41 the calls are 41, 40, 12, and
            // the box then begins 12, 40, 41. A missing material is passed over; only the base
            // decides whether the tutorial goes on.
            for (auto material = recipe->materials.rbegin(); material != recipe->materials.rend(); ++material) {
                itembox::lead(world, account, *material);
            }
        }
        if (!recipe || !itembox::lead(world, account, recipe->base)) {
            itembox::endTutorial(world, account);
            pending = false;
        }
    }
    return Reply::ok({{"tutorial", pending ? 1 : 0}, {"item", boxJson(world, account)}});
}

Reply onItemUse(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    auto& world = call.world();
    auto& account = call.account();
    const auto* entry = itembox::item(world, *id);
    // Worn pieces cannot be used up: an item whose only piece is on the avatar is answered like
    // one the player does not have.
    if (!entry || !itembox::hasUnworn(world, account, *id)) return Reply::ng(kNoSuchItem);
    if (itembox::type(world, *id) != "6") return Reply::ng(kNotUsable);
    // The last refusal. From here on the life is changed, so any new check belongs above this
    // line.
    if (auto warning = useWarning(world, account, *entry); !warning.empty()) return Reply::ng(warning);

    const auto& use = (*entry)["use"];
    auto& life = account.life;
    json::Object answer{{"id", *id}};
    std::string said;
    for (int which = 0; which < 3; ++which) {
        const auto raise = use[kStats[which]].integer32();
        const std::string key = kStats[which];
        int before = 0;
        int after = 0;
        if (raise > 0) {
            before = stat(life, which);
            // The text names what was really gained: a raise of 10 from 95 stops at 99 and is told
            // as 4.
            after = std::min(kStatMax, before + raise);
            stat(life, which) = after;
            said += std::string(kStatNames[which]) + "が" + std::to_string(after - before) + "上がった！";
        }
        // A stat the item leaves alone goes out as 0, which the game does not show.
        answer.set(key + "before", before);
        answer.set(key + "after", after);
    }
    const int nextdeme = use["nextdeme"].integer32();
    if (nextdeme > 0) {
        life.nextdeme = nextdeme;
        said += "次のルーレットは" + std::to_string(nextdeme) + "！";
    }
    int warpmasu = 0;
    if (const int warp = use["warp"].integer32(); warp > 0) {
        // The answer carries the square reached, or 0 when the item does not warp. The text names
        // the item's full number of squares, even when a crossroads stops the car sooner.
        warpmasu = warpDestination(world, life, warp);
        life.masu = warpmasu;
        said += std::to_string(warp) + "マス先へワープ！";
    }
    const bool box99 = use["99box"].integer() != 0;
    if (box99) {
        // Comes after the single raises, so it overrides them. The before and after values stay
        // those of the loop above, which are 0 for an item that has no raises of its own.
        life.chiryoku = life.tairyoku = life.miryoku = kStatMax;
        said += "知力も体力も魅力も99になった！";
    }
    answer.set("nextdeme", nextdeme > 0 ? nextdeme : 0);
    answer.set("warpmasu", warpmasu);
    answer.set("99box", json::Value::flag(box99));
    answer.set("description", said);
    // Cannot miss, since hasUnworn was true above and nothing in between touches the box.
    itembox::takeUnworn(world, account, *id);
    itembox::count(world, account, itembox::Deed::use);
    world.changed();
    return Reply::ok(answer);
}

Reply onItemSale(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    auto& world = call.world();
    auto& account = call.account();
    const auto* entry = itembox::item(world, *id);
    if (!entry || !itembox::hasUnworn(world, account, *id)) return Reply::ng(kNoSuchItem);
    const int price = (*entry)["salemoney"].integer32();
    // Checked before the piece is taken, so a refused sale leaves the box as it was.
    if (price <= 0) return Reply::ng(kNotForSale);
    itembox::takeUnworn(world, account, *id);
    account.life.money += price;
    itembox::count(world, account, itembox::Deed::sale);
    world.changed();
    return Reply::ok({{"money", account.life.money}});
}

Reply onItemCompose(Call& call) {
    const auto id = call.integer("id");
    const auto materialText = call.text("materialids");
    if (!id || !materialText) return Reply::badRequest();
    const auto materials = readIds(*materialText);
    if (!materials) return Reply::badRequest();
    auto& world = call.world();
    auto& account = call.account();
    auto wanted = *materials;
    // Both sides are sorted before they are compared, so the order of the materials does not
    // matter but their number does: "40,12,40" matches 12, 40, 40, while "12,40" does not.
    std::sort(wanted.begin(), wanted.end());
    for (const auto& recipe : recipesOf(world, *id)) {
        auto listed = recipe.materials;
        std::sort(listed.begin(), listed.end());
        if (listed != wanted) continue;
        // The first recipe with these materials decides. When pieces are missing the search stops
        // here and the answer is that the item was not found, not that there is no such recipe.
        if (!holdsAll(world, account, recipe.base, recipe.materials)) return Reply::ng(kNoSuchItem);
        return Reply::ok({{"action", mix(world, account, recipe)}});
    }
    return Reply::ng(kNoRecipe);
}

/// The tutorial mixes its own recipe: what is left of its handout goes, and the result comes in any case.
Reply onItemComposeTutorial(Call& call) {
    auto& world = call.world();
    auto& account = call.account();
    const auto recipe = tutorialRecipe(world);
    if (!recipe || !itembox::tutorialPending(world, account)) return Reply::ng(kTutorialDone);
    // Ends the tutorial before mixing, so a repeated request is refused above and does not bring a
    // second result.
    itembox::endTutorial(world, account);
    return Reply::ok({{"action", mix(world, account, *recipe)}});
}

// ---- The dressing room

Reply getRoomItem(Call& call) {
    auto& world = call.world();
    auto& account = call.account();
    json::Array items;
    std::vector<int> listed;
    for (const int id : itembox::pieces(world, account)) {
        const auto kind = itembox::type(world, id);
        // Only costumes and foot items are shown, each id once however many pieces the box holds.
        // They keep the order of the box, so an id stands where its newest piece stands.
        if ((kind != "1" && kind != "2") || std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
        listed.push_back(id);
        items.emplace_back(itembox::basicJson(world, id));
    }
    return Reply::ok({{"item", std::move(items)}});
}

/// -1 keeps a part, 0 takes it off, any other id must be an owned item of that kind.
bool wearable(World& world, Account& account, int id, const char* kind) {
    // The ownership test counts worn pieces as well, so choosing again what the avatar already
    // wears passes.
    return id == -1 || id == 0 || (itembox::owns(world, account, id) && itembox::type(world, id) == kind);
}

Reply onAvatarCostumeSelection(Call& call) {
    const auto cid = call.integer("cid");
    const auto fid = call.integer("fid");
    if (!cid || !fid) return Reply::badRequest();
    auto& world = call.world();
    auto& account = call.account();
    // Both parts are tested before either is changed, so a refused foot item does not leave a new
    // costume on.
    if (!wearable(world, account, *cid, "1") || !wearable(world, account, *fid, "2")) return Reply::ng(kNotWearable);
    auto& avatar = account.avatar;
    // Has to be worked out before the assignments, which would hide the difference. Choosing what
    // is already worn, or -1 for both, is accepted but does not count as a deed; taking a part off
    // does.
    const bool changes = (*cid != -1 && *cid != avatar.itemid) || (*fid != -1 && *fid != avatar.fitemid);
    if (*cid != -1) avatar.itemid = *cid;
    if (*fid != -1) avatar.fitemid = *fid;
    if (changes) itembox::count(world, account, itembox::Deed::wear);
    world.changed();
    return Reply::ok();
}

// ---- Trophies

Reply getTrophyBook(Call& call) {
    auto& world = call.world();
    auto& account = call.account();
    // Trophies are worked out when the book is opened, and this must come first so that hasTrophy
    // below sees the ones just earned.
    itembox::updateTrophies(world, account);
    json::Array trophies;
    for (const auto& trophy : world.catalogue().list("trophies", "trophies")) {
        const int id = trophy["id"].integer32();
        trophies.emplace_back(json::Object{{"id", id},
                                           {"name", trophy["name"].text()},
                                           {"description", trophy["description"].text()},
                                           {"gotstatus", json::Value::flag(itembox::hasTrophy(world, account, id))}});
    }
    return Reply::ok({{"trophy", std::move(trophies)}});
}

}  // namespace

// Ties the game's request paths to the handlers above. Every one of them works on call.account(),
// so they are all registered with account access.
void registerItemsHandlers(Registry& registry) {
    registry.api("/getItem.api", Access::account, getItem);
    registry.api("/getItemTutorial.api", Access::account, getItemTutorial);
    registry.api("/onItemUse.api", Access::account, onItemUse);
    registry.api("/onItemSale.api", Access::account, onItemSale);
    registry.api("/onItemCompose.api", Access::account, onItemCompose);
    registry.api("/onItemComposeTutorial.api", Access::account, onItemComposeTutorial);
    registry.api("/getRoomItem.api", Access::account, getRoomItem);
    registry.api("/onAvatarCostumeSelection.api", Access::account, onAvatarCostumeSelection);
    registry.api("/getTrophyBook.api", Access::account, getTrophyBook);
}

}  // namespace mirufo::server
