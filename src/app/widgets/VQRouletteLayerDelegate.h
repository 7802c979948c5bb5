#pragma once

#include "engine/core/Object.h"

class VQRouletteLayer;

/// Hears a roulette wheel: the flick that starts it, each number that passes the needle, the stop, and its back
/// button. The wheel never acts on its own result; its owner does, here.
class VQRouletteLayerDelegate : public virtual engine::Watchable {
public:
    /// The spin is about to start, before the wheel draws or waits for its number.
    virtual void rouletteLayerWillStartRotation(VQRouletteLayer* /*wheel*/) {}
    /// The wheel has stopped on its number (`getDeme`).
    virtual void rouletteLayerDidEndRotation(VQRouletteLayer* /*wheel*/) {}
    virtual void rouletteLayerDidChangeNumber(VQRouletteLayer* /*wheel*/, int /*number*/) {}
    virtual void rouletteLayerCancel(VQRouletteLayer* /*wheel*/) {}
};
