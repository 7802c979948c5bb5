#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"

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
