#pragma once

#include <functional>

namespace engine {
class Node;
}

/// The way popups, their buttons and balloons come and go: growing out of the middle of their bottom edge past
/// their size and settling, or swelling a little and shrinking back into that point.
class VQAvatarAnim {
public:
    /// Told the animated node once the animation has ended.
    using Callback = std::function<void(engine::Node*)>;

    /// Invisible for the delay, then in over a quarter of a second; the node ends at scale 1, whatever it was.
    static void animBlowPopUp(engine::Node* node, float delay, const Callback& first = {}, const Callback& second = {});
    /// Out over a quarter of a second after the delay; the node ends at scale 0, back in its own place.
    static void animBlowPopDown(engine::Node* node, float delay, const Callback& first = {},
                                const Callback& second = {});
    /// Pops a control out and takes it away. On its way out it bears no tag and takes no touch, so that a new
    /// control may take its place at once.
    static void popOutAndRemove(engine::Node* node);
};
