/*
 * Shows one banner at a time and takes it away after a delay or on a touch. show() builds a fresh
 * view with backdrop, window and text and keeps it in m_banner; both the delay and buttonEvent()
 * end in hide(), which clears that reference. The overlay itself stays, so the same instance
 * serves each announcement.
 */
#include "app/menu/VQInfoLayer.h"

#include "data/Constants.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"

using KelKit::KELButtonView;

namespace {

// The backdrop and the window are children of the banner, and the text is a child of the window.
enum Tag { kBackdrop = 0, kWindow = 1, kText = 2 };

constexpr Point kWindowCentre{240, 166};
constexpr Size kTextBox{410, 60};
constexpr Color kTextColour{65, 65, 65};
constexpr float kOverlayFade = 0.3f;

const char* textOf(VQInfoLayerType type) {
    switch (type) {
        case VQInfoLayerTypeLoveTimeStart: return "[ド派手エフェクト求む] LOVETIME 開始!!";
        case VQInfoLayerTypeLoveTimeEnd: return "[ド派手エフェクト求む] LOVETIME 終了!!";
    }
    // Reached for a value outside the enum, which gives a banner without words.
    return "";
}

}  // namespace

VQInfoLayer* VQInfoLayer::getInstance() {
    static VQInfoLayer* const instance = [] {
        VQInfoLayer* layer = engine::immortal<VQInfoLayer>();
        layer->init();
        return layer;
    }();
    return instance;
}

void VQInfoLayer::show(VQInfoLayerType type) {
    // Takes the former banner out first; otherwise m_banner would be overwritten while the old
    // view was still a child of the overlay.
    hide();
    m_banner = KelKit::KELView::create();

    KELButtonView* backdrop = KELButtonView::buttonWithFile("common_overlay.png", this);
    backdrop->setTouchDownEffectEnable(false);
    m_banner->addChild(backdrop, 0, kBackdrop);

    // The window refuses touches, so that a touch on it reaches the backdrop beneath.
    KELButtonView* window = KELButtonView::buttonWithFile("common_game_window_text.png", this);
    window->setTouchDownEffectEnable(false);
    window->setTouchEnable(false);
    const Size size = window->getContentSize();
    // Button views are placed by their lower-left corner, so half the size is taken off to centre
    // the window. A window 300 wide would start at x 240 - 150 = 90.
    window->setPosition({kWindowCentre.x - size.width / 2, kWindowCentre.y - size.height / 2});
    m_banner->addChild(window, 0, kWindow);

    engine::Label* text = engine::Label::create(textOf(type), "Helvetica-Bold", 14, kTextBox, engine::TextAlign::centre,
                                                engine::TextVerticalAlign::centre);
    text->setColor(kTextColour);
    // Measured within the window, whose child the text is, so half the window's size is its
    // middle.
    text->setPosition({size.width / 2, size.height / 2});
    window->addChild(text, 0, kText);

    addChild(m_banner);
    // The delay belongs to the overlay: a later banner does not restart it.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShownSeconds), engine::CallFunc::create([this] { hide(); })}));
}

// m_banner also tells whether a banner is shown. A second call, such as the delay running out
// after a touch, finds it null and returns.
void VQInfoLayer::hide() {
    if (!m_banner) return;
    m_banner->removeFromParent();
    m_banner = nullptr;
}

void VQInfoLayer::buttonEvent(KELButtonView* /*button*/, KelKit::KELButtonViewEvent /*event*/,
                              engine::Touch* /*touch*/) {
    hide();
}

void VQInfoLayer::showOverlay() {
    if (engine::Node* overlay = getChildByTag(kBackdrop)) overlay->runAction(engine::FadeIn::create(kOverlayFade));
}

void VQInfoLayer::hideOverlay() {
    engine::Node* overlay = getChildByTag(kBackdrop);
    if (!overlay) return;
    // The removal comes last in the sequence, so that the fade can be seen to its end.
    overlay->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kOverlayFade), engine::CallFunc::create([this] { removeOverlay(); })}));
}

void VQInfoLayer::removeOverlay() {
    remove(getChildByTag(kBackdrop));
}

void VQInfoLayer::remove(engine::Node* node) {
    if (node) node->removeFromParent();
}
