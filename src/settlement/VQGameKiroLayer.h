#pragma once

#include "api/records/VQGameKiro.h"
#include "toolkit/views/KELView.h"

/// TODO: the career crossroads arrives with its own issue; until then this stand-in closes itself as soon as it is
/// shown on the board.
class VQGameKiroLayer : public KelKit::KELView {
public:
    /// The crossroads of `g_oKiro`; a record given is only kept.
    static VQGameKiroLayer* createWithKiro(VQGameKiro* kiro = nullptr);
    void onEnter() override;
    /// Closes the crossroads; at working age the board shows the town of working age.
    void end();

private:
    engine::Ref<VQGameKiro> m_kiro;
};
