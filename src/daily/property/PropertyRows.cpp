/*
 * Places the rows of a short scrolling list and leaves it to the row window to attach those in
 * view. setRows comes first, since makeScroll and follow take the number of rows, and from it the
 * content's height, from the window.
 */
#include "daily/property/PropertyRows.h"

#include "toolkit/views/KELView.h"

void PropertyRows::setRows(const std::vector<engine::Ref<KelKit::KELView>>& rows) {
    const int n = static_cast<int>(rows.size());
    std::vector<engine::Ref<engine::Node>> nodes;
    for (int i = 0; i < n; ++i) {
        KelKit::KELView* row = rows[static_cast<std::size_t>(i)];
        const float height = row->getContentSize().height;
        if (n <= 2) {
            // One row stands at 180 - 75 = 105; a second stands at 180 - 154 = 26.
            row->setPosition(
                {0, kArea.height - (kRowSize.height * static_cast<float>(i + 1) + kRowGap * static_cast<float>(i))});
        } else {
            // Counts up from the last row at 0: of five rows 75 high, the first stands at 79 * 4 =
            // 316. The row's own height has to equal kRowSize's, which contentHeight uses.
            row->setPosition({0, (height + kRowGap) * static_cast<float>(n - 1 - i)});
        }
        nodes.emplace_back(row);
    }
    m_window.setRows(std::move(nodes));
}

int PropertyRows::contentHeight() const {
    const int n = getCount();
    return static_cast<int>(kRowSize.height * static_cast<float>(n) + kRowGap * static_cast<float>(n - 1));
}

KelKit::KELScrollView* PropertyRows::makeScroll(KelKit::KELScrollViewDelegate* delegate, int first) {
    KelKit::KELScrollView* list = KelKit::KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = false;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_delegate = delegate;
    list->setContentSize(kArea);
    m_window.attach(list, first);
    if (getCount() <= 2) {
        list->setViewSize(kArea);
    } else {
        const auto height = static_cast<float>(contentHeight());
        list->setViewSize({kArea.width, height});
        // Heights grow upwards, so offset 0 would show the end of the list. Five rows are 391
        // high, and 180 - 391 = -211 brings their top to the top of the area.
        list->setViewOffset({0, kArea.height - height});
    }
    return list;
}

void PropertyRows::follow(KelKit::KELScrollView* list) {
    m_window.follow(list, static_cast<int>(static_cast<float>(contentHeight()) - kArea.height), kAttached);
}
