/*
 * Builds a modal alert out of a backdrop, a window picture, a message and a centred row of
 * buttons, then waits for one answer. prepare sets everything up and makes this layer the listener
 * of the backdrop and the buttons, so their taps all arrive in buttonEvent, which tells them apart
 * by tag. The first tap on an answer button sets m_answered, informs the delegate and schedules
 * end, which removes the layer from its parent.
 */
#include "app/widgets/VQErrorLayer.h"

#include <vector>

#include "data/Constants.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using KelKit::KELButtonView;

namespace {

// Lies outside the values of VQErrorLayerButtonType, since buttonEvent compares backdrop and
// button tags in one variable.
enum Tag { kBackdrop = 9999 };

constexpr float kButtonGap = 30;
constexpr float kButtonBottom = 20;
constexpr Size kMessageBox{320, 260};
constexpr Color kMessageColor{65, 65, 65};

}  // namespace

void VQErrorLayer::prepare(const std::string& /*title*/, const std::string& text, VQErrorLayerButtonType firstButton,
                           VQErrorLayerButtonType secondButton, VQErrorLayerDelegate* delegate) {
    if (secondButton == firstButton) secondButton = VQErrorLayerButtonTypeNone;
    m_delegate = delegate;

    // The backdrop goes in first, behind the window and the buttons. It has this layer as listener
    // too, but buttonEvent drops its taps by the tag.
    KELButtonView* backdrop = KELButtonView::buttonWithFile("common_overlay.png", this);
    backdrop->setTouchDownEffectEnable(false);
    backdrop->setPosition(kPointZero);
    addChild(backdrop, 0, kBackdrop);

    engine::Sprite* window = engine::Sprite::create("common_game_window_text.png");
    window->setPosition(kDesignCentre);
    addChild(window);

    engine::Label* message = engine::Label::create(text, "Helvetica-Bold", 12, kMessageBox, engine::TextAlign::centre,
                                                   engine::TextVerticalAlign::centre);
    message->setColor(kMessageColor);
    message->setAnchorPoint({0.5, 0.5});
    message->setPosition(kDesignCentre);
    addChild(message);

    std::vector<KELButtonView*> buttons;
    // genButton gives null for VQErrorLayerButtonTypeNone, so an alert with one button gets a row
    // of one, in the middle.
    for (const VQErrorLayerButtonType kind : {firstButton, secondButton}) {
        if (KELButtonView* button = genButton(kind, this)) buttons.push_back(button);
    }
    // Buttons of like width stand 30 points apart, the row centred on the screen.
    const float middle = (static_cast<float>(buttons.size()) - 1) / 2;
    // One button has middle 0 and stands on the centre. Two have middle 0.5: with a width of 100
    // their centres lie 65 to the left and right, which leaves the gap of 30 between their edges.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float width = buttons[i]->getContentSize().width;
        const float centre = kDesignCentre.x + (kButtonGap + width) * (static_cast<float>(i) - middle);
        buttons[i]->setPosition({centre - width / 2, kButtonBottom});
        addChild(buttons[i]);
    }
}

KELButtonView* VQErrorLayer::genButton(VQErrorLayerButtonType kind, KelKit::KELButtonViewDelegate* listener) {
    const char* image = nullptr;
    switch (kind) {
        case VQErrorLayerButtonTypeOK: image = "propose_btn_ok.png"; break;
        case VQErrorLayerButtonTypeRetry: image = "common_system_btn_retry.png"; break;
        default: return nullptr;
    }
    KELButtonView* button = KELButtonView::buttonWithFile(image, listener);
    // The tag carries the answer: buttonEvent casts it back to the kind for the delegate.
    button->setTag(kind);
    return button;
}

void VQErrorLayer::end() {
    removeFromParent();
}

void VQErrorLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    if (event != KelKit::KELButtonViewEventTouchUpInside) return;
    const int tag = button->getTag();
    // A second tap before the alert has gone would answer it twice: a retry would go out twice.
    if (tag == kBackdrop || tag == VQErrorLayerButtonTypeNone || m_answered) return;
    // Set before the delegate is told, so that a further tap event arriving during that call is
    // already refused.
    m_answered = true;
    if (VQErrorLayerDelegate* delegate = m_delegate) {
        delegate->errorLayerButtonPressed(this, static_cast<VQErrorLayerButtonType>(tag));
    }
    // Removal is left to an action, not called directly, because the button that belongs to this
    // layer is still delivering its event. The alert closes with or without a delegate.
    runAction(engine::CallFunc::create([this] { end(); }));
}
