#include "tools/player/Autoplay.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/player/Player.h"

namespace mirufo::drive {

namespace {

/// How long a look lasts: the game runs this long between two decisions.
constexpr double kStep = 0.25;
/// Game time without any change on the screen after which the run gives up.
constexpr double kStuckSeconds = 180;
/// After a fling the wheel turns a while; it is not flung again before this.
constexpr double kWheelSeconds = 12;
/// A flick across the screen takes a few frames.
constexpr double kFlickSeconds = 0.05;
/// A life of the local server takes a quarter of an hour of play; far beyond that something is wrong.
constexpr double kLifeSeconds = 4 * 3600;

/// Buttons that let a waiting screen go on, the most harmless answers of each: closing, agreeing, declining an
/// invitation. The top-most one on the screen is pressed.
constexpr std::array kGoOn = {
    "propose_btn_ok.png",
    "common_game_btn_close.png",
    "common_avatar_itemget1.png",
    "common_avatar_get_close.png",
    "itembox_btn_mix_comp.png",
    "loveevent_btn_no.png",
    "friend_btn_no.png",
    "common_avatar_btn_back.png",
    "mainte_btn_reload.png",
    "common_system_btn_retry.png",
    // The course of a life: the next page, answer A of a choice, the crossroads' roulette, passing over the post
    // of an idea, and the next life.
    "common_game_btn_next.png",
    "common_avatar_btn_a.png",
    "kiro_btn_roulette.png",
    "post_btn_next.png",
    "assets_rebirth_btn_retry.png",
};

constexpr auto kGoalMessage = "ゴールしました！おめでとうございます！\n人生の総決算です！アナタの結果は・・・！";
constexpr auto kSkipPost = "イベント投稿せずに次に進みますか？";

/// A page that waits for one control of the screen under it, and that control: the picture to press, or else the
/// place to tap, or to flick from towards `to`.
struct Guided {
    const char* page;
    const char* control;
    engine::Point at{};
    std::optional<engine::Point> to{};
};

/// Pages that go on only through the one control they point at. They lock every other button, so they are followed
/// before anything is closed.
constexpr std::array kGuided = {
    // The gacha tutorial: the menu's gacha button, the coin gacha and its single draw.
    Guided{"tutorial_gacha3.png", "main_menu_btn_gacha.png"},
    Guided{"tutorial_gacha5.png", "gacha_btn_coingacha.png"},
    Guided{"tutorial_gacha6.png", "gacha_coingacha_btn_count1.png"},
    // The item box and mixing tutorial, and the mixing's result show, which its skip button ends.
    Guided{"tutorial_itemmix4.png", "itembox_btn_mix1.png"},
    Guided{"tutorial_itemmix9.png", "itembox_after.png"},
    Guided{"tutorial_itemmix11.png", "itembox_btn_next.png"},
    Guided{"tutorial_itemmix12.png", "itembox_after.png"},
    Guided{"tutorial_itemmix14.png", "itembox_btn_mix3.png"},
    Guided{"itembox_btn_mix_skip.png", "itembox_btn_mix_skip.png"},
    // The crossroads' tutorial asks for taps on the crossroads itself: the first socket, and the first uniform.
    Guided{"tutorial_kiro3.png", nullptr, {130, 155}},
    Guided{"tutorial_kiro4.png", nullptr, {123, 217}},
    Guided{"tutorial_kiro6-1.png", nullptr, {123, 217}},
    // A LOVE time game has no way out but its end: the first answer of each question, the stopwatch started and
    // stopped while its digits still show, the man's flick of his car and the woman's guess of the cafe.
    Guided{"lovegame_lovecheck_btn_1.png", "lovegame_lovecheck_btn_1.png"},
    Guided{"lovegame_stopwatch_start.png", nullptr, {240, 130}},
    Guided{"lovegame_stopwatch_counter_m.png", nullptr, {240, 130}},
    Guided{"lovegame_stopwatch_counter_f.png", nullptr, {240, 130}},
    Guided{"lovegame_appointment_back_m.png", nullptr, {400, 160}, engine::Point{100, 160}},
    Guided{"lovegame_appointment_cafe.png", "lovegame_appointment_cafe.png"},
    // A proposal has no way out once it has begun: the proposer chooses words and sends them, the one proposed to
    // says no, the most harmless answer.
    Guided{"propose01_word_text.png", "propose_answer_back_ok.png"},
    Guided{"propose01_check_text.png", "propose_btn_ok.png"},
    Guided{"propose02_answer_input_text.png", "propose_answer_back_ng.png"},
    Guided{"propose_btn_answer.png", "propose_btn_answer.png"},
};

std::string_view baseName(std::string_view name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

/// What the screen shows, by the names of its pictures, top-most last.
struct Screen {
    std::vector<std::string> pictures;
    std::vector<std::string> texts;

    explicit Screen(const Look& look) : texts(look.texts) {
        for (const auto& seen : look.pictures) pictures.emplace_back(baseName(seen.name));
    }
    bool shows(std::string_view picture) const {
        return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
    }
    /// The top-most picture whose name starts so; empty when there is none.
    std::string topStarting(std::string_view start) const {
        for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
            if (it->starts_with(start)) return *it;
        }
        return {};
    }
    /// The index in drawing order of the top-most picture of the name; -1 when there is none.
    int depth(std::string_view picture) const {
        for (int i = static_cast<int>(pictures.size()) - 1; i >= 0; --i) {
            if (pictures[static_cast<std::size_t>(i)] == picture) return i;
        }
        return -1;
    }
    bool operator==(const Screen& other) const = default;
};

/// Follows the guided page on show, if any, as it asks; false when none shows or its control is not there.
bool guide(Player& player, const Screen& screen) {
    for (const Guided& guided : kGuided) {
        if (!screen.shows(guided.page)) continue;
        if (guided.control) return player.press(guided.control);
        if (guided.to) {
            player.drag(guided.at, *guided.to, kFlickSeconds);
        } else {
            player.tap(guided.at);
        }
        return true;
    }
    return false;
}

class Autoplayer {
public:
    Autoplayer(Player& player, int lives, bool startsTurns = true)
        : m_player(player), m_lives(lives), m_startsTurns(startsTurns) {}

    PlayResult run() {
        double idle = 0, played = 0;
        std::optional<Screen> last;
        while (m_result.lives < m_lives) {
            const Look look = m_player.look();
            if (m_everyLook) m_everyLook(look);
            const Screen screen(look);
            if (done(screen) || turnsDone()) break;
            act(screen);
            idle = !last || !(*last == screen) ? 0 : idle + kStep;
            last = screen;
            if (idle >= kStuckSeconds || played >= kLifeSeconds * m_lives) {
                m_result.stuck = describe(screen);
                return m_result;
            }
            m_player.wait(kStep);
            m_sinceFling += kStep;
            played += kStep;
        }
        m_result.ok = true;
        return m_result;
    }

    /// Answers the screen as a player would; false when nothing was pressed.
    bool act(const Screen& screen) {
        if (guide(m_player, screen) || actOnLifesCourse(screen)) return true;
        // Help pictures and the credits lie over everything and go at a tap; a tutorial with buttons of its own above
        // its picture is answered with them.
        if (screen.depth(screen.topStarting("tutorial_")) > goOnDepth(screen).first || screen.shows("staff_back.png")) {
            m_player.tap({240, 160});
            return true;
        }

        if (screen.shows("start_text_name.png")) {
            m_player.tap({240, 186});
            m_player.type("みるふぉ");
            return m_player.press("common_game_btn_next.png");
        }
        if (screen.shows("start_text_sex.png"))
            return m_player.press(++m_choices % 2 ? "start_pin_men.png" : "start_pin_women.png");
        if (screen.shows("start_text_car.png")) {
            const std::string car = screen.topStarting("start_car_");
            return !car.empty() && m_player.press(car);
        }
        if (screen.shows("start_text_check.png")) return m_player.press("start_btn_start.png");
        // A wheel lies over everything under it: it is flung, or left to turn.
        if (screen.shows("roulette10.png") || screen.shows("roulette6.png")) {
            if (m_sinceFling < kWheelSeconds) return false;
            m_player.drag({335, 210}, {335, 110}, 1.0 / 30);
            m_sinceFling = 0;
            ++m_result.spins;
            return true;
        }
        if (pressGoOn(screen)) return true;
        // The board waits for a spin when the hand points at the roulette button.
        if (m_startsTurns && screen.shows("common_support_hand.png")) {
            const std::string button = screen.topStarting("menu_game_roulette");
            if (!button.empty() && button != "menu_game_roulette_back.png") {
                if (m_atTurnEnd) m_atTurnEnd();
                ++m_result.turns;
                if (turnsDone()) return true;
                m_sinceFling = kWheelSeconds;
                return m_player.press(button);
            }
        }
        return false;
    }

    int spins() const { return m_result.spins; }

private:
    /// A life ends with its credits; the run stops when the next life is to be chosen.
    bool done(const Screen& screen) {
        const bool credits = screen.shows("staff_back.png");
        if (credits && !m_inCredits) ++m_ended;
        m_inCredits = credits;
        if (screen.shows("start_text_sex.png")) m_result.lives = m_ended;
        return m_result.lives >= m_lives;
    }

    bool turnsDone() const { return m_turns > 0 && m_result.turns >= m_turns; }

    /// The top-most button that lets the screen go on, and how deep it lies; -1 and none without one.
    static std::pair<int, const char*> goOnDepth(const Screen& screen) {
        std::pair<int, const char*> top{-1, nullptr};
        for (const char* button : kGoOn) {
            const int depth = screen.depth(button);
            if (depth > top.first) top = {depth, button};
        }
        return top;
    }

    /// The screens of events, crossroads and the settlement that the buttons to go on do not answer: the
    /// crossroads' tutorial pages that are not guided; the goal message, a tap anywhere; and the question whether
    /// to pass the post over, whose yes goes on.
    bool actOnLifesCourse(const Screen& screen) {
        // The last page shows a moment after the result; until then its OK takes no tap.
        if (!screen.topStarting("tutorial_kiro").empty()) return m_player.press("propose_btn_ok.png");
        const auto reads = [&](std::string_view text) {
            return std::find(screen.texts.begin(), screen.texts.end(), text) != screen.texts.end();
        };
        if (reads(kSkipPost)) return m_player.press("loveevent_btn_yes.png");
        if (reads(kGoalMessage)) {
            m_player.tap({240, 160});
            return true;
        }
        return false;
    }

    bool pressGoOn(const Screen& screen) {
        const char* chosen = goOnDepth(screen).second;
        return chosen && m_player.press(chosen);
    }

    static std::string describe(const Screen& screen) {
        std::string text;
        const std::size_t from = screen.pictures.size() > 8 ? screen.pictures.size() - 8 : 0;
        for (std::size_t i = from; i < screen.pictures.size(); ++i)
            text += (text.empty() ? "" : " ") + screen.pictures[i];
        return text;
    }

public:
    std::function<void()> m_atTurnEnd;
    std::function<void(const Look&)> m_everyLook;
    /// Turns after which the run stops; 0 for none.
    int m_turns = 0;

private:
    Player& m_player;
    int m_lives;
    PlayResult m_result;
    int m_ended = 0;
    bool m_inCredits = false;
    int m_choices = 0;
    double m_sinceFling = kWheelSeconds;
    bool m_startsTurns;
};

}  // namespace

PlayResult playLives(Player& player, int lives, std::function<void()> atTurnEnd,
                     std::function<void(const Look&)> everyLook) {
    Autoplayer autoplayer(player, lives);
    autoplayer.m_atTurnEnd = std::move(atTurnEnd);
    autoplayer.m_everyLook = std::move(everyLook);
    return autoplayer.run();
}

PlayResult playTurns(Player& player, int turns) {
    // Every life has a turn at least, so the turns end the run before the lives do.
    Autoplayer autoplayer(player, std::max(turns, 1));
    autoplayer.m_turns = turns;
    return autoplayer.run();
}

bool followGuide(Player& player, const Look& look) {
    return guide(player, Screen(look));
}

bool goOn(Player& player) {
    Autoplayer autoplayer(player, 0, false);
    if (!autoplayer.act(Screen(player.look()))) return false;
    if (autoplayer.spins() == 0) return true;
    for (double turned = 0; turned < kWheelSeconds; turned += kStep) {
        const Screen screen(player.look());
        if (!screen.shows("roulette10.png") && !screen.shows("roulette6.png")) break;
        player.wait(kStep);
    }
    return true;
}

}  // namespace mirufo::drive
