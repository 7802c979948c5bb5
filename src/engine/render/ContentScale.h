#pragma once

namespace engine {

/// Pixels of art to a design point: 2 for this game's 960×640 art on its 480×320 design.
float contentScaleFactor();
void setContentScaleFactor(float scale);

}  // namespace engine
