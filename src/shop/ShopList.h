#pragma once

#include <functional>
#include <vector>

#include "data/Constants.h"
#include "engine/core/Object.h"

namespace KelKit {
class KELScrollView;
class KELScrollViewDelegate;
class KELView;
}  // namespace KelKit

/// The lists of the two shops: every row is made when the list arrives, but only a few consecutive rows are
/// attached to the scroll content at a time, and the few follow the first visible row as the list moves. Each row is
/// brought up to date as it is attached.
class ShopList {
public:
    struct Shape {
        Size viewport;
        /// Rows attached at once.
        int window = 0;
        /// The height of a row with its gap below.
        float step = 0;
    };
    using Rows = std::vector<engine::Ref<KelKit::KELView>>;
    using Refresh = std::function<void(KelKit::KELView* row)>;

    explicit ShopList(Shape shape) : m_shape(shape) {}

    /// A scroll view of the viewport, clipping, bouncing up and down only, whose content holds the rows from the
    /// window's first. `height` is the content's height; a list no taller than the viewport does not scroll.
    KelKit::KELScrollView* make(const Rows& rows, float height, KelKit::KELScrollViewDelegate* delegate);
    /// Moves the window to the first row visible at the list's offset.
    void follow(KelKit::KELScrollView* list, const Rows& rows, float height, const Refresh& refresh);

    int first() const { return m_first; }
    /// A list of `count` rows cannot start its window past the last rows: a reload with fewer keeps a start that fits.
    void clampFirst(int count);

private:
    Shape m_shape;
    int m_first = 0;
};
