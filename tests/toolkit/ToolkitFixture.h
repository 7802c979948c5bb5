#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace mirufo::test {

inline constexpr float kFrame = 1.f / 60;

/// A finger on the glass: every step goes through the engine's touch dispatcher.
class Finger {
public:
    explicit Finger(engine::Point at) : m_touch(engine::Touch::create(nextId(), at)) {
        engine::TouchDispatcher::shared().touchBegan(m_touch);
    }
    void moveTo(engine::Point at) {
        m_touch->moveTo(at);
        engine::TouchDispatcher::shared().touchMoved(m_touch);
    }
    void lift() { engine::TouchDispatcher::shared().touchEnded(m_touch); }
    void lift(engine::Point at) {
        moveTo(at);
        lift();
    }
    void cancel() { engine::TouchDispatcher::shared().touchCancelled(m_touch); }
    engine::Touch* touch() const { return m_touch; }

private:
    static int nextId() {
        static int id = 0;
        return ++id;
    }
    engine::Ref<engine::Touch> m_touch;
};

/// A running scene of each test's own, stepped a frame at a time as the window program does.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
    }
    void TearDown() override {
        scene->removeAllChildren();
        frames(2);
    }
    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine::Director::shared().step(dt);
            engine::Director::shared().endFrame();
        }
    }
    void tap(engine::Point at) { Finger(at).lift(); }

    engine::Ref<engine::Scene> scene;
};

/// Writes down every button event, by the button's tag.
struct EventLog : engine::Object, KelKit::KELButtonViewDelegate {
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) override {
        entries.push_back(std::to_string(button->getTag()) + ":" + std::to_string(event));
        if (onEvent) onEvent(button, event);
    }
    std::vector<std::string> entries;
    std::function<void(KelKit::KELButtonView*, KelKit::KELButtonViewEvent)> onEvent;
};

/// A button over an empty node: an invisible hit area of the given rectangle.
inline KelKit::KELButtonView* hitArea(engine::Node* parent, engine::Rect rect, int tag, EventLog* log) {
    auto* button = KelKit::KELButtonView::buttonWithNode(engine::Node::create(), log, rect.size);
    button->setPosition(rect.origin);
    parent->addChild(button, 0, tag);
    return button;
}

}  // namespace mirufo::test
