/*
 * Reads a line-based animation text into a SamFile. readSamFile splits the text into lines and
 * words, skips blank lines and those starting with #, and feeds the rest to one Reader, whose
 * finish makes the checks that need the whole file. Order matters: the header comes first, images
 * before the sprites that use them, and a frame before its sprites. The first bad line ends the
 * read with an empty result.
 */
#include "engine/formats/SamFile.h"

#include <algorithm>
#include <cmath>

#include "engine/formats/Reading.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "mirufo-sam";
constexpr int kVersion = 1;
// Far past any animation of the game, and small enough to hold in memory at once.
constexpr std::size_t kMaxFrames = 20000;
constexpr std::size_t kMaxSprites = 1 << 20;
constexpr std::size_t kMaxImages = 1000;
constexpr int kMaxStage = 16384;

// The words are views into the line, so they last only as long as the text does.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        auto end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool readFloat(std::string_view word, float& out) {
    constexpr double kLimit = 1e7;
    // Text that is no number becomes 2e7, which the range check refuses, so a bad word needs no
    // test of its own.
    const double value = readNumber(word, kLimit * 2);
    if (value < -kLimit || value > kLimit) return false;
    out = static_cast<float>(value);
    return true;
}

bool readIndex(std::string_view word, int& out) {
    out = readInt(word, -1);
    return out >= 0;
}

// Gathers the file line by line. After line returns false the file is half built and the reader
// must be dropped.
class Reader {
public:
    // words must not be empty, since the first one is read at once.
    bool line(const std::vector<std::string_view>& words) {
        const auto kind = words[0];
        if (!m_started) {
            m_started = true;
            return words.size() == 2 && kind == kMagic && readInt(words[1]) == kVersion;
        }
        if (kind == "fps") {
            float fps = 0;
            if (words.size() != 2 || !readFloat(words[1], fps) || fps <= 0 || fps > 240) return false;
            m_file.fps = fps;
        } else if (kind == "stage") {
            if (words.size() != 3) return false;
            m_file.stageWidth = readInt(words[1]);
            m_file.stageHeight = readInt(words[2]);
            if (m_file.stageWidth <= 0 || m_file.stageHeight <= 0 || m_file.stageWidth > kMaxStage ||
                m_file.stageHeight > kMaxStage) {
                return false;
            }
        } else if (kind == "image") {
            int index = 0;
            // Images must be numbered 0, 1, 2 in file order, so a sprite's index is the position
            // in the list.
            if (words.size() != 3 || !readIndex(words[1], index) || std::size_t(index) != m_file.images.size() ||
                m_file.images.size() >= kMaxImages) {
                return false;
            }
            auto name = plainFileName(words[2]);
            if (name.empty()) return false;
            m_file.images.push_back(std::move(name));
        } else if (kind == "section") {
            SamSection section;
            if (words.size() != 4 || !readIndex(words[2], section.firstFrame) ||
                !readIndex(words[3], section.lastFrame) || section.lastFrame < section.firstFrame) {
                return false;
            }
            section.name = std::string(words[1]);
            if (m_file.section(section.name)) return false;
            m_file.sections.push_back(std::move(section));
        } else if (kind == "frame") {
            int index = 0;
            if (words.size() != 2 || !readIndex(words[1], index) || std::size_t(index) != m_file.frames.size() ||
                m_file.frames.size() >= kMaxFrames) {
                return false;
            }
            m_file.frames.emplace_back();
        } else if (kind == "sprite") {
            SamSprite sprite;
            float opacity = 0;
            // The sprite count runs over all frames together and goes up last, when all else has
            // passed.
            if (words.size() != 8 || m_file.frames.empty() || !readIndex(words[1], sprite.image) ||
                std::size_t(sprite.image) >= m_file.images.size() || !readFloat(words[2], sprite.x) ||
                !readFloat(words[3], sprite.y) || !readFloat(words[4], sprite.scaleX) ||
                !readFloat(words[5], sprite.scaleY) || !readFloat(words[6], sprite.rotation) ||
                !readFloat(words[7], opacity) || ++m_sprites > kMaxSprites) {
                return false;
            }
            // Rounded before the clamp: 254.6 gives 255, and 300 gives 255 too.
            sprite.opacity = static_cast<int>(std::clamp(std::lround(opacity), 0L, 255L));
            m_file.frames.back().push_back(sprite);
        }
        return true;
    }

    SamFile finish() {
        // A width of 0 means that no stage line came, since line refuses one that is not positive.
        if (!m_started || m_file.frames.empty() || m_file.stageWidth == 0) return {};
        for (const auto& section : m_file.sections) {
            // Sections may stand before their frames in the file, so their ends can be checked
            // only here.
            if (std::size_t(section.lastFrame) >= m_file.frames.size()) return {};
        }
        m_file.ok = true;
        // Moves the animation out, so finish is good for one call.
        return std::move(m_file);
    }

private:
    SamFile m_file;
    bool m_started = false;
    std::size_t m_sprites = 0;
};

}  // namespace

const SamSection* SamFile::section(std::string_view name) const {
    const auto found =
        std::find_if(sections.begin(), sections.end(), [&](const SamSection& s) { return s.name == name; });
    return found == sections.end() ? nullptr : &*found;
}

SamFile readSamFile(std::string_view text) {
    Reader reader;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(at, end - at);
        // After a last line without a newline this goes one past the size and ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = wordsOf(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (!reader.line(words)) return {};
    }
    return reader.finish();
}

}  // namespace engine
