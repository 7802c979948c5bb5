#pragma once

#include "app/widgets/VQLayer.h"
#include "board/VQGameTelopLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"

namespace engine {
class Label;
}

/// The news ticker along the bottom of the board: the messages of the ticker queue scroll through a strip from
/// right to left, one after another, each in the colour of its type. While the queue is empty it looks again every
/// five seconds; the next message enters as soon as the end of the one before is 20 points inside the strip.
class VQGameTelopLayer : public VQLayer, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kStripTag = 1, kTextViewTag = 2 };
    /// Points a second.
    static constexpr float kSpeed = 30;
    static constexpr float kIdleSeconds = 5;
    static constexpr float kFadeSeconds = 0.2f;

    static VQGameTelopLayer* create(VQGameTelopLayerDelegate* delegate);
    ~VQGameTelopLayer() override;
    using VQLayer::init;
    bool init(VQGameTelopLayerDelegate* delegate);

    void showNext();
    void showNext_sc(float dt);
    /// The end of a label's run.
    void telopRemove(engine::Label* label);
    /// Stops looking for messages; a run under way goes on and starts looking again when it ends.
    void resetSchedule();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    /// Labels scrolling now.
    int getShownCount() const { return m_shownCount; }

private:
    int m_shownCount = 0;
    engine::Weak<VQGameTelopLayerDelegate> m_delegate;
};
