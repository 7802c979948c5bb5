/*
 * Shows two facing pages from a data source and turns a sheet as a finger drags it. A touch fixes
 * the starting side and its distance from the spine; the first move past the threshold lifts the
 * sheet, and later moves fold it, with two leaves standing for its faces. Release only marks the
 * sheet as finishing: update then unfolds it frame by frame, and endTurn settles which pages stay.
 * The page and leaf slots are plain pointers into views owned by m_pages, so a page has to go
 * through removeView.
 */
#include "toolkit/views/KELBookView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KelKit {
namespace {

constexpr float kDragThreshold = 5;
/// Horizontal drag at which a sheet with nothing behind it is folded the most, to half its width.
constexpr float kFullDrag = 480;
/// How fast a released sheet unfolds, in scale a second.
constexpr float kFinishSpeed = 5;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

KELBookView* KELBookView::create() {
    return engine::create<KELBookView>();
}

bool KELBookView::init() {
    if (!KELView::init()) return false;
    m_delegate = nullptr;
    // Cleared here, so the source has to be assigned after create; without one, onEnter lays no
    // pages and tries again at the next entry.
    m_dataSource = nullptr;
    m_maxSkew = 20;
    m_currentSide = kNoSide;
    m_page = 0;
    m_touchStart = m_lastTouch = m_previousTouch = {};
    m_isDragging = m_isTurnable = m_isFinishing = m_noFurtherPages = false;
    return true;
}

void KELBookView::onEnter() {
    KELView::onEnter();
    // A book that comes back into the scene still shows the spread it had.
    if (m_dataSource && !m_leftPage && !m_rightPage) {
        m_leftPage = takePage(m_page);
        m_rightPage = takePage(m_page + 1);
        placeLeft(m_leftPage);
        placeRight(m_rightPage);
        if (m_leftPage) addChild(m_leftPage);
        if (m_rightPage) addChild(m_rightPage);
    }
    scheduleUpdate();
}

void KELBookView::onExit() {
    unscheduleUpdate();
    KELView::onExit();
}

KELView* KELBookView::takePage(int index) {
    KELBookViewDataSource* source = m_dataSource;
    KELView* page = source ? source->kelBookViewViewForPage(this, index) : nullptr;
    // This reference keeps the page alive while the slots hold plain pointers to it.
    if (page) m_pages.emplace_back(page);
    return page;
}

void KELBookView::placeLeft(KELView* page) {
    if (page) page->setPosition({m_spreadSize.width / 2 - page->getContentSize().width, 0});
}

void KELBookView::placeRight(KELView* page) {
    if (page) page->setPosition({m_spreadSize.width / 2, 0});
}

void KELBookView::removeView(KELView* page) {
    if (!page) return;
    // Leaving the parent and m_pages may drop the last other references, yet the page is still
    // needed for the second delegate call and the comparisons below.
    const engine::Ref<KELView> keep{page};
    if (KELBookViewDelegate* delegate = m_delegate) delegate->kelBookViewWillRemoveView(this, page);
    page->removeFromParent();
    if (KELBookViewDelegate* delegate = m_delegate) delegate->kelBookViewDidRemoveView(this, page);
    // A page let go is forgotten wherever the book still pointed at it.
    for (KELView** slot : {&m_leftPage, &m_rightPage, &m_leftLeaf, &m_rightLeaf, &m_turningLeaf}) {
        if (*slot == page) *slot = nullptr;
    }
    const auto held = std::find_if(m_pages.begin(), m_pages.end(), [page](const auto& p) { return p.get() == page; });
    if (held != m_pages.end()) m_pages.erase(held);
}

// ---- The finger --------------------------------------------------------------------------------------------

bool KELBookView::viewTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A fold that a cancelled touch left behind is taken up again by the next one.
    if (!m_isTurnable && !m_isFinishing) {
        const engine::Point at = locationOf(touch).value_or(engine::Point{});
        const float spine = m_spreadSize.width / 2;
        m_currentSide = m_startSide = sideOf(at.x);
        m_startDistance = std::fabs(at.x - spine);
        m_touchStart = m_lastTouch = m_previousTouch = at;
        m_isDragging = false;
        m_isTurnable = (m_startSide == kLeft && m_leftPage) || (m_startSide == kRight && m_rightPage);
    }
    KELView::viewTouchBegan(touch, event);
    return true;
}

void KELBookView::viewTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_isFinishing) return;
    const engine::Ref<KELBookView> keep{this};
    const engine::Point at = locationOf(touch).value_or(m_lastTouch);
    // m_lastTouch stays at the starting point until followFinger runs, so slow moves add up: two
    // moves of 3 in one direction make 6 and start the drag.
    if (!m_isDragging && (at - m_lastTouch).length() > kDragThreshold) {
        KELView::viewTouchCancelled(touch, event);
        m_isDragging = true;
        liftSheet();
    }
    if (m_isDragging && m_isTurnable) followFinger(at);
    KELView::viewTouchMoved(touch, event);
}

void KELBookView::liftSheet() {
    // The two pages that lie behind the sheet on this side.
    const bool left = m_currentSide == kLeft;
    // One of these pages is the sheet's other face. From spread 4, a left drag takes 2 and 3, with
    // 3 on the back of 4; a right drag takes 6 and 7, with 6 on the back of 5.
    KELView* behindLeft = takePage(left ? m_page - 2 : m_page + 2);
    KELView* behindRight = takePage(left ? m_page - 1 : m_page + 3);
    placeLeft(behindLeft);
    placeRight(behindRight);
    if (behindLeft) addChild(behindLeft);
    if (behindRight) addChild(behindRight);
    auto raise = [this](KELView* leaf) {
        if (!leaf) return;
        const engine::Ref<KELView> keepLeaf{leaf};
        // Adding the leaf again puts it after the pages just laid down, so it covers them;
        // keepLeaf holds it while it has no parent.
        removeChild(leaf, false);
        addChild(leaf);
    };
    if (left) {
        m_leftLeaf = m_leftPage;
        raise(m_leftLeaf);
        // From here the page slot means the page uncovered beneath, and the lifted page is known
        // only as a leaf. endTurn relies on this swap.
        m_leftPage = behindLeft;
        m_rightLeaf = behindRight;
        if (m_rightLeaf) m_rightLeaf->setVisible(false);
    } else {
        m_rightLeaf = m_rightPage;
        raise(m_rightLeaf);
        m_rightPage = behindRight;
        m_leftLeaf = behindLeft;
        if (m_leftLeaf) m_leftLeaf->setVisible(false);
    }
    m_noFurtherPages = !behindLeft && !behindRight;
}

// The fold compares the finger's distance from the spine with the distance at the start. With the
// spine at 400 and a touch begun at 700, a finger at 550 gives 150 / 300 = 0.5, and a skew of 10
// degrees out of 20.
void KELBookView::followFinger(engine::Point at) {
    const float spine = m_spreadSize.width / 2;
    const Side side = sideOf(at.x);
    // On the spine the sheet starts unfolded.
    float fold = m_startDistance > 0 ? std::fabs((at.x - spine) / m_startDistance) : 1;
    if (m_noFurtherPages) {
        const float drag = std::fabs(at.x - m_touchStart.x);
        // No drag gives 1, a drag of 240 gives 0.25 / 2 + 0.5 = 0.625, and 480 gives 0.5.
        fold = std::pow((drag - kFullDrag) / kFullDrag, 2.f) / 2 + 0.5f;
    }
    fold = std::min(fold, 1.f);
    const float skew = (1 - fold) * m_maxSkew;
    if (!m_noFurtherPages) {
        // m_currentSide still holds the side of the previous move, so the faces swap on the move
        // that crosses the spine, in either direction.
        if (side == kLeft && m_currentSide == kRight) {
            if (m_leftLeaf) m_leftLeaf->setVisible(true);
            if (m_rightLeaf) m_rightLeaf->setVisible(false);
        } else if (side == kRight && m_currentSide == kLeft) {
            if (m_leftLeaf) m_leftLeaf->setVisible(false);
            if (m_rightLeaf) m_rightLeaf->setVisible(true);
        }
    }
    if (m_leftLeaf && m_leftLeaf->isVisible()) foldLeftLeaf(fold, skew);
    if (m_rightLeaf && m_rightLeaf->isVisible()) {
        m_rightLeaf->setSkew(m_rightLeaf->getSkewX(), skew);
        m_rightLeaf->setScaleX(fold);
    }
    m_currentSide = side;
    m_previousTouch = m_lastTouch;
    m_lastTouch = at;
}

void KELBookView::foldLeftLeaf(float fold, float skew) {
    const float width = m_leftLeaf->getContentSize().width;
    m_leftLeaf->setSkew(m_leftLeaf->getSkewX(), -skew);
    m_leftLeaf->setScaleX(fold);
    // Keeps the squeezed leaf's right edge on the spine. With the spine at 400, width 300, fold
    // 0.5 and skew 10 degrees, it starts at 400 - 150 = 250 and is raised by about 52.
    m_leftLeaf->setPosition({m_spreadSize.width / 2 - width * fold, std::sin(radians(skew)) * width});
}

void KELBookView::viewTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!m_isFinishing) {
        if (m_isDragging && m_isTurnable) {
            m_isFinishing = true;
            m_isTurnable = false;
            // With no further pages the faces were never swapped, so the starting side counts even
            // if the finger let go across the spine.
            m_turningSide = m_noFurtherPages ? m_startSide : m_currentSide;
            m_turningLeaf = m_turningSide == kLeft ? m_leftLeaf : m_rightLeaf;
        } else if (!m_isDragging) {
            // A mere tap turns nothing, and must not leave its side behind for the next touch.
            m_isTurnable = false;
        }
    }
    KELView::viewTouchEnded(touch, event);
}

void KELBookView::viewTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // The fold stays where the finger left it.
    KELView::viewTouchCancelled(touch, event);
}

// ---- The released sheet ------------------------------------------------------------------------------------

void KELBookView::update(float dt) {
    if (!m_isFinishing) return;
    const engine::Ref<KELBookView> keep{this};
    KELView* leaf = m_turningLeaf;
    // A sheet released at 0.5 is flat after 0.1 seconds. Without a leaf the turn ends at once.
    float scale = leaf ? leaf->getScaleX() + kFinishSpeed * dt : 1;
    const bool ends = scale >= 1;
    if (ends) scale = 1;
    if (leaf) {
        const float skew = (1 - scale) * m_maxSkew;
        const float current = leaf->getSkewY();
        // Left leaves skew negatively and right ones positively; keeping the sign stops the sheet
        // from tilting the other way as it unfolds.
        const float sign = std::fabs(current) < 0.001f || current > 0 ? 1.f : -1.f;
        leaf->setSkew(leaf->getSkewX(), sign * skew);
        leaf->setScaleX(scale);
        if (m_turningSide == kLeft) {
            const float width = leaf->getContentSize().width;
            leaf->setPosition({m_spreadSize.width / 2 - width * scale, std::sin(radians(skew)) * width});
        }
    }
    if (ends) endTurn();
}

void KELBookView::endTurn() {
    // The half where the sheet lands decides what goes. Turned from right to left on spread 4,
    // m_page becomes 6 before the delegate hears of any removal, pages 4 and 5 go, and 6 joins 7.
    // A sheet that falls back drops the pages liftSheet laid down and returns to its slot.
    if (m_noFurtherPages ? m_startSide == kLeft : m_currentSide == kLeft) {
        if (!m_noFurtherPages && m_startSide == kRight) m_page += 2;
        removeView(m_leftPage);
        removeView(m_rightLeaf);
        m_leftPage = m_leftLeaf;
        m_leftLeaf = nullptr;
    } else {
        if (!m_noFurtherPages && m_startSide == kLeft) m_page -= 2;
        removeView(m_rightPage);
        removeView(m_leftLeaf);
        m_rightPage = m_rightLeaf;
        m_rightLeaf = nullptr;
    }
    m_isFinishing = false;
    m_turningLeaf = nullptr;
}

}  // namespace KelKit
