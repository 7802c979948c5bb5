/*
 * Builds the frame and the scrolling list of the shop screens and keeps the scroll position across
 * reloads. The rows are set first; rebuild() then makes a new scroll view, and didScroll() records
 * the offset and first row that the next rebuild() starts from.
 */
#include "shop/ShopList.h"

#include <algorithm>

#include "app/widgets/Placing.h"
#include "app/widgets/VQNotices.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr float kBackMargin = 5;

}  // namespace

KELScrollView* makeShopList(Size viewport, float height, KelKit::KELScrollViewDelegate* delegate) {
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_isPaging = false;
    list->m_delegate = delegate;
    list->setContentSize(viewport);
    if (height > viewport.height) {
        list->setViewSize({viewport.width, height});
        // Offsets run from this negative value at the top to 0 at the bottom: content of 500 in a
        // viewport of 300 starts at -200.
        list->setViewOffset({0, viewport.height - height});
    } else {
        list->setViewSize(viewport);
    }
    return list;
}

int fittingFirst(int first, int count, int attached) {
    if (count <= attached) return 0;
    // The window stops where its last row is the list's last.
    return std::clamp(first, 0, count - attached + 1);
}

KELView* makeShopFrame(const char* board, KelKit::KELButtonViewDelegate* delegate, int backTag) {
    KELView* view = KELView::create();
    placeButton(view, kOverlayImage, delegate, kPointZero);
    placeSprite(view, board, kDesignCentre);
    KELButtonView* back = placeButton(view, "coinshop_btn_back.png", delegate, kPointZero, backTag);
    // Placed only now because the position needs the button's own height: one 40 high sits 45
    // below the top edge.
    back->setPosition({kBackMargin, kDesignSize.height - back->getContentSize().height - kBackMargin});
    return view;
}

KELScrollView* ShopRowList::makeScroll(int start, KelKit::KELScrollViewDelegate* delegate) {
    const int rows = count();
    // Up to `fixedEntries` rows the content is exactly as high as the viewport, which makes
    // makeShopList() leave the offset alone.
    const int height =
        rows > m_layout.fixedEntries ? m_layout.contentHeight(rows) : static_cast<int>(m_layout.viewport.height);
    KELScrollView* list = makeShopList(m_layout.viewport, static_cast<float>(height), delegate);
    m_window.attach(list, start);
    return list;
}

KELScrollView* ShopRowList::rebuild(KELView* frame, int tag, KelKit::KELScrollViewDelegate* delegate) {
    frame->removeChildByTag(tag);
    // A reload may bring fewer entries: the window and the offset stay within the new list.
    m_first = fittingFirst(m_first, count(), m_layout.window.attached);
    KELScrollView* list = makeScroll(m_first, delegate);
    // The first build keeps the top position from makeShopList(); later ones restore the
    // remembered offset. With a lowest offset of -200, a remembered -350 becomes -200. The inner
    // minimum keeps the clamp's bounds in order when the content is no higher than the viewport.
    if (!m_isFirstBuild) {
        const float lowest = m_layout.viewport.height - list->getViewSize().height;
        list->setViewOffset({0, std::clamp(m_viewOffset.y, std::min(lowest, 0.f), 0.f)});
    }
    list->setPosition(m_layout.place);
    frame->addChild(list, 0, tag);
    // Called directly so that the attached rows match the restored offset without waiting for a
    // scroll report.
    didScroll(list);
    m_isFirstBuild = false;
    return list;
}

void ShopRowList::didScroll(KELScrollView* view) {
    if (!view) return;
    m_viewOffset = view->getViewOffset();
    const int excess = m_layout.contentHeight(count()) - static_cast<int>(m_layout.viewport.height);
    m_window.follow(view, excess, m_layout.window.attached);
    // Read back after follow(), which may have moved the window.
    m_first = m_window.getFirst();
}

// Stores the offset alone; the attached rows and `m_first` stay as they are.
void ShopRowList::keepOffset(KELScrollView* view) {
    if (view) m_viewOffset = view->getViewOffset();
}
