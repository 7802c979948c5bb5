/*
 * Shows a set of pictures of which one counts as chosen, and tells a delegate about taps. For each
 * option init() puts a marker and a button into one container, tagged with a base plus the
 * option's index. buttonEvent() turns the tag of a tapped button back into that index, and
 * changeRadio() moves the marker and reports. getValue() reads the option at m_selectedIndex.
 */
#include "settlement/VQGameKessanRadioLayer.h"

#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

VQGameKessanRadioLayer* VQGameKessanRadioLayer::create(const std::string& background, engine::Point point,
                                                       const VQGameKessanRadioList& options,
                                                       VQGameKessanRadioLayerDelegate* delegate) {
    return engine::create<VQGameKessanRadioLayer>(background, point, options, delegate);
}

bool VQGameKessanRadioLayer::init(const std::string& background, engine::Point point,
                                  const VQGameKessanRadioList& options, VQGameKessanRadioLayerDelegate* delegate) {
    if (!KelKit::KELView::init()) return false;
    m_options = options;
    m_delegate = delegate;
    KelKit::KELView* container = KelKit::KELView::create();
    addChild(container, 0, kContainerTag);
    if (!background.empty()) placeSprite(container, background, point);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const VQGameKessanRadioData& option = *m_options[i];
        const int index = static_cast<int>(i);
        engine::Sprite* marker =
            placeSprite(container, option.getBackSelected(), option.getPosition(), 0, kMarkerTag + index);
        marker->setVisible(option.getSelected());
        KELButtonView* button =
            placeButtonCentred(container, option.getBack(), this, option.getPosition(), kButtonTag + index);
        button->setTouchDownEffectEnable(false);
        button->setTouchEnable(option.getTouchEnabled());
        // If several options are marked as selected, the last one decides the value.
        if (option.getSelected()) m_selectedIndex = index;
    }
    return true;
}

void VQGameKessanRadioLayer::changeRadio(int index) {
    // Set before the delegate is called, because changedRadio() may ask for getValue() and must
    // get the new choice.
    m_selectedIndex = index;
    engine::Node* container = getChildByTag(kContainerTag);
    for (std::size_t i = 0; container && i < m_options.size(); ++i) {
        const int each = static_cast<int>(i);
        if (engine::Node* marker = container->getChildByTag(kMarkerTag + each)) marker->setVisible(each == index);
    }
    // Tapping the option that is already chosen reports as well.
    if (VQGameKessanRadioLayerDelegate* delegate = m_delegate) delegate->changedRadio(this);
}

std::string VQGameKessanRadioLayer::getValue() const {
    // An index outside the options, as in an empty group, gives an empty value.
    if (m_selectedIndex < 0 || static_cast<std::size_t>(m_selectedIndex) >= m_options.size()) return "";
    return m_options[static_cast<std::size_t>(m_selectedIndex)]->getValue();
}

void VQGameKessanRadioLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    // Reverses kButtonTag + index; with two options only 0 and 1 pass the test below.
    const int index = button->getTag() - kButtonTag;
    if (index < 0 || static_cast<std::size_t>(index) >= m_options.size()) return;
    changeRadio(index);
}
