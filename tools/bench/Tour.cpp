#include "tools/bench/Tour.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "app/widgets/VQManualLayer.h"
#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "tools/player/Autoplay.h"

namespace mirufo::tour {
namespace {

std::function<void(const drive::Look&)>& watcher() {
    static std::function<void(const drive::Look&)> shown;
    return shown;
}

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// What closes a window, a popup or a screen, and what moves a notice on, the likeliest way back first: the
/// top-most window's first of them is pressed. The menu's tab comes last, as it lies over every screen.
const std::vector<std::string> kClosers = {
    // A request that got no answer goes again, as a player would send it.
    "common_system_btn_retry.png",
    "common_game_btn_close.png",
    "friend_close.png",
    "common_avatar_btn_back.png",
    "coinshop_btn_back.png",
    "common_avatar_get_close.png",
    "itembox_use_close.png",
    "common_game_btn_back.png",
    "itembox_shop_btn_nobuy.png",
    "itembox_btn_sell_no.png",
    "itembox_btn_use_no.png",
    "loveevent_btn_no.png",
    "start_push_no.png",
    "friend_btn_no.png",
    "event_shop_btn_change.png",
    "coinshop_btn_later.png",
    "propose_btn_ok.png",
    "friend_btn_ok.png",
    "itemuse_ok.png",
    "common_avatar_itemget1.png",
    "itembox_shop_btn_thanks.png",
    "gacha_btn_skip.png",
    "topics_next.png",
    "main_menu_close.png",
};

constexpr auto kMenuTab = "main_menu_close.png";

/// Pictures as large as a screen that still leave the board in view: the closed menu's invisible blocker.
const std::vector<std::string> kSeeThrough = {"common_overlay_alpla0.png"};

bool covers(const drive::SeenPicture& seen) {
    if (seen.box.size.width < 300 || seen.box.size.height < 200) return false;
    return std::find(kSeeThrough.begin(), kSeeThrough.end(), baseName(seen.name)) == kSeeThrough.end();
}

/// The nickname screen's road to a new life: the name, the sex, the car and the start.
bool registerPlayer(Player& player, const std::string& nickname) {
    if (sees(player, "tutorial_start.png")) {
        player.tap({240, 160});
        player.wait(0.5);
        // The entry, in sight now that the help has gone, before anything is typed into it.
        lookAt(player);
    }
    player.tap({240, 186});
    if (!player.type(nickname) || !player.press("common_game_btn_next.png")) return false;
    return waitFor(player, "start_text_sex.png", 10);
}

bool chooseLife(Player& player) {
    if (!player.press("start_pin_women.png") || !waitFor(player, "start_text_car.png", 10)) return false;
    if (!player.press("start_car_red.png") || !waitFor(player, "start_text_check.png", 10)) return false;
    return player.press("start_btn_start.png");
}

int closerRank(const drive::SeenPicture& seen) {
    const auto found = std::find(kClosers.begin(), kClosers.end(), baseName(seen.name));
    return found == kClosers.end() ? -1 : static_cast<int>(found - kClosers.begin());
}

/// Where the top-most window begins in drawing order: just after the last picture that covers the screen.
std::size_t topWindow(const drive::Look& look) {
    const auto& seen = look.pictures;
    const auto cover = std::find_if(seen.rbegin(), seen.rend(), covers);
    return cover == seen.rend() ? 0 : static_cast<std::size_t>(seen.rend() - cover);
}

/// The button that closes the top-most window: of those drawn over its backdrop, the first of `kClosers`; else
/// the top-most closer of all.
const drive::SeenPicture* closer(const drive::Look& look) {
    const auto& seen = look.pictures;
    const std::size_t from = topWindow(look);
    const drive::SeenPicture* best = nullptr;
    for (std::size_t i = from; i < seen.size(); ++i) {
        const int rank = closerRank(seen[i]);
        if (rank >= 0 && (!best || rank < closerRank(*best))) best = &seen[i];
    }
    if (best) return best;
    const auto top = std::find_if(seen.rbegin(), seen.rend(), [](const auto& one) { return closerRank(one) >= 0; });
    return top == seen.rend() ? nullptr : &*top;
}

/// Follows a page that waits for one control (a tutorial's, a proposal's) unless a window lies over it.
bool followsGuide(Player& player, const drive::Look& look) {
    drive::Look top = look;
    // The top-most window begins just after its backdrop, which may be the guided page itself.
    const std::size_t from = topWindow(look);
    top.pictures.erase(top.pictures.begin(),
                       top.pictures.begin() + static_cast<std::ptrdiff_t>(from > 0 ? from - 1 : 0));
    return drive::followGuide(player, top);
}

bool inTutorial(const drive::Look& look) {
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [](const drive::SeenPicture& seen) { return baseName(seen.name).starts_with("tutorial_"); });
}

/// Goes through the tutorial on show, page by page, as it asks; false when it does not end.
bool followTutorial(Player& player) {
    for (int page = 0; page < 60; ++page) {
        const drive::Look look = lookAt(player);
        if (!inTutorial(look)) return true;
        if (!followsGuide(player, look) && !player.press("propose_btn_ok.png")) player.tap({240, 160});
        player.wait(1.2);
    }
    return false;
}

}  // namespace

bool watching() {
    return static_cast<bool>(watcher());
}

drive::Look lookAt(Player& player) {
    drive::Look seen = player.look();
    if (watcher()) watcher()(seen);
    return seen;
}

void watch(std::function<void(const drive::Look&)> shown) {
    watcher() = std::move(shown);
}

bool sees(const drive::Look& look, const std::string& picture) {
    const std::string wanted = baseName(picture);
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [&](const drive::SeenPicture& seen) { return baseName(seen.name) == wanted; });
}

bool onTop(const drive::Look& look, const std::string& picture) {
    const auto& seen = look.pictures;
    return std::any_of(seen.begin() + static_cast<std::ptrdiff_t>(topWindow(look)), seen.end(),
                       [&](const drive::SeenPicture& one) { return baseName(one.name) == picture; });
}

bool reads(const drive::Look& look, const std::string& text) {
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

bool sees(Player& player, const std::string& picture) {
    return sees(lookAt(player), picture);
}

bool waitFor(Player& player, const std::string& picture, double limit) {
    for (double waited = 0; waited < limit; waited += 0.1) {
        if (sees(player, picture)) {
            player.wait(0.4);
            return true;
        }
        player.wait(0.1);
    }
    return false;
}

bool reachBoard(Player& player, const std::string& nickname) {
    for (double waited = 0; waited < 60; waited += 0.1) {
        const drive::Look look = lookAt(player);
        if (sees(look, "main_menu_close.png")) {
            player.wait(1);
            return returnToBoard(player);
        }
        if (sees(look, "start_text_name.png")) {
            player.wait(0.4);
            if (!registerPlayer(player, nickname)) return false;
            continue;
        }
        if (sees(look, "start_text_sex.png")) {
            player.wait(0.4);
            if (!chooseLife(player)) return false;
            continue;
        }
        // A request that got no answer is sent again, as a player would.
        if (sees(look, "common_system_btn_retry.png")) {
            player.press("common_system_btn_retry.png");
            continue;
        }
        player.wait(0.1);
    }
    return false;
}

bool atBoard(Player& player) {
    if (desktop::DesktopPlatform::shared().topDialog()) return false;
    const drive::Look look = lookAt(player);
    if (!sees(look, "main_menu_close.png") || sees(look, "main_menu_btn_shop.png")) return false;
    return std::none_of(look.pictures.begin(), look.pictures.end(), covers);
}

bool returnToBoard(Player& player, int presses) {
    for (int i = 0; i < presses; ++i) {
        // A help picture that has only begun to fade in comes into sight before a tap ends it, as a player sees it.
        if (VQManualLayer::getInstance()->isShowing() && !inTutorial(lookAt(player))) player.wait(0.5);
        if (atBoard(player)) return true;
        if (desktop::DesktopDialog* dialog = desktop::DesktopPlatform::shared().topDialog()) {
            dialog->answer(0);
            player.wait(0.5);
            continue;
        }
        const drive::Look look = lookAt(player);
        const drive::SeenPicture* top = closer(look);
        // A guided page moves on, as it locks everything else; the open menu lies over whatever is under it, and
        // goes next.
        const bool moved =
            followsGuide(player, look) || (onTop(look, "main_menu_btn_shop.png") && player.press(kMenuTab));
        if (moved) {
            // Done for this look.
        } else if (top && baseName(top->name) != kMenuTab) {
            player.tap(top->box.centre());
        } else if (sees(look, "start_text_name.png") || sees(look, "start_text_sex.png")) {
            return reachBoard(player, "もどり");
        } else if (!drive::goOn(player)) {
            // Nothing of the life's course waits for the player (an event, a wheel, the crossroads).
            if (top && sees(look, "main_menu_btn_shop.png")) {
                // The menu is open under something that has no closer of its own: its tab closes it.
                player.press(kMenuTab);
            } else if (i % 2 == 0) {
                // Help pages and results go on at a tap anywhere.
                player.tap({240, 160});
            } else {
                player.back();
            }
        }
        player.wait(0.8);
    }
    return atBoard(player);
}

namespace {

constexpr auto kGameMenu = "main_btn_submenu.png";
constexpr auto kOptions = "main_menu_btn_other.png";
/// The cells of the item box's first page, row by row.
constexpr auto kItemCells = "267 235 341 235 415 235 267 165 341 165 415 165 267 95 341 95 415 95";

/// The steps that press the pictures in turn, each once the one before has opened: a menu slides open at once, a
/// screen takes a second. Then the further steps.
std::vector<std::string> pressing(std::initializer_list<std::string_view> pictures,
                                  std::initializer_list<std::string_view> then = {}) {
    std::vector<std::string> steps;
    for (const std::string_view picture : pictures) {
        if (!steps.empty()) steps.emplace_back(steps.size() == 1 ? "wait 0.5" : "wait 1");
        steps.push_back("press " + std::string(picture));
    }
    if (then.size() > 0) steps.emplace_back("wait 1");
    for (const std::string_view step : then) steps.emplace_back(step);
    return steps;
}

/// The item box, through its tutorial the first time, with the item of that name chosen and then the steps.
std::vector<std::string> inTheItemBox(std::initializer_list<std::string_view> then) {
    std::vector<std::string> steps = pressing({kMenuTab, "main_menu_btn_item.png"}, {"tutorial"});
    for (const std::string_view step : then) steps.emplace_back(step);
    return steps;
}

std::string seekInTheBox(std::string_view what) {
    return "seek " + std::string(what) + " " + kItemCells;
}

}  // namespace

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"main menu", pressing({kMenuTab}), "main_menu_btn_shop.png"},
        {"shop menu", pressing({kMenuTab, "main_menu_btn_shop.png"}), "shop_btn_coinshop.png"},
        {"coin shop", pressing({kMenuTab, "main_menu_btn_shop.png", "shop_btn_coinshop.png"}),
         "coinshop_list_back1.png"},
        {"exchange shop", pressing({kMenuTab, "main_menu_btn_shop.png", "shop_btn_itemshop.png"}),
         "itemshop_cell1.png"},
        {"gacha menu", pressing({kMenuTab, "main_menu_btn_gacha.png"}), "gacha_btn_coingacha.png"},
        {"coin gacha", pressing({kMenuTab, "main_menu_btn_gacha.png", "gacha_btn_coingacha.png"}),
         "gacha_coingacha_btn_count1.png"},
        {"point gacha", pressing({kMenuTab, "main_menu_btn_gacha.png", "gacha_btn_pointgacha.png"}),
         "gacha_pointgacha_btn_count1.png"},
        {"item box", inTheItemBox({}), "itembox_box.png"},
        {"item mix", inTheItemBox({seekInTheBox("itembox_btn_mix1.png"), "press itembox_btn_mix1.png"}),
         "itembox_mix_back.png"},
        {"dressing room", inTheItemBox({"press itembox_btn_avatar1.png"}), "room_back.png"},
        {"ranking", pressing({kMenuTab, "main_menu_btn_ranking.png"}), "ranking_back.png"},
        {"friends", pressing({kMenuTab, "main_menu_btn_friend.png"}), "friend_back.png"},
        {"options", pressing({kMenuTab, kOptions}), "other_btn_bgm.png"},
        {"how to play", pressing({kMenuTab, kOptions, "other_btn_how.png"}), "other_how_back.png"},
        {"music", pressing({kMenuTab, kOptions, "other_btn_bgm.png"}), "other_bgm_btn_off_off.png"},
        {"nickname", pressing({kMenuTab, kOptions, "other_btn_name.png"}), "other_name_text.png"},
        {"credits", pressing({kMenuTab, kOptions, "other_btn_credit2.png"}), "other_credit_nk.png"},
        {"game data", pressing({kMenuTab, kOptions, "other_btn_gamedata.png", "friend_btn_yes.png"}),
         "other_gamedata_cord.png"},
        {"add a friend", pressing({kMenuTab, "main_menu_btn_friend.png", "friend_btn_add.png"}),
         "friend_detail_input.png"},
        {"ranking of friends", pressing({kMenuTab, "main_menu_btn_ranking.png", "ranking_btn_friend_off2.png"}),
         "ranking_btn_friend_on2.png"},
        {"ranking of lives", pressing({kMenuTab, "main_menu_btn_ranking.png", "ranking_btn_reborn_off2.png"}),
         "ranking_btn_reborn_on2.png"},
        {"money", pressing({"main_status_dollar_back.png"}), "bill_none.png"},
        {"game menu", pressing({kGameMenu}), "submenu.png"},
        {"proposals", pressing({kGameMenu, "submenu_btn_proposelist.png"}), "propose_history.png"},
        {"players met", pressing({kGameMenu, "submenu_btn_frienddemand.png"}), "subfriend.png"},
        {"property", pressing({kGameMenu, "submenu_btn_detail.png"}), "status_headline_aseets.png"},
        {"messages", pressing({kGameMenu, "submenu_btn_tweet.png"}), "tweet_text.png"},
        {"property book", pressing({kGameMenu, "submenu_btn_book.png"}), "book_back.png"},
        {"trophies", pressing({kGameMenu, "submenu_btn_trophy.png"}), "trophy_back.png"},
    };
    return all;
}

const std::vector<Screen>& spendingScreens() {
    // A new player's box holds a drink and a book that are used up or sold here, and coins that buy a coat of the
    // exchange shop, rare enough to be asked about twice before it goes.
    static const std::vector<Screen> all = {
        {"item use", inTheItemBox({seekInTheBox("itembox_btn_use.png"), "wait 0.5", "press itembox_btn_use.png"}),
         "itembox_use_conf.png"},
        {"item used",
         inTheItemBox({seekInTheBox("itembox_btn_use.png"), "wait 0.5", "press itembox_btn_use.png", "wait 1",
                       "press itembox_btn_use_ok.png"}),
         "itemuse_back.png",
         {"体力が3上がった！"}},
        {"item sale",
         inTheItemBox({seekInTheBox("参考書"), "wait 0.5", "press itembox_btn_sell.png"}),
         "itembox_btn_sell_check.png",
         {"参考書", "$50"}},
        {"item sold",
         inTheItemBox({seekInTheBox("参考書"), "wait 0.5", "press itembox_btn_sell.png", "wait 1",
                       "press itembox_btn_sell_ok.png"}),
         "itembox_btn_sell_check1.png"},
        // The coat's buy button, on the list's second row.
        {"exchange confirmation",
         pressing({kMenuTab, "main_menu_btn_shop.png", "shop_btn_itemshop.png"}, {"tap 409 118"}),
         "itemshop_window_s.png",
         {"白衣"}},
        {"exchanged",
         pressing({kMenuTab, "main_menu_btn_shop.png", "shop_btn_itemshop.png"},
                  {"tap 409 118", "wait 1", "press common_avatar_btn_buy.png"}),
         "itembox_shop_btn_thanks.png"},
        {"rare item sale",
         inTheItemBox({seekInTheBox("白衣"), "wait 0.5", "press itembox_btn_sell.png", "wait 1",
                       "press itembox_btn_sell_ok.png"}),
         "itembox_btn_sell_check2.png",
         {"白衣", "$800"}},
    };
    return all;
}

const std::vector<Screen>& occasionalScreens() {
    static const std::vector<Screen> all = {
        {"LOVE time", pressing({kGameMenu, "submenu_btn_lovetime.png"}, {"tutorial"}), "loveevent_btn_invite.png"},
    };
    return all;
}

const Screen& screen(const std::string& name) {
    for (const Screen& known : screens()) {
        if (known.name == name) return known;
    }
    throw std::out_of_range("no screen named " + name);
}

bool runStep(Player& player, const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    if (verb == "press" || verb == "press?") {
        std::string picture;
        words >> picture;
        const bool pressed = player.press(picture);
        return pressed || verb == "press?";
    }
    if (verb == "tap") {
        float x = 0, y = 0;
        if (!(words >> x >> y)) return false;
        player.tap({x, y});
        return true;
    }
    if (verb == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!(words >> x1 >> y1 >> x2 >> y2)) return false;
        player.drag({x1, y1}, {x2, y2}, 0.3);
        return true;
    }
    if (verb == "tutorial") return followTutorial(player);
    if (verb == "seek") {
        std::string wanted;
        words >> wanted;
        const auto found = [&] {
            const drive::Look look = lookAt(player);
            return sees(look, wanted) || reads(look, wanted);
        };
        float x = 0, y = 0;
        while (!found() && words >> x >> y) {
            player.tap({x, y});
            player.wait(0.5);
        }
        return found();
    }
    if (verb == "wait") {
        double seconds = 0;
        if (!(words >> seconds)) return false;
        player.wait(seconds);
        return true;
    }
    return false;
}

bool open(Player& player, const Screen& screen, double limit) {
    for (const std::string& step : screen.steps) {
        if (!runStep(player, step)) return false;
    }
    if (!waitFor(player, screen.shows, limit)) return false;
    const drive::Look look = lookAt(player);
    return std::all_of(screen.reads.begin(), screen.reads.end(),
                       [&](const std::string& text) { return reads(look, text); });
}

}  // namespace mirufo::tour
