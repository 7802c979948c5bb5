#pragma once

#include <vector>

#include "api/records/VQGameProperty.h"
#include "daily/book/VQCollectionBookLayer.h"

/// The property collection book: every property that the game sells, those that any of the player's lives has
/// owned with their picture, name and description.
class VQBookLayer : public VQCollectionBookLayer {
public:
    static VQBookLayer* create() { return engine::create<VQBookLayer>(); }
    bool init() override;

    void getPropertyBookCompleted(picojson::object* result, VQAPIError* error) override;

    const std::vector<engine::Ref<VQGameProperty>>& getProperties() const { return m_properties; }

protected:
    void requestEntries() override;

private:
    std::vector<engine::Ref<VQGameProperty>> m_properties;
};
