#pragma once

// A player of LOVE time for the journeys: the real game, started and registered through its own screens, the lobby
// opened with the board's LOVE button, and the steps of a whole LOVE time played by taps: inviting or accepting, the
// stopwatch game, the proposal whichever side the server gives the player, and the births.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "api/records/VQBridalPlayer.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "board/VQGameLayer.h"
#include "engine/scene/Director.h"
#include "love/VQGameBridalLayer.h"
#include "love/games/VQGameBridalGameFrame.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "tools/player/Player.h"

namespace mirufo::test {

namespace fs = std::filesystem;

class LovePlayer {
public:
    struct Who {
        std::string nickname;
        /// "start_pin_men.png" or "start_pin_women.png".
        std::string sexPin;
        std::string carButton;
    };

    /// Starts the game in the folder, against the given servers (the local one when they are empty).
    static std::unique_ptr<LovePlayer> start(const fs::path& data, std::uint64_t seed, const std::string& api = "",
                                             const std::string& resources = "", const std::string& realtime = "") {
        host::Options options;
        options.dataDir = data.string();
        options.assetDir = MIRUFO_ASSET_DIR;
        options.seed = seed;
        options.apiUrl = api;
        options.resourceUrl = resources;
        options.realtimeUrl = realtime;
        std::string error;
        auto player = drive::Player::start(options, error);
        EXPECT_TRUE(player) << error;
        if (!player) return nullptr;
        return std::unique_ptr<LovePlayer>(new LovePlayer(std::move(player), !api.empty()));
    }

    drive::Player& player() { return *m_player; }

    /// Game time that passes; against a real server, at the pace of real time, so that neither side's timers run
    /// ahead of the other's answers.
    void idle(double seconds) {
        if (!m_paced) {
            m_player->wait(seconds);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            m_player->wait(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }
    /// Lets the game run until `done`, for at most `limit` seconds (of real time against a real server).
    bool until(const std::function<bool()>& done, double limit = 30) {
        for (double waited = 0; waited < limit; waited += 0.05) {
            if (done()) return true;
            idle(0.05);
        }
        return done();
    }
    bool sees(const std::string& picture) {
        const auto look = m_player->look();
        return std::any_of(look.pictures.begin(), look.pictures.end(),
                           [&](const auto& seen) { return baseName(seen.name) == picture; });
    }
    bool reads(const std::string& text) {
        const auto look = m_player->look();
        return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
    }
    bool press(const std::string& picture) {
        const bool pressed = m_player->press(picture);
        idle(0.2);
        return pressed;
    }
    void tap(engine::Point at) {
        m_player->tap(at);
        idle(0.2);
    }

    /// Registers through the start screens and reaches the board.
    void registerLife(const Who& who) {
        ASSERT_TRUE(until([&] { return sees("start_text_name.png"); }, 60));
        idle(0.5);
        if (sees("tutorial_start.png")) tap({240, 160});
        tap({240, 186});
        ASSERT_TRUE(m_player->type(who.nickname));
        ASSERT_TRUE(press("common_game_btn_next.png"));
        ASSERT_TRUE(until([&] { return sees("start_text_sex.png"); }));
        idle(0.5);
        ASSERT_TRUE(press(who.sexPin));
        ASSERT_TRUE(until([&] { return sees("start_text_car.png"); }));
        idle(0.5);
        ASSERT_TRUE(press(who.carButton));
        ASSERT_TRUE(until([&] { return sees("start_btn_start.png"); }));
        idle(0.5);
        ASSERT_TRUE(press("start_btn_start.png"));
        ASSERT_TRUE(until([&] { return VQGameLayer::isInstance() && VQGameLayer::getInstance()->isRunning(); }, 60));
        // The start of play: whatever the board shows first goes away with taps on its buttons.
        idle(3);
        dismissStartChain();
    }

    /// Taps the board's LOVE button once LOVE time is on, and waits for the lobby's list.
    void openLobby() {
        VQGameLayer* board = VQGameLayer::getInstance();
        // The start of play goes first: its windows and reward popups close at their buttons.
        if (!until(
                [&] {
                    if (sees("main_btn_lovetime.png") && !VQAvatarLayer::getInstance()->getCurrentView() &&
                        !board->getCurrentView()) {
                        return true;
                    }
                    for (const char* button : kClosingButtons) {
                        if (sees(button)) {
                            press(button);
                            break;
                        }
                    }
                    return false;
                },
                90)) {
            fail("LOVE time never opened");
            return;
        }
        // Its opening animation goes first.
        until([&] { return !sees("lovetime_anim_title.png"); }, 20);
        idle(1);
        VQManualLayer::getInstance()->hide();
        ASSERT_TRUE(until(
            [&] {
                if (auto* lobby =
                        dynamic_cast<VQGameBridalLayer*>(board->getLayerWithTag(VQGameLayer::kLoveTimeViewTag))) {
                    m_lobby = lobby;
                    return true;
                }
                if (sees("main_btn_lovetime.png")) press("main_btn_lovetime.png");
                return false;
            },
            20))
            << "no lobby";
        ASSERT_TRUE(until([&] { return m_lobby->getEntryList().has_value(); }, 30)) << "no list";
        idle(0.5);
        VQManualLayer::getInstance()->hide();
    }
    VQGameBridalLayer* lobby() const { return m_lobby; }

    /// The participant's record in the shown tab's list, refreshing the participants until it is there.
    bool waitForParticipant(const std::string& nickname, double limit) {
        return until(
            [&] {
                if (indexOf(nickname) >= 0) return true;
                // The participants tab asks again.
                if (m_lobby->getTabType() == VQBridalTabTypeAsk && ++m_refreshes % 20 == 0) {
                    m_lobby->buttonEvent(askTab(), KelKit::KELButtonViewEventTouchUpInside, nullptr);
                }
                return false;
            },
            limit);
    }
    int indexOf(const std::string& nickname) const {
        const auto* list = m_lobby->getTabType() == VQBridalTabTypeAsk
                               ? (m_lobby->getEntryList() ? &*m_lobby->getEntryList() : nullptr)
                               : &m_lobby->getInvitedList();
        if (!list) return -1;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]->getNickName() == nickname) return static_cast<int>(i);
        }
        return -1;
    }
    /// Taps the participant's cell, which opens the popup.
    bool tapParticipant(const std::string& nickname) {
        const int index = indexOf(nickname);
        if (index < 0) return false;
        KelKit::KELButtonView* back = cellBack(index);
        if (!back) return false;
        const engine::Point corner = back->convertToWorldSpace({3, 3});
        tap(corner);
        return until([&] { return m_lobby->getChildByTag(VQGameBridalLayer::kPopupTag) != nullptr; }, 5);
    }

    /// Invites the participant and waits for the game to begin.
    void invite(const std::string& nickname) {
        ASSERT_TRUE(waitForParticipant(nickname, 60)) << nickname << " never came";
        ASSERT_TRUE(tapParticipant(nickname));
        ASSERT_TRUE(press("loveevent_btn_yes.png"));
        ASSERT_TRUE(until([&] { return gameOpen(); }, 60)) << "no game";
    }
    /// Waits for an invitation from the player, opens it and accepts it.
    void accept(const std::string& nickname) {
        ASSERT_TRUE(until([&] { return hasInvitation(nickname); }, 60)) << "no invitation from " << nickname;
        for (const auto& invitation : m_lobby->getInvitedList()) {
            if (invitation->getNickName() == nickname) m_acceptedKey = invitation->getLoveKey();
        }
        m_lobby->showBridal(VQBridalTabTypeInvited);
        idle(0.3);
        ASSERT_TRUE(tapParticipant(nickname));
        ASSERT_TRUE(press("loveevent_btn_yes.png"));
        ASSERT_TRUE(until([&] { return gameOpen(); }, 60)) << "no game";
    }
    /// A new invitation from the player: not the one accepted last.
    bool hasInvitation(const std::string& nickname) const {
        const auto& invited = m_lobby->getInvitedList();
        return std::any_of(invited.begin(), invited.end(), [&](const auto& player) {
            return player->getNickName() == nickname && player->getLoveKey() != m_acceptedKey;
        });
    }

    VQGameBridalGameFrame* game() const {
        auto* container = m_lobby->getChildByTag<VQGameBridalGameLayer>(VQGameBridalLayer::kGameTag);
        return container ? container->getGameLayer() : nullptr;
    }
    bool gameOpen() const {
        // The newest container is the last child of the tag.
        VQGameBridalGameLayer* newest = nullptr;
        for (const auto& child : m_lobby->getChildren()) {
            if (child->getTag() == VQGameBridalLayer::kGameTag)
                newest = dynamic_cast<VQGameBridalGameLayer*>(child.get());
        }
        return newest && newest->isPlaying() && newest != m_lastGame;
    }
    VQGameBridalGameLayer* newestGame() const {
        VQGameBridalGameLayer* newest = nullptr;
        for (const auto& child : m_lobby->getChildren()) {
            if (child->getTag() == VQGameBridalLayer::kGameTag)
                newest = dynamic_cast<VQGameBridalGameLayer*>(child.get());
        }
        return newest;
    }

    /// Plays the stopwatch: starts when the partner is there, stops after `seconds`, and waits until the game
    /// screen has gone. True when the result came.
    bool playStopWatch(double seconds) {
        VQGameBridalGameLayer* container = newestGame();
        if (!container || !container->getGameLayer()) return false;
        engine::Ref<VQGameBridalGameFrame> screen = container->getGameLayer();
        const int waiting = screen->getGame().tags.waiting;
        if (!until(
                [&] {
                    return VQAvatarLayer::getInstance()->getCurrentView() == screen.get() &&
                           !screen->getChildByTag(waiting);
                },
                60)) {
            return false;
        }
        VQManualLayer::getInstance()->hide();
        tap({240, 120});
        m_player->wait(seconds);
        tap({240, 120});
        // The result panel, then its seven seconds.
        const bool result = until([&] { return sees("lovegame_intimacy.png") || !screen->isOpen(); }, 60);
        until([&] { return !screen->isOpen(); }, 30);
        m_lastGame = container;
        return result;
    }

    /// Plays the proposal to its end from whichever side the server gives: yes to proposing, the first words, an OK
    /// answer; then the outcome and the presents.
    bool propose() {
        if (!until([&] { return proposal() != nullptr; }, 30)) return fail("no proposal");
        idle(0.5);
        if (!press("propose_btn_ok.png")) return fail("no question");
        const bool chosen = until(
            [&] {
                VQGameBridalProposeLayer* screen = proposal();
                if (!screen) return true;
                if (sees("propose_success.png") || sees("propose_miss.png")) return true;
                if (!screen->getWordCells().empty() && screen->isProposer() && sees("propose01_word_text.png")) {
                    tapOn(screen->getWordCells()[0]);
                } else if (sees("propose01_check_text.png")) {
                    press("propose_btn_ok.png");
                } else if (sees("window_avatar_propose1.png")) {
                    press("common_game_btn_next.png");
                } else if (!screen->isProposer() && sees("propose02_answer_input_text.png")) {
                    // The first answer that says yes.
                    for (const auto& cell : screen->getWordCells()) {
                        if (cell->getData()->getResponse() == 1) {
                            tapOn(cell);
                            break;
                        }
                    }
                } else if (sees("propose_btn_answer.png") && !m_answered) {
                    m_answered = true;
                    press("propose_btn_answer.png");
                }
                return false;
            },
            90);
        if (!chosen || !proposal()) return fail("no outcome");
        // The outcome's animation, then its next button, then the couple's presents.
        if (!until([&] { return sees("common_game_btn_next.png") && !VQAvatarLayer::getInstance()->getCurrentView(); },
                   30)) {
            return fail("no next");
        }
        const bool closed = until(
            [&] {
                if (!proposal()) return true;
                if (VQAvatarLayer::getInstance()->getCurrentView()) return false;
                if (sees("common_game_btn_next.png")) {
                    press("common_game_btn_next.png");
                } else if (sees("propose_btn_ok.png")) {
                    press("propose_btn_ok.png");
                }
                return false;
            },
            20);
        return closed || fail("not closed");
    }
    VQGameBridalProposeLayer* proposal() const {
        return m_lobby->getChildByTag<VQGameBridalProposeLayer>(VQGameBridalLayer::kProposeTag);
    }

    /// Closes the births window and the reward popups that wait on the overlay.
    void dismissPopups() {
        for (int i = 0; i < 10; ++i) {
            if (engine::Node* born = m_lobby->getChildByTag(VQGameBridalLayer::kBornTag)) {
                m_lobby->buttonEvent(closeOf(born, VQGameBridalLayer::kBornCloseTag),
                                     KelKit::KELButtonViewEventTouchUpInside, nullptr);
                idle(0.3);
                continue;
            }
            if (VQAvatarLayer::getInstance()->getCurrentView()) {
                VQAvatarLayer::getInstance()->removeCurrentLayer();
                idle(0.5);
                continue;
            }
            break;
        }
    }

    /// A step that did not come: the screen at that moment goes to the shot folder, when one is given.
    bool fail(const std::string& what) {
        if (const char* dir = std::getenv("MIRUFO_SHOT_DIR"))
            m_player->shot(std::string(dir) + "/love_" + what + ".png");
        ADD_FAILURE() << what;
        return false;
    }

private:
    LovePlayer(std::unique_ptr<drive::Player> player, bool paced) : m_player(std::move(player)), m_paced(paced) {}

    /// What closes the windows of the start of play.
    static constexpr const char* kClosingButtons[] = {
        "common_avatar_itemget1.png", "common_avatar_get_close.png", "common_game_btn_close.png",
        "propose_btn_ok.png",         "event_present_btn_on.png",    "common_avatar_btn_back.png",
    };

    static std::string baseName(const std::string& name) {
        const auto slash = name.find_last_of('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
    void tapOn(engine::Node* node) {
        if (!node) return;
        tap(node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2}));
    }
    void dismissStartChain() {
        for (int i = 0; i < 20; ++i) {
            bool tapped = false;
            for (const char* picture : {"common_game_btn_close.png", "propose_btn_ok.png", "common_game_btn_next.png",
                                        "event_present_btn_on.png"}) {
                if (sees(picture)) {
                    press(picture);
                    tapped = true;
                    break;
                }
            }
            if (!tapped) break;
            idle(0.5);
        }
        VQManualLayer::getInstance()->hide();
    }
    KelKit::KELButtonView* askTab() const {
        engine::Node* window = m_lobby->getChildByTag(VQGameBridalLayer::kWindowTag);
        return window ? window->getChildByTag<KelKit::KELButtonView>(VQGameBridalLayer::kAskTabTag) : nullptr;
    }
    KelKit::KELButtonView* cellBack(int index) const {
        engine::Node* window = m_lobby->getChildByTag(VQGameBridalLayer::kWindowTag);
        engine::Node* list = window ? window->getChildByTag(VQGameBridalLayer::kListTag) : nullptr;
        KelKit::KELButtonView* found = nullptr;
        if (list) {
            list->walk([&](engine::Node& node) {
                auto* button = dynamic_cast<KelKit::KELButtonView*>(&node);
                if (button && button->getTag() == VQGameBridalLayer::kCellTag + index) found = button;
            });
        }
        return found;
    }
    static KelKit::KELButtonView* closeOf(engine::Node* window, int tag) {
        KelKit::KELButtonView* found = nullptr;
        window->walk([&](engine::Node& node) {
            auto* button = dynamic_cast<KelKit::KELButtonView*>(&node);
            if (button && button->getTag() == tag) found = button;
        });
        return found;
    }

    std::unique_ptr<drive::Player> m_player;
    bool m_paced;
    engine::Ref<VQGameBridalLayer> m_lobby;
    engine::Weak<VQGameBridalGameLayer> m_lastGame;
    int m_refreshes = 0;
    std::string m_acceptedKey;
    bool m_answered = false;
};

}  // namespace mirufo::test
