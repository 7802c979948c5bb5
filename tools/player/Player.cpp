/*
 * Runs the game in memory and plays it by touches, one simulated step of 1/60 s at a time. `start`
 * builds the host, then the display, sets the clock and launches; after that waits, touches,
 * typing and the back key all let the game move on through `step`, which advances clock and
 * director and records the frame's time. `look` draws the scene into an inspecting renderer, and
 * `press` joins `look` and `tap`. Clock, director and touch dispatcher are shared by the whole
 * process, so two players at once would drive the same ones.
 */
#include "tools/player/Player.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/host/Host.h"
#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/core/MissingAssets.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Display.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace mirufo::drive {
namespace {

constexpr double kStep = 1.0 / 60;
// One minute of game time: 3600 steps of 1/60 s.
constexpr std::size_t kFramesKept = 3600;
/// Game time starts at a fixed moment when a seed is given, so that the game replays exactly.
constexpr double kSeededStart = 1775001600;  // 2026-04-01 00:00 UTC

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

Player::Player() = default;

// Defined here, where Host and Display are complete types; the header only declares them, and
// unique_ptr needs the full type to delete.
Player::~Player() {
    m_display.reset();
    m_host.reset();
}

std::unique_ptr<Player> Player::start(const host::Options& options, std::string& error) {
    // No window and no sound card: the same frames, drawn in memory.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<Player> player{new Player};
    player->m_host = host::Host::start(options, host::LocalServer::Reach::inMemory, error);
    if (!player->m_host) return nullptr;
    engine::DisplayOptions display;
    display.hidden = true;
    display.driver = "software";
    player->m_display = engine::Display::open(display, error);
    if (!player->m_display) return nullptr;
    // The clock is set before the launch, so that the game's first reading is already game time.
    engine::clock::simulate(options.seed ? kSeededStart : engine::clock::preciseNow());
    player->m_host->launch();
    player->step();
    return player;
}

void Player::step() {
    const auto began = std::chrono::steady_clock::now();
    engine::clock::advance(kStep);
    engine::Director::shared().step(static_cast<float>(kStep));
    auto ended = std::chrono::steady_clock::now();
    if (m_drawing) {
        // Batched, the drawing is only queued until the frame is shown; showing it is the rasteriser's work.
        auto& renderer = static_cast<engine::SdlRenderer&>(m_display->renderer());
        renderer.beginFrame();
        const auto drawing = std::chrono::steady_clock::now();
        engine::Director::shared().draw(renderer);
        renderer.endFrame(false);
        // Adds only the span from after beginFrame to endFrame(false): an update of 2 ms and 3 ms
        // of drawing count as 5 ms, however long endFrame(true) takes.
        ended += std::chrono::steady_clock::now() - drawing;
        renderer.endFrame(true);
        // The two peaks are kept apart and may come from different frames.
        m_most.screens = std::max(m_most.screens, renderer.counts().screens);
        m_most.textureChanges = std::max(m_most.textureChanges, renderer.counts().textureChanges);
    }
    engine::Director::shared().endFrame();
    // Drops the oldest time, so the figures cover the latest frames only; m_frames goes on
    // counting all of them.
    if (m_frameTimes.size() == kFramesKept) m_frameTimes.erase(m_frameTimes.begin());
    m_frameTimes.push_back(std::chrono::duration<double, std::milli>(ended - began).count());
    ++m_frames;
}

void Player::wait(double seconds) {
    // Rounded to the nearest step: 0.25 s gives 15 steps, while 0.005 s gives none.
    const auto steps = std::lround(seconds / kStep);
    for (long i = 0; i < steps; ++i) {
        awaitNetwork();
        step();
    }
}

void Player::awaitNetwork() {
    // Game time runs far faster than a real server answers: give requests under way up to a second of real time,
    // once, and then let the game see whatever it sees, time-outs included.
    engine::HttpClient& client = *engine::HttpClient::getInstance();
    if (client.pendingCount() == 0) {
        // Only an idle client rearms the wait. While requests stay pending, later steps pass
        // without waiting, or a slow server would cost a second for each step.
        m_awaited = false;
        return;
    }
    if (m_awaited) return;
    m_awaited = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    const std::size_t before = client.pendingCount();
    // One request fewer than at the start is enough to go on; the others need not finish.
    while (client.pendingCount() >= before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::mailbox::deliver();
    }
}

void Player::tap(engine::Point at) {
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::shared();
    const engine::Ref<engine::Touch> touch = engine::Touch::create(m_nextTouch++, at);
    dispatcher.touchBegan(touch);
    // The finger stays down for one step, so the game runs a frame between press and release; a
    // tap takes two steps in all.
    step();
    dispatcher.touchEnded(touch);
    step();
}

void Player::drag(engine::Point from, engine::Point to, double seconds) {
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::shared();
    const engine::Ref<engine::Touch> touch = engine::Touch::create(m_nextTouch++, from);
    dispatcher.touchBegan(touch);
    step();
    const long steps = std::max(1L, std::lround(seconds / kStep));
    for (long i = 1; i <= steps; ++i) {
        // Reckoned from the start point each time, so rounding does not add up and the last move
        // has the full fraction 1. From x 400 to 100 in 0.05 s there are 3 moves: 300, 200, 100.
        touch->moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        dispatcher.touchMoved(touch);
        step();
    }
    dispatcher.touchEnded(touch);
    step();
}

void Player::back() {
    m_host->backKey();
    step();
}

Look Player::look() {
    engine::InspectingRenderer inspector;
    // Drawing does not step the game, so a look costs no game time.
    engine::Director::shared().draw(inspector);
    Look look;
    for (const auto& seen : inspector.seen()) {
        if (seen.content == engine::Renderer::Content::text) {
            look.texts.push_back(seen.name);
        } else {
            look.pictures.push_back({seen.name, seen.box});
        }
    }
    for (const auto& missing : engine::missingAssets()) look.missing.push_back(missing);
    return look;
}

bool Player::press(const std::string& picture) {
    const Look seen = look();
    // Searched from the end, since what is drawn last lies on top. Folders are ignored on both
    // sides, and true means that the tap was made, not that anything answered it.
    for (auto it = seen.pictures.rbegin(); it != seen.pictures.rend(); ++it) {
        if (baseName(it->name) == baseName(picture)) {
            tap(it->box.centre());
            return true;
        }
    }
    return false;
}

bool Player::type(const std::string& text) {
    const bool typed = engine::TextInput::shared().typeAndReturn(text);
    step();
    return typed;
}

engine::Renderer::Counts Player::drawCounts() {
    m_display->drawFrame(false);
    return m_display->renderer().counts();
}

bool Player::shot(const std::string& path) {
    m_display->drawFrame(false);
    return m_display->saveScreenshot(path);
}

void Player::monkey(int frames) {
    for (int i = 0; i < frames;) {
        // Braces fix the order, x before y, so a seeded run draws the same random numbers for the
        // same points.
        const engine::Point at{engine::random::between(0, 480), engine::random::between(0, 320)};
        if (engine::random::below(4) == 0) {
            const engine::Point to{engine::random::between(0, 480), engine::random::between(0, 320)};
            drag(at, to, 0.1 + engine::random::between(0, 0.3f));
            // A flat charge against `frames`, whatever the steps taken: 10 for a drag, 20 for a
            // tap. With 30 frames the loop ends after three drags or two taps.
            i += 10;
        } else {
            tap(at);
            wait(engine::random::between(0, 0.5f));
            i += 20;
        }
    }
}

Stats Player::stats() const {
    Stats stats;
    stats.liveObjects = engine::Object::liveCount();
    stats.frames = m_frames;
    std::ifstream statm{"/proc/self/statm"};
    std::size_t pages = 0, resident = 0;
    // The second field of statm is the resident size in pages: 5000 pages of 4096 bytes make
    // 20480000. It stays 0 when the file cannot be read.
    if (statm >> pages >> resident) stats.residentBytes = resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    stats.mostScreensDrawn = m_most.screens;
    stats.mostTextureChanges = m_most.textureChanges;
    if (!m_frameTimes.empty()) {
        // Sorts a copy, because `step` relies on the oldest time being first.
        std::vector<double> sorted = m_frameTimes;
        std::sort(sorted.begin(), sorted.end());
        stats.frameWorstMilliseconds = sorted.back();
        // With 3600 times this is index 3564, with 100 index 99, the worst one, and with a single
        // time index 0.
        stats.frameP99Milliseconds = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }
    return stats;
}

}  // namespace mirufo::drive
