#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// Hears that a talk of the balloon has ended.
class VQAvatarTalkLayerDelegate : public virtual engine::Watchable {
public:
    virtual void didEndTalk() {}
};

/// The avatar's speech balloon: a text that fades in, stays ten seconds and fades out; while LOVE time is open it
/// shows the LOVE time notice instead. A talk that comes while the balloon shows something waits for it to fade.
/// A tap on the balloon ends the talk early. Each setDelegate hears of at most one end of a talk.
class VQAvatarTalkLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kBack = 0, kLoveTimeNotice = 1, kTapArea = 2, kText = 3 };
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShowSeconds = 10;

    static VQAvatarTalkLayer* create() { return engine::create<VQAvatarTalkLayer>(); }
    bool init() override;

    static const std::vector<std::string>& sharedListFixed();
    static const std::vector<std::string>& sharedListRandom();

    void setDelegate(VQAvatarTalkLayerDelegate* delegate) { m_delegate = delegate; }
    void talk(const std::string& text);
    /// Ignored for an index outside the fixed texts.
    void fixedTalk(int index);
    /// A hint, never the one said last.
    void randomTalk();
    void startLoveTimeTalk();
    void endLoveTimeTalk();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    /// Nothing shown and nothing fading.
    bool isIdle() const;

private:
    void fadeOut();
    void fadeOutLoveTime();
    void fadeOutEndInterrupt();
    void talkEnd();
    void setTapArea(bool on);

    int m_lastRandomIndex = -1;
    std::optional<std::string> m_pendingText;
    engine::Weak<VQAvatarTalkLayerDelegate> m_delegate;
};
