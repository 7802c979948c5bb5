#pragma once

#include "engine/scene/Scene.h"

namespace mirufo::host {

/// TODO: a first scene that shows the engine at work, until the game's title scene replaces it.
engine::Scene* makeGroundScene();

}  // namespace mirufo::host
