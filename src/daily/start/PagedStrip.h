#pragma once

#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

// What the topics and the present box share: pages side by side on a strip that snaps to whole screens, with
// arrows at both edges that only tell that there is more that way.

/// The tags of a paged screen's children.
struct PagedStripTags {
    int strip;
    int close;
    int previous;
    int next;
};

/// The close button, centred on the point, and the two arrows, all hidden until there are pages; each at the
/// z order of its tag.
void placePagedStripButtons(KelKit::KELView* screen, KelKit::KELButtonViewDelegate* delegate, Point closeCentre,
                            const PagedStripTags& tags);
/// Shows the close button and the arrows for the first of `count` pages.
void showPagedStripButtons(KelKit::KELView* screen, const PagedStripTags& tags, int count);
/// The arrows for the page shown.
void updatePageArrows(KelKit::KELView* screen, const PagedStripTags& tags, int page, int count);
/// A strip of the whole screen that pages sideways, of the given scrolled width.
KelKit::KELScrollView* makePagedStrip(KelKit::KELScrollViewDelegate* delegate, float width);
