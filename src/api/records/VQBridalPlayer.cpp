/*
 * Turns a server answer into a player record and supplies the sex, colour and date helpers that go
 * with it. createFrom copies the answer key by key into a fresh record. The self and partner
 * helpers start from the sex of the shared VQLife instance, so their results follow the current
 * life and not a given record. getUnixTime strips a date to bare digits with stringReplace, then
 * cuts it up by fixed positions with datePiece.
 */
#include "api/records/VQBridalPlayer.h"

#include <charconv>

#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"

namespace {

constexpr engine::Color kMaleColor{26, 170, 240};
constexpr engine::Color kFemaleColor{247, 127, 162};

/// The decimal number at the start of `count` characters from `position`; 0 when there is none.
int datePiece(const std::string& date, std::size_t position, std::size_t count) {
    // substr throws when the position lies past the end, so a date cut short, such as "20240102",
    // yields 0 for hour and minute instead.
    if (position >= date.size()) return 0;
    const std::string_view piece = std::string_view(date).substr(position, count);
    int number = 0;
    // Parsing stops at the first non-digit, and number keeps its 0 when no digit leads the piece.
    std::from_chars(piece.data(), piece.data() + piece.size(), number);
    return number;
}

}  // namespace

VQBridalPlayer* VQBridalPlayer::createFrom(const JsonReader& from) {
    VQBridalPlayer* player = create();
    player->setAvatarID(from.integer("avatarid"));
    player->setNickName(from.text("nickname"));
    player->setInviteCode(from.text("icode"));
    player->setItemID(from.integer("itemid"));
    player->setFItemID(from.integer("fitemid"));
    player->setLifeID(from.integer("lifeid"));
    player->setSex(from.text("sex"));
    player->setCar(from.integer("car"));
    player->setChiryoku(from.integer("chiryoku"));
    player->setTairyoku(from.integer("tairyoku"));
    player->setMiryoku(from.integer("miryoku"));
    player->setMarriageName(from.text("marriagename"));
    player->setMoney(from.integer64("money"));
    player->setTotalMoney(from.integer64("totalmoney"));
    // The assets come from "pastlifetotalmoney"; "totalmoney" fills a separate field.
    player->setTotalAssets(from.integer64("pastlifetotalmoney"));
    player->setMasu(from.integer("masu"));
    player->setKukanID(from.integer("kukanid"));
    player->setKukan(from.text("kukan"));
    player->setJobID(from.integer("jobid"));
    player->setJob(from.text("job"));
    player->setHeart(from.integer("heart"));
    player->setHeartFull(from.integer("heartfull"));
    player->setLastAccess(from.text("lastaccess"));
    player->setSpouse(from.integer("spouse"));
    player->setPartner(from.integer("partner"));
    player->setFriend(from.integer("friend"));
    player->setMarriage(from.integer("marriage"));
    player->setTransmigration(from.integer("transmigration"));
    player->setInvite(from.integer("invite"));
    player->setLoveKey(from.text("key"));
    return player;
}

std::string VQBridalPlayer::getHeartString(int hearts) {
    return "H:" + std::to_string(hearts);
}

std::string VQBridalPlayer::getSexSelf() {
    return VQLife::getInstance()->getSex();
}

std::string VQBridalPlayer::getSexPartner() {
    // Anything other than "m" counts as female here, so the result is always "m" or "f".
    return getSexSelf() == "m" ? "f" : "m";
}

std::string VQBridalPlayer::getSexName(const std::string& sex) {
    if (sex == "m") return "男性";
    if (sex == "f") return "女性";
    return "???";
}

engine::Color VQBridalPlayer::getSexColor(const std::string& sex) {
    return sex == "m" ? kMaleColor : kFemaleColor;
}

engine::Color VQBridalPlayer::getSexColorSelf() {
    return getSexSelf() == "m" ? kMaleColor : kFemaleColor;
}

engine::Color VQBridalPlayer::getSexColorPartner() {
    return getSexSelf() == "m" ? kFemaleColor : kMaleColor;
}

// Works on its own copy of the date. Removing the separators makes the positions fixed, so month,
// day, hour and minute need two digits each: "2024/01/02 03:04" becomes "202401020304".
std::time_t VQBridalPlayer::getUnixTime(std::string date) {
    if (date.empty()) return -1;
    stringReplace(date, "/", "");
    stringReplace(date, ":", "");
    stringReplace(date, " ", "");
    std::tm calendar{};
    // tm_year counts from 1900 and tm_mon from 0, so that example gives 124 and 0.
    calendar.tm_year = datePiece(date, 0, 4) - 1900;
    calendar.tm_mon = datePiece(date, 4, 2) - 1;
    calendar.tm_mday = datePiece(date, 6, 2);
    calendar.tm_hour = datePiece(date, 8, 2);
    calendar.tm_min = datePiece(date, 10, 2);
    // Whether summer time was in force that day is for the C library to know.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

void VQBridalPlayer::stringReplace(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
