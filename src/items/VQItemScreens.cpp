/*
 * Shared building blocks of the item screens. addScreenBase lays down a blocker and a container
 * under fixed tags, the make functions build the parts that a screen adds to that container, and
 * the lookup functions walk the same tags back from screen to part to button. The tags are
 * therefore the contract between building and finding. The last functions show and hide arrow
 * buttons, with a flag owned by the caller recording whether the button counts as shown.
 */
#include "items/VQItemScreens.h"

#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"
#include "engine/render/Sprite.h"
#include "items/grid/VQItemGrid.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

namespace {

constexpr Color kGrey{166, 166, 166};
constexpr Point kNextArrowAt{200, 145};
constexpr Point kPreviousArrowAt{455, 150};
constexpr float kArrowRotation = -1;
const TextStyle kPageStyle{.font = "Arial-Bold", .size = 14, .color = engine::kWhite};
const TextStyle kBoxCounterStyle{.font = "Arial", .size = 12, .color = {74, 74, 73}};
constexpr Point kBoxCounterAt{264, 304};

// Runs when the pop-down animation ends; until then popOutButton keeps the button visible.
void hideAtTheEnd(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

VQLayer* itemScreenLayer() {
    return VQAvatarLayer::getInstance();
}

KelKit::KELView* addScreenBase(KelKit::KELView* screen, KelKit::KELButtonViewDelegate* delegate) {
    KelKit::KELView* blocker = KelKit::KELView::create();
    // The hit area spans the whole design size and lies beneath the container, which is added
    // after it.
    placeHitArea(blocker, {0, 0, kDesignSize.width, kDesignSize.height}, delegate);
    screen->addChild(blocker, 0, item_screen::kBlockerTag);
    KelKit::KELView* container = KelKit::KELView::create();
    screen->addChild(container, 0, item_screen::kContainerTag);
    return container;
}

KelKit::KELView* screenContainer(const engine::Node* screen) {
    return screen ? screen->getChildByTag<KelKit::KELView>(item_screen::kContainerTag) : nullptr;
}

KelKit::KELView* screenPart(const engine::Node* screen, int tag) {
    KelKit::KELView* container = screenContainer(screen);
    return container ? container->getChildByTag<KelKit::KELView>(tag) : nullptr;
}

// Finds direct children of a part only. Each lookup gives null as soon as one step is missing, and
// setTouchable accepts that null.
KelKit::KELButtonView* screenButton(const engine::Node* screen, int partTag, int tag) {
    KelKit::KELView* part = screenPart(screen, partTag);
    return part ? part->getChildByTag<KelKit::KELButtonView>(tag) : nullptr;
}

KelKit::KELScrollView* screenScroll(const engine::Node* screen) {
    KelKit::KELView* view = screenPart(screen, item_screen::kGridTag);
    return view ? view->getChildByTag<KelKit::KELScrollView>(item_screen::kScrollTag) : nullptr;
}

void showScreenPage(const engine::Node* screen, int page, int count) {
    KelKit::KELView* view = screenPart(screen, item_screen::kGridTag);
    if (auto* label = view ? view->getChildByTag<engine::Label>(item_screen::kPageTag) : nullptr) {
        label->setString(VQItemGrid::pageText(page, count));
    }
}

void setTouchable(KelKit::KELButtonView* button, bool enable) {
    if (button) button->setTouchEnable(enable);
}

KelKit::KELView* makeScreenHeader(const std::string& background, KelKit::KELButtonViewDelegate* delegate, int closeTag,
                                  int returnTag) {
    KelKit::KELView* header = KelKit::KELView::create();
    placeSprite(header, background, kDesignCentre, 0, item_screen::kBackgroundTag);
    KelKit::KELButtonView* close = placeButton(header, "common_avatar_btn_back.png", delegate, {0, 0}, closeTag);
    // The position depends on the button's own size, so it is placed at the origin first and moved
    // afterwards. On a design 480 wide, a button 40 wide would go to x 440.
    close->setPosition(
        {kDesignSize.width - close->getContentSize().width, kDesignSize.height - close->getContentSize().height});
    KelKit::KELButtonView* back = placeButton(header, "common_avatar_btn_return.png", delegate, {0, 0}, returnTag);
    back->setPosition({5, kDesignSize.height - back->getContentSize().height - 5});
    return header;
}

KelKit::KELView* makeGridView(KelKit::KELScrollView* grid, KelKit::KELButtonViewDelegate* delegate, int nextTag,
                              int previousTag, bool previousDrawn) {
    KelKit::KELView* view = KelKit::KELView::create();
    engine::Sprite* frame = placeSprite(view, "itembox_box.png", {0, 170}, 0, item_screen::kBackgroundTag);
    // The frame is positioned by its centre, so half its width back from the edge makes it end
    // flush with the screen.
    moveToX(frame, kDesignSize.width - frame->getContentSize().width / 2);
    grid->setPosition({VQItemGrid::kPosition.x, kDesignSize.height - 35 - grid->getContentSize().height});
    view->addChild(grid, 0, item_screen::kScrollTag);
    // The text is a placeholder until showScreenPage writes the real page.
    placeLabel(view, "99/99", kPageStyle, {337, 297}, 10, item_screen::kPageTag)->setRotation(-2);
    KelKit::KELButtonView* next = placeButton(view, "itembox_arrow_next_left.png", delegate, kNextArrowAt, nextTag, 10);
    next->setRotation(kArrowRotation);
    // An undrawn previous button borrows the size of the next arrow, so next has to be created
    // first.
    KelKit::KELButtonView* previous =
        previousDrawn ? placeButton(view, "itembox_arrow_next_right.png", delegate, kPreviousArrowAt, previousTag, 10)
                      : placeHitArea(view,
                                     {kPreviousArrowAt.x, kPreviousArrowAt.y, next->getContentSize().width,
                                      next->getContentSize().height},
                                     delegate, previousTag, 10);
    previous->setRotation(kArrowRotation);
    previous->setTouchDownEffectEnable(false);
    return view;
}

std::string boxCounterText() {
    // 12 items with room for 50 read "12/50個".
    return std::to_string(g_oAvatarItem.getItemNum()) + "/" + std::to_string(VQAvatar::getInstance()->getItemMax()) +
           "個";
}

void placeBoxCounter(KelKit::KELView* menu) {
    placeLabel(menu, boxCounterText(), kBoxCounterStyle, kBoxCounterAt, 0, item_screen::kCounterTag);
}

VQGameLayer* itemBoard() {
    // getInstance is asked only when a board exists; otherwise callers get null and must check for
    // it.
    return VQGameLayer::isInstance() ? VQGameLayer::getInstance() : nullptr;
}

void moveToX(engine::Node* node, float x) {
    if (node) node->setPosition({x, node->getPositionY()});
}

// Only the colour changes; touch and opacity are left to the caller.
void greyOut(KelKit::KELButtonView* button, bool grey) {
    if (!button) return;
    button->setColor(grey ? kGrey : engine::kWhite);
}

void popUpButton(KelKit::KELButtonView* button, bool& shown, Point place) {
    if (!button || shown) return;
    shown = true;
    button->setVisible(true);
    // A pop-down may still be running, and its end would hide the button again. Stopping it can
    // leave the button partway, so the place is set anew.
    button->stopAllActions();
    button->setPosition(place);
    button->setTouchEnable(true);
    VQAvatarAnim::animBlowPopUp(button, 0);
}

// The immediate counterpart of popOutButton, without an animation.
void hideButton(KelKit::KELButtonView* button, bool& shown) {
    if (!button || !shown) return;
    shown = false;
    button->setVisible(false);
    button->setTouchEnable(false);
}

void popOutButton(KelKit::KELButtonView* button, bool& shown, Point place) {
    if (!button || !shown) return;
    // The flag and the touch state change at once although the button is still visible, so it
    // cannot be pressed while it shrinks and a popUpButton during the animation takes effect.
    shown = false;
    button->setVisible(true);
    button->stopAllActions();
    button->setPosition(place);
    button->setTouchEnable(false);
    VQAvatarAnim::animBlowPopDown(button, 0, hideAtTheEnd);
}
