#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// Premultiplied-free RGBA pixels, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The bytes of the picture, and the first byte of the pixel at (x, y) from the top left; reckoned in
    /// std::size_t, so that no product of a large picture's sides overflows an int.
    std::size_t byteCount() const;
    std::size_t offsetOf(int x, int y) const;
    /// The pixel at (x, y) from the top left, clamped to the picture's edges; transparent for an empty one.
    std::uint32_t at(int x, int y) const;
    std::uint8_t alphaAt(int x, int y) const;
};

/// A picture that can be drawn. A texture from a file knows its size at once; its decoding costs the game's thread
/// nothing while it is made: a helper decodes it then if frames are being drawn (see frameEnded), and otherwise
/// it is decoded when it is first drawn or read.
class Texture : public Object {
public:
    /// A missing file makes a placeholder of 32×32 pixels and is reported as missing.
    static Texture* createWithFile(const std::string& path);
    static Texture* createWithPixels(Pixels pixels);
    ~Texture() override;

    /// In pixels.
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    /// In points: pixels divided by the content scale.
    Size getContentSize() const;
    const std::string& getPath() const { return m_path; }
    /// The name the game asked for: the cache's key, or what a label shows.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    bool isPlaceholder() const { return m_placeholder; }
    /// Whether the picture from the file, once decoded, is transparent all over: such a picture (a backdrop
    /// that only catches taps) shows nothing, and the renderer need not take it to the device.
    bool isClear() const { return m_clear; }
    /// Whether the picture from the file, once decoded, is opaque all over: drawn at full opacity, it hides
    /// whatever lies under it. False until it is decoded.
    bool isOpaque() const { return m_opaque; }
    /// The upright rectangles of the picture from the file that are opaque all over, in pixels from its top left:
    /// drawn at full opacity, the picture hides what lies under them. The art says them in the file, one for a
    /// picture and one for each frame of a sheet, and the picture takes them when it is decoded; of a file that
    /// does not say them, the decode finds the largest one to a few pixels (see Covering.h). None until then, for
    /// a picture made in memory, and where too little of it is opaque.
    const std::vector<Rect>& opaqueAreas() const { return m_opaqueAreas; }
    /// The rectangles outside which the picture is clear, in pixels from its top left, when the art says them
    /// of a file (see readShownParts) or the maker of a picture made in memory says them; null otherwise.
    const std::vector<Rect>* shownParts() const { return m_shown ? &*m_shown : nullptr; }
    /// Says what of a picture made in memory shows, as the art says it of a file (a label: the lines it drew);
    /// none of it for no rectangle. Its pixels, set again, say nothing until this is said again.
    void setShownParts(std::vector<Rect> parts) { m_shown = std::move(parts); }

    /// The decoded pixels, for hit tests that look at the alpha of a picture.
    const Pixels& pixels();
    /// Replaces the picture (render textures and labels draw into their texture).
    void setPixels(Pixels pixels);
    /// Frees the decoded copy and the device texture; the next draw decodes again.
    void unload();
    /// Frees the decoded copy of a picture from a file once the renderer holds its own; `pixels` decodes it
    /// again when asked. Pictures made in memory keep theirs, as do placeholders.
    void releasePixels();
    /// Whether the decoded pixels are in memory now.
    bool hasPixels() const { return m_decoded; }
    /// The alpha of each pixel, one byte a pixel, rows from the top, for a hit test that follows a picture's
    /// shape; empty for a placeholder. Once asked for, it is kept from every decode of the picture, so that the
    /// decode that drawing needs serves the hit test too; asking before any decode decodes it.
    const std::vector<std::uint8_t>& alpha();
    /// Asks for the alpha to be kept from the next decode, without decoding now.
    void keepAlpha();

    /// Whether drawing it now would first decode it: a picture from a file neither in memory nor on a device, nor
    /// known to be clear.
    bool waitsForDecoding() const;

    /// Changes whenever the pixels do, so that the renderer knows to upload them again.
    std::uint64_t generation() const { return m_generation; }

    /// How many textures from files have been made: a frame that follows new ones may bring pictures to decode.
    static std::uint64_t filesMade();
    /// Starts helpers decoding, side by side, those of the textures that are still to be decoded before they
    /// can be drawn; drawing one waits for its own. A file that the quick decoder does not take is decoded
    /// when it is drawn, as ever. What is started is finished before the next start, or by
    /// finishDecodingAhead.
    static void decodeAhead(const std::vector<Texture*>& textures);
    /// The next of those pictures to be ready, the first to be drawn first, once each; null after the last.
    static Texture* nextDecodedAhead();
    static void finishDecodingAhead();
    /// Ends a frame for the pictures decoded ahead: those made and not drawn in the frame they were made in nor
    /// the next let their decoded copy go. While frames are drawn, each picture from a file starts decoding as
    /// soon as it is made, so that a screen's pictures decode beside the rest of the work that builds it.
    static void frameEnded(bool drawing);
    /// How many pictures helpers are decoding or hold decoded for the game's thread.
    static std::size_t picturesDecodingAhead();
    struct DecodingAhead;

    /// How a name of the game becomes a file to open: the search paths, set by the program.
    static void setPathResolver(std::string (*resolve)(const std::string& name));
    static std::string resolvePath(const std::string& name);

    /// What the renderer keeps for the texture, and how to let it go. A renderer takes its textures with it
    /// when it closes, so a handle is good only while `owner` reads true.
    struct Device {
        void* handle = nullptr;
        std::uint64_t generation = 0;
        void (*release)(void*) = nullptr;
        std::shared_ptr<const bool> owner;

        bool held() const { return handle && owner && *owner; }
    };
    Device& device() { return m_device; }

private:
    void decode();
    bool startDecoding();
    /// Takes what a helper decoded, waiting for it; one that no helper has started yet is left to the caller to
    /// decode unless it waits its turn.
    bool takeDecodedAhead(bool waitItsTurn);
    bool takeDecoded(std::optional<Pixels>& decoded, bool clear, bool opaque, std::optional<Rect> opaqueArea);
    void noteDecoded();
    /// Takes what the decode found of the picture, or what the file says of it when it does.
    void noteCover(bool clear, bool opaque, std::optional<Rect> opaqueArea);
    void noteAlpha();

    std::string m_path;
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    bool m_placeholder = false;
    bool m_clear = false;
    bool m_opaque = false;
    bool m_keepsAlpha = false;
    std::vector<std::uint8_t> m_alpha;
    bool m_decoded = false;
    /// A helper decodes it, or holds it decoded.
    bool m_decodingAhead = false;
    std::optional<std::vector<Rect>> m_shown;
    /// What the file says is opaque, if it says it.
    std::optional<std::vector<Rect>> m_statedOpaque;
    std::vector<Rect> m_opaqueAreas;
    Pixels m_pixels;
    Device m_device;
    std::uint64_t m_generation = 1;
};

/// Textures by file path, shared by every sprite that shows the same picture.
class TextureCache {
public:
    static TextureCache& shared();

    /// Looks the name up through the search paths. Null for an empty name.
    Texture* addImage(const std::string& name);
    Texture* textureForKey(const std::string& name) const;
    /// Lets go of every texture that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t count() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};

}  // namespace engine
