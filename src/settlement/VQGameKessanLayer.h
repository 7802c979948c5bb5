#pragma once

#include "api/records/VQGameKessan.h"
#include "toolkit/views/KELView.h"

/// TODO: the settlement at the goal arrives with its own issue; until then this stand-in closes itself as soon as it is
/// shown on the board.
class VQGameKessanLayer : public KelKit::KELView {
public:
    static VQGameKessanLayer* createWithKessan(VQGameKessan* kessan);
    void onEnter() override;
    VQGameKessan* getKessan() const { return m_kessan; }

private:
    engine::Ref<VQGameKessan> m_kessan;
};
