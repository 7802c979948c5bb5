#pragma once

#include <cstdint>
#include <string>

#include "server/core/Json.h"

namespace mirufo::server {

/// The account, which outlives the lives: what the game shows as "avatar".
struct Avatar {
    std::string nickname;
    int exp = 0;
    int coin = 0;
    /// The invite code, by which friends find the account and take-over names it.
    std::string icode;
    int itemid = 0;
    int fitemid = 0;
    int itemmax = 100;
    std::string pushkey;
    int loveticket = 0;
    int point = 0;
};

/// Where a life stands. A player may quit between registering and starting the first life.
enum class LifePhase { notStarted = 0, playing = 1, ended = 2 };

/// The current life on the board: what the game shows as "life". Flags are numbers, as they go out.
struct Life {
    int id = 0;
    int tensei = 0;
    int car = 0;
    /// "m" or "f"; "-" before the first life has started.
    std::string sex = "-";
    int chiryoku = 0;
    int tairyoku = 0;
    int miryoku = 0;
    std::int64_t money = 0;
    /// -1 until the car is placed on the board.
    int masu = -1;
    int marriage = 0;
    std::string marriagename;
    int son = 0;
    int daughter = 0;
    int kukanid = 0;
    std::string kukan;
    int jobid = 0;
    std::string job;
    int housecount = 0;
    int stockcount = 0;
    int othercount = 0;
    std::int64_t pastlifetotalmoney = 0;
    int relogin = 0;
    std::string reloginmessage;
    int roulette = 0;
    int remain = 0;
    int nextdeme = 0;
    int announce = 0;
    int ltopen = 0;
    /// Seconds until LOVE time next opens or closes.
    int ltremain = 0;

    LifePhase phase = LifePhase::notStarted;
    /// Spins taken in this life; a life that has none yet may be chosen again.
    int turns = 0;
};

/// One player: the account, its current life, and what each feature keeps of it under its own name.
struct Account {
    int id = 0;
    /// The login key's digest (see Digest.h) and the take-over code's salted hash (see Secrets.h), never the secrets
    /// themselves; an empty take-over hash means no code is waiting.
    std::string keyDigest;
    std::string takeoverDigest;
    /// Computer players have no key and never log in.
    int computer = 0;
    Avatar avatar;
    Life life;
    std::int64_t registeredAt = 0;
    /// Login days, counted in the days of the server's clock.
    std::int64_t lastLoginDay = -1;
    int serialLoginDays = 0;
    int totalLoginDays = 0;
    /// Each feature's own records of this player, under the feature's name.
    json::Object sections;
};

/// The ten keys of "avatar" and the 29 of "life", always all of them: the game reads an absent number as 0.
json::Object avatarJson(const Avatar& avatar);
json::Object lifeJson(const Life& life);

/// The whole account as the state file keeps it, and back; missing keys keep their defaults.
json::Value accountToState(const Account& account);
Account accountFromState(const json::Value& value);

}  // namespace mirufo::server
