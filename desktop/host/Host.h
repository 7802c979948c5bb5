#pragma once

#include <memory>
#include <string>

#include "desktop/host/LocalServer.h"
#include "desktop/host/Options.h"

class VQApplication;

namespace mirufo::host {

/// Everything around the game on a desktop: the data folder, where the art is found, the servers it talks to
/// and the stand-in for the phone's side. The window program and the driver start the game through it alike.
class Host {
public:
    /// Null, with one line in `error`, when the data folder cannot be written or the local server cannot start.
    /// Without server addresses in the options the local server starts, reached as `reach` says.
    static std::unique_ptr<Host> start(const Options& options, LocalServer::Reach reach, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs the game's launch, once: from here on the director has a scene.
    void launch();
    /// The phone's back key, and the app leaving the screen and coming back.
    void backKey();
    void background();
    void foreground();

    /// The options as the game uses them: with the local server's addresses filled in.
    const Options& options() const { return m_options; }

private:
    explicit Host(Options options);

    Options m_options;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<VQApplication> m_application;
};

}  // namespace mirufo::host
