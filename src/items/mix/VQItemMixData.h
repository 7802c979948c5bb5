#pragma once

#include <climits>

#include "engine/core/Object.h"

/// One material of the recipe on show: its item id, and the box index of the item found for it, negative while
/// none is.
class VQItemMixData : public engine::Object {
public:
    static VQItemMixData* create() { return engine::create<VQItemMixData>(); }
    bool init() { return true; }

    int m_itemID = 0;
    int m_index = INT_MIN;
};
