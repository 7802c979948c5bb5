/*
 * Opens an SDL window with its renderer, turns SDL events into the engine's touches, text and key
 * presses, and drives the game at a fixed step. open() builds everything into a Parts object,
 * whose destructor takes it down again, also when opening fails halfway. runMainLoop() then
 * repeats three things: it polls events, steps the Director as often as the elapsed time asks for,
 * and draws if a step was made. The touch in progress and its merged move live in Parts between
 * polls.
 */
#include "engine/platform/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The id given to the touch that the left mouse button makes; there is one such touch at a time.
constexpr int kMouseTouch = 0;

/// While an edit box is being typed in, backspace and return edit it, unless a word is still being composed. Esc
/// and the phone's back key are the game's back key.
void pressKey(const SDL_KeyboardEvent& press, bool composing, const std::function<void()>& onBackKey) {
    const SDL_Keycode key = press.keysym.sym;
    if (TextInput::shared().isActive() && !composing) {
        if (key == SDLK_BACKSPACE) {
            TextInput::shared().deleteBackward();
            return;
        }
        // A repeat from a held return key is not passed on: it falls through to the back key test,
        // which does not match it either.
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !press.repeat) {
            TextInput::shared().pressReturn();
            return;
        }
    }
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !press.repeat && onBackKey) onBackKey();
}

/// A minimised window sends the game to the background, and restoring it brings the game back, once each.
void changeWindow(const SDL_WindowEvent& change, bool& minimised, const std::function<void()>& onBackground,
                  const std::function<void()>& onForeground) {
    // The flag pairs the two callbacks. A window that is shown without having been minimised does
    // not trigger onForeground.
    if (change.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
        minimised = true;
        if (onBackground) onBackground();
    } else if ((change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_SHOWN) && minimised) {
        minimised = false;
        if (onForeground) onForeground();
    }
}

}  // namespace

// Owns the window and all that hangs on it. Members stay null until open() has made them, so the
// destructor can run at any stage.
struct Display::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Ref<Touch> touch;
    bool moved = false;
    // In design coordinates; it has a meaning only while `moved` is true.
    Point pendingMove;
    bool minimised = false;
    bool composing = false;

    ~Parts() {
        // The hook holds a plain pointer to the renderer, so it has to go before the renderer
        // does.
        TextInput::shared().setKeyboardHook(nullptr);
        // Another renderer that was set in the meantime stays in place.
        if (Director::shared().getRenderer() == renderer.get()) Director::shared().setRenderer(nullptr);
        // Torn down in the reverse order of making: the engine's renderer draws through the SDL
        // renderer, which in turn belongs to the window.
        renderer.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (window) SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Returns null on failure, with the reason in `error`.
std::unique_ptr<Display> Display::open(const DisplayOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A click into a window that is not in front is a tap too, as with two players' windows side by side.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL reads this hint when it creates the renderer, so it must be set before that. An empty
    // name leaves the choice to SDL.
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.driver.c_str());
    // Without this, SDL falls back to drawing on the console or off screen, where no one sees the game.
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!options.hidden && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (DISPLAY is not set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // From here on an early return cleans up through the destructor of Parts, which also shuts the
    // video subsystem down.
    auto parts = std::make_unique<Parts>();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    parts->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!parts->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(parts->window, 240, 160);
    parts->sdlRenderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!parts->sdlRenderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    parts->renderer = std::make_unique<SdlRenderer>(parts->sdlRenderer);
    Director::shared().setRenderer(parts->renderer.get());
    // SDL can start text input by itself along with video; here it stays off until the hook asks
    // for it.
    SDL_StopTextInput();
    // The keyboard opens while an edit box is edited; the input method shows its window near the box.
    SdlRenderer* renderer = parts->renderer.get();
    TextInput::shared().setKeyboardHook([renderer](std::optional<Rect> area) {
        if (!area) {
            SDL_StopTextInput();
            return;
        }
        const SdlRenderer::Viewport view = renderer->windowViewport();
        // Design coordinates run upwards and window coordinates downwards, so the top edge is
        // measured from the top of the view. With a view 320 high at y 0, a scale of 2 and an area
        // whose top is at 300, the box starts at (320 - 300) * 2 = 40.
        SDL_Rect box{static_cast<int>(view.x + area->left() * view.scale),
                     static_cast<int>(view.y + (view.height - area->top()) * view.scale),
                     static_cast<int>(area->size.width * view.scale), static_cast<int>(area->size.height * view.scale)};
        SDL_SetTextInputRect(&box);
        SDL_StartTextInput();
    });
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

Display::Display(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

Display::~Display() = default;

Renderer& Display::renderer() {
    return *m_parts->renderer;
}

std::size_t Display::drawCallsLastFrame() const {
    return m_parts->renderer->drawCallsLastFrame();
}

// Empties the SDL queue and returns false as soon as it meets a quit event, leaving what comes
// after it unread.
bool Display::pollEvents() {
    Parts& parts = *m_parts;
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                // A second press during a touch is ignored, so a began touch is not replaced
                // before it ends.
                if (event.button.button != SDL_BUTTON_LEFT || parts.touch) break;
                parts.touch =
                    Touch::create(kMouseTouch, parts.renderer->windowToDesign(static_cast<float>(event.button.x),
                                                                              static_cast<float>(event.button.y)));
                dispatcher.touchBegan(parts.touch);
                break;
            case SDL_MOUSEMOTION:
                // Merged to one move a frame: a flick is judged by its last move, as on a phone.
                if (!parts.touch) break;
                parts.moved = true;
                parts.pendingMove = parts.renderer->windowToDesign(static_cast<float>(event.motion.x),
                                                                   static_cast<float>(event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT || !parts.touch) break;
                // The merged move goes out before the end, so listeners get the two in order.
                flushMove();
                // The touch is taken out of Parts before the listeners run; the local reference
                // keeps it alive until they are done.
                const Ref<Touch> touch = parts.touch;
                parts.touch = nullptr;
                const Point at = parts.renderer->windowToDesign(static_cast<float>(event.button.x),
                                                                static_cast<float>(event.button.y));
                // A last change of place is put into the touch itself and seen in touchEnded,
                // without a touchMoved of its own.
                if (at != touch->getLocation()) touch->moveTo(at);
                dispatcher.touchEnded(touch);
                break;
            }
            case SDL_TEXTINPUT:
                // Finished text ends the composition, and backspace and return edit the box again.
                parts.composing = false;
                TextInput::shared().insertText(event.text.text);
                break;
            case SDL_TEXTEDITING:
                // An empty composition means that the word was given up or completed.
                parts.composing = event.edit.text[0] != '\0';
                TextInput::shared().setComposition(event.edit.text);
                break;
            case SDL_KEYDOWN: pressKey(event.key, parts.composing, onBackKey); break;
            case SDL_WINDOWEVENT: changeWindow(event.window, parts.minimised, onBackground, onForeground); break;
            default: break;
        }
    }
    flushMove();
    return true;
}

void Display::flushMove() {
    Parts& parts = *m_parts;
    if (!parts.moved || !parts.touch) return;
    parts.moved = false;
    // Only the net movement counts: a pointer that goes from 10 to 12 and back to 10 between two
    // flushes reports nothing.
    if (parts.pendingMove == parts.touch->getLocation()) return;
    parts.touch->moveTo(parts.pendingMove);
    TouchDispatcher::shared().touchMoved(parts.touch);
}

void Display::drawFrame(bool present) {
    SdlRenderer& renderer = *m_parts->renderer;
    renderer.beginFrame();
    Director::shared().draw(renderer);
    renderer.endFrame(present);
}

std::vector<std::uint8_t> Display::readPixels(int& width, int& height) {
    return m_parts->renderer->readPixels(width, height);
}

bool Display::saveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels = readPixels(width, height);
    // The surface borrows the pixels instead of copying them, so the vector must live until the
    // surface is freed. A row takes width * 4 bytes, one for each of red, green, blue and alpha.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// Time that has passed is added to `owed` and paid off in whole steps; the rest carries over. With
// a step of 10 ms and 25 ms elapsed, two steps run, 5 ms stays owed, and the loop sleeps about 4
// ms. A stall of a second counts as 60 ms. A quitAfter of zero or less sets no time limit.
void runMainLoop(Display& display, double quitAfter) {
    Director& director = Director::shared();
    const double step = director.getAnimationInterval();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 start = last;
    double owed = 0;
    while (!director.isEnding()) {
        if (!display.pollEvents()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (quitAfter > 0 && static_cast<double>(now - start) / static_cast<double>(frequency) >= quitAfter) break;
        // A stall is caught up by a few steps at most, never by a burst.
        owed = std::min(owed + elapsed, step * 6);
        // While animation is stopped, events are still polled but no time builds up, so the game
        // does not jump ahead when it resumes.
        if (!director.isAnimating()) {
            owed = 0;
            SDL_Delay(16);
            continue;
        }
        bool stepped = false;
        while (owed >= step) {
            director.step(static_cast<float>(step));
            owed -= step;
            stepped = true;
        }
        // Several steps in one pass share a single drawing, and a pass without a step draws
        // nothing.
        if (stepped) display.drawFrame(true);
        director.endFrame();
        const double wait = step - owed;
        // Sleeps a millisecond less than needed, because SDL_Delay may take longer than asked. For
        // 2 ms or less the loop goes round again without sleeping.
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000 - 1));
    }
}

}  // namespace engine
