/*
 * Turns accounts into JSON and back, for the game's replies and for the state file. Field lists
 * name each key beside its member, and a Writer or a Reader is walked along them, so one new line
 * covers both directions. The state form starts from the same avatar and life objects as the
 * replies and adds what only the server needs.
 */
#include "server/core/Account.h"

namespace mirufo::server {

namespace {

// Each record's keys are listed once, in the order the game reads them, and serve both ways.
template <class A, class Visit>
void eachField(A& avatar, Visit&& visit) {
    // A is deduced as const Avatar when writing and as Avatar when reading. Renaming a key also
    // affects saved states: the old key is no longer read, and the field keeps its default.
    visit("nickname", avatar.nickname);
    visit("exp", avatar.exp);
    visit("coin", avatar.coin);
    visit("icode", avatar.icode);
    visit("itemid", avatar.itemid);
    visit("fitemid", avatar.fitemid);
    visit("itemmax", avatar.itemmax);
    visit("pushkey", avatar.pushkey);
    visit("loveticket", avatar.loveticket);
    visit("point", avatar.point);
}

template <class L, class Visit>
void eachLifeField(L& life, Visit&& visit) {
    // phase and turns are left out on purpose, because this list is also what lifeJson gives the
    // game; the state functions handle those two themselves.
    visit("id", life.id);
    visit("tensei", life.tensei);
    visit("car", life.car);
    visit("sex", life.sex);
    visit("chiryoku", life.chiryoku);
    visit("tairyoku", life.tairyoku);
    visit("miryoku", life.miryoku);
    visit("money", life.money);
    visit("masu", life.masu);
    visit("marriage", life.marriage);
    visit("marriagename", life.marriagename);
    visit("son", life.son);
    visit("daughter", life.daughter);
    visit("kukanid", life.kukanid);
    visit("kukan", life.kukan);
    visit("jobid", life.jobid);
    visit("job", life.job);
    visit("housecount", life.housecount);
    visit("stockcount", life.stockcount);
    visit("othercount", life.othercount);
    visit("pastlifetotalmoney", life.pastlifetotalmoney);
    visit("relogin", life.relogin);
    visit("reloginmessage", life.reloginmessage);
    visit("roulette", life.roulette);
    visit("remain", life.remain);
    visit("nextdeme", life.nextdeme);
    visit("announce", life.announce);
    visit("ltopen", life.ltopen);
    visit("ltremain", life.ltremain);
}

struct Writer {
    json::Object& object;
    template <class T>
    void operator()(const char* key, const T& value) const {
        object.set(key, json::Value(value));
    }
};

// The member's type picks the overload, so money and pastlifetotalmoney take the 64-bit one and
// are not cut to 32 bits.
struct Reader {
    const json::Value& from;
    void operator()(const char* key, std::string& value) const {
        // A missing or non-text value leaves the member alone, so sex stays "-".
        if (from[key].isString()) value = from[key].text();
    }
    // The member's present value is passed as the fallback, so in a fresh account a missing
    // itemmax stays 100 and a missing masu stays -1.
    void operator()(const char* key, int& value) const { value = from[key].integer32(value); }
    void operator()(const char* key, std::int64_t& value) const { value = from[key].integer(value); }
};

}  // namespace

json::Object avatarJson(const Avatar& avatar) {
    json::Object object;
    eachField(avatar, Writer{object});
    return object;
}

json::Object lifeJson(const Life& life) {
    json::Object object;
    eachLifeField(life, Writer{object});
    return object;
}

json::Value accountToState(const Account& account) {
    auto life = lifeJson(account.life);
    // Added to this call's own object, so the two keys reach the state file and not the game's
    // "life".
    life.set("phase", static_cast<int>(account.life.phase));
    life.set("turns", account.life.turns);
    return json::Object{
        {"id", account.id},
        {"key", account.keyDigest},
        {"takeover", account.takeoverDigest},
        {"computer", account.computer},
        {"registered", account.registeredAt},
        {"lastloginday", account.lastLoginDay},
        {"seriallogindays", account.serialLoginDays},
        {"totallogindays", account.totalLoginDays},
        {"avatar", avatarJson(account.avatar)},
        {"life", std::move(life)},
        {"sections", account.sections},
    };
}

Account accountFromState(const json::Value& value) {
    Account account;
    account.id = value["id"].integer32();
    account.keyDigest = value["key"].text();
    account.takeoverDigest = value["takeover"].text();
    account.computer = value["computer"].integer32();
    account.registeredAt = value["registered"].integer();
    // The fallback repeats the struct's own -1, so that an account without this key is not taken
    // to have logged in on day 0.
    account.lastLoginDay = value["lastloginday"].integer(-1);
    account.serialLoginDays = value["seriallogindays"].integer32();
    account.totalLoginDays = value["totallogindays"].integer32();
    eachField(account.avatar, Reader{value["avatar"]});
    const auto& life = value["life"];
    eachLifeField(account.life, Reader{life});
    const int phase = life["phase"].integer32();
    // Numbers are matched one by one instead of cast, so an unknown phase such as 7 becomes
    // notStarted and not a value outside the enum.
    account.life.phase = phase == 1 ? LifePhase::playing : phase == 2 ? LifePhase::ended : LifePhase::notStarted;
    account.life.turns = life["turns"].integer32();
    // The features' records are taken over whole, without a look at what is in them.
    account.sections = value["sections"].object();
    return account;
}

}  // namespace mirufo::server
