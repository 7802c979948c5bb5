/*
 * Draws a dialog from layers, labels and buttons and reports a single answer. create() stores the
 * callback, then build() lays everything out once in a 480 by 320 space. A press travels from the
 * button through buttonEvent() to answer(), which can also be called directly with a button's
 * index. After that isAnswered() tells the owner that the dialog can be dropped.
 */
#include "desktop/platform/DesktopDialog.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace mirufo::desktop {
namespace {

using engine::Color;
using engine::Point;
using engine::Size;

constexpr Size kScreen{480, 320};
constexpr float kPanelWidth = 300;
constexpr float kTextWidth = 264;
constexpr float kPadding = 16;
constexpr float kGap = 10;
constexpr Size kButtonSize{112, 32};
constexpr float kBorder = 3;
constexpr Color kBorderColour{120, 70, 40};
constexpr Color kPanelColour{255, 248, 232};
constexpr Color kTitleColour{120, 70, 40};
constexpr Color kMessageColour{70, 50, 40};
constexpr Color kButtonColour{240, 140, 60};
constexpr Color kCancelColour{170, 150, 135};
constexpr std::uint8_t kDimming = 140;
constexpr auto kBoldFont = "Helvetica-Bold";
constexpr auto kFont = "Helvetica";

// The point is the lower left corner, since y grows upwards here.
engine::LayerColor* rectangle(Color colour, Size size, Point at) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, 255, size);
    layer->setPosition(at);
    return layer;
}

}  // namespace

DesktopDialog* DesktopDialog::create(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons, bool cancelable,
                                     std::function<void(int)> answer) {
    DesktopDialog* dialog = engine::create<DesktopDialog>();
    dialog->m_cancelable = cancelable;
    dialog->m_answer = std::move(answer);
    dialog->build(title, message, buttons);
    return dialog;
}

void DesktopDialog::build(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons) {
    setContentSize(kScreen);
    addChild(engine::LayerColor::create(engine::kBlack, kDimming, kScreen));

    engine::Label* titleLabel = engine::Label::create(title, kBoldFont, 15, {kTextWidth, 0});
    engine::Label* messageLabel = engine::Label::create(message, kFont, 12, {kTextWidth, 0});
    // An empty title takes no height, and its label is never added to the dialog.
    const float titleHeight = title.empty() ? 0 : titleLabel->getContentSize().height;
    const float messageHeight = messageLabel->getContentSize().height;
    // A title 18 high and a message 30 high give 32 + 18 + 10 + 30 + 10 + 32 = 132, so the corner
    // is at (90, 94). The panel is never higher than 300, which leaves 10 above and below it.
    const float height =
        std::min(kScreen.height - 20, kPadding * 2 + titleHeight + kGap + messageHeight + kGap + kButtonSize.height);
    const Point corner{(kScreen.width - kPanelWidth) / 2, (kScreen.height - height) / 2};
    addChild(
        rectangle(kBorderColour, {kPanelWidth + kBorder * 2, height + kBorder * 2}, corner - Point{kBorder, kBorder}));
    addChild(rectangle(kPanelColour, {kPanelWidth, height}, corner));

    // Runs down the panel as the texts are placed. In the example above it starts at 94 + 132 - 16
    // = 210, and after the title it is 182.
    float top = corner.y + height - kPadding;
    if (!title.empty()) {
        titleLabel->setColor(kTitleColour);
        titleLabel->setPosition({kScreen.width / 2, top - titleHeight / 2});
        addChild(titleLabel);
        top -= titleHeight + kGap;
    }
    messageLabel->setColor(kMessageColour);
    messageLabel->setPosition({kScreen.width / 2, top - messageHeight / 2});
    addChild(messageLabel);

    // One button in the middle, or two side by side: the first on the left.
    const float row = corner.y + kPadding;
    const auto count = static_cast<float>(buttons.size());
    const float spacing = kButtonSize.width + 20;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Only the first of several buttons gets the cancel colour; a single button keeps the main
        // one.
        const bool cancel = buttons.size() > 1 && i == 0;
        auto* button = KelKit::KELButtonView::buttonWithNode(
            engine::LayerColor::create(cancel ? kCancelColour : kButtonColour, 255, kButtonSize), this, kButtonSize);
        // The centres lie 132 apart around x 240: one button sits at 240, two at 174 and 306.
        const float centre = kScreen.width / 2 + (static_cast<float>(i) - (count - 1) / 2) * spacing;
        button->setPosition({centre - kButtonSize.width / 2, row});
        engine::Label* caption = engine::Label::create(buttons[i], kBoldFont, 13);
        caption->setPosition(kButtonSize.centre());
        button->addChild(caption, 1);
        // The tag carries the button's index to buttonEvent().
        addChild(button, 1, static_cast<int>(i));
    }
}

// Runs again when the dialog moves to another running scene. The removal follows
// KELView::onEnter(), so that a registration made there or left from before gives way to the one
// with the dialog's own priority.
void DesktopDialog::onEnter() {
    KELView::onEnter();
    // Asked before the game's own views, whichever of them came later.
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void DesktopDialog::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event == KelKit::KELButtonViewEventTouchUpInside) answer(button->getTag());
}

void DesktopDialog::answer(int index) {
    if (m_answered) return;
    // Set before the callback runs, so that a second press or a call from inside the callback
    // finds the dialog already answered.
    m_answered = true;
    // Leaving the parent may drop a reference, and the callback may show another dialog, which
    // makes the platform drop this answered one. This reference keeps the object alive until the
    // end of the method.
    const engine::Ref<DesktopDialog> keep{this};
    removeFromParent();
    // The callback is moved out first, so what it captured is released once it has run.
    if (m_answer) std::exchange(m_answer, {})(index);
}

}  // namespace mirufo::desktop
