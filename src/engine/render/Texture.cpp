#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Covering.h"
#include "engine/render/PngReader.h"
#include "engine/render/ShownParts.h"

namespace engine {
namespace {

constexpr int kPlaceholderSize = 32;
/// The most helper threads that decode pictures at once.
constexpr unsigned kDecoders = 4;
/// The most memory taken ahead for one picture: about three times the largest picture of the game.
constexpr std::size_t kLargestRoom = std::size_t{1} << 24;

std::string (*pathResolver)(const std::string&) = nullptr;
std::uint64_t filesMadeSoFar = 0;

/// Whether a picture is transparent all over, and whether it is opaque all over, neither for an empty one; and
/// the largest rectangle of it that is opaque.
struct Cover {
    bool clear = false;
    bool opaque = false;
    std::optional<Rect> area;
};

Cover coverOf(const Pixels& pixels) {
    if (pixels.rgba.empty()) return {};
    std::uint8_t low = 255, high = 0;
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
        low = std::min(low, pixels.rgba[i]);
        high = std::max(high, pixels.rgba[i]);
        if (low < 255 && high > 0) return {false, false, largestOpaqueArea(pixels)};
    }
    if (low == 255) return {false, true, Rect{0, 0, pixels.width, pixels.height}};
    return {high == 0, false, std::nullopt};
}

}  // namespace

/// One picture that a helper decodes: what the helper reads and fills. The texture itself stays with the game's
/// thread, which alone looks at it.
struct Texture::DecodingAhead {
    enum class State { waiting, decoding, done };
    std::string path;
    std::vector<std::uint8_t> room;
    std::size_t area = 0;
    /// A frame is waiting to draw it: it goes before any picture that was only made.
    bool wanted = false;
    State state = State::waiting;
    std::optional<Pixels> decoded;
    /// Found by the helper that decoded the picture, so that the game's thread need not look at every pixel;
    /// not sought where the file says it.
    bool seeksCover = true;
    Cover cover;
};

namespace {

/// The keys of the text chunks in which the art says what of a picture shows, and what of it is opaque.
constexpr std::string_view kShownKey = "shows";
constexpr std::string_view kOpaqueKey = "opaque";
/// More than the art's chunks take to say (the opaque rectangles of a sheet of many frames), and more chunks
/// than it writes: a file with longer ones, or more of them, is not the art's, and says nothing.
constexpr std::uint32_t kLongestText = 8192;
constexpr int kMostTexts = 4;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

/// What the art says of a picture in its file, beside its size.
struct Said {
    std::optional<std::vector<Rect>> shown;
    std::optional<std::vector<Rect>> opaque;
};

/// Reads the size from a PNG header, so that a picture can be laid out before it is decoded, and what of it
/// shows and is opaque from the text chunks right after the header, where the art puts them.
bool readPngSize(const std::string& path, int& width, int& height, Said& said) {
    std::ifstream file{path, std::ios::binary};
    std::array<unsigned char, 33> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), 24)) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
    width = static_cast<int>(bigEndian(&header[16]));
    height = static_cast<int>(bigEndian(&header[20]));
    if (!(width > 0 && height > 0 && width < 1 << 15 && height < 1 << 15)) return false;
    // The header's chunk ends at 33; the art's chunks follow, each its length, type, text and checksum.
    if (!file.read(reinterpret_cast<char*>(header.data() + 24), 9)) return true;
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    std::vector<unsigned char> body;
    for (int chunk = 0; chunk < kMostTexts; ++chunk) {
        std::array<unsigned char, 8> head{};
        if (!file.read(reinterpret_cast<char*>(head.data()), 8)) return true;
        const std::uint32_t length = bigEndian(&head[0]);
        if (std::string_view{reinterpret_cast<const char*>(&head[4]), 4} != "tEXt" || length > kLongestText) {
            return true;
        }
        body.resize(length + 4);
        if (!file.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(body.size()))) return true;
        // The checksum covers the type and the text.
        uLong checksum = crc32(0, &head[4], 4);
        checksum = crc32(checksum, body.data(), static_cast<uInt>(length));
        if (checksum != bigEndian(&body[length])) return true;
        const std::string_view text{reinterpret_cast<const char*>(body.data()), length};
        const auto keyEnd = text.find('\0');
        if (keyEnd == std::string_view::npos) continue;
        const std::string_view key = text.substr(0, keyEnd), value = text.substr(keyEnd + 1);
        if (key == kShownKey) {
            said.shown = readShownParts(value, size);
        } else if (key == kOpaqueKey) {
            said.opaque = readOpaqueAreas(value, size);
        }
    }
    return true;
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

/// The game's own pictures, the quick way; nothing for any other file, or one that is not what it seems.
/// Any thread may call it.
std::optional<Pixels> loadPlain(const std::string& path, std::vector<std::uint8_t> buffer = {}) {
    try {
        if (const auto file = readFile(path)) return readPlainPng(*file, std::move(buffer));
    } catch (const std::bad_alloc&) {
        // Too large for now: the general decoder has its say.
    }
    return std::nullopt;
}

std::optional<Pixels> load(const std::string& path) {
    // The general decoder decides what any other file is, or that it is broken.
    if (auto plain = loadPlain(path)) return plain;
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

namespace {

/// The helpers, which live as long as the program and wait for pictures to decode. Only they and the game's
/// thread under `mutex` touch the pictures in `waiting` and the state of each.
struct Helpers {
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable ready;
    std::vector<std::shared_ptr<Texture::DecodingAhead>> waiting;
    std::vector<std::thread> threads;
};

Helpers& helpers() {
    return *immortal<Helpers>();
}

void decodeForever(Helpers& pool) {
    std::unique_lock lock{pool.mutex};
    for (;;) {
        pool.work.wait(lock, [&] { return !pool.waiting.empty(); });
        // What a frame waits for first, and the largest first: a frame waits for the last to be done, so the long
        // ones start at once and the short ones fill in beside them.
        const auto largest =
            std::max_element(pool.waiting.begin(), pool.waiting.end(), [](const auto& a, const auto& b) {
                return std::pair{a->wanted, a->area} < std::pair{b->wanted, b->area};
            });
        const std::shared_ptr<Texture::DecodingAhead> job = *largest;
        pool.waiting.erase(largest);
        job->state = Texture::DecodingAhead::State::decoding;
        const std::string path = job->path;
        const bool seeksCover = job->seeksCover;
        std::vector<std::uint8_t> room = std::move(job->room);
        lock.unlock();
        std::optional<Pixels> pixels = loadPlain(path, std::move(room));
        const Cover cover = pixels && seeksCover ? coverOf(*pixels) : Cover{};
        lock.lock();
        job->decoded = std::move(pixels);
        job->cover = cover;
        job->state = Texture::DecodingAhead::State::done;
        pool.ready.notify_all();
    }
}

/// A picture of the game's that a helper decodes or has decoded, as the game's thread knows it.
struct Ahead {
    Texture* texture = nullptr;
    std::shared_ptr<Texture::DecodingAhead> job;
    /// Drawn in this frame: taken to the device once ready, and the frame waits for it.
    bool wanted = false;
    bool handedOut = false;
    /// How many frames have ended since it was made, undrawn.
    int framesEnded = 0;
};

std::vector<Ahead>& aheads() {
    return *immortal<std::vector<Ahead>>();
}

/// Whether pictures start decoding when they are made: while frames are drawn.
bool decodingWhenMade = false;
/// The most memory that pictures decoded before they are drawn may hold: a few screens' backs.
constexpr std::size_t kMostMadeAhead = std::size_t{16} << 20;

std::size_t bytesAhead() {
    std::size_t bytes = 0;
    for (const Ahead& ahead : aheads()) bytes += ahead.job->area * 4;
    return bytes;
}

/// Stops a decode that is no longer needed: one not started is never started, one under way is let go by the
/// helper when done.
void abandon(Ahead& ahead) {
    Helpers& pool = helpers();
    const std::lock_guard lock{pool.mutex};
    std::erase(pool.waiting, ahead.job);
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
    ++filesMadeSoFar;
    Said said;
    const bool sized = readPngSize(path, texture->m_width, texture->m_height, said);
    texture->m_shown = std::move(said.shown);
    texture->m_statedOpaque = std::move(said.opaque);
    if (sized) {
        // While frames are drawn, a picture is most likely made to be drawn soon: a helper decodes it beside the
        // rest of the frame's work, and the frame that draws it finds it done.
        if (decodingWhenMade && bytesAhead() < kMostMadeAhead) texture->startDecoding();
        return texture;
    }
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
    if (m_decodingAhead) {
        std::vector<Ahead>& all = aheads();
        const auto found = std::find_if(all.begin(), all.end(), [&](const Ahead& a) { return a.texture == this; });
        abandon(*found);
        all.erase(found);
    }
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
    m_shown.reset();
    m_statedOpaque.reset();
    m_opaqueAreas.clear();
    m_clear = false;
    m_opaque = false;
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
    if (takeDecodedAhead(false)) return;
    // Decoding the same file again gives the same pixels: the generation stays, so that a copy the renderer
    // holds stays good.
    m_decoded = true;
    if (auto loaded = load(m_path)) {
        m_pixels = std::move(*loaded);
        m_width = m_pixels.width;
        m_height = m_pixels.height;
        noteDecoded();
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

void Texture::noteDecoded() {
    const Cover cover = m_statedOpaque ? Cover{} : coverOf(m_pixels);
    noteCover(cover.clear, cover.opaque, cover.area);
    noteAlpha();
}

void Texture::noteCover(bool clear, bool opaque, std::optional<Rect> opaqueArea) {
    if (!m_statedOpaque) {
        m_clear = clear;
        m_opaque = opaque;
        m_opaqueAreas.clear();
        if (opaqueArea) m_opaqueAreas.push_back(*opaqueArea);
        return;
    }
    // The art's word: the picture is opaque all over where its one rectangle is the whole of it, and clear all
    // over where nothing of it shows.
    m_opaqueAreas = *m_statedOpaque;
    const Rect whole{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
    m_opaque = m_opaqueAreas.size() == 1 && m_opaqueAreas.front() == whole;
    m_clear = m_shown && m_shown->empty();
}

void Texture::noteAlpha() {
    if (!m_keepsAlpha) return;
    m_alpha.resize(m_pixels.rgba.size() / 4);
    for (std::size_t i = 0; i < m_alpha.size(); ++i) m_alpha[i] = m_pixels.rgba[i * 4 + 3];
}

void Texture::keepAlpha() {
    if (m_keepsAlpha) return;
    m_keepsAlpha = true;
    if (m_decoded && !m_placeholder) noteDecoded();
}

const std::vector<std::uint8_t>& Texture::alpha() {
    keepAlpha();
    if (m_alpha.empty() && !m_placeholder) {
        // Decoded for the hit test alone: the pixels go again, as they would once on the device.
        const bool held = m_decoded;
        pixels();
        if (!held) releasePixels();
    }
    static const std::vector<std::uint8_t> none;
    return m_placeholder ? none : m_alpha;
}

bool Texture::waitsForDecoding() const {
    const bool onDevice = m_device.held() && m_device.generation == m_generation;
    // A picture known to be clear all over is never taken to a device, and needs no decoding again.
    return !m_decoded && !m_path.empty() && !onDevice && !m_clear;
}

std::uint64_t Texture::filesMade() {
    return filesMadeSoFar;
}

bool Texture::startDecoding() {
    if (m_decodingAhead) return true;
    Helpers& pool = helpers();
    auto job = std::make_shared<DecodingAhead>();
    job->path = m_path;
    job->seeksCover = !m_statedOpaque;
    job->area = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    // The picture's room is taken here and filled there: memory of the game's own thread is what every picture
    // goes back to, not a heap of each helper's that would keep what it once held. A header that claims more than
    // any picture of the game is left to the helper to doubt.
    const std::size_t bytes = job->area * 4 + static_cast<std::size_t>(m_height);
    if (bytes <= kLargestRoom) job->room.reserve(bytes);
    const std::lock_guard lock{pool.mutex};
    // Asked once: the system reads a file to answer, and a screen makes dozens of pictures in one frame.
    static const unsigned most = std::min(kDecoders, std::max(std::thread::hardware_concurrency(), 1U));
    try {
        if (pool.threads.size() < most) pool.threads.emplace_back(decodeForever, std::ref(pool));
    } catch (const std::system_error&) {
        // No more threads to be had: those that started decode all, and with none the picture waits to be drawn.
        if (pool.threads.empty()) return false;
    }
    pool.waiting.push_back(job);
    pool.work.notify_one();
    aheads().push_back({this, std::move(job)});
    m_decodingAhead = true;
    return true;
}

void Texture::decodeAhead(const std::vector<Texture*>& textures) {
    finishDecodingAhead();
    std::vector<Texture*> waiting;
    std::size_t started = 0;
    for (Texture* texture : textures) {
        if (!texture->waitsForDecoding()) continue;
        if (std::find(waiting.begin(), waiting.end(), texture) != waiting.end()) continue;
        waiting.push_back(texture);
        if (texture->m_decodingAhead) ++started;
    }
    // One picture is decoded when it is drawn, as ever, unless a helper has it already.
    if (waiting.size() < 2 && started == 0) return;
    for (Texture* texture : waiting) {
        if (!texture->startDecoding()) continue;
        const auto found =
            std::find_if(aheads().begin(), aheads().end(), [&](const Ahead& a) { return a.texture == texture; });
        found->wanted = true;
        const std::lock_guard lock{helpers().mutex};
        found->job->wanted = true;
    }
}

Texture* Texture::nextDecodedAhead() {
    Helpers& pool = helpers();
    std::unique_lock lock{pool.mutex};
    std::vector<Ahead>& all = aheads();
    std::size_t ready = 0;
    pool.ready.wait(lock, [&] {
        bool waiting = false;
        for (ready = 0; ready < all.size(); ++ready) {
            if (!all[ready].wanted || all[ready].handedOut) continue;
            if (all[ready].job->state == DecodingAhead::State::done) return true;
            waiting = true;
        }
        return !waiting;
    });
    if (ready == all.size()) return nullptr;
    all[ready].handedOut = true;
    return all[ready].texture;
}

void Texture::finishDecodingAhead() {
    std::vector<Ahead>& all = aheads();
    for (std::size_t i = 0; i < all.size();) {
        if (!all[i].wanted) {
            ++i;
            continue;
        }
        Texture* texture = all[i].texture;
        // Taking it waits for its helper and lets it go.
        texture->takeDecodedAhead(true);
    }
}

void Texture::frameEnded(bool drawing) {
    decodingWhenMade = drawing;
    std::vector<Ahead>& all = aheads();
    for (std::size_t i = 0; i < all.size();) {
        if (all[i].framesEnded++ == 0) {
            ++i;
            continue;
        }
        // Made and not drawn since: its decoded copy goes, and a draw later decodes it again.
        abandon(all[i]);
        all[i].texture->m_decodingAhead = false;
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::size_t Texture::picturesDecodingAhead() {
    return aheads().size();
}

bool Texture::takeDecodedAhead(bool waitItsTurn) {
    if (!m_decodingAhead) return false;
    std::vector<Ahead>& all = aheads();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Ahead& a) { return a.texture == this; });
    const std::shared_ptr<DecodingAhead> job = found->job;
    all.erase(found);
    m_decodingAhead = false;
    Helpers& pool = helpers();
    std::unique_lock lock{pool.mutex};
    // Not started yet: the game's thread decodes it at once rather than wait its turn.
    if (!waitItsTurn && job->state == DecodingAhead::State::waiting) {
        std::erase(pool.waiting, job);
        return false;
    }
    pool.ready.wait(lock, [&] { return job->state == DecodingAhead::State::done; });
    lock.unlock();
    return takeDecoded(job->decoded, job->cover.clear, job->cover.opaque, job->cover.area);
}

bool Texture::takeDecoded(std::optional<Pixels>& decoded, bool clear, bool opaque, std::optional<Rect> opaqueArea) {
    if (m_decoded || !decoded) return false;
    // As a decode when drawn: the same pixels the file always gives, so the generation stays.
    m_pixels = std::move(*decoded);
    decoded.reset();
    m_width = m_pixels.width;
    m_height = m_pixels.height;
    noteCover(clear, opaque, opaqueArea);
    noteAlpha();
    m_decoded = true;
    return true;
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
