#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/VQErrorLayer.h"
#include "engine/text/Label.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;

struct Presses : engine::Object, VQErrorLayerDelegate {
    void errorLayerButtonPressed(VQErrorLayer* layer, VQErrorLayerButtonType button) override {
        pressed.push_back(button);
        const auto* note = std::any_cast<std::string>(&layer->getUserObject());
        userObject = note ? *note : "";
    }
    std::vector<int> pressed;
    std::string userObject;
};

class ErrorLayerTest : public ToolkitTest {
protected:
    VQErrorLayer* open(VQErrorLayerButtonType first, VQErrorLayerButtonType second, VQErrorLayerDelegate* delegate) {
        VQErrorLayer* alert = VQErrorLayer::create();
        alert->prepare("お知らせ", "つうしんエラー", first, second, delegate);
        scene->addChild(alert);
        m_held.emplace_back(alert);
        return alert;
    }
    static std::vector<KELButtonView*> buttonsOf(VQErrorLayer* alert) {
        std::vector<KELButtonView*> buttons;
        for (const auto& child : alert->getChildren()) {
            auto* button = dynamic_cast<KELButtonView*>(child.get());
            if (button && button->getTag() != 9999) buttons.push_back(button);
        }
        return buttons;
    }
    static engine::Point centreOf(engine::Node* node) { return node->boundingBox().centre(); }
    bool shown(VQErrorLayer* alert) const { return alert->getParent() == scene.get(); }

    engine::Ref<Presses> presses = engine::make<Presses>();

private:
    // Kept past their removal, to be looked at.
    std::vector<engine::Ref<VQErrorLayer>> m_held;
};

TEST_F(ErrorLayerTest, LaysOutOneOrTwoButtonsCentredAlongTheBottom) {
    auto* one = open(VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeOK, presses);
    ASSERT_EQ(buttonsOf(one).size(), 1u);
    EXPECT_EQ(buttonsOf(one)[0]->getTag(), VQErrorLayerButtonTypeOK);
    EXPECT_FLOAT_EQ(centreOf(buttonsOf(one)[0]).x, 240);
    EXPECT_FLOAT_EQ(buttonsOf(one)[0]->getPositionY(), 20);

    auto* two = open(VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeRetry, presses);
    const auto buttons = buttonsOf(two);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getTag(), VQErrorLayerButtonTypeOK);
    EXPECT_EQ(buttons[1]->getTag(), VQErrorLayerButtonTypeRetry);
    const float w0 = buttons[0]->getContentSize().width;
    const float w1 = buttons[1]->getContentSize().width;
    EXPECT_FLOAT_EQ(centreOf(buttons[0]).x, 240 - (30 + w0) / 2);
    EXPECT_FLOAT_EQ(centreOf(buttons[1]).x, 240 + (30 + w1) / 2);

    EXPECT_TRUE(buttonsOf(open(VQErrorLayerButtonTypeNone, VQErrorLayerButtonTypeNone, presses)).empty());
    EXPECT_EQ(VQErrorLayer::genButton(static_cast<VQErrorLayerButtonType>(3), nullptr), nullptr);
}

TEST_F(ErrorLayerTest, ShowsTheTextButNotTheTitle) {
    auto* alert = open(VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeNone, presses);
    std::vector<std::string> texts;
    alert->walk([&](engine::Node& node) {
        if (auto* label = dynamic_cast<engine::Label*>(&node)) texts.push_back(label->getString());
    });
    EXPECT_EQ(texts, std::vector<std::string>{"つうしんエラー"});
}

TEST_F(ErrorLayerTest, APressTellsTheDelegateAndTheAlertLeavesOnTheNextFrame) {
    auto* alert = open(VQErrorLayerButtonTypeRetry, VQErrorLayerButtonTypeNone, presses);
    alert->setUserObject(std::string("https://example.test/"));
    const engine::Point retry = centreOf(buttonsOf(alert)[0]);
    tap(retry);
    EXPECT_EQ(presses->pressed, std::vector<int>{VQErrorLayerButtonTypeRetry});
    EXPECT_EQ(presses->userObject, "https://example.test/");
    EXPECT_TRUE(shown(alert));
    // A second tap before the alert has gone is not a second answer.
    tap(retry);
    frames(1);
    EXPECT_FALSE(shown(alert));
    EXPECT_EQ(presses->pressed.size(), 1u);
}

TEST_F(ErrorLayerTest, TheBackdropSwallowsTapsAndANullDelegateOnlyCloses) {
    EventLog below;
    hitArea(scene, {0, 0, 480, 320}, 1, &below);
    auto* alert = open(VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeNone, nullptr);
    tap({2, 2});
    frames(1);
    EXPECT_TRUE(below.entries.empty());
    EXPECT_TRUE(shown(alert));

    tap(centreOf(buttonsOf(alert)[0]));
    frames(1);
    EXPECT_FALSE(shown(alert));
    EXPECT_TRUE(below.entries.empty());
}

TEST_F(ErrorLayerTest, ADelegateThatDiedIsNotTold) {
    auto* alert = open(VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeNone, presses);
    presses = nullptr;
    engine::Object::endFrame();
    tap(centreOf(buttonsOf(alert)[0]));
    frames(1);
    EXPECT_FALSE(shown(alert));
}

}  // namespace
}  // namespace mirufo::test
