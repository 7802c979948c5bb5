#pragma once

#include "data/Constants.h"

namespace KelKit {
class KELScrollView;
class KELScrollViewDelegate;
}  // namespace KelKit

/// The scroll view of the two shops' lists: clipping, bouncing up and down only, `height` high. A list no taller
/// than the viewport does not scroll; a taller one starts at its top.
KelKit::KELScrollView* makeShopList(Size viewport, float height, KelKit::KELScrollViewDelegate* delegate);

/// Where a window of `attached` rows may start in a list of `count`: a reload with fewer rows keeps a start that
/// still fits, and a list that fits the window whole starts at its first row.
int fittingFirst(int first, int count, int attached);
