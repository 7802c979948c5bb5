#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

struct Receiver : Object, TouchReceiver {
    Receiver(std::string n, bool claims, std::vector<std::string>& log) : name(std::move(n)), claim(claims), log(log) {}
    bool touchBegan(Touch*, Event*) override {
        log.push_back(name + " began");
        return claim;
    }
    void touchMoved(Touch*, Event*) override { log.push_back(name + " moved"); }
    void touchEnded(Touch*, Event*) override { log.push_back(name + " ended"); }

    std::string name;
    bool claim;
    std::vector<std::string>& log;
};

/// A receiver in the scene graph that, like a screen, offers a touch to the receivers among its children,
/// top-most first, before it claims the touch itself.
struct Part : Node, TouchReceiver {
    Part(std::string n, bool claims, std::vector<std::string>& log) : name(std::move(n)), claim(claims), log(log) {}
    bool touchBegan(Touch* touch, Event* event) override {
        log.push_back(name + " began");
        const std::vector<Ref<Node>> children = getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            auto* receiver = dynamic_cast<TouchReceiver*>(child->get());
            if (receiver && receiver->touchBegan(touch, event)) return true;
        }
        return claim;
    }
    void touchEnded(Touch*, Event*) override { log.push_back(name + " ended"); }

    std::string name;
    bool claim;
    std::vector<std::string>& log;
};

TEST(TouchDispatcher, AReceiverInsideAnotherIsAskedOnlyThroughItWhateverItsPriority) {
    std::vector<std::string> log;
    TouchDispatcher dispatcher;
    Ref<Part> screen = make<Part>("screen", true, log);
    Ref<Part> box = make<Part>("box", true, log);
    Ref<Part> picture = make<Part>("picture", true, log);
    screen->addChild(box);
    screen->addChild(picture);
    Receiver alone{"alone", false, log};
    dispatcher.addTargetedDelegate(&alone, 0, true);
    dispatcher.addTargetedDelegate(screen, 0, true);
    // The box asks to come before everything; registered after the screen, as a child that enters later would.
    dispatcher.addTargetedDelegate(box, -128, true);
    dispatcher.addTargetedDelegate(picture, 5, true);

    const auto tap = [&] {
        log.clear();
        Ref<Touch> touch = Touch::create(0, {1, 1});
        dispatcher.touchBegan(touch);
        dispatcher.touchEnded(touch);
        return log;
    };
    // The picture over the box keeps the tap: the box under it is never asked.
    EXPECT_EQ(tap(), (std::vector<std::string>{"screen began", "picture began", "screen ended"}));
    picture->removeFromParent();
    EXPECT_EQ(tap(), (std::vector<std::string>{"screen began", "box began", "screen ended"}));
    // Out of the screen, the box is asked on its own, at its own priority.
    box->removeFromParent();
    EXPECT_EQ(tap(), (std::vector<std::string>{"box began", "box ended"}));
    // Once the screen is gone, what lay in it answers for itself.
    screen->addChild(picture);
    dispatcher.removeDelegate(screen);
    EXPECT_EQ(tap(), (std::vector<std::string>{"box began", "box ended"}));
    dispatcher.removeDelegate(box);
    EXPECT_EQ(tap(), (std::vector<std::string>{"alone began", "picture began", "picture ended"}));
}

TEST(TouchDispatcher, AsksLowerPriorityFirstAndTheLastRegisteredAmongEquals) {
    std::vector<std::string> log;
    TouchDispatcher dispatcher;
    Receiver early{"early", false, log}, late{"late", true, log}, urgent{"urgent", false, log};
    dispatcher.addTargetedDelegate(&early, 0, true);
    dispatcher.addTargetedDelegate(&late, 0, true);
    dispatcher.addTargetedDelegate(&urgent, -1, true);
    dispatcher.addTargetedDelegate(&urgent, -1, true);
    Ref<Touch> touch = Touch::create(0, {1, 1});
    dispatcher.touchBegan(touch);
    touch->moveTo({2, 2});
    dispatcher.touchMoved(touch);
    dispatcher.touchEnded(touch);
    EXPECT_EQ(log, (std::vector<std::string>{"urgent began", "late began", "late moved", "late ended"}));
    EXPECT_EQ(touch->getPreviousLocation(), (Point{1, 1}));
}

TEST(TouchDispatcher, AReceiverThatDiesMidTouchHearsNothingMore) {
    std::vector<std::string> log;
    TouchDispatcher dispatcher;
    auto doomed = std::make_unique<Receiver>("doomed", true, log);
    dispatcher.addTargetedDelegate(doomed.get(), 0, false);
    Receiver other{"other", true, log};
    dispatcher.addTargetedDelegate(&other, 1, true);
    Ref<Touch> touch = Touch::create(0, {});
    dispatcher.touchBegan(touch);
    doomed.reset();
    dispatcher.touchEnded(touch);
    EXPECT_EQ(log, (std::vector<std::string>{"doomed began", "other began", "other ended"}));
}

}  // namespace
