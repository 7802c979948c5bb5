#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the dressing room arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQRoomLayer : public KelKit::KELView {
public:
    /// 1 for the costumes.
    static VQRoomLayer* create(int kind);
    void onEnter() override;
    int getKind() const { return m_kind; }

private:
    int m_kind = 1;
};
