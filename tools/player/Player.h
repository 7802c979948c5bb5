#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/host/Options.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {
class Display;
}

namespace mirufo::host {
class Host;
}

namespace mirufo::drive {

struct SeenPicture {
    std::string name;
    engine::Rect box;
};

/// What a player would see now, in drawing order.
struct Look {
    std::vector<std::string> texts;
    std::vector<SeenPicture> pictures;
    /// Assets that were asked for and not found, since the start.
    std::vector<std::string> missing;
};

struct Stats {
    std::size_t liveObjects = 0;
    std::size_t residentBytes = 0;
    double frameP99Milliseconds = 0;
    double frameWorstMilliseconds = 0;
    std::size_t frames = 0;
    /// The most of any frame drawn since the frame times were cleared: the area drawn, in screens of 960×640
    /// pixels, and the changes of texture.
    double mostScreensDrawn = 0;
    std::size_t mostTextureChanges = 0;
};

/// The real game without a window, on game time, played by a finger of its own through the real touch
/// dispatcher. mirufo-drive reads its commands; tests call it directly. Coordinates are design points.
class Player {
public:
    /// Null, with one line in `error`, when the game cannot start.
    static std::unique_ptr<Player> start(const host::Options& options, std::string& error);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Lets game time pass, a step of 1/60 s at a time.
    void wait(double seconds);
    void tap(engine::Point at);
    void drag(engine::Point from, engine::Point to, double seconds);
    void back();
    /// Taps the centre of the top-most visible picture of that file name; false when there is none.
    bool press(const std::string& picture);
    /// Replaces the text of the edit box being edited, then presses return; false when none is edited.
    bool type(const std::string& text);
    Look look();
    bool shot(const std::string& path);
    /// Random taps and drags for the given number of frames, from the game's own random source.
    void monkey(int frames);
    Stats stats() const;
    /// Draws the screen as it is now and says what reached the rasteriser: the pixels drawn and the changes
    /// of texture.
    engine::Renderer::Counts drawCounts();
    /// With drawing on, every step also draws the frame through the display's renderer, and a frame's time is its
    /// update and the submission of its drawing, without the rasteriser's own work; off, as by default, the game
    /// runs without drawing and a frame's time is its update alone.
    void setDrawing(bool drawing) { m_drawing = drawing; }
    /// Forgets the frame times kept so far, so that the next figures are of the frames from now on.
    void clearFrameTimes() {
        m_frameTimes.clear();
        m_most = {};
    }

private:
    Player();
    void step();
    void awaitNetwork();

    std::unique_ptr<host::Host> m_host;
    std::unique_ptr<engine::Display> m_display;
    std::vector<double> m_frameTimes;
    engine::Renderer::Counts m_most;
    std::size_t m_frames = 0;
    int m_nextTouch = 1;
    bool m_awaited = false;
    bool m_drawing = false;
};

}  // namespace mirufo::drive
