#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One picture drawn in one frame of an animation. Coordinates are art pixels (two to a design point) from the
/// stage's centre, x right and y up; the picture's centre goes there.
struct SamSprite {
    /// Index into SamFile::images.
    int image = 0;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Degrees, clockwise.
    float rotation = 0;
    /// 0 to 255.
    int opacity = 255;
};

/// A named run of frames, first to last inclusive.
struct SamSection {
    std::string name;
    int firstFrame = 0;
    int lastFrame = 0;

    int frameCount() const { return lastFrame - firstFrame + 1; }
};

/// A frame animation (".sam"): pictures, frames of sprites and the named sections the game plays.
struct SamFile {
    bool ok = false;
    float fps = 24;
    /// The stage in art pixels; a full-screen animation has the screen's 960 × 640.
    int stageWidth = 0;
    int stageHeight = 0;
    /// Picture file names, beside the animation.
    std::vector<std::string> images;
    std::vector<SamSection> sections;
    std::vector<std::vector<SamSprite>> frames;

    /// Null when there is no section of that name.
    const SamSection* section(std::string_view name) const;
};

/// Reads the text of a ".sam" file (the format is described in docs/art.md). A broken file gives an animation
/// that is not ok and has nothing in it; lines of a kind this reader does not know are passed over.
SamFile readSamFile(std::string_view text);

}  // namespace engine
