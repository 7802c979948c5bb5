#include "desktop/host/Host.h"

#include "desktop/host/GroundScene.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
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

std::unique_ptr<Host> Host::start(const Options& options, std::string& error) {
    if (!engine::openDataFolder(options.dataDir, error)) return nullptr;
    if (options.seed) engine::random::seed(*options.seed);
    engine::Files::getInstance()->setAssetRoot(options.assetDir);
    engine::Texture::setPathResolver(resolveAsset);
    return std::unique_ptr<Host>(new Host(options));
}

void Host::launch() {
    engine::Director& director = engine::Director::shared();
    director.setContentScaleFactor(2);
    engine::Files::getInstance()->setSearchPaths({"hd"});
    // TODO: the game's application takes over the launch when the title scene exists.
    director.runWithScene(makeGroundScene());
}

void Host::backKey() {}

void Host::background() {
    engine::Director::shared().stopAnimation();
    engine::Director::shared().pause();
}

void Host::foreground() {
    engine::Director::shared().resume();
    engine::Director::shared().startAnimation();
}

}  // namespace mirufo::host
