#pragma once

namespace engine {

/// The game's side of the program's life: told when launching is done, and when the game goes to the
/// background and comes back. Exactly one exists; the program makes it and runs it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null before the program made the application.
    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
