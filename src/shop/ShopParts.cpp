/*
 * Builds number labels and switches popup buttons between live and grey; a missing button or a
 * label that cannot be made is passed over, so callers may hand in lookup results unchecked.
 */
#include "shop/ShopParts.h"

#include <algorithm>
#include <string>

#include "app/widgets/VQAvatarAnim.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "toolkit/views/KELButtonView.h"

using KelKit::KELButtonView;

namespace {

constexpr Color kGrey{166, 166, 166};
constexpr Color kWhite{255, 255, 255};

}  // namespace

engine::DigitLabel* placeNumber(engine::Node* parent, long long value, const DigitStrip& strip, Point anchor, Point at,
                                float scale, int tag) {
    auto* digits = engine::DigitLabel::create(std::to_string(value), strip.picture, strip.cell.width, strip.cell.height,
                                              strip.first);
    if (!digits) return nullptr;
    digits->setAnchorPoint(anchor);
    digits->setPosition(at);
    digits->setScale(scale);
    // Without a parent the label comes back unattached, and the caller has to add it.
    if (parent) parent->addChild(digits, 0, tag);
    return digits;
}

void setButtonLive(KELButtonView* button, bool live) {
    if (!button) return;
    button->setTouchEnable(live);
    button->setColor(live ? kWhite : kGrey);
}

// Changes the colour alone; whether the button takes taps stays as it was, unlike in
// setButtonLive().
void setButtonTint(KELButtonView* button, bool grey) {
    if (button) button->setColor(grey ? kGrey : kWhite);
}
