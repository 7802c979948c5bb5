#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One picture of a sprite sheet. Sizes are pixels of the texture.
struct SheetFrame {
    /// The picture's place in the texture, from its top-left corner. A rotated frame lies turned a quarter turn
    /// clockwise, so it covers height × width pixels there; width and height are always the upright size.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotated = false;
    /// How far the stored picture's centre lies from the centre of the untrimmed one, x right and y up.
    float offsetX = 0;
    float offsetY = 0;
    /// The size of the picture before its transparent border was trimmed.
    int sourceWidth = 0;
    int sourceHeight = 0;
};

/// A sprite sheet's plist: its texture file and its frames by name.
struct PlistSheet {
    bool ok = false;
    /// The texture's file name, beside the plist; empty when the plist names none.
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
    std::map<std::string, SheetFrame, std::less<>> frames;

    /// Null when the sheet has no frame of that name.
    const SheetFrame* frame(std::string_view name) const;
};

/// Reads the "frames" and "metadata" of a sheet plist. A frame with no area, or one that reaches outside a texture
/// of known size, is left out; a text that is no sheet gives a sheet that is not ok.
PlistSheet readPlistSheet(std::string_view xml);

}  // namespace engine
