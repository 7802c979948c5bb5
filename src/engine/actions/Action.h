#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that changes a node over time. Actions run on the action step of the frame, in the order they
/// were started; an action never runs inside the call that starts it.
class Action : public Object {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// The action manager's step. The first step of a run only starts the clock, as a frame's time
    /// belongs to the frame before the action started.
    void step(float dt);
    bool isDone() const { return m_done; }
    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    virtual float getDuration() const { return 0; }

    /// Moves the action on by `dt`; once it is done, the time that is left over, else nothing.
    virtual std::optional<float> advance(float dt) = 0;

protected:
    Node* m_target = nullptr;

private:
    bool m_done = false;
    bool m_firstStep = true;
    int m_tag = -1;
};

/// An action that takes no time: it acts once and is done.
class InstantAction : public Action {
public:
    std::optional<float> advance(float dt) override;

protected:
    virtual void act() = 0;
};

/// An action that runs over a fixed duration and is told how far it has come, from 0 to 1.
class IntervalAction : public Action {
public:
    void startWithTarget(Node* target) override;
    std::optional<float> advance(float dt) override;
    float getDuration() const override { return m_duration; }
    virtual void update(float t) = 0;

protected:
    explicit IntervalAction(float duration) : m_duration(duration) {}

private:
    float m_duration;
    float m_elapsed = 0;
};

// ---- Instant actions -------------------------------------------------------------------------------------

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}

protected:
    void act() override;

private:
    std::function<void()> m_function;
};

/// Takes the target out of its parent, ending its actions and timers.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}

protected:
    void act() override;

private:
    bool m_cleanup;
};

class Show : public InstantAction {
public:
    static Show* create();

protected:
    void act() override;
};

class Hide : public InstantAction {
public:
    static Hide* create();

protected:
    void act() override;
};

class Place : public InstantAction {
public:
    static Place* create(Point position);
    explicit Place(Point position) : m_position(position) {}

protected:
    void act() override;

private:
    Point m_position;
};

// ---- Composition -------------------------------------------------------------------------------------------

/// Runs actions one after the other. When the target is paused by one of them, the rest wait at once.
class Sequence : public Action {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    explicit Sequence(std::vector<Ref<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    std::optional<float> advance(float dt) override;
    float getDuration() const override;

private:
    std::vector<Ref<Action>> m_actions;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

/// Runs actions side by side; done when the longest is.
class Spawn : public Action {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    explicit Spawn(std::vector<Ref<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    std::optional<float> advance(float dt) override;
    float getDuration() const override;

private:
    std::vector<Ref<Action>> m_actions;
    std::vector<bool> m_finished;
};

/// Runs an action `times` times, or for ever.
class Repeat : public Action {
public:
    static Repeat* create(Action* action, unsigned times);
    Repeat(Action* action, unsigned times) : m_action(action), m_times(times) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    std::optional<float> advance(float dt) override;
    float getDuration() const override;

private:
    Ref<Action> m_action;
    unsigned m_times;
    unsigned m_done = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);
    explicit RepeatForever(Action* action) : m_action(action) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    std::optional<float> advance(float dt) override;

private:
    Ref<Action> m_action;
};

// ---- Timed changes -----------------------------------------------------------------------------------------

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : IntervalAction(duration) {}
    void update(float) override {}
};

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, Point position);
    MoveTo(float duration, Point position) : IntervalAction(duration), m_end(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_start;
    Point m_end;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, Point delta);
    MoveBy(float duration, Point delta) : MoveTo(duration, {}), m_delta(delta) {}
    void startWithTarget(Node* target) override;

private:
    Point m_delta;
};

/// Hops along a straight line in `jumps` parabolas of the given height.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, Point delta, float height, int jumps);
    JumpBy(float duration, Point delta, float height, int jumps)
        : IntervalAction(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_start;
    Point m_delta;
    float m_height;
    int m_jumps;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Point position, float height, int jumps);
    JumpTo(float duration, Point position, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), m_end(position) {}
    void startWithTarget(Node* target) override;

private:
    Point m_end;
};

/// A cubic curve from the node's place through two control points to an end, all relative to the start.
struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

class BezierBy : public IntervalAction {
public:
    static BezierBy* create(float duration, BezierConfig config);
    BezierBy(float duration, BezierConfig config) : IntervalAction(duration), m_config(config) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig m_config;
    Point m_start;
};

/// The same curve with absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, BezierConfig config);
    BezierTo(float duration, BezierConfig config) : BezierBy(duration, config), m_absolute(config) {}
    void startWithTarget(Node* target) override;

private:
    BezierConfig m_absolute;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float x, float y) : IntervalAction(duration), m_endX(x), m_endY(y) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1;
    float m_endX, m_endY;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), m_factorX(x), m_factorY(y) {}
    void startWithTarget(Node* target) override;

private:
    float m_factorX, m_factorY;
};

/// Turns to an angle the short way round.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees) : IntervalAction(duration), m_end(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end;
    float m_start = 0;
    float m_turn = 0;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees) : IntervalAction(duration), m_turn(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_turn;
    float m_start = 0;
};

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), m_end(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t m_end;
    std::uint8_t m_start = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, Color color);
    TintTo(float duration, Color color) : IntervalAction(duration), m_end(color) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color m_end;
    Color m_start;
};

// ---- Easing ------------------------------------------------------------------------------------------------

/// Runs an interval action on a bent clock.
class EaseAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    EaseAction(IntervalAction* inner, float rate);
    virtual float bend(float t) const = 0;
    float m_rate;

private:
    Ref<IntervalAction> m_inner;
};

/// t^rate: starts slowly.
class EaseIn : public EaseAction {
public:
    static EaseIn* create(IntervalAction* inner, float rate);
    EaseIn(IntervalAction* inner, float rate) : EaseAction(inner, rate) {}

protected:
    float bend(float t) const override;
};

/// t^(1/rate): ends slowly.
class EaseOut : public EaseAction {
public:
    static EaseOut* create(IntervalAction* inner, float rate);
    EaseOut(IntervalAction* inner, float rate) : EaseAction(inner, rate) {}

protected:
    float bend(float t) const override;
};

class EaseInOut : public EaseAction {
public:
    static EaseInOut* create(IntervalAction* inner, float rate);
    EaseInOut(IntervalAction* inner, float rate) : EaseAction(inner, rate) {}

protected:
    float bend(float t) const override;
};

}  // namespace engine
