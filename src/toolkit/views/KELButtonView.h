#pragma once

#include <string>

#include "toolkit/views/KELPress.h"
#include "toolkit/views/KELView.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace KelKit {

class KELButtonView;

/// Hears of the presses of a button.
class KELButtonViewDelegate : public virtual engine::Watchable {
public:
    virtual void buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch* touch) = 0;
};

/// The button of every screen: a view whose background is one child, usually a picture, that reports each press
/// to its delegate. Over an empty node it is an invisible hit area, which makes a popup modal.
class KELButtonView : public KELView, protected KELPress {
public:
    /// The background's tag.
    static constexpr int kBackgroundTag = 100;

    static KELButtonView* button();
    static KELButtonView* buttonWithNode(engine::Node* node, KELButtonViewDelegate* delegate, engine::Size size,
                                         int priority = 1);
    static KELButtonView* buttonWithSprite(engine::Sprite* sprite, KELButtonViewDelegate* delegate, int priority = 1);
    /// A missing picture still makes a button, which draws the placeholder.
    static KELButtonView* buttonWithFile(const std::string& file, KELButtonViewDelegate* delegate, int priority = 1);
    /// Hit only where the picture is not transparent.
    static KELButtonView* alphaButtonWithFile(const std::string& file, KELButtonViewDelegate* delegate,
                                              int priority = 1);
    static KELButtonView* alphaButtonWithNode(const std::string& file, KELButtonViewDelegate* delegate,
                                              int priority = 1);

    void onExit() override;
    bool viewTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void viewTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void viewTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void viewTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    /// Kept for the cells that derive from the button; nothing calls them.
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();

    /// The node becomes the background, placed by its lower-left corner; the size is the hit rectangle.
    void setBackgroundWithNode(engine::Node* node, engine::Size size);
    void setBackgroundWithSprite(engine::Sprite* sprite);
    void setBackgroundWithFile(const std::string& file);
    void setDelegate(KELButtonViewDelegate* delegate) { m_delegate = delegate; }
    void setTouchEnable(bool enable) { m_isTouchEnable = enable; }
    bool getTouchEnable() const { return m_isTouchEnable; }
    void setTouchDownEffectEnable(bool enable) { m_isTouchDownEffectEnable = enable; }
    /// The content rectangle, edges included, then the picture's alpha when the button keeps a copy of it.
    bool containsTouchLocation(engine::Touch* touch) const;
    void setImageAlphaData(const std::string& file);
    void setColor(engine::Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setSpriteWithTexture(engine::Texture* texture);
    engine::Node* getSprite() const;
    void setPrioryty(int priority) { m_priority = priority; }
    void setCursorPriority(int priority) { m_cursorPriority = priority; }

protected:
    engine::Node* pressBackground() const override { return getSprite(); }
    void sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) override;

    /// With the press's flags of KELPress, what the list cells that derive from the button work with.
    engine::Weak<KELButtonViewDelegate> m_delegate;

private:
    std::vector<engine::Ref<KELButtonView>> m_selfHolds;
    int m_priority = 1;
    int m_cursorPriority = 1;
};

}  // namespace KelKit
