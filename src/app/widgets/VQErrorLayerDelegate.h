#pragma once

#include "engine/core/Object.h"

class VQErrorLayer;

/// The buttons an alert can have; a button's tag is its kind.
enum VQErrorLayerButtonType {
    VQErrorLayerButtonTypeNone = 0,
    VQErrorLayerButtonTypeOK = 1,
    VQErrorLayerButtonTypeRetry = 2,
};

/// Hears which button of an alert was pressed, just before the alert closes.
class VQErrorLayerDelegate : public virtual engine::Watchable {
public:
    virtual void errorLayerButtonPressed(VQErrorLayer* /*layer*/, VQErrorLayerButtonType /*button*/) {}
};
