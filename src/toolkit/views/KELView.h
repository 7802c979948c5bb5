#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
class Renderer;
}

namespace KelKit {

/// The scissor box last set through setScissorInPoint: x, y, width and height in design points.
extern float g_aScissorBox[4];

/// Clips the drawing that follows to a box in design points, and remembers it in g_aScissorBox.
void setScissorInPoint(engine::Renderer& renderer, float x, float y, float width, float height);
void getScissorInPoints(float& x, float& y, float& width, float& height);

/// The base of every screen, popup, window and list cell.
///
/// Only the outermost view of a tree (the root view) takes touches from the dispatcher; it offers each new touch
/// to its children from the top-most down, and so on down the tree, edit boxes among them. A clipping view draws its
/// subtree only inside its own rectangle and takes new touches only there. A view is placed by its lower-left corner.
class KELView : public engine::Node, public engine::TouchReceiver {
public:
    /// Named objects that other code keeps with the view; the view never reads them.
    using UserDictionary = std::map<std::string, std::any>;

    static KELView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    UserDictionary& getUserDictionary() { return m_userDictionary; }
    const UserDictionary& getUserDictionary() const { return m_userDictionary; }

    // Whether the view takes and follows a touch.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    // What the view does with the touch it follows; by default, passes it on to the children.
    virtual bool viewTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void viewTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void viewTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void viewTouchCancelled(engine::Touch* touch, engine::Event* event);

    /// A view without an enclosing view takes its touches from the dispatcher.
    bool isRootView() const { return !m_enclosingView; }
    KELView* getEnclosingView() const { return m_enclosingView; }
    engine::Touch* getHeldTouch() const { return m_heldTouch; }

    bool m_isClip = false;
    bool m_isTouchable = true;

protected:
    /// The touch in the view's own space; empty while the view is flattened.
    std::optional<engine::Point> locationOf(engine::Touch* touch) const;

private:
    UserDictionary m_userDictionary;
    engine::Weak<KELView> m_enclosingView;
    engine::Ref<engine::Touch> m_heldTouch;
};

}  // namespace KelKit
