#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "app/widgets/VQSoundManager.h"
#include "data/Constants.h"
#include "engine/text/Label.h"
#include "toolkit/views/KELButtonView.h"

namespace engine {
class DigitLabel;
class Sprite;
}  // namespace engine

// Placing a picture, a text or a button on a screen in one line, and the few habits that every screen shares.
// Sprites and labels are placed by their anchor (the centre unless told otherwise); buttons by their lower-left
// corner, or by their centre with the "Centred" forms.

/// The look of a text: font, size, colour, and where it lies around its position.
struct TextStyle {
    const char* font = "Helvetica-Bold";
    float size = 12;
    Color color{65, 65, 65};
    /// A zero size lets the text take its own size; a zero height lets it grow downwards.
    Size box = kSizeZero;
    engine::TextAlign align = engine::TextAlign::centre;
    engine::TextVerticalAlign verticalAlign = engine::TextVerticalAlign::top;
    Point anchor{0.5f, 0.5f};
};

/// The grey that screens write their messages in.
inline constexpr Color kTextColor{65, 65, 65};

/// A picture centred on the point. A missing picture still makes a sprite, drawn as the placeholder.
engine::Sprite* placeSprite(engine::Node* parent, const std::string& file, Point centre, int z = 0,
                            int tag = engine::kNoTag);
/// A frame of the loaded sheets centred on the point, or the picture file of that name when no sheet has it.
engine::Sprite* placeSheetSprite(engine::Node* parent, const std::string& name, Point centre, int z = 0,
                                 int tag = engine::kNoTag);
engine::Label* placeLabel(engine::Node* parent, const std::string& text, const TextStyle& style, Point at, int z = 0,
                          int tag = engine::kNoTag);
/// A number drawn from a strip of characters in cells; placed by its lower-left corner.
engine::DigitLabel* placeDigits(engine::Node* parent, const std::string& text, const std::string& strip, Size cell,
                                char first, Point lowerLeft, int z = 0, int tag = engine::kNoTag);

/// A button of the picture with its lower-left corner at the point.
KelKit::KELButtonView* placeButton(engine::Node* parent, const std::string& file,
                                   KelKit::KELButtonViewDelegate* delegate, Point lowerLeft, int tag = engine::kNoTag,
                                   int z = 0);
/// A button of the picture centred on the point.
KelKit::KELButtonView* placeButtonCentred(engine::Node* parent, const std::string& file,
                                          KelKit::KELButtonViewDelegate* delegate, Point centre,
                                          int tag = engine::kNoTag, int z = 0);
/// An invisible button over the rectangle: a hit area with no picture and no pressed tint.
KelKit::KELButtonView* placeHitArea(engine::Node* parent, Rect rect, KelKit::KELButtonViewDelegate* delegate,
                                    int tag = engine::kNoTag, int z = 0);

/// The dimming full-screen picture that makes a popup modal.
inline constexpr auto kOverlayImage = "common_overlay.png";
/// Its transparent twin, for blocking touches without dimming.
inline constexpr auto kClearOverlayImage = "common_overlay_alpla0.png";
/// A full-screen button of the backdrop picture at the origin, without the pressed tint, that swallows every touch
/// it takes; it tells the delegate, if there is one.
KelKit::KELButtonView* placeBackdrop(engine::Node* parent, KelKit::KELButtonViewDelegate* delegate = nullptr,
                                     const std::string& file = kOverlayImage, int tag = engine::kNoTag, int z = 0);

/// Calls the function at the engine's next action step, from an action on the node: the tap that asked for it
/// is through by then, and the call goes with the node if the node goes first.
void callNextStep(engine::Node* node, std::function<void()> function);

/// The sound of a handled button.
inline void playButtonSound() {
    VQSoundManager::getInstance()->playEffect(VQSoundEffectButtonOpen, false);
}

/// The habit of every button handler: only a release inside counts; the handler gets the button's tag, and the
/// button sound follows its action. A handler that returns a bool says with it whether the tag was handled, and
/// only a handled one sounds.
template <class Handler>
void onReleaseInside(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, Handler&& handle) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    const int tag = button->getTag();
    if constexpr (std::is_same_v<std::invoke_result_t<Handler, int>, bool>) {
        if (!handle(tag)) return;
    } else {
        handle(tag);
    }
    playButtonSound();
}
