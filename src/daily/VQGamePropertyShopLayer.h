#pragma once

#include <vector>

#include "api/records/VQGamePropertyShopData.h"
#include "toolkit/views/KELView.h"

/// TODO: the property shop of a shop square arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGamePropertyShopLayer : public KelKit::KELView {
public:
    static VQGamePropertyShopLayer* createWithPropertyShopData(const std::vector<engine::Ref<VQGamePropertyShopData>>& entries);
    void onEnter() override;
    const std::vector<engine::Ref<VQGamePropertyShopData>>& getPropertyShopData() const { return m_entries; }

private:
    std::vector<engine::Ref<VQGamePropertyShopData>> m_entries;
};
