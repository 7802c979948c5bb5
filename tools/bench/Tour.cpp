#include "tools/bench/Tour.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"

namespace mirufo::tour {
namespace {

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

/// Tutorial pages that wait for one control of the screen under them, and that control.
const std::vector<std::pair<std::string, std::string>> kTutorialAsks = {
    {"tutorial_itemmix4.png", "itembox_btn_mix1.png"},  {"tutorial_itemmix9.png", "itembox_after.png"},
    {"tutorial_itemmix11.png", "itembox_btn_next.png"}, {"tutorial_itemmix12.png", "itembox_after.png"},
    {"tutorial_itemmix14.png", "itembox_btn_mix3.png"}, {"itembox_btn_mix_skip.png", "itembox_btn_mix_skip.png"},
};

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

/// True when the picture is drawn in the top-most window.
bool onTop(const drive::Look& look, const std::string& picture) {
    const auto& seen = look.pictures;
    return std::any_of(seen.begin() + static_cast<std::ptrdiff_t>(topWindow(look)), seen.end(),
                       [&](const drive::SeenPicture& one) { return baseName(one.name) == picture; });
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

bool inTutorial(const drive::Look& look) {
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [](const drive::SeenPicture& seen) { return baseName(seen.name).starts_with("tutorial_"); });
}

/// Goes through the tutorial on show, page by page, as it asks; false when it does not end.
bool followTutorial(Player& player) {
    for (int page = 0; page < 60; ++page) {
        const drive::Look look = player.look();
        if (!inTutorial(look)) return true;
        const auto asked = std::find_if(kTutorialAsks.begin(), kTutorialAsks.end(),
                                        [&](const auto& ask) { return sees(look, ask.first); });
        if (!(asked != kTutorialAsks.end() && player.press(asked->second)) && !player.press("propose_btn_ok.png")) {
            player.tap({240, 160});
        }
        player.wait(1.2);
    }
    return false;
}

}  // namespace

bool sees(const drive::Look& look, const std::string& picture) {
    const std::string wanted = baseName(picture);
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [&](const drive::SeenPicture& seen) { return baseName(seen.name) == wanted; });
}

bool sees(Player& player, const std::string& picture) {
    return sees(player.look(), picture);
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
        const drive::Look look = player.look();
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
    const drive::Look look = player.look();
    if (!sees(look, "main_menu_close.png") || sees(look, "main_menu_btn_shop.png")) return false;
    return std::none_of(look.pictures.begin(), look.pictures.end(), covers);
}

bool returnToBoard(Player& player, int presses) {
    for (int i = 0; i < presses; ++i) {
        if (atBoard(player)) return true;
        if (desktop::DesktopDialog* dialog = desktop::DesktopPlatform::shared().topDialog()) {
            dialog->answer(0);
            player.wait(0.5);
            continue;
        }
        const drive::Look look = player.look();
        const auto asked = std::find_if(kTutorialAsks.begin(), kTutorialAsks.end(),
                                        [&](const auto& ask) { return sees(look, ask.first); });
        const drive::SeenPicture* top = closer(look);
        if ((asked != kTutorialAsks.end() && player.press(asked->second)) ||
            (onTop(look, "main_menu_btn_shop.png") && player.press("main_menu_close.png"))) {
            // The tutorial moves on; or the open menu, which lies over whatever is under it, goes first.
        } else if (top) {
            player.tap(top->box.centre());
        } else if (sees(look, "start_text_name.png") || sees(look, "start_text_sex.png")) {
            return reachBoard(player, "もどり");
        } else if (i % 2 == 0) {
            // Help pages and results go on at a tap anywhere.
            player.tap({240, 160});
        } else {
            player.back();
        }
        player.wait(0.8);
    }
    return atBoard(player);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"main menu", {"press main_menu_close.png"}, "main_menu_btn_shop.png"},
        {"shop menu",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_shop.png"},
         "shop_btn_coinshop.png"},
        {"coin shop",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_shop.png", "wait 1",
          "press shop_btn_coinshop.png"},
         "coinshop_list_back1.png"},
        {"exchange shop",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_shop.png", "wait 1",
          "press shop_btn_itemshop.png"},
         "itemshop_cell1.png"},
        {"gacha menu",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_gacha.png"},
         "gacha_btn_coingacha.png"},
        {"coin gacha",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_gacha.png", "wait 1",
          "press gacha_btn_coingacha.png"},
         "gacha_coingacha_btn_count1.png"},
        {"point gacha",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_gacha.png", "wait 1",
          "press gacha_btn_pointgacha.png"},
         "gacha_pointgacha_btn_count1.png"},
        {"item box",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_item.png", "wait 1", "tutorial"},
         "itembox_box.png"},
        {"item mix",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_item.png", "wait 1", "tutorial",
          "seek itembox_btn_mix1.png 267 235 341 235 415 235 267 165 341 165 415 165 267 95 341 95 415 95",
          "press itembox_btn_mix1.png"},
         "itembox_mix_back.png"},
        {"dressing room",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_item.png", "wait 1", "tutorial",
          "press itembox_btn_avatar1.png"},
         "room_back.png"},
        {"ranking", {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_ranking.png"}, "ranking_back.png"},
        {"friends", {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_friend.png"}, "friend_back.png"},
        {"options", {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png"}, "other_btn_bgm.png"},
        {"how to play",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png", "wait 1",
          "press other_btn_how.png"},
         "other_how_back.png"},
        {"music",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png", "wait 1",
          "press other_btn_bgm.png"},
         "other_bgm_btn_off_off.png"},
        {"nickname",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png", "wait 1",
          "press other_btn_name.png"},
         "other_name_text.png"},
        {"credits",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png", "wait 1",
          "press other_btn_credit2.png"},
         "other_credit_nk.png"},
        {"game data",
         {"press main_menu_close.png", "wait 0.5", "press main_menu_btn_other.png", "wait 1",
          "press other_btn_gamedata.png", "wait 1", "press friend_btn_yes.png"},
         "other_gamedata_cord.png"},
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
        std::string picture;
        words >> picture;
        float x = 0, y = 0;
        while (!sees(player, picture) && words >> x >> y) {
            player.tap({x, y});
            player.wait(0.5);
        }
        return sees(player, picture);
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
    return waitFor(player, screen.shows, limit);
}

}  // namespace mirufo::tour
