#pragma once

#include <vector>

#include "toolkit/views/KELView.h"

namespace KelKit {

class KELBookView;

/// Gives a book its pages: even indices are left pages, odd ones right pages. Null where there is no page,
/// below 0 and past the end too.
class KELBookViewDataSource : public virtual engine::Watchable {
public:
    virtual KELView* kelBookViewViewForPage(KELBookView*, int) { return nullptr; }
};

/// Hears of every page view that the book lets go.
class KELBookViewDelegate : public virtual engine::Watchable {
public:
    virtual void kelBookViewWillRemoveView(KELBookView*, KELView*) {}
    virtual void kelBookViewDidRemoveView(KELBookView*, KELView*) {}
};

/// An open book of page views, two at a time, whose pages the player turns by dragging one across the spine.
///
/// The dragged sheet folds with a horizontal squeeze and a vertical skew; released on the other half it turns,
/// on its own half it falls back. On the first and last spread the page only folds a little and falls back.
class KELBookView : public KELView {
public:
    static KELBookView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool viewTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void viewTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void viewTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void viewTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// The size of the open spread; the spine is at half its width.
    virtual void setViewSize(engine::Size size) { m_spreadSize = size; }
    virtual engine::Size getViewSize() const { return m_spreadSize; }
    /// The left page of the spread shown (even).
    int getPage() const { return m_page; }
    /// Tells the delegate and lets the page go.
    void removeView(KELView* page);

    engine::Weak<KELBookViewDelegate> m_delegate;
    /// Set before the book enters the scene.
    engine::Weak<KELBookViewDataSource> m_dataSource;

private:
    enum Side { kNoSide = 0, kLeft = 1, kRight = 2 };

    /// Asks the data source for a page and keeps it; null when there is none.
    KELView* takePage(int index);
    void placeLeft(KELView* page);
    void placeRight(KELView* page);
    Side sideOf(float x) const { return x < m_spreadSize.width / 2 ? kLeft : kRight; }
    /// A drag has begun: the sheet on the touched side rises, and the pages behind it are laid down.
    void liftSheet();
    /// The lifted sheet folds after the finger, and shows its other face once the finger crosses the spine.
    void followFinger(engine::Point at);
    void foldLeftLeaf(float fold, float skew);
    void endTurn();

    float m_maxSkew = 20;
    int m_startSide = kNoSide;
    int m_currentSide = kNoSide;
    KELView* m_leftPage = nullptr;
    KELView* m_rightPage = nullptr;
    KELView* m_leftLeaf = nullptr;
    KELView* m_rightLeaf = nullptr;
    engine::Size m_spreadSize;
    int m_page = 0;
    float m_startDistance = 0;
    engine::Point m_touchStart;
    engine::Point m_lastTouch;
    engine::Point m_previousTouch;
    bool m_isDragging = false;
    bool m_isTurnable = false;
    bool m_isFinishing = false;
    bool m_noFurtherPages = false;
    KELView* m_turningLeaf = nullptr;
    int m_turningSide = kNoSide;
    /// Every page the book took from the data source and has not let go yet.
    std::vector<engine::Ref<KELView>> m_pages;
};

}  // namespace KelKit
