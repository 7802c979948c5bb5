#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "engine/scene/Node.h"

namespace KelKit {
class KELButtonView;
class KELButtonViewDelegate;
}  // namespace KelKit
class VQGameWindow;

// The windows and notices that screens of every feature show the same way. Each is made here and handed back;
// the screen gives it its tag and adds it where it belongs.

inline constexpr auto kOkButtonImage = "propose_btn_ok.png";
inline constexpr auto kYesButtonImage = "loveevent_btn_yes.png";
inline constexpr auto kNoButtonImage = "loveevent_btn_no.png";

/// A notice: the text window over the dimming backdrop, the text in its middle and one OK button.
VQGameWindow* makeNotice(const std::string& text, KelKit::KELButtonViewDelegate* delegate, int okTag);
/// A question in the text window, answered with yes or no.
VQGameWindow* makeQuestion(const std::string& text, KelKit::KELButtonViewDelegate* delegate, int yesTag, int noTag);
/// The waiting window: the text beside a spinning icon, over the dimming backdrop.
VQGameWindow* makeWaiting(const std::string& text);

/// How long a picture notice stays.
inline constexpr float kPictureNoticeSeconds = 2;
/// Pops a picture in at the point for two seconds while the buttons take no taps; then it pops out and goes,
/// each button has its touch back as it had it, and `done` is called.
engine::Node* showPictureNotice(engine::Node* parent, const std::string& picture, Point centre,
                                const std::vector<KelKit::KELButtonView*>& locked, int tag = engine::kNoTag,
                                float popInDelay = 0, std::function<void()> done = {});

/// Fades every child of the node out: pictures, texts and digits fade, buttons stop taking taps as their
/// pictures fade, and the buttons bearing one of the popping tags pop out and go instead.
void fadeOutChildren(engine::Node* node, float seconds = 0.25f, const std::vector<int>& poppingTags = {});
/// How a view closes by fading: after `before` seconds its children fade out, `after` seconds later `then` is
/// called, and the view leaves its parent.
struct FadeAway {
    float before = 0;
    float after = 0.3f;
    std::vector<int> poppingTags;
    std::function<void()> then;
};
void fadeOutChildrenAndRemove(engine::Node* node, FadeAway how = {});
