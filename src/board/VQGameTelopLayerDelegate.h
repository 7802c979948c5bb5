#pragma once

#include <string>

#include "engine/core/Object.h"

/// Hears the news ticker: each message as it starts to run, with its one-letter type.
class VQGameTelopLayerDelegate : public virtual engine::Watchable {
public:
    virtual void startTelop(std::string content, std::string type) = 0;
};
