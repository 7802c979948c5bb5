#include "shop/ShopList.h"

#include <algorithm>

#include "toolkit/views/KELScrollView.h"

using KelKit::KELScrollView;

KELScrollView* ShopList::make(const Rows& rows, float height, KelKit::KELScrollViewDelegate* delegate) {
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_isPaging = false;
    list->m_delegate = delegate;
    list->setContentSize(m_shape.viewport);
    const int count = static_cast<int>(rows.size());
    for (int i = m_first; i < std::min(count, m_first + m_shape.window); ++i) list->addView(rows[i]);
    if (height > m_shape.viewport.height) {
        list->setViewSize({m_shape.viewport.width, height});
        // The top of the list.
        list->setViewOffset({0, m_shape.viewport.height - height});
    } else {
        list->setViewSize(m_shape.viewport);
    }
    return list;
}

void ShopList::follow(KELScrollView* list, const Rows& rows, float height, const Refresh& refresh) {
    const int count = static_cast<int>(rows.size());
    if (!list || count <= m_shape.window) return;
    const int scrolled = static_cast<int>(height) - static_cast<int>(m_shape.viewport.height) +
                         static_cast<int>(list->getViewOffset().y);
    const int visible = static_cast<int>(static_cast<float>(scrolled) / m_shape.step);
    if (visible < 0 || visible == m_first) return;
    const auto attach = [&](int index) {
        if (index < 0 || index >= count) return;
        refresh(rows[index]);
        list->addView(rows[index]);
    };
    const auto detach = [&](int index) {
        if (index >= 0 && index < count) rows[index]->removeFromParent(false);
    };
    // The window never starts past the point where its last row is the list's last.
    const int last = count - (m_shape.window - 1);
    while (visible > m_first && m_first < last) {
        detach(m_first);
        ++m_first;
        attach(m_first + m_shape.window - 1);
    }
    while (visible < m_first) {
        --m_first;
        detach(m_first + m_shape.window);
        attach(m_first);
    }
}

void ShopList::clampFirst(int count) {
    // A list that all fits in the window keeps every row attached.
    m_first = count <= m_shape.window ? 0 : std::clamp(m_first, 0, count - (m_shape.window - 1));
}
