#pragma once

#include "app/widgets/RouletteMotion.h"
#include "app/widgets/VQRouletteLayerDelegate.h"
#include "engine/core/Geometry.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// How many numbers a wheel has.
enum VQRouletteLayerType { VQRouletteLayerType6 = 6, VQRouletteLayerType10 = 10 };

/// The roulette wheel: 6 or 10 numbered segments, a needle that flicks at each boundary, a clear backdrop that
/// makes it modal, and an optional back button and hand hint. The player drags or flicks it; the flick's strength
/// decides how many turns it makes. Where it stops is given at creation (1 to the segment count), drawn by the
/// wheel (-1), or handed over later with `start(number)` while it turns and waits (0). It comes to rest on that
/// number after an eased slow-down that ends, now and then, with a bounce back from the next boundary.
///
/// All motion is reckoned in steps of 1/60 s, so a slow frame runs the steps it missed and a spin ends the same way
/// at any frame rate. The wheel never acts on its own result: its owner does, in the callbacks.
class VQRouletteLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag {
        kBackButtonTag = 101,
        kBackdropTag = 102,
        kWheelGroupTag = 103,
        kWheelTag = 104,
        kNeedleTag = 105,
        kHandTag = 106,
        kRemainBackTag = 107,
        kRemainCountTag = 108,
    };
    /// Where the wheel and the needle sit in the wheel group.
    static constexpr engine::Point kWheelCentre{11, 0};
    static constexpr engine::Point kNeedlePosition{-90, -60};

    static VQRouletteLayer* create(VQRouletteLayerType type, VQRouletteLayerDelegate* delegate, int deme,
                                   engine::Point center, float scale, bool handGuide, bool backButton,
                                   int ticketNumber);
    ~VQRouletteLayer() override;
    bool init() override;

    /// Starts the spin; the wheel calls it when a flick is released.
    void start();
    /// The number to stop on; ignored once the wheel has one.
    void start(int number);
    /// Aborts the spin and makes the wheel ready for a new flick.
    void stop();
    int getDeme() const { return m_deme; }
    void setDeme(int number) { m_deme = number; }
    void testData();

    // The wheel's own steps.
    void fake();
    void onFakeLoop(float dt);
    void onLoop(float dt);
    void calcCurrentNumber();
    float calcThetaDiff(engine::Touch* touch) const;
    static float getToAngle(int number, int type, int turns);
    void onSkip(float limit);
    void moveNeedle(float damping, bool forward);
    void onNeedleLoop(float dt);
    void onNeedleLoopReverse(float dt);
    void stopHandAnimation();
    void didEndRoulette();
    void cancelRoulette();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    // What the tests and the owners may look at.
    bool isStarted() const { return m_started; }
    bool isReady() const { return m_ready; }
    bool isEnded() const { return m_spin.ended; }
    int getStrength() const { return m_strength; }
    float getAngle() const { return m_spin.angle; }
    float getToAngle() const { return m_spin.to; }
    float getDragAngle() const { return m_dragAngle; }
    int getPassCount() const { return m_passCount; }

private:
    void addHandGuide();
    void turnWheel(float angle);
    /// Runs the steps that a slow frame missed.
    template <class Step>
    void catchUp(float dt, Step step);
    void stepSpin();
    void stepNeedle(bool forward);

    VQRouletteLayerType m_type = VQRouletteLayerType6;
    engine::Weak<VQRouletteLayerDelegate> m_delegate;
    int m_deme = 0;
    engine::Point m_center;
    float m_scale = 1;
    bool m_handGuide = false;
    bool m_backButton = false;
    int m_ticketNumber = -1;
    roulette::Spin m_spin;
    float m_dragAngle = 0;
    int m_passCount = 0;
    float m_needleDamping = 0;
    roulette::NeedleSwing m_needle;
    bool m_needleMoving = false;
    bool m_started = false;
    bool m_skipped = false;
    engine::Point m_pivot;
    int m_strength = 3;
    float m_frameCarry = 0;
    bool m_ready = true;
    bool m_spinning = false;
};
