// Friends: finding a player by invite code, applying, approving, rejecting and dissolving, which of the players on
// the board were applied to, the LOVE partners and the LOVE time invitation. Computer players welcome a new player
// with applications and accept every application at once.

#include <ctime>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/Computers.h"
#include "server/handlers/Friends.h"
#include "server/handlers/Players.h"

namespace mirufo::server {

namespace {

using friends::Book;

// What the game reads from "error" of a refused LOVE time invitation.
constexpr auto kLoveTimeClosed = "lovetime is closed";
constexpr auto kNotPartner = "partner error";
constexpr auto kAlreadySent = "sent error";
// One invitation to the same life within this time is enough.
constexpr std::int64_t kPushEvery = 60 * 60;

// The results of an application.
enum ApplyResult {
    kApplySent = 0,
    kApplyAlreadyFriends = 1,
    kApplyTheirsFull = 2,
    kApplyMineFull = 3,
    kApplyNowFriends = 4,
    kApplySentAgain = 5
};
// The results of an approval, numbered their own way.
enum ApproveResult { kApproved = 0, kApproveTheirsFull = 1, kApproveMineFull = 2 };

int friendLimit(const World& world) {
    return world.catalogue().file("computers")["friendlimit"].integer32(30);
}

/// "2027/01/15 12:00" in the server's local time, as the game's date reader expects.
std::string dateText(std::int64_t seconds) {
    if (seconds <= 0) return {};
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

std::int64_t lastSeen(const World& world, const Account& account) {
    if (computers::isComputer(account)) return world.seconds() - computers::awaySeconds(world, account);
    return Book::of(account).lastAccess;
}

/// The profile of a player whom the caller may apply to: with whether the caller already did.
json::Object profileWithApplication(const Account& caller, const Account& other) {
    auto profile = players::profileJson(other);
    profile.set("friendapply", json::Value::flag(Book::of(other).hasApplied(caller.id)));
    return profile;
}

json::Array profiles(State& state, const std::vector<int>& ids) {
    json::Array list;
    for (const int id : ids) {
        if (const auto* other = state.account(id)) list.push_back(players::profileJson(*other));
    }
    return list;
}

/// Makes the two friends, dropping the applications either had made to the other.
void befriend(World& world, Account& one, Account& other) {
    for (auto [me, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        auto book = Book::of(*me);
        if (!book.isFriend(them->id)) book.friends.push_back(them->id);
        std::erase(book.applied, them->id);
        book.store(world, *me);
    }
}

bool isFull(const World& world, const Account& account) {
    return static_cast<int>(Book::of(account).friends.size()) >= friendLimit(world);
}

/// A new player gets applications from a few computer players, so that the applications screen has someone.
void welcome(World& world, Account& account) {
    auto book = Book::of(account);
    if (book.welcomed) return;
    std::vector<int> candidates;
    for (const auto& other : world.state().accounts) {
        if (computers::isComputer(other)) candidates.push_back(other.id);
    }
    const int wanted = world.catalogue().file("computers")["welcome"].integer32();
    for (int i = 0; i < wanted && !candidates.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(world.random().between(0, std::ssize(candidates) - 1));
        book.applied.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    book.welcomed = true;
    book.store(world, account);
}

/// The other player that the body's "id" names, never the caller.
Account* otherPlayer(Call& call) {
    const auto id = call.integer("id");
    if (!id || *id == call.account().id) return nullptr;
    return call.state().account(*id);
}

/// The board lists the other players on it; whether the caller has applied to each is the friends' to say.
void markApplications(Call& call, json::Object& answer) {
    auto* others = answer.find("semifriendlist");
    auto* list = others ? others->arrayIfAny() : nullptr;
    if (!list) return;
    const auto& me = call.account();
    for (auto& entry : *list) {
        auto* profile = entry.objectIfAny();
        if (!profile) continue;
        const auto* other = call.state().account((*profile)["avatarid"].integer32());
        profile->set("friendapply", json::Value::flag(other && Book::of(*other).hasApplied(me.id)));
    }
}

Reply search(Call& call) {
    const auto icode = call.text("icode");
    if (!icode) return Reply::badRequest();
    auto& me = call.account();
    const auto* found = call.state().accountByInviteCode(players::normalisedCode(*icode));
    // Nobody by that code is an "OK" with nobody in it, and so is the caller's own code.
    if (!found || found->id == me.id) return Reply::ok({{"friend", json::Object{{"avatarid", 0}}}});
    return Reply::ok({{"friend", profileWithApplication(me, *found)}});
}

Reply apply(Call& call) {
    if (!call.integer("id")) return Reply::badRequest();
    auto* other = otherPlayer(call);
    if (!other) return Reply::ng();
    auto& me = call.account();
    auto& world = call.world();
    const auto result = [&] {
        if (Book::of(me).isFriend(other->id)) return kApplyAlreadyFriends;
        auto theirs = Book::of(*other);
        if (theirs.hasApplied(me.id)) return kApplySentAgain;
        if (isFull(world, me)) return kApplyMineFull;
        if (isFull(world, *other)) return kApplyTheirsFull;
        // An application that meets one the other had made, or one to a computer player, is a friendship.
        if (Book::of(me).hasApplied(other->id) || computers::isComputer(*other)) {
            befriend(world, me, *other);
            return kApplyNowFriends;
        }
        theirs.applied.push_back(me.id);
        theirs.store(world, *other);
        return kApplySent;
    }();
    return Reply::ok({{"result", static_cast<int>(result)}});
}

Reply approve(Call& call) {
    if (!call.integer("id")) return Reply::badRequest();
    auto* other = otherPlayer(call);
    auto& me = call.account();
    if (!other || !Book::of(me).hasApplied(other->id)) return Reply::ng();
    auto& world = call.world();
    // A full list keeps the application, so that it can be approved once there is room.
    if (isFull(world, me)) return Reply::ok({{"result", static_cast<int>(kApproveMineFull)}});
    if (isFull(world, *other)) return Reply::ok({{"result", static_cast<int>(kApproveTheirsFull)}});
    befriend(world, me, *other);
    return Reply::ok({{"result", static_cast<int>(kApproved)}});
}

Reply reject(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    auto& me = call.account();
    auto book = Book::of(me);
    if (!book.hasApplied(*id)) return Reply::ng();
    std::erase(book.applied, *id);
    book.store(call.world(), me);
    return Reply::ok();
}

Reply dissolve(Call& call) {
    if (!call.integer("id")) return Reply::badRequest();
    auto* other = otherPlayer(call);
    auto& me = call.account();
    if (!other || !Book::of(me).isFriend(other->id)) return Reply::ng();
    for (auto [one, them] : {std::pair{&me, other}, std::pair{other, &me}}) {
        auto book = Book::of(*one);
        std::erase(book.friends, them->id);
        book.store(call.world(), *one);
    }
    return Reply::ok();
}

/// Whether the caller may send a LOVE time invitation to that life now.
bool pushedLately(const World& world, const Book& book, int lifeId) {
    const auto found = book.pushed.find(lifeId);
    return found != book.pushed.end() && world.seconds() - found->second < kPushEvery;
}

Reply lovePartners(Call& call) {
    auto& me = call.account();
    const auto book = Book::of(me);
    // Friends, LOVE partners and the spouse, each once, in that order.
    std::vector<int> ids = book.friends;
    for (const auto& [id, heart] : book.partners) {
        if (!book.isFriend(id)) ids.push_back(id);
    }
    if (book.spouse && std::find(ids.begin(), ids.end(), book.spouse) == ids.end()) ids.push_back(book.spouse);

    json::Array list;
    for (const int id : ids) {
        const auto* other = call.state().account(id);
        if (!other) continue;
        const auto& avatar = other->avatar;
        const auto& life = other->life;
        const auto partner = book.partners.find(id);
        const bool invitable =
            me.life.ltopen && life.phase == LifePhase::playing && !pushedLately(call.world(), book, life.id);
        list.push_back(json::Object{
            {"avatarid", other->id},
            {"nickname", avatar.nickname},
            {"icode", avatar.icode},
            {"itemid", avatar.itemid},
            {"fitemid", avatar.fitemid},
            {"lifeid", life.id},
            {"sex", life.sex},
            {"car", life.car},
            {"chiryoku", life.chiryoku},
            {"tairyoku", life.tairyoku},
            {"miryoku", life.miryoku},
            {"marriagename", life.marriagename},
            {"money", life.money},
            {"totalmoney", life.money + life.pastlifetotalmoney},
            {"pastlifetotalmoney", life.pastlifetotalmoney},
            {"masu", life.masu},
            {"kukanid", life.kukanid},
            {"kukan", life.kukan},
            {"jobid", life.jobid},
            {"job", life.job},
            {"heart", partner == book.partners.end() ? 0 : partner->second},
            {"lastaccess", dateText(lastSeen(call.world(), *other))},
            {"spouse", json::Value::flag(book.spouse == id)},
            {"partner", json::Value::flag(partner != book.partners.end())},
            {"friend", json::Value::flag(book.isFriend(id))},
            {"marriage", life.marriage},
            {"transmigration", life.tensei},
            {"invite", json::Value::flag(invitable)},
        });
    }
    return Reply::ok({{"partnerlist", std::move(list)}});
}

Reply loveTimePush(Call& call) {
    const auto lifeId = call.integer("tolid");
    if (!lifeId) return Reply::badRequest();
    auto& me = call.account();
    if (!me.life.ltopen) return Reply::ng(kLoveTimeClosed);
    auto book = Book::of(me);
    const auto* other = call.state().accountByLife(*lifeId);
    if (!other || other->id == me.id ||
        (!book.isFriend(other->id) && !book.partners.contains(other->id) && book.spouse != other->id)) {
        return Reply::ng(kNotPartner);
    }
    if (pushedLately(call.world(), book, *lifeId)) return Reply::ng(kAlreadySent);
    book.pushed[*lifeId] = call.world().seconds();
    book.store(call.world(), me);
    return Reply::ok();
}

}  // namespace

void registerFriendsHandlers(Registry& registry) {
    // The last time a player was seen, to the minute, as the partner list shows it: the game logs in at each start
    // and asks for the status after every turn.
    for (const auto* path : {"/login.api", "/getStatus.api"}) {
        registry.extend(path, [](Call& call, json::Object&) {
            auto& account = call.account();
            auto book = Book::of(account);
            if (book.lastAccess / 60 == call.world().seconds() / 60) return;
            book.lastAccess = call.world().seconds();
            book.store(call.world(), account);
        });
    }
    // Between requests no account is held, so the computer players can be added, and newcomers welcomed.
    registry.onTick([](World& world) {
        computers::ensure(world);
        for (auto& account : world.state().accounts) {
            if (!computers::isComputer(account) && !account.keyDigest.empty()) welcome(world, account);
        }
    });
    registry.extend("/getFriendOnMap.api", markApplications);
    registry.api("/getFriendApplyed.api", Access::account, [](Call& call) {
        return Reply::ok({{"friendlist", profiles(call.state(), Book::of(call.account()).applied)}});
    });
    registry.api("/onFriendSearch.api", Access::account, search);
    registry.api("/onFriendApply.api", Access::account, apply);
    registry.api("/onFriendApprove.api", Access::account, approve);
    registry.api("/onFriendReject.api", Access::account, reject);
    registry.api("/onFriendDissolve.api", Access::account, dissolve);
    registry.api("/getLovePartner.api", Access::account, lovePartners);
    registry.api("/onLoveTimePush.api", Access::account, loveTimePush);
}

}  // namespace mirufo::server
