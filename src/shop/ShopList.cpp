#include "shop/ShopList.h"

#include <algorithm>

#include "toolkit/views/KELScrollView.h"

using KelKit::KELScrollView;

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
