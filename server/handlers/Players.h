#pragma once

#include <string>
#include <string_view>

#include "server/core/Account.h"
#include "server/core/Json.h"
#include "server/core/World.h"

/// Rules about players that several features share: making an account, keys and codes, starting a life.
namespace mirufo::server::players {

/// Invite and take-over codes: easy to read aloud and type, at most 10 characters.
constexpr std::size_t kCodeLength = 8;
constexpr std::size_t kNicknameLength = 10;

/// A nickname the game can show: 1 to 10 characters of UTF-8, no control characters, not only spaces.
bool validNickname(std::string_view nickname);

/// A new account with the catalogue's starting avatar and a fresh invite code, not yet in a life.
Account& addAccount(World& world, std::string nickname);

/// Gives the account a new login key, which replaces any former one, and returns it; only its digest is kept. The
/// realtime connections opened with the former key are closed.
std::string issueLoginKey(World& world, Account& account);
/// A new take-over code. The account keeps it only as a salted slow hash (`secrets::hashCode`), which is made away
/// from other calls.
std::string drawTakeoverCode(World& world);
/// True when `code` is the take-over code that `hash`, as an account keeps it, was made from.
bool takeoverCodeMatches(std::string_view hash, std::string_view code);
/// Codes are shown in capitals; a player may type them in either case.
std::string normalisedCode(std::string_view code);

/// Starts a new life with that sex ("m" or "f") and car colour (1 to 6); a life that had ended counts a rebirth.
void startLife(World& world, Account& account, const std::string& sex, int car);

/// The "avatar" and "life" objects of the status answer, which the game's records are filled from.
json::Object statusJson(const Account& account);

/// Another player as friend lists, applications, the search answer and the players on a square show them.
json::Object profileJson(const Account& account);

}  // namespace mirufo::server::players
