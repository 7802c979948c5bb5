#pragma once

#include "api/records/VQGameEvent.h"
#include "toolkit/views/KELView.h"

/// TODO: the event screen of a square, a pay day or a login arrives with its own issue; until then this stand-in closes
/// itself as soon as it is shown on the board.
class VQGameEventLayer : public KelKit::KELView {
public:
    static VQGameEventLayer* createWithEvent(VQGameEvent* event);
    void onEnter() override;
    VQGameEvent* getEvent() const { return m_event; }

private:
    engine::Ref<VQGameEvent> m_event;
};
