#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/PngReader.h"

namespace engine {
namespace {

constexpr int kPlaceholderSize = 32;

std::string (*pathResolver)(const std::string&) = nullptr;

/// Reads the size from a PNG header, so that a picture can be laid out before it is decoded.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream file{path, std::ios::binary};
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
    const auto word = [&](int at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    width = word(16);
    height = word(20);
    return width > 0 && height > 0 && width < 1 << 15 && height < 1 << 15;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
    std::ifstream file{path, std::ios::binary | std::ios::ate};
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size <= 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

Pixels placeholder() {
    // Magenta and white squares: plain to see in a screenshot.
    Pixels pixels{kPlaceholderSize, kPlaceholderSize, {}};
    pixels.rgba.resize(kPlaceholderSize * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            std::uint8_t* p = &pixels.rgba[pixels.offsetOf(x, y)];
            p[0] = 255;
            p[1] = dark ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    }
    return pixels;
}

std::optional<Pixels> load(const std::string& path) {
    // The game's own pictures take the quick way; any other file, or one that is not what it seems, goes to
    // the general decoder, which decides what it is or that it is broken.
    if (const auto file = readFile(path)) {
        if (auto plain = readPlainPng(*file)) return plain;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Pixels pixels{rgba->w, rgba->h, {}};
    pixels.rgba.resize(pixels.byteCount());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.rgba.begin() + y * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

std::size_t Pixels::byteCount() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

std::size_t Pixels::offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

std::uint32_t Pixels::at(int x, int y) const {
    if (width <= 0 || height <= 0) return 0;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &rgba[offsetOf(x, y)];
    return static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
}

std::uint8_t Pixels::alphaAt(int x, int y) const {
    return static_cast<std::uint8_t>(at(x, y) & 0xff);
}

Texture* Texture::createWithFile(const std::string& path) {
    auto* texture = make<Texture>();
    texture->m_path = path;
    if (readPngSize(path, texture->m_width, texture->m_height)) return texture;
    // Not a PNG, or not there: decode now to learn the size.
    texture->decode();
    return texture;
}

Texture* Texture::createWithPixels(Pixels pixels) {
    auto* texture = make<Texture>();
    texture->setPixels(std::move(pixels));
    return texture;
}

Texture::~Texture() {
    unload();
}

Size Texture::getContentSize() const {
    const float scale = contentScaleFactor();
    return {static_cast<float>(m_width) / scale, static_cast<float>(m_height) / scale};
}

const Pixels& Texture::pixels() {
    if (!m_decoded) decode();
    return m_pixels;
}

void Texture::setPixels(Pixels pixels) {
    m_pixels = std::move(pixels);
    m_width = m_pixels.width;
    m_height = m_pixels.height;
    m_decoded = true;
    ++m_generation;
}

void Texture::unload() {
    if (m_device.held() && m_device.release) m_device.release(m_device.handle);
    m_device = {};
    releasePixels();
}

void Texture::releasePixels() {
    // Pictures made in memory cannot be decoded again, and a placeholder would be reported missing twice.
    if (m_path.empty() || m_placeholder) return;
    m_pixels = {};
    m_decoded = false;
}

void Texture::decode() {
    // Decoding the same file again gives the same pixels: the generation stays, so that a copy the renderer
    // holds stays good.
    m_decoded = true;
    if (auto loaded = load(m_path)) {
        m_pixels = std::move(*loaded);
        m_width = m_pixels.width;
        m_height = m_pixels.height;
        return;
    }
    reportMissingAsset(m_path);
    m_placeholder = true;
    m_pixels = placeholder();
    if (m_width == 0) {
        m_width = m_pixels.width;
        m_height = m_pixels.height;
    }
}

void Texture::setPathResolver(std::string (*resolve)(const std::string& name)) {
    pathResolver = resolve;
}

std::string Texture::resolvePath(const std::string& name) {
    return pathResolver ? pathResolver(name) : name;
}

// ---- The cache ---------------------------------------------------------------------------------------------

TextureCache& TextureCache::shared() {
    return *immortal<TextureCache>();
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    if (Texture* known = textureForKey(name)) return known;
    std::string path = Texture::resolvePath(name);
    if (path.empty()) {
        reportMissingAsset(name);
        path = name;
    }
    Texture* texture = Texture::createWithFile(path);
    texture->setName(name);
    m_textures.emplace(name, texture);
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace engine
