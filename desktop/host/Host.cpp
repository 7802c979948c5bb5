#include "desktop/host/Host.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "desktop/host/GroundScene.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace mirufo::host {
namespace {

std::string assetRoot;

/// TODO: the engine's search paths replace this when the storage layer arrives.
std::string resolveAsset(const std::string& name) {
    if (name.empty()) return {};
    if (name.front() == '/') return std::filesystem::exists(name) ? name : std::string();
    for (const auto* folder : {"hd/", ""}) {
        const std::string path = assetRoot + "/" + folder + name;
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

bool prepareFolder(const std::string& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write to the data folder " + folder;
        return false;
    }
    return true;
}

}  // namespace

Host::Host(Options options) : m_options(std::move(options)) {}

Host::~Host() = default;

std::unique_ptr<Host> Host::start(const Options& options, std::string& error) {
    if (!prepareFolder(options.dataDir, error)) return nullptr;
    if (options.seed) engine::random::seed(*options.seed);
    assetRoot = options.assetDir;
    engine::Texture::setPathResolver(resolveAsset);
    return std::unique_ptr<Host>(new Host(options));
}

void Host::launch() {
    engine::Director& director = engine::Director::shared();
    director.setContentScaleFactor(2);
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
