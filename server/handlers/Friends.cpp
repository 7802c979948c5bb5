/*
 * Converts between an account's stored JSON section and a Book held by value. Editing a Book
 * touches nothing until store writes it back, so callers load, change and store. Two Books of one
 * account edited side by side would overwrite each other.
 */
#include "server/handlers/Friends.h"

#include <algorithm>

namespace mirufo::server::friends {

namespace {

constexpr auto kSection = "friends";

// Skips entries that are not integers above zero; order and duplicates stay.
std::vector<int> ids(const json::Value& list) {
    std::vector<int> ids;
    for (const auto& id : list.array()) {
        if (id.isInteger() && id.integer32() > 0) ids.push_back(id.integer32());
    }
    return ids;
}

json::Array idList(const std::vector<int>& ids) {
    return json::Array(ids.begin(), ids.end());
}

bool holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool Book::isFriend(int id) const {
    return holds(friends, id);
}

bool Book::hasApplied(int id) const {
    return holds(applied, id);
}

// An account without the section gets a Book of member defaults, and nothing is written for it.
// Partners and pushes with an id of zero or less are dropped.
Book Book::of(const Account& account) {
    const auto* section = account.sections.find(kSection);
    if (!section) return {};
    const auto& kept = *section;
    Book book;
    book.friends = ids(kept["friends"]);
    book.applied = ids(kept["applied"]);
    for (const auto& partner : kept["partners"].array()) {
        if (const int id = partner["id"].integer32(); id > 0) book.partners[id] = partner["heart"].integer32();
    }
    book.spouse = kept["spouse"].integer32();
    book.lastAccess = kept["lastaccess"].integer();
    for (const auto& push : kept["pushed"].array()) {
        if (const int life = push["lifeid"].integer32(); life > 0) book.pushed[life] = push["at"].integer();
    }
    book.welcomed = kept["welcomed"].integer() != 0;
    book.computerId = kept["computer"].integer32();
    return book;
}

// Builds the section from nothing and replaces the old one, so a new field must be added both here
// and in of, or the next store loses it.
void Book::store(World& world, Account& account) const {
    json::Array partnerList;
    for (const auto& [id, heart] : partners) partnerList.push_back(json::Object{{"id", id}, {"heart", heart}});
    json::Array pushList;
    for (const auto& [life, at] : pushed) pushList.push_back(json::Object{{"lifeid", life}, {"at", at}});
    json::Object kept{
        {"friends", idList(friends)},
        {"applied", idList(applied)},
        {"partners", std::move(partnerList)},
        {"spouse", spouse},
        {"lastaccess", lastAccess},
        {"pushed", std::move(pushList)},
        {"welcomed", json::Value::flag(welcomed)},
        {"computer", computerId},
    };
    account.sections.set(kSection, std::move(kept));
    world.changed();
}

// The hearts replace the earlier number rather than add to it. Each side is loaded and stored
// within its own pass.
void notePartner(World& world, Account& one, Account& other, int hearts) {
    for (auto [me, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        auto book = Book::of(*me);
        book.partners[them->id] = hearts;
        book.store(world, *me);
    }
}

}  // namespace mirufo::server::friends
