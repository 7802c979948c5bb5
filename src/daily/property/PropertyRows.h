#pragma once

#include <vector>

#include "app/widgets/VQRowWindow.h"
#include "data/Constants.h"
#include "toolkit/views/KELScrollView.h"

/// The small list of the property screens: rows of 275 × 75, 4 apart, in an area of 275 × 180. Every row is built
/// when a list arrives, but at most four are attached to the list at a time, from the first one visible down.
class PropertyRows {
public:
    static constexpr Size kRowSize{275, 75};
    static constexpr float kRowGap = 4;
    static constexpr Size kArea{275, 180};
    static constexpr int kAttached = 4;
    /// Where the list's lower-left corner lies in its window.
    static constexpr Point kListPosition{99, 52};

    /// Takes the rows of a new list and places them: one or two hang from the top of the area, more fill the
    /// scrolled content from its top.
    void setRows(const std::vector<engine::Ref<KelKit::KELView>>& rows);
    /// A new list holding the attached rows from the first, showing its top.
    KelKit::KELScrollView* makeScroll(KelKit::KELScrollViewDelegate* delegate, int first);
    /// Follows the list's offset, from its scroll report.
    void follow(KelKit::KELScrollView* list);

    int getTop() const { return m_window.getFirst(); }
    const std::vector<engine::Ref<engine::Node>>& getRows() const { return m_window.getRows(); }
    int getCount() const { return static_cast<int>(m_window.getRows().size()); }
    /// The height of the content: every row and the gaps between them.
    int contentHeight() const;

private:
    VQRowWindow m_window{{kAttached, kRowSize.height + kRowGap}};
};
