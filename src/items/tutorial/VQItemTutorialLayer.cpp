/*
 * Steps through sixteen picture pages laid over the item box or the mixing screen and limits which
 * of the host's controls work. Each page is a row of kPages: showTutorial takes the last page
 * down, has switchControls set the host through the delegate, then builds the picture and, on some
 * pages, an OK button. OK leads to the next page, and on page 16 to end, which sets the item box's
 * controls a last time and removes the layer.
 */
#include "items/tutorial/VQItemTutorialLayer.h"

#include <optional>
#include <string>

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"

namespace {

using Delegate = VQItemTutorialLayerDelegate;
using Switch = void (Delegate::*)(bool);

constexpr auto kOkImage = "propose_btn_ok.png";
constexpr float kFadeInDelay = 1.0f;

// The switches of each host, in the interface's order.
constexpr Switch kItemSwitches[] = {
    &Delegate::setTouchEnableItemClose,      &Delegate::setTouchEnableItemBack, &Delegate::setTouchEnableItemPageNext,
    &Delegate::setTouchEnableItemPagePrev,   &Delegate::setTouchEnableItemShop, &Delegate::setTouchEnableItemChargeShop,
    &Delegate::setTouchEnableItemWash,       &Delegate::setTouchEnableItemExp,  &Delegate::setTouchEnableItemAvatar,
    &Delegate::setTouchEnableItemAvatarFoot, &Delegate::setTouchEnableItemUse,  &Delegate::setTouchEnableItemScroll,
};
constexpr Switch kMixSwitches[] = {
    &Delegate::setTouchEnableMixClose,      &Delegate::setTouchEnableMixBack,
    &Delegate::setTouchEnableMixPageNext,   &Delegate::setTouchEnableMixPagePrev,
    &Delegate::setTouchEnableMixChargeShop, &Delegate::setTouchEnableMixMix,
    &Delegate::setTouchEnableMixMixNext,    &Delegate::setTouchEnableMixMixPrev,
    &Delegate::setTouchEnableMixMixResult,  &Delegate::setTouchEnableMixMixScroll,
};

enum class Host { itemBox, mixing };

struct Page {
    Host host;
    /// The picture's name also carries the player's sex code.
    bool sexed = false;
    /// The OK button that the page picture goes with, by its lower-left corner.
    std::optional<Point> ok;
    /// Pages without such a button may carry one of their own.
    std::optional<Point> ownOk;
    /// The page and its button come a second after the page is shown.
    bool fadeIn = false;
    /// The one control the page leaves usable.
    Switch usable = nullptr;
    /// The page first steps the mixing screen back one recipe.
    bool previousRecipeFirst = false;
};

constexpr Point kOkLow{240 - 36, 160 - 145};
constexpr Point kOkRight{240 + 65, 160 - 85};
constexpr Point kOkFarRight{240 + 55, 160 - 155};
constexpr Point kOwnOk{240 + 65, 160 - 95};

// Page n is row n - 1, and buttonEvent names pages 11, 14 and 16 by number, so adding or moving a
// row means changing it too. Rows that set ok name no usable control, so on those pages all the
// listed controls of the host are off.
const Page kPages[VQItemTutorialLayer::kPages] = {
    {Host::itemBox, false, kOkLow, {}, true},
    {Host::itemBox, true, kOkLow},
    {Host::itemBox, false, Point{240 - 170, 160 - 45}},
    {Host::itemBox, false, {}, {}, false, &Delegate::setTouchEnableItemWash},
    {Host::mixing, false, kOkLow, {}, true},
    {Host::mixing, false, kOkRight},
    {Host::mixing, false, kOkRight},
    {Host::mixing, false, kOkFarRight},
    {Host::mixing, false, {}, {}, false, &Delegate::setTouchEnableMixMixResult},
    {Host::mixing, false, {}, kOwnOk, false, &Delegate::setTouchEnableMixMixResult},
    {Host::mixing, false, {}, {}, false, &Delegate::setTouchEnableMixMixNext},
    {Host::mixing, false, {}, {}, false, &Delegate::setTouchEnableMixMixResult},
    {Host::mixing, false, {}, kOwnOk, false, &Delegate::setTouchEnableMixMixResult},
    {Host::mixing, false, {}, {}, false, &Delegate::setTouchEnableMixMix, true},
    {Host::itemBox, true, kOkLow, {}, true},
    {Host::itemBox, true, kOkLow},
};

// Pages count from 1, so page 0 gives null, as does a number past the last row.
const Page* pageOf(VQItemTutorialLayerPage page) {
    return page >= 1 && page <= VQItemTutorialLayer::kPages ? &kPages[page - 1] : nullptr;
}

std::string pictureOf(VQItemTutorialLayerPage page, bool sexed) {
    // Page 1 gives tutorial_itemmix1.png; page 2 is sexed, so an underscore and the sex code
    // follow the number.
    std::string name = "tutorial_itemmix" + std::to_string(page);
    if (sexed) name += "_" + VQLife::getInstance()->getSex();
    return name + ".png";
}

/// Invisible for a second, then there at once; the button takes touches all the while.
void appearAfterASecond(KelKit::KELButtonView* button) {
    if (!button) return;
    button->setOpacity(0);
    if (engine::Node* look = button->getSprite()) {
        look->runAction(engine::Sequence::create({engine::DelayTime::create(kFadeInDelay), engine::FadeIn::create(0)}));
    }
}

}  // namespace

VQItemTutorialLayer* VQItemTutorialLayer::showOver(KelKit::KELView* host, VQItemTutorialLayerDelegate* delegate,
                                                   VQItemTutorialLayerPage page) {
    VQItemTutorialLayer* tutorial = create();
    if (!host || !tutorial) return tutorial;
    // The delegate must be in place before showTutorial, which sets the host's controls for the
    // first page at once.
    tutorial->setDelegate(delegate);
    host->addChild(tutorial, kTag, kTag);
    tutorial->showTutorial(page);
    return tutorial;
}

// end does not set this, so a finished tutorial is remembered only if this is called as well.
void VQItemTutorialLayer::rememberDone() {
    engine::Settings::getInstance()->setBool(kDoneSetting, true);
    engine::Settings::getInstance()->flush();
}

void VQItemTutorialLayer::switchControls(VQItemTutorialLayerPage page) {
    Delegate* delegate = m_delegate;
    const Page* layout = pageOf(page);
    if (!delegate || !layout) return;
    if (layout->previousRecipeFirst) delegate->onPrevMix();
    if (layout->host == Host::itemBox) {
        // Only the switch that matches usable gets true: page 4 leaves washing on and turns the
        // other eleven off. A null usable matches none, so all go off. The other host's switches
        // keep their last state.
        for (const Switch control : kItemSwitches) (delegate->*control)(control == layout->usable);
    } else {
        for (const Switch control : kMixSwitches) (delegate->*control)(control == layout->usable);
    }
}

void VQItemTutorialLayer::showTutorial(VQItemTutorialLayerPage page) {
    refresh();
    m_page = page;
    const Page* layout = pageOf(page);
    KelKit::KELView* view = KelKit::KELView::create();
    // For a page out of range the old view is already on its way out and m_page is set, but
    // nothing is drawn or switched.
    if (!layout || !view) return;
    switchControls(page);
    const std::string picture = pictureOf(page, layout->sexed);
    if (layout->ok) {
        // Being a button, the sheet can go through appearAfterASecond just like OK; it has no
        // delegate and takes no touches.
        KelKit::KELButtonView* sheet = placeButton(view, picture, nullptr, {0, 0}, kPictureTag, 0);
        sheet->setTouchEnable(false);
        KelKit::KELButtonView* ok = placeButton(view, kOkImage, this, *layout->ok, kOkTag, 1);
        if (layout->fadeIn) {
            appearAfterASecond(sheet);
            appearAfterASecond(ok);
        }
    } else {
        placeSprite(view, picture, kDesignCentre, 0, kPictureTag);
        if (layout->ownOk) placeButton(view, kOkImage, this, *layout->ownOk, kOkTag, 1);
    }
    addChild(view);
    m_view = view;
}

void VQItemTutorialLayer::refresh() {
    if (KelKit::KELView* view = m_view) {
        // showTutorial can run inside the OK button's own event, and that button lives in this
        // view, so the view goes by an action and is not removed on the spot.
        view->runAction(engine::RemoveSelf::create());
        m_view = nullptr;
    }
}

void VQItemTutorialLayer::end() {
    // The last pages lie over the item box, so only its twelve switches are set here: ten on, two
    // off. The mixing screen's are left as they are.
    if (Delegate* delegate = m_delegate) {
        delegate->setTouchEnableItemClose(true);
        delegate->setTouchEnableItemBack(true);
        delegate->setTouchEnableItemPageNext(true);
        delegate->setTouchEnableItemPagePrev(true);
        delegate->setTouchEnableItemShop(true);
        delegate->setTouchEnableItemChargeShop(true);
        delegate->setTouchEnableItemWash(true);
        delegate->setTouchEnableItemExp(true);
        delegate->setTouchEnableItemAvatar(true);
        delegate->setTouchEnableItemAvatarFoot(false);
        delegate->setTouchEnableItemUse(false);
        delegate->setTouchEnableItemScroll(true);
    }
    removeFromParent();
}

void VQItemTutorialLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kOkTag) return false;
        // OK adds one to the page, as from 1 to 2. Pages 4, 9, 11, 12 and 14 have no OK button, so
        // this handler does not move on from them; that takes a call to showTutorial from
        // elsewhere. On page 16, end removes the layer that holds the button, so it is passed to
        // callNextStep.
        switch (m_page) {
            case 11:
            case 14: break;
            case 16: callNextStep(this, [this] { end(); }); break;
            default:
                if (m_page >= 1 && m_page < kPages) showTutorial(m_page + 1);
                break;
        }
        return true;
    });
}
