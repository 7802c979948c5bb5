#include "tools/bench/EveryScreen.h"

#include <algorithm>
#include <set>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "engine/core/Clock.h"
#include "tools/bench/LoveTime.h"
#include "tools/player/Autoplay.h"

namespace mirufo::tour {
namespace {

constexpr auto kLoginEvent = "login event";
/// Lives enough for every screen of a life's course.
constexpr int kMostLives = 3;
/// A day of the game's clock.
constexpr double kDay = 24 * 60 * 60;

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
    {kLoginEvent, "login_bonus.png"},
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
    {"LOVE time help", "tutorial_lovetime1.png"},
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

/// LOVE time, in the lobby that the board's LOVE button opens: its help, inviting and being invited, the three
/// games, the proposal from both sides and its two outcomes, and a child.
const std::vector<Sight> kLoveTime = {
    {"LOVE lobby help", "tutorial_lovetime2.png"},
    {"LOVE invitation", "lovegame_ask_text.png"},
    {"LOVE waiting", "married_btn_cancel.png"},
    {"love check help", "tutorial_lovegame1.png"},
    {"love check", "lovegame_lovecheck_btn_1.png"},
    {"love check answers", "lovegame_lovecheck_my_answer.png"},
    {"stopwatch help", "tutorial_lovegame2.png"},
    {"stopwatch", "lovegame_stopwatch_start.png"},
    {"meeting place help", "tutorial_lovegame3.png"},
    {"meeting place", "lovegame_appointment_cafe.png"},
    {"LOVE game result", "lovegame_intimacy.png"},
    {"LOVE invitations", "lovegame_btn_invited_list_on.png"},
    {"LOVE invitation received", "lovegame_invted_text.png"},
    {"no LOVE ticket", "loveevent_btn_itemshop.png"},
    {"proposal", "propose01_heart_text.png"},
    {"proposal words", "propose01_word_text.png"},
    {"proposal confirmation", "propose01_check_text.png"},
    // Who proposes is the server's draw, and so is a computer player's answer.
    {"proposal received", "window_avatar_propose1.png", true},
    {"proposal answer", "propose02_answer_input_text.png", true},
    {"proposal answer confirmation", "propose02_text.png", true},
    {"proposal accepted", "propose_success.png"},
    {"proposal refused", "propose_miss.png", true},
    {"birth", "event_baby.png"},
    {"birth animation", "event_anim_stork.png"},
};

/// Games enough for every screen of LOVE time: the three games come as the server draws them, and a child after
/// the wedding as the hearts grow.
constexpr int kMostLoveGames = 24;
/// How long the stopwatch runs before she stops it.
constexpr double kStopWatchSeconds = 10;
/// How long a computer player may take to invite her.
constexpr double kInvitationWait = 120;
constexpr int kTicketCoins = 30;

/// LOVE time from the quiet board until each of its screens has shown (`seen`), through the lobby: the first
/// single participant is invited while the tickets last, and a ticket bought with coins when none is left; a
/// computer player's invitation is accepted when one comes; a proposal is answered no until her own proposal and a
/// no have shown. Married, she plays on with her husband for a child. Empty, or the step that did not come.
std::string playLoveTime(Player& player, const std::function<bool(const std::string&)>& seen) {
    LoveTime love(player);
    if (!love.openLobby()) return love.failure();
    const auto done = [&] {
        return std::all_of(kLoveTime.begin(), kLoveTime.end(), [&](const Sight& sight) { return seen(sight.name); });
    };
    const VQAvatar* avatar = VQAvatar::getInstance();
    for (int game = 0; game < kMostLoveGames && !done(); ++game) {
        // Without a ticket she can only be invited. The computer players invite her once she has waited a while
        // in the lobby, her partner of the last game too. Married, nobody invites her: she buys
        // her tickets, and the coins for them when they run short, since a child comes only as the hearts grow.
        const bool single = !VQLife::getInstance()->getMarriage();
        // Married, she may play with her husband alone, whoever he is: the partner she proposed to, or a player
        // whose invitation she took. The list after the wedding marks him.
        std::string partner;
        love.until(
            [&] {
                partner = single ? love.firstParticipant() : love.spouse();
                return !partner.empty();
            },
            10);
        if (partner.empty()) return single ? "nobody in the lobby" : "no husband in the lobby";
        const bool coins = avatar->getCoin() >= kTicketCoins || (!single && love.buyCoins());
        const bool ticket = avatar->getLoveTicket() >= 1 || (coins && love.buyTicket(partner));
        if (!love.failure().empty()) break;
        const double wait = (game > 0 && !seen("LOVE invitation received")) || !ticket ? kInvitationWait : 0;
        const std::string inviter = single ? love.awaitInvitation(wait) : "";
        bool started = false;
        if (!inviter.empty()) {
            started = love.accept(inviter);
            if (!started && love.failure().empty()) continue;
        } else if (ticket) {
            started = love.invite(partner);
        } else {
            // Nothing more to play with: the screens still to come wait for another life.
            break;
        }
        if (!started || !love.playGame(kStopWatchSeconds)) break;
        love.idle(1);
        if (love.proposal()) love.propose(!seen("proposal words") || !seen("proposal refused"));
        love.dismissPopups();
        love.idle(1);
    }
    return love.failure();
}

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool isHelp(const std::string& picture) {
    return picture.starts_with("tutorial_");
}

/// A screen of the start or of LOVE time is in sight once nothing lies over it: not the next window of the start, nor
/// the game screen over a window of the lobby, nor the help page that a game opens with.
bool inSight(const drive::Look& look, const Sight& sight) {
    if (isHelp(sight.shows)) return true;
    const bool help = std::any_of(look.pictures.begin(), look.pictures.end(),
                                  [](const drive::SeenPicture& seen) { return isHelp(baseName(seen.name)); });
    return !help && onTop(look, sight.shows);
}

}  // namespace

const std::vector<Sight>& everyScreen() {
    static const std::vector<Sight> all = [] {
        std::vector<Sight> sights = kStart;
        for (const auto* list : {&screens(), &spendingScreens(), &occasionalScreens()}) {
            for (const Screen& screen : *list) sights.push_back({screen.name, screen.shows});
        }
        sights.insert(sights.end(), kLoveTime.begin(), kLoveTime.end());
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
    std::set<std::string> loveScreens;
    for (const Sight& sight : kLoveTime) loveScreens.insert(sight.name);
    // The start's windows come one over another: each counts once it is the one in front.
    std::set<std::string> startScreens;
    for (const Sight& sight : kStart) startScreens.insert(sight.name);
    const auto notice = [&](const drive::Look& look) {
        std::set<std::string> shown;
        for (const drive::SeenPicture& picture : look.pictures) shown.insert(baseName(picture.name));
        for (const Sight& sight : everyScreen()) {
            if (sight.shows.empty() || seen.contains(sight.name) || !shown.contains(sight.shows)) continue;
            if (menuScreens.contains(sight.name) && !opening.contains(sight.name)) continue;
            if ((loveScreens.contains(sight.name) || startScreens.contains(sight.name)) && !inSight(look, sight)) {
                continue;
            }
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
    const std::string love = playLoveTime(player, [&](const std::string& name) { return seen.contains(name); });
    if (!love.empty()) return stop("LOVE time stopped: " + love);
    if (!returnToBoard(player)) return stop("no way back to the board from LOVE time");
    const auto atTurnEnd = [&] {
        // The login event draws one of the day's events, and some show the points banner in place of the login
        // event's own: she comes back the next day at the same hour, and the next turn's end sends her to log in
        // again, until a login event of its own banner has shown.
        if (!seen.contains(kLoginEvent)) engine::clock::advance(kDay);
        if (seen.contains(kJobTraining.name)) return;
        if (open(player, kJobTraining, 1)) player.wait(1);
        returnToBoard(player);
    };
    const auto allSeen = [&](const std::vector<Sight>& sights) {
        return std::all_of(sights.begin(), sights.end(), [&](const Sight& sight) { return seen.contains(sight.name); });
    };
    // A life's course comes as the server draws it: the events that ask (a choice, a wheel) may all pass her by
    // in one life, and the next life brings more of them.
    for (int lives = 1;; ++lives) {
        const drive::PlayResult life = drive::playLives(player, 1, atTurnEnd, notice);
        if (!life.ok) return stop("the life stuck at: " + life.stuck);
        // What her first life of LOVE time could not show (her answer to a proposal, when she married at her own
        // proposal) the next life may.
        if (lives == 1 && !allSeen(kLoveTime)) {
            if (!returnToBoard(player)) return stop("no way back to the board in the new life");
            const std::string again =
                playLoveTime(player, [&](const std::string& name) { return seen.contains(name); });
            if (!again.empty()) return stop("LOVE time stopped in the new life: " + again);
            if (!returnToBoard(player)) return stop("no way back to the board from LOVE time in the new life");
        }
        if (allSeen(kLifesCourse) || lives == kMostLives) break;
    }
    watch(nullptr);
    return journey;
}

}  // namespace mirufo::tour
