#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "toolkit/views/KELPress.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace KelKit {

class KELButton;

/// Hears of the presses of a node button.
class KELButtonDelegate : public virtual engine::Watchable {
public:
    virtual void buttonEvent(KELButton* button, KELButtonViewEvent event, engine::Touch* touch) = 0;
};

/// The older, stand-alone button: a plain node that takes its touches from the dispatcher at its own priority,
/// with its picture and hit area centred on its origin. It presses as KELButtonView does, but a cancelled touch
/// leaves it pressed until its next touch begins.
class KELButton : public engine::Node, public engine::TouchReceiver, protected KELPress {
public:
    static constexpr int kBackgroundTag = 100;

    static KELButton* button();
    static KELButton* buttonWithNode(engine::Node* node, KELButtonDelegate* delegate, engine::Size size,
                                     int priority = 1);
    static KELButton* buttonWithSprite(engine::Sprite* sprite, KELButtonDelegate* delegate, int priority = 1);
    static KELButton* buttonWithFile(const std::string& file, KELButtonDelegate* delegate, int priority = 1);
    static KELButton* alphaButtonWithFile(const std::string& file, KELButtonDelegate* delegate, int priority = 1);
    static KELButton* alphaButtonWithNode(const std::string& file, KELButtonDelegate* delegate, int priority = 1);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();

    /// The node becomes the background as it stands, so a picture is centred on the button's origin.
    void setBackgroundWithNode(engine::Node* node, engine::Size size);
    void setBackgroundWithSprite(engine::Sprite* sprite);
    void setBackgroundWithFile(const std::string& file);
    void setDelegate(KELButtonDelegate* delegate) { m_delegate = delegate; }
    void setTouchEnable(bool enable) { m_isTouchEnable = enable; }
    bool getTouchEnable() const { return m_isTouchEnable; }
    void setTouchDownEffectEnable(bool enable) { m_isTouchDownEffectEnable = enable; }
    /// The content size centred on the anchor, edges included, then the picture's alpha when a copy is kept.
    bool containsTouchLocation(engine::Touch* touch) const;
    void setImageAlphaData(const std::string& file);
    void setColor(engine::Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setSpriteWithTexture(engine::Texture* texture);
    engine::Node* getSprite() const;
    /// The priority at the touch dispatcher, from the next entry into the scene on.
    void setPrioryty(int priority) { m_priority = priority; }
    int getPriority() const { return m_priority; }

protected:
    engine::Node* pressBackground() const override { return getSprite(); }
    void sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) override;

private:
    engine::Weak<KELButtonDelegate> m_delegate;
    int m_priority = 1;
    std::vector<engine::Ref<KELButton>> m_selfHolds;
};

}  // namespace KelKit
