#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Node;
}
namespace KelKit {
class KELScrollView;
}

/// The long lists of the game build every row at once, but keep only a few of them attached to the scroll
/// view's content: the rows from the first visible one down, moved in and out as the list scrolls and never
/// built again. The screen places the rows in the content and tells the window of every scroll.
///
/// Rows are `step` points apart; the content is `excess` points higher than the view, so that at the top of the
/// list the offset's y is −excess. The first visible row is then (offset + excess) / step.
class VQRowWindow {
public:
    struct Shape {
        /// How many rows are attached at most.
        int attached;
        float step;
    };

    explicit VQRowWindow(Shape shape) : m_shape(shape) {}

    /// The rows of the list, in order; the window keeps them alive while they are detached.
    void setRows(std::vector<engine::Ref<engine::Node>> rows);
    const std::vector<engine::Ref<engine::Node>>& getRows() const { return m_rows; }
    /// Attaches the rows from `first` on, as many as the window holds, to a new list.
    void attach(KelKit::KELScrollView* view, int first = 0);
    /// Follows the list's offset: from its scroll report. Nothing moves while the list has no more rows than
    /// `scrollsAbove`, nor while the list is pulled past its top.
    void follow(KelKit::KELScrollView* view, int excess, int scrollsAbove);
    int getFirst() const { return m_first; }
    /// Told of every row that the window attaches as it moves, before it is attached.
    void setOnAttach(std::function<void(engine::Node*)> onAttach) { m_onAttach = std::move(onAttach); }

private:
    int count() const { return static_cast<int>(m_rows.size()); }
    void attachRow(KelKit::KELScrollView* view, int index);
    void detachRow(int index);

    Shape m_shape;
    std::vector<engine::Ref<engine::Node>> m_rows;
    int m_first = 0;
    std::function<void(engine::Node*)> m_onAttach;
};
