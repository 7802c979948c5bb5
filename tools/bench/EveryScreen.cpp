#include "tools/bench/EveryScreen.h"

#include <algorithm>
#include <set>

#include "tools/player/Autoplay.h"

namespace mirufo::tour {
namespace {

/// The start, before the board: the title's preparation, registration, the choice of a life and the start of play.
const std::vector<Sight> kStart = {
    {"title", "common_loading_ic.png"},
    {"start help", "tutorial_start.png"},
    {"nickname entry", "start_text_name.png"},
    {"sex", "start_text_sex.png"},
    {"car", "start_text_car.png"},
    {"new life", "start_text_check.png"},
    // The quiet board, once the start of play is over.
    {"board", ""},
    {"topics", "info.png"},
    {"presents", "present.png"},
    {"login bonus", "loginbonus_cotinuity.png"},
    {"total login bonus", "loginbonus_sum.png"},
    {"login event", "login_bonus.png"},
    {"reward", "common_avatar_itemget1.png"},
};

/// The job training's choice, open to a grown-up only: the journey looks in at the end of each turn until it opens.
const Screen kJobTraining = {
    "job training",
    {"press main_btn_submenu.png", "wait 0.5", "press submenu_btn_job.png"},
    "job_select_text.png",
};

/// A life's course, as it comes.
const std::vector<Sight> kLifesCourse = {
    {"LOVE time begins", "lovetime_anim_big.png"},
    {"wheel", "roulette10.png"},
    {"event", "event.png"},
    {"choice", "common_avatar_btn_a.png"},
    {"trophy won", "common_avatar_trophyget.png"},
    {"gacha tutorial", "tutorial_gacha1.png"},
    {"gacha draw", "gacha_anim_coin_machine.png"},
    {"gacha result", "gacha_result_text.png"},
    {"pay day", "payday.png"},
    {"property shop", "shop_asset_buy_text.png"},
    {"crossroads", "kiro.png"},
    {"crossroads wheel", "roulette6.png"},
    {"crossroads result", "kiro_result.png"},
    {"crossroads tutorial", "tutorial_kiro1.png"},
    {"job change", "kiro_btn_change.png"},
    {kJobTraining.name, kJobTraining.shows},
    {"goal", "assets_goal.png"},
    {"settlement", "assets_result.png"},
    {"settlement ranking", "assets_ranking.png"},
    {"event idea", "post_event_entry.png"},
    {"rebirth", "assets_rebirth_bonus.png"},
    {"staff roll", "staff_back.png"},
};

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

const std::vector<Sight>& everyScreen() {
    static const std::vector<Sight> all = [] {
        std::vector<Sight> sights = kStart;
        for (const auto* list : {&screens(), &spendingScreens(), &occasionalScreens()}) {
            for (const Screen& screen : *list) sights.push_back({screen.name, screen.shows});
        }
        sights.insert(sights.end(), kLifesCourse.begin(), kLifesCourse.end());
        return sights;
    }();
    return all;
}

Journey visitEveryScreen(Player& player, const std::function<void(const std::string& name)>& atSight) {
    Journey journey;
    std::set<std::string> seen;
    // A screen counts once its picture shows; a menu screen only while the tour opens it, since its pictures may
    // show elsewhere first.
    std::set<std::string> opening;
    const auto sighted = [&](const std::string& name) {
        if (!seen.insert(name).second) return;
        journey.seen.push_back(name);
        if (atSight) atSight(name);
    };
    std::set<std::string> menuScreens;
    for (const auto* list : {&screens(), &spendingScreens(), &occasionalScreens()}) {
        for (const Screen& screen : *list) menuScreens.insert(screen.name);
    }
    const auto notice = [&](const drive::Look& look) {
        std::set<std::string> shown;
        for (const drive::SeenPicture& picture : look.pictures) shown.insert(baseName(picture.name));
        for (const Sight& sight : everyScreen()) {
            if (sight.shows.empty() || seen.contains(sight.name) || !shown.contains(sight.shows)) continue;
            if (menuScreens.contains(sight.name) && !opening.contains(sight.name)) continue;
            sighted(sight.name);
        }
    };
    watch(notice);
    const auto stop = [&](std::string why) {
        watch(nullptr);
        journey.failure = std::move(why);
        return journey;
    };

    if (!reachBoard(player, "たびびと")) return stop("the board did not come after the registration");
    sighted("board");
    for (const auto* list : {&screens(), &spendingScreens(), &occasionalScreens()}) {
        for (const Screen& screen : *list) {
            opening = {screen.name};
            if (open(player, screen)) player.wait(1);
            opening.clear();
            if (!returnToBoard(player)) return stop("no way back to the board from " + screen.name);
        }
    }
    const auto lookInAtTheJobTraining = [&] {
        if (seen.contains(kJobTraining.name)) return;
        if (open(player, kJobTraining, 1)) player.wait(1);
        returnToBoard(player);
    };
    const drive::PlayResult life = drive::playLives(player, 1, lookInAtTheJobTraining, notice);
    if (!life.ok) return stop("the life stuck at: " + life.stuck);
    watch(nullptr);
    return journey;
}

}  // namespace mirufo::tour
