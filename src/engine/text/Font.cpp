#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"

namespace engine {
namespace {

constexpr auto kGameFont = "fonts/UbuntuTitling-Bold.ttf";
constexpr auto kRegular = "fonts/NotoSansCJK-Regular.ttc";
constexpr auto kBold = "fonts/NotoSansCJK-Bold.ttc";
/// The widths of lines each font keeps.
constexpr std::size_t kWidthsKept = 1024;

/// The copies that the Debian font packages install, for a run without the built asset folder.
const std::map<std::string, std::string>& installedCopies() {
    static const std::map<std::string, std::string> copies{
        {kGameFont, "/usr/share/fonts/truetype/ubuntu-title/Ubuntu-Title.ttf"},
        {kRegular, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {kBold, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    };
    return copies;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    std::transform(low.begin(), low.end(), low.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool isFontFile(const std::string& name) {
    const std::string low = lowered(name);
    return endsWith(low, ".ttf") || endsWith(low, ".ttc") || endsWith(low, ".otf");
}

bool saysBold(const std::string& name) {
    const std::string low = lowered(name);
    for (const char* word : {"bold", "heavy", "black", "w6", "w7", "w8", "w9"}) {
        if (low.find(word) != std::string::npos) return true;
    }
    return false;
}

bool exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

/// The path to open for a font file of the game, or empty when there is none.
std::string locate(const std::string& file) {
    if (std::string resolved = Texture::resolvePath(file); exists(resolved)) return resolved;
    const auto copy = installedCopies().find(file);
    if (copy != installedCopies().end() && exists(copy->second)) return copy->second;
    return {};
}

bool startFonts() {
    static const bool started = TTF_WasInit() || TTF_Init() == 0;
    return started;
}

/// A font file read through a few blocks of it kept in memory. FreeType reads a glyph as several small pieces
/// here and there in the file; read straight from the file, each piece cost a seek and a read of the system, for
/// every glyph of every line measured or drawn. The blocks are shared by every size of the file, on the game's
/// thread, and stay few, so that the fonts add little to what the game keeps in memory.
class FontFile {
public:
    static constexpr std::size_t kBlockBytes = 16 * 1024;
    static constexpr std::size_t kBlocks = 64;

    static std::unique_ptr<FontFile> open(const std::string& path) {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return nullptr;
        struct stat status {};
        if (fstat(file, &status) != 0 || status.st_size <= 0) {
            close(file);
            return nullptr;
        }
        return std::unique_ptr<FontFile>(new FontFile(file, status.st_size));
    }

    ~FontFile() { close(m_file); }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    Sint64 size() const { return m_size; }

    /// Copies what lies at `offset`, as much as the file has; gives the bytes copied.
    std::size_t read(Sint64 offset, std::uint8_t* into, std::size_t bytes) {
        std::size_t copied = 0;
        while (copied < bytes && offset < m_size) {
            const auto block = static_cast<std::size_t>(offset) / kBlockBytes;
            const std::size_t slot = block % kBlocks;
            if (m_held[slot] != block && !fill(slot, block)) break;
            const std::size_t from = static_cast<std::size_t>(offset) - block * kBlockBytes;
            const std::size_t part = std::min(bytes - copied, m_lengths[slot] - std::min(from, m_lengths[slot]));
            if (part == 0) break;
            std::memcpy(into + copied, &m_bytes[slot * kBlockBytes + from], part);
            copied += part;
            offset += static_cast<Sint64>(part);
        }
        return copied;
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    FontFile(int file, Sint64 size) : m_file(file), m_size(size), m_bytes(kBlocks * kBlockBytes) {
        m_held.fill(kNone);
        m_lengths.fill(0);
    }

    bool fill(std::size_t slot, std::size_t block) {
        m_held[slot] = kNone;
        const ssize_t got =
            pread(m_file, &m_bytes[slot * kBlockBytes], kBlockBytes, static_cast<off_t>(block * kBlockBytes));
        if (got <= 0) return false;
        m_held[slot] = block;
        m_lengths[slot] = static_cast<std::size_t>(got);
        return true;
    }

    int m_file;
    Sint64 m_size;
    std::vector<std::uint8_t> m_bytes;
    std::array<std::size_t, kBlocks> m_held{};
    std::array<std::size_t, kBlocks> m_lengths{};
};

/// One face's place in its file, for SDL_ttf, which reads through SDL's streams.
struct FontStream {
    FontFile* file;
    Sint64 position = 0;
};

FontStream& streamOf(SDL_RWops* ops) {
    return *static_cast<FontStream*>(ops->hidden.unknown.data1);
}

SDL_RWops* openStream(FontFile& file) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = new FontStream{&file};
    ops->size = [](SDL_RWops* self) { return streamOf(self).file->size(); };
    ops->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        FontStream& stream = streamOf(self);
        const Sint64 base = whence == RW_SEEK_CUR ? stream.position : whence == RW_SEEK_END ? stream.file->size() : 0;
        if (base + offset < 0) return SDL_SetError("Seek before the start of a font");
        stream.position = base + offset;
        return stream.position;
    };
    ops->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        FontStream& stream = streamOf(self);
        if (size == 0 || count == 0) return 0;
        const std::size_t copied = stream.file->read(stream.position, static_cast<std::uint8_t*>(into), size * count);
        stream.position += static_cast<Sint64>(copied);
        return copied / size;
    };
    ops->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    ops->close = [](SDL_RWops* self) {
        delete &streamOf(self);
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

struct Fonts {
    /// Every size of a file reads through the one file's blocks, which outlive the fonts: members go in the
    /// opposite order to this one, and a face may still read while it closes.
    std::map<std::string, std::unique_ptr<FontFile>> files;
    /// Many names share a file: each file is opened once for each size.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFile;
    std::map<std::pair<std::string, int>, Font*> byName;
};

TTF_Font* openFace(Fonts& fonts, const std::string& path, int pixels) {
    auto known = fonts.files.find(path);
    if (known == fonts.files.end()) known = fonts.files.emplace(path, FontFile::open(path)).first;
    // Noto's collections hold the Japanese face first.
    if (!known->second) return TTF_OpenFontIndex(path.c_str(), pixels, 0);
    SDL_RWops* stream = openStream(*known->second);
    return stream ? TTF_OpenFontIndexRW(stream, 1, pixels, 0) : nullptr;
}

}  // namespace

std::string Font::fileFor(const std::string& name) {
    if (isFontFile(name)) return name;
    return saysBold(name) ? kBold : kRegular;
}

Font* Font::get(const std::string& name, float points) {
    const float scale = contentScaleFactor();
    const int pixels = std::max(1, static_cast<int>(std::lround(points * scale)));
    Fonts& fonts = *immortal<Fonts>();
    const auto key = std::make_pair(name, pixels);
    if (const auto known = fonts.byName.find(key); known != fonts.byName.end()) return known->second;

    Font*& named = fonts.byName[key];
    if (!startFonts()) return nullptr;
    const std::string file = fileFor(name);
    std::string path = locate(file);
    if (path.empty()) {
        reportMissingAsset(file);
        path = locate(kRegular);
    }
    if (path.empty()) return nullptr;
    std::unique_ptr<Font>& font = fonts.byFile[{path, pixels}];
    if (!font) {
        TTF_Font* face = openFace(fonts, path, pixels);
        if (!face) {
            reportMissingAsset(path);
            return nullptr;
        }
        font.reset(new Font(face, scale));
    }
    named = font.get();
    return named;
}

Font::Font(void* face, float scale)
    : m_face(face), m_scale(scale), m_lineSkip(TTF_FontLineSkip(static_cast<TTF_Font*>(face))) {}

Font::~Font() {
    TTF_CloseFont(static_cast<TTF_Font*>(m_face));
}

float Font::lineHeight() const {
    return static_cast<float>(m_lineSkip) / m_scale;
}

int Font::widthInPixels(std::string_view line) const {
    if (line.empty()) return 0;
    std::string text(line);
    if (const auto known = m_widths.find(text); known != m_widths.end()) return known->second;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(static_cast<TTF_Font*>(m_face), text.c_str(), &width, &height) != 0) return 0;
    // Shaping a line costs far more than looking it up, and lists say the same ranks, names and sums over and
    // over. The lines kept are few enough never to matter; past them the count starts again.
    if (m_widths.size() >= kWidthsKept) m_widths.clear();
    m_widths.emplace(std::move(text), width);
    return width;
}

float Font::width(std::string_view line) const {
    return static_cast<float>(widthInPixels(line)) / m_scale;
}

float Font::advance(char32_t character) const {
    auto [known, added] = m_advances.try_emplace(character, 0);
    if (added) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, pen = 0;
        if (TTF_GlyphMetrics32(static_cast<TTF_Font*>(m_face), static_cast<Uint32>(character), &minX, &maxX, &minY,
                               &maxY, &pen) == 0) {
            known->second = pen;
        }
    }
    return static_cast<float>(known->second) / m_scale;
}

Rect Font::drawLine(std::string_view line, Pixels& into, int x, int y) const {
    if (line.empty()) return {};
    const std::string text(line);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(m_face), text.c_str(), {255, 255, 255, 255});
    if (!drawn) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return {};
    const Rect changed = Rect{x, y, surface->w, surface->h}.intersection(Rect{0, 0, into.width, into.height});
    for (int row = 0; row < surface->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= into.height) continue;
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                    row * surface->pitch);
        for (int column = 0; column < surface->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= into.width) continue;
            const auto alpha = static_cast<std::uint8_t>(source[column] >> 24);
            std::uint8_t* target = &into.rgba[into.offsetOf(tx, ty)];
            target[3] = std::max(target[3], alpha);
        }
    }
    SDL_FreeSurface(surface);
    return changed;
}

}  // namespace engine
