#include "server/handlers/Players.h"

#include <algorithm>
#include <cctype>

#include "server/core/Digest.h"
#include "server/core/Secrets.h"
#include "server/core/Text.h"

namespace mirufo::server::players {

namespace {

constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::string_view kKeyLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kKeyLength = 32;

/// Invite codes have a stream of their own, so that a seed gives the same codes whatever the rules rolled in
/// between. The rules' stream still makes the draw it made for a code when the codes came from it.
std::string freshInviteCode(World& world) {
    world.random().word(kCodeLength, kCodeLetters);
    while (true) {
        auto code = world.codes().word(kCodeLength, kCodeLetters);
        if (!world.state().accountByInviteCode(code)) return code;
    }
}

/// Secrets once came from the seed. The seeded draws they took are still made, and thrown away, so that a seed
/// replays the same game it did before: the rolls after a registration or a take-over code stay where they were.
void keepRollsInStep(World& world, std::size_t length, std::string_view alphabet) {
    world.random().word(length, alphabet);
}

}  // namespace

bool validNickname(std::string_view nickname) {
    const auto count = text::characterCount(nickname);
    if (!count || *count == 0 || *count > kNicknameLength || text::hasControl(nickname)) return false;
    // Ideographic spaces count as spaces too.
    std::string_view rest = nickname;
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
        } else if (rest.starts_with("\u3000")) {
            rest.remove_prefix(3);
        } else {
            return true;
        }
    }
    return false;
}

Account& addAccount(World& world, std::string nickname) {
    auto& state = world.state();
    const auto& start = world.catalogue().file("life")["avatar"];
    Account account;
    account.id = state.nextAccountId++;
    account.registeredAt = world.seconds();
    account.avatar = {
        .nickname = std::move(nickname),
        .exp = start["exp"].integer32(),
        .coin = start["coin"].integer32(),
        .icode = freshInviteCode(world),
        .itemid = start["itemid"].integer32(),
        .fitemid = start["fitemid"].integer32(),
        .itemmax = start["itemmax"].integer32(100),
        .loveticket = start["loveticket"].integer32(),
        .point = start["point"].integer32(),
    };
    account.life.id = state.nextLifeId++;
    state.accounts.push_back(std::move(account));
    world.changed();
    return state.accounts.back();
}

std::string issueLoginKey(World& world, Account& account) {
    auto key = secrets::word(kKeyLength, kKeyLetters);
    keepRollsInStep(world, kKeyLength, kKeyLetters);
    account.keyDigest = digest(key);
    // The realtime connections that the former key opened speak for the account no more.
    for (auto& [id, open] : world.connections()) {
        if (open.accountId != account.id) continue;
        open.accountId = 0;
        world.close(id);
    }
    world.changed();
    return key;
}

std::string drawTakeoverCode(World& world) {
    auto code = secrets::word(kCodeLength, kCodeLetters);
    keepRollsInStep(world, kCodeLength, kCodeLetters);
    return code;
}

bool takeoverCodeMatches(std::string_view hash, std::string_view code) {
    return !code.empty() && secrets::codeMatches(hash, normalisedCode(code));
}

std::string normalisedCode(std::string_view code) {
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

void startLife(World& world, Account& account, const std::string& sex, int car) {
    const auto& catalogue = world.catalogue();
    const auto& start = catalogue.file("life")["start"];
    const auto& stages = catalogue.list("life", "stages");
    const int jobId = start["jobid"].integer32();
    const auto* job = catalogue.find("jobs", "jobs", jobId);
    auto& life = account.life;
    const bool reborn = life.phase == LifePhase::ended;

    Life next;
    // The first life takes the number kept for it, and a life chosen again before its first spin keeps its own.
    next.id = reborn ? world.state().nextLifeId++ : life.id;
    next.tensei = life.tensei + (reborn ? 1 : 0);
    next.pastlifetotalmoney = life.pastlifetotalmoney;
    next.car = car;
    next.sex = sex;
    next.chiryoku = start["chiryoku"].integer32();
    next.tairyoku = start["tairyoku"].integer32();
    next.miryoku = start["miryoku"].integer32();
    next.money = start["money"].integer();
    next.masu = 0;
    next.kukanid = 0;
    next.kukan = stages.empty() ? std::string() : stages.front()["name"].text();
    next.jobid = jobId;
    next.job = job ? (*job)["name"].text() : std::string();
    next.roulette = start["roulette"].integer32();
    next.phase = LifePhase::playing;
    life = std::move(next);
    world.changed();
}

json::Object profileJson(const Account& account) {
    const auto& avatar = account.avatar;
    const auto& life = account.life;
    return json::Object{
        {"avatarid", account.id},
        {"nickname", avatar.nickname},
        {"exp", avatar.exp},
        {"icode", avatar.icode},
        {"itemid", avatar.itemid},
        {"fitemid", avatar.fitemid},
        {"lifeid", life.id},
        {"car", life.car},
        {"masu", life.masu},
        {"marriage", life.marriage},
        {"marriagename", life.marriagename},
        {"money", life.money},
        {"totalmoney", life.money + life.pastlifetotalmoney},
        {"jobid", life.jobid},
        {"job", life.job},
        {"sex", life.sex},
        {"pastlifetotalmoney", life.pastlifetotalmoney},
    };
}

json::Object statusJson(const Account& account) {
    return json::Object{{"avatar", avatarJson(account.avatar)}, {"life", lifeJson(account.life)}};
}

}  // namespace mirufo::server::players
