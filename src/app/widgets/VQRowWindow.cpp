#include "app/widgets/VQRowWindow.h"

#include "toolkit/views/KELScrollView.h"

void VQRowWindow::setRows(std::vector<engine::Ref<engine::Node>> rows) {
    m_rows = std::move(rows);
    m_first = 0;
}

void VQRowWindow::attach(KelKit::KELScrollView* view, int first) {
    m_first = first;
    for (int i = first; i < first + m_shape.attached && i < count(); ++i) {
        if (i >= 0) view->addView(m_rows[i]);
    }
}

void VQRowWindow::attachRow(KelKit::KELScrollView* view, int index) {
    if (index < 0 || index >= count()) return;
    if (m_onAttach) m_onAttach(m_rows[index]);
    view->addView(m_rows[index]);
}

void VQRowWindow::detachRow(int index) {
    // Taken out, not torn down: the row comes back as it was.
    if (index >= 0 && index < count()) m_rows[index]->removeFromParent(false);
}

void VQRowWindow::follow(KelKit::KELScrollView* view, int excess, int scrollsAbove) {
    if (!view || count() <= scrollsAbove) return;
    const int offset = static_cast<int>(view->getViewOffset().y);
    const int row = static_cast<int>(static_cast<float>(offset + excess) / m_shape.step);
    if (row < 0 || row == m_first) return;
    // At the end of the list the window stops where its last row is the list's last.
    const int last = count() - m_shape.attached + 1;
    while (m_first < row && m_first < last) {
        detachRow(m_first);
        attachRow(view, m_first + m_shape.attached);
        ++m_first;
    }
    while (m_first > row) {
        --m_first;
        detachRow(m_first + m_shape.attached);
        attachRow(view, m_first);
    }
}
