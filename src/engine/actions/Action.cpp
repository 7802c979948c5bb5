/*
 * Turns elapsed frame time into changes on a node. step() passes the time to advance(), which
 * returns nothing while an action still runs and the unused time once it is done; containers use
 * that remainder to keep chained children on the clock. Interval actions turn elapsed time into a
 * fraction for update(), which interpolates from values read off the node in startWithTarget().
 * That call must therefore come before advance() or update(), and again before each rerun.
 * Containers call advance() on their children directly, so only the outermost action goes through
 * the zero-length first step.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Null entries are dropped and the order of the rest is kept, so {a, nullptr, b} gives two held
// actions.
std::vector<Ref<Action>> hold(std::initializer_list<Action*> actions) {
    std::vector<Ref<Action>> held;
    for (Action* action : actions) {
        if (action) held.emplace_back(action);
    }
    return held;
}

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

Point mix(Point from, Point to, float t) {
    return from + (to - from) * t;
}

// Cubic Bernstein form: the four weights add up to 1, and the curve gives exactly a at t = 0 and d
// at t = 1. For a = b = 0, c = d = 10 and t = 0.5 it gives 3.75 + 1.25 = 5.
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- Action ------------------------------------------------------------------------------------------------

void Action::startWithTarget(Node* target) {
    // A plain pointer: the action does not keep its target alive, the action manager's entry does.
    // Resetting both flags lets the same object run again.
    m_target = target;
    m_done = false;
    m_firstStep = true;
}

void Action::stop() {}

void Action::step(float dt) {
    if (m_done) return;
    if (m_firstStep) {
        m_firstStep = false;
        dt = 0;
    }
    // Tests whether a value came back, not its size: a leftover of 0 also means done.
    if (advance(dt)) m_done = true;
}

std::optional<float> InstantAction::advance(float dt) {
    act();
    // Hands back the whole step, since acting took none of it; a sequence can go on to its next
    // action in the same frame.
    return dt;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

std::optional<float> IntervalAction::advance(float dt) {
    m_elapsed += dt;
    // A duration of 0 goes straight to the end state without a division. The cap at 1 makes the
    // last update land exactly on the end value however far the frame overshoots.
    update(m_duration > 0 ? std::min(1.f, m_elapsed / m_duration) : 1.f);
    if (m_elapsed < m_duration) return std::nullopt;
    // With a duration of 1, 0.9 elapsed and a step of 0.3, this returns 0.2 for whatever comes
    // next.
    return m_elapsed - m_duration;
}

// ---- Instant actions ---------------------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function) {
    return make<CallFunc>(std::move(function));
}

void CallFunc::act() {
    if (m_function) m_function();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return make<RemoveSelf>(cleanup);
}

void RemoveSelf::act() {
    m_target->removeFromParent(m_cleanup);
}

Show* Show::create() {
    return make<Show>();
}

void Show::act() {
    m_target->setVisible(true);
}

Hide* Hide::create() {
    return make<Hide>();
}

void Hide::act() {
    m_target->setVisible(false);
}

Place* Place::create(Point position) {
    return make<Place>(position);
}

void Place::act() {
    m_target->setPosition(m_position);
}

// ---- Composition -------------------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return make<Sequence>(hold(actions));
}

Sequence::Sequence(std::vector<Ref<Action>> actions) : m_actions(std::move(actions)) {}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // advance() clears the flag after stopping a child, so a child that has finished is not
    // stopped twice and one not yet reached is not stopped at all.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
}

std::optional<float> Sequence::advance(float dt) {
    // Holds the sequence, since a step may remove the target and with it the action manager's hold.
    const Ref<Action> self{this};
    while (m_current < m_actions.size()) {
        Action& current = *m_actions[m_current];
        // Each child starts only when its turn comes, so it reads the position, scale or colour
        // that the children before it left behind.
        if (!m_currentStarted) {
            current.startWithTarget(m_target);
            m_currentStarted = true;
        }
        const std::optional<float> left = current.advance(dt);
        if (!left) return std::nullopt;
        current.stop();
        // Children of 0.5 and 1 with a step of 0.7: the first ends with 0.2 left, and the second
        // gets that 0.2 in this same call.
        dt = *left;
        ++m_current;
        m_currentStarted = false;
        // A step that paused the target freezes the rest of the sequence at once.
        if (m_current < m_actions.size() && m_target->isPaused()) return std::nullopt;
    }
    // An empty sequence gets here at once and gives all its time back.
    return dt;
}

float Sequence::getDuration() const {
    float total = 0;
    for (const auto& action : m_actions) total += action->getDuration();
    return total;
}

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return make<Spawn>(hold(actions));
}

Spawn::Spawn(std::vector<Ref<Action>> actions) : m_actions(std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    // All children read their start values before any of them has run. Two moves side by side thus
    // share one start, and in a step where both run the later one in the list sets the position.
    for (auto& action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) m_actions[i]->stop();
    }
}

std::optional<float> Spawn::advance(float dt) {
    const Ref<Action> self{this};
    float left = dt;
    bool running = false;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        if (const auto rest = m_actions[i]->advance(dt)) {
            m_finished[i] = true;
            m_actions[i]->stop();
            // The child that ends last within this step decides the remainder. With a step of 0.5
            // and children needing 0.1 and 0.3 more, the leftovers are 0.4 and 0.2, and 0.2 is
            // returned.
            left = std::min(left, *rest);
        } else {
            running = true;
        }
    }
    if (running) return std::nullopt;
    return left;
}

float Spawn::getDuration() const {
    float longest = 0;
    for (const auto& action : m_actions) longest = std::max(longest, action->getDuration());
    return longest;
}

Repeat* Repeat::create(Action* action, unsigned times) {
    return make<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Counts finished rounds and hides the base class's flag of the same name. With zero times the
    // child is never started, and advance() returns its time untouched.
    m_done = 0;
    if (m_times > 0) m_action->startWithTarget(target);
}

void Repeat::stop() {
    // While rounds remain the child is started; after the last round advance() has already stopped
    // it.
    if (m_done < m_times) m_action->stop();
}

std::optional<float> Repeat::advance(float dt) {
    const Ref<Action> self{this};
    while (m_done < m_times) {
        const auto left = m_action->advance(dt);
        if (!left) return std::nullopt;
        m_action->stop();
        ++m_done;
        // Returns before the restart, so the child is not started again after its last round.
        if (m_done == m_times) return *left;
        m_action->startWithTarget(m_target);
        // An action that takes no time runs once a step, not in a tight loop.
        if (m_action->getDuration() <= 0) return std::nullopt;
        // Three rounds of 0.5 with a step of 1.2: two rounds end, leaving 0.7 and then 0.2, and
        // the third begins with 0.2.
        dt = *left;
    }
    return dt;
}

float Repeat::getDuration() const {
    return m_action->getDuration() * static_cast<float>(m_times);
}

RepeatForever* RepeatForever::create(Action* action) {
    return make<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_action->startWithTarget(target);
}

void RepeatForever::stop() {
    m_action->stop();
}

// Never reports itself done, so it ends only when stopped from outside, and a sequence does not
// get past it.
std::optional<float> RepeatForever::advance(float dt) {
    const Ref<Action> self{this};
    for (;;) {
        const auto left = m_action->advance(dt);
        if (!left) return std::nullopt;
        m_action->stop();
        m_action->startWithTarget(m_target);
        // An instant child hands its time back undiminished, so without the duration test this
        // loop would not end.
        if (m_action->getDuration() <= 0 || *left <= 0) return std::nullopt;
        dt = *left;
    }
}

// ---- Timed changes -----------------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

MoveTo* MoveTo::create(float duration, Point position) {
    return make<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    m_target->setPosition(mix(m_start, m_end, t));
}

MoveBy* MoveBy::create(float duration, Point delta) {
    return make<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs m_start, so the base call comes first. Each restart adds the delta to the current
    // position: repeating a move by 5 from 10 goes to 15, then 20.
    m_end = m_start + m_delta;
}

JumpBy* JumpBy::create(float duration, Point delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    // The whole part of hops counts finished hops and the fraction is the progress within the
    // current one. 4f(1 - f) is 0 at both ends of a hop and 1 in its middle: with two jumps, t =
    // 0.25 gives f = 0.5 and the full height. A jump count below 1 is taken as 1.
    const float hops = t * static_cast<float>(std::max(m_jumps, 1));
    const float fraction = t >= 1 ? 0 : hops - std::floor(hops);
    const float lift = m_height * 4 * fraction * (1 - fraction);
    m_target->setPosition(m_start + Point{m_delta.x * t, m_delta.y * t + lift});
}

JumpTo* JumpTo::create(float duration, Point position, float height, int jumps) {
    return make<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Only the delta depends on the start; the inherited update() does the rest.
    m_delta = m_end - m_start;
}

BezierBy* BezierBy::create(float duration, BezierConfig config) {
    return make<BezierBy>(duration, config);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierBy::update(float t) {
    const BezierConfig& c = m_config;
    // The curve begins at 0 because it is an offset, added to the start position below.
    const Point offset{bezier(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                       bezier(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
    m_target->setPosition(m_start + offset);
}

BezierTo* BezierTo::create(float duration, BezierConfig config) {
    return make<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Worked out from the untouched absolute points at each start; converting m_config in place
    // would subtract a start twice on a rerun.
    m_config = {m_absolute.controlPoint1 - m_start, m_absolute.controlPoint2 - m_start,
                m_absolute.endPosition - m_start};
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return make<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    m_target->setScale(mix(m_startX, m_endX, t), mix(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return make<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return make<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factors are kept apart from the ends, which are overwritten here. Repeating a factor of
    // 2 from scale 1 gives 2, then 4.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return make<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.f);
    m_turn = std::fmod(m_end, 360.f) - m_start;
    // From 350 to 10 the plain difference is -340, which becomes +20; the node finishes at 370,
    // the same direction as 10.
    if (m_turn > 180) m_turn -= 360;
    if (m_turn < -180) m_turn += 360;
}

void RotateTo::update(float t) {
    m_target->setRotation(m_start + m_turn * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return make<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The angle is not reduced, so a turn of 720 makes two full rounds.
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    m_target->setRotation(m_start + m_turn * t);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration);
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Fades begin at the current opacity, also for FadeIn: a node already at 255 shows no change
    // until it is made transparent first.
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    // Mixes as float, so fading down does not wrap, then rounds: halfway from 255 to 0 is 127.5,
    // stored as 128.
    m_target->setOpacity(static_cast<std::uint8_t>(std::lround(mix(m_start, m_end, t))));
}

TintTo* TintTo::create(float duration, Color color) {
    return make<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(mix(from, to, t)));
    };
    m_target->setColor({channel(m_start.r, m_end.r), channel(m_start.g, m_end.g), channel(m_start.b, m_end.b)});
}

// ---- Easing ------------------------------------------------------------------------------------------------

EaseAction::EaseAction(IntervalAction* inner, float rate)
    : IntervalAction(inner->getDuration()), m_rate(rate), m_inner(inner) {}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The inner action is started for its target and start values, but its own clock stays unused:
    // update() below drives it directly with the outer fraction.
    m_inner->startWithTarget(target);
}

void EaseAction::stop() {
    m_inner->stop();
}

void EaseAction::update(float t) {
    // Bending changes the pace, not the duration. For a positive rate 0 stays 0 and 1 stays 1, so
    // the inner action still reaches its end.
    m_inner->update(bend(t));
}

EaseIn* EaseIn::create(IntervalAction* inner, float rate) {
    return make<EaseIn>(inner, rate);
}

float EaseIn::bend(float t) const {
    // With rate 2, halfway through the time gives 0.25 of the change.
    return std::pow(t, m_rate);
}

EaseOut* EaseOut::create(IntervalAction* inner, float rate) {
    return make<EaseOut>(inner, rate);
}

float EaseOut::bend(float t) const {
    // With rate 2, a quarter of the time already gives half of the change.
    return std::pow(t, 1 / m_rate);
}

EaseInOut* EaseInOut::create(IntervalAction* inner, float rate) {
    return make<EaseInOut>(inner, rate);
}

float EaseInOut::bend(float t) const {
    // Each half of the time covers half of the change, the second mirroring the first. With rate
    // 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both branches meet at 0.5.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_rate);
    return 1 - 0.5f * std::pow(2 - t, m_rate);
}

}  // namespace engine
