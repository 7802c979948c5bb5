#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

struct DisplayOptions {
    std::string title = "ミルフォ";
    int width = 960;
    int height = 640;
    /// A window that no one sees, for playing without a screen.
    bool hidden = false;
    /// The renderer to ask for by name ("opengles2", "software"); empty takes the best there is.
    std::string driver;
};

/// The window: it shows the director's frames letterboxed, and turns the mouse into one finger, Esc into the
/// back key and typing into text for the edit box being edited.
class Display {
public:
    /// Null with a reason in `error` when there is no display or no renderer.
    static std::unique_ptr<Display> open(const DisplayOptions& options, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Handles what happened since the last call. False once the window was closed.
    bool pollEvents();
    /// Draws the running scene; `present` shows it in the window.
    void drawFrame(bool present);
    /// Saves the last frame drawn, at the window's size in pixels, as PNG.
    bool saveScreenshot(const std::string& path);
    /// The last frame drawn as RGBA rows from the top.
    std::vector<std::uint8_t> readPixels(int& width, int& height);
    Renderer& renderer();
    std::size_t drawCallsLastFrame() const;

    /// The program's answers to what the window reports.
    std::function<void()> onBackKey;
    std::function<void()> onBackground;
    std::function<void()> onForeground;

private:
    struct Parts;
    explicit Display(std::unique_ptr<Parts> parts);
    void flushMove();

    std::unique_ptr<Parts> m_parts;
};

/// Runs the game in the window at 60 steps a second of real time, whatever the display's rate, until the
/// director ends or the window closes; `quitAfter` seconds above 0 end it by themselves.
void runMainLoop(Display& display, double quitAfter = 0);

}  // namespace engine
