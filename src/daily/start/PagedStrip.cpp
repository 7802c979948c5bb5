/*
 * Supplies the parts of a screen that pages sideways: a close button, two arrows and the strip
 * itself. A screen places the buttons hidden, shows them once it knows its page count, and calls
 * updatePageArrows whenever the page changes. Nothing is stored here; the buttons are found again
 * through the tags that the caller passes in each time.
 */
#include "daily/start/PagedStrip.h"

#include "app/widgets/Placing.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kPrevious = "topics_prev.png";
constexpr auto kNext = "topics_next.png";
constexpr float kPreviousLeft = 30;
constexpr float kNextLeft = 432;

KELButtonView* placeArrow(KELView* screen, const char* image, float left, int tag) {
    // The arrows get no delegate and have touch switched off, as they are signs and not controls.
    KELButtonView* arrow = KELButtonView::buttonWithFile(image, nullptr);
    arrow->setPosition({left, kDesignCentre.y - arrow->getContentSize().height / 2});
    arrow->setTouchEnable(false);
    arrow->m_isTouchable = false;
    arrow->setVisible(false);
    // The tag doubles as the z order, so the numbers a screen chooses also decide what lies on
    // top.
    screen->addChild(arrow, tag, tag);
    return arrow;
}

void show(KELView* screen, int tag, bool visible) {
    // A tag with no child is skipped, so a call before the buttons are placed does no harm.
    if (engine::Node* node = screen->getChildByTag(tag)) node->setVisible(visible);
}

}  // namespace

void placePagedStripButtons(KELView* screen, KelKit::KELButtonViewDelegate* delegate, Point closeCentre,
                            const PagedStripTags& tags) {
    placeButtonCentred(screen, kClose, delegate, closeCentre, tags.close, tags.close)->setVisible(false);
    placeArrow(screen, kPrevious, kPreviousLeft, tags.previous);
    placeArrow(screen, kNext, kNextLeft, tags.next);
}

void showPagedStripButtons(KELView* screen, const PagedStripTags& tags, int count) {
    show(screen, tags.close, true);
    updatePageArrows(screen, tags, 0, count);
}

void updatePageArrows(KELView* screen, const PagedStripTags& tags, int page, int count) {
    // Pages count from 0. Of 3 pages, page 0 shows the next arrow, page 1 both and page 2 the
    // previous one; a single page shows neither.
    show(screen, tags.previous, page > 0);
    show(screen, tags.next, page < count - 1);
}

KelKit::KELScrollView* makePagedStrip(KelKit::KELScrollViewDelegate* delegate, float width) {
    KelKit::KELScrollView* strip = KelKit::KELScrollView::create();
    strip->setContentSize(kDesignSize);
    strip->m_isClip = true;
    strip->m_isPaging = true;
    strip->m_isBounceX = true;
    strip->m_isBounceY = false;
    strip->m_delegate = delegate;
    // The strip itself is one screen in size while the view inside it is as wide as all the pages
    // together. Sideways it bounces and snaps to pages; the height equals the screen's, leaving
    // nothing to scroll vertically.
    strip->setViewSize({width, kDesignSize.height});
    return strip;
}
