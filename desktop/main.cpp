// The game in a window: the mouse is the finger, Esc the phone's back key.

#include <cstdio>
#include <cstdlib>

#include "desktop/host/Host.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Display.h"
#include "engine/scene/Director.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = mirufo::host::parseOptions(argc, argv, true, exitCode);
    if (!options) return exitCode;
    std::string error;
    auto host = mirufo::host::Host::start(*options, mirufo::host::LocalServer::Reach::loopback, error);
    if (!host) {
        std::fprintf(stderr, "mirufo: %s\n", error.c_str());
        return 1;
    }
    engine::DisplayOptions display;
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER")) display.driver = driver;
    auto window = engine::Display::open(display, error);
    if (!window) {
        std::fprintf(stderr, "mirufo: %s\n", error.c_str());
        return 1;
    }
    window->onBackKey = [&] { host->backKey(); };
    window->onBackground = [&] { host->background(); };
    window->onForeground = [&] { host->foreground(); };
    // Without a sound card the game plays on in silence.
    engine::Audio::getInstance()->openDevice();
    host->launch();
    engine::runMainLoop(*window, options->quitAfter);
    engine::Audio::getInstance()->closeDevice();
    return 0;
}
