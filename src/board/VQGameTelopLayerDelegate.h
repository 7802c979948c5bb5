#pragma once

#include <string>

/// Hears the news ticker: each message as it starts to run, with its one-letter type.
class VQGameTelopLayerDelegate {
public:
    virtual void startTelop(std::string content, std::string type) = 0;

protected:
    ~VQGameTelopLayerDelegate() = default;
};
