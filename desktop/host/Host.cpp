#include "desktop/host/Host.h"

#include "api/client/VQAPI.h"
#include "app/resources/VQResourceManager.h"
#include "app/scenes/VQApplication.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace mirufo::host {
namespace {

std::string resolveAsset(const std::string& name) {
    return engine::Files::getInstance()->fullPath(name);
}

}  // namespace

Host::Host(Options options) : m_options(std::move(options)) {}

Host::~Host() = default;

std::unique_ptr<Host> Host::start(const Options& options, LocalServer::Reach reach, std::string& error) {
    if (!engine::openDataFolder(options.dataDir, error)) return nullptr;
    std::unique_ptr<LocalServer> server;
    if (options.apiUrl.empty() || options.resourceUrl.empty() || options.realtimeUrl.empty()) {
        server = LocalServer::start(options, reach, error);
        if (!server) return nullptr;
    }
    if (options.seed) engine::random::seed(*options.seed);
    // The phone's side: dialogs in the window, the store, links and notifications. Played by the driver, it only
    // notes links and notifications, and opens nothing.
    mirufo::desktop::DesktopPlatform& platform = mirufo::desktop::DesktopPlatform::shared();
    platform.install();
    platform.setDataFolder(options.dataDir);
    platform.setOpensForReal(reach == LocalServer::Reach::loopback);
    engine::Files::getInstance()->setAssetRoot(options.assetDir);
    engine::Texture::setPathResolver(resolveAsset);
    std::unique_ptr<Host> host{new Host(options)};
    if (server) {
        Options& used = host->m_options;
        if (used.apiUrl.empty()) used.apiUrl = server->apiUrl();
        if (used.resourceUrl.empty()) used.resourceUrl = server->resourceUrl();
        if (used.realtimeUrl.empty()) used.realtimeUrl = server->realtimeUrl();
        host->m_server = std::move(server);
    }
    return host;
}

void Host::launch() {
    // A second surface makes no second game.
    if (m_application) return;
    g_oAPI.setServerURL(m_options.apiUrl);
    g_oAPI.setParamServerURL(m_options.apiUrl);
    g_oAPI.setRealtimeURL(m_options.realtimeUrl);
    VQResourceManager::getInstance()->setResourceURL(m_options.resourceUrl);
    m_application = std::make_unique<VQApplication>();
    m_application->applicationDidFinishLaunching();
}

void Host::backKey() {
    // A dialog on top takes the key first; else it goes to the game's own handler.
    mirufo::desktop::DesktopPlatform::shared().backKey();
}

void Host::background() {
    if (m_application) m_application->applicationDidEnterBackground();
}

void Host::foreground() {
    if (m_application) m_application->applicationWillEnterForeground();
}

}  // namespace mirufo::host
