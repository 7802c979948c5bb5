/*
 * Builds the notice, question and waiting windows and runs the shared ways a picture or a whole
 * view comes and goes. The window makers fill a window and hand it back without adding it to a
 * parent. The other functions work on nodes already in place and return at once: their later steps
 * run as action sequences on those nodes.
 */
#include "app/widgets/VQNotices.h"

#include <algorithm>
#include <utility>

#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewDelegate;

VQGameWindow* makeNotice(const std::string& text, KELButtonViewDelegate* delegate, int okTag) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, kEmptyText, kOverlayImage);
    window->addContent(text, kPointZero);
    window->addButton(delegate, kOkButtonImage, okTag, kEmptyText, 0);
    return window;
}

VQGameWindow* makeQuestion(const std::string& text, KELButtonViewDelegate* delegate, int yesTag, int noTag) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, kEmptyText, kOverlayImage);
    window->addContent(text, kPointZero);
    window->addButton(delegate, kYesButtonImage, yesTag, kNoButtonImage, noTag);
    return window;
}

// Takes no delegate and adds no button, so nothing here reports a tap.
VQGameWindow* makeWaiting(const std::string& text) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeWaiting, nullptr, kEmptyText, kOverlayImage);
    window->addContent(text, kPointZero);
    return window;
}

engine::Node* showPictureNotice(engine::Node* parent, const std::string& picture, Point centre,
                                const std::vector<KELButtonView*>& locked, int tag, float popInDelay,
                                std::function<void()> done) {
    engine::Sprite* notice = placeSprite(parent, picture, centre, 0, tag);
    // The two seconds below run from the call, so the delay comes out of them: 0.5 leaves about
    // 1.5 seconds.
    VQAvatarAnim::animBlowPopUp(notice, popInDelay);
    // Weak, as a button may be gone before the time is over. A button that was off already is
    // noted as off and stays off. List each button once: a second entry would note the off state
    // just set and, restored last, leave it off.
    std::vector<std::pair<engine::Weak<KELButtonView>, bool>> saved;
    for (KELButtonView* button : locked) {
        if (!button) continue;
        saved.emplace_back(button, button->getTouchEnable());
        button->setTouchEnable(false);
    }
    // On the notice itself, so that the buttons come back as the notice goes, whenever that is.
    notice->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPictureNoticeSeconds),
         engine::CallFunc::create([notice, saved = std::move(saved), done = std::move(done)] {
             for (const auto& [button, enabled] : saved) {
                 if (KELButtonView* alive = button) alive->setTouchEnable(enabled);
             }
             VQAvatarAnim::animBlowPopDown(notice, 0, [](engine::Node* node) { node->removeFromParent(); });
             // Called without waiting for the pop-out, so the notice may still be on its parent.
             if (done) done();
         })}));
    return notice;
}

void fadeOutChildren(engine::Node* node, float seconds, const std::vector<int>& poppingTags) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        if (auto* button = dynamic_cast<KELButtonView*>(child.get())) {
            if (std::find(poppingTags.begin(), poppingTags.end(), button->getTag()) != poppingTags.end()) {
                VQAvatarAnim::animBlowPopDown(button, 0, [](engine::Node* popped) { popped->removeFromParent(); });
                continue;
            }
            button->setTouchEnable(false);
            if (engine::Node* picture = button->getSprite()) picture->runAction(engine::FadeOut::create(seconds));
        } else if (dynamic_cast<engine::Sprite*>(child.get()) || dynamic_cast<engine::Label*>(child.get()) ||
                   dynamic_cast<engine::DigitLabel*>(child.get())) {
            // Reaches direct children of these kinds; a plain container view is left as it is,
            // with its contents.
            child->runAction(engine::FadeOut::create(seconds));
        }
    }
}

void fadeOutChildrenAndRemove(engine::Node* node, FadeAway how) {
    if (!node) return;
    std::function<void()> then = std::move(how.then);
    // By default the fade takes 0.25 seconds and `then` comes 0.3 seconds after it starts; an
    // `after` below 0.25 cuts the fade short. `then` runs before RemoveSelf, so the node is still
    // in its parent at that point.
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(how.before),
         engine::CallFunc::create([node, tags = std::move(how.poppingTags)] { fadeOutChildren(node, 0.25f, tags); }),
         engine::DelayTime::create(how.after), engine::CallFunc::create([then = std::move(then)] {
             if (then) then();
         }),
         engine::RemoveSelf::create()}));
}
