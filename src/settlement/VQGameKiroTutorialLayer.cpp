/*
 * Shows one tutorial page at a time, driven by a table, and uses the delegate to limit what the
 * player can touch on the screen below. A page with an OK button leads to the next through
 * buttonEvent(); a page without one stays until showTutorial() is called from outside. The OK
 * button carries its page number as tag, which ties the button, the table row and the follow-up
 * together. Page 10 hands the controls back but keeps the overlay, so that page 11 can still be
 * shown over the result; the OK of page 11 removes the overlay.
 */
#include "settlement/VQGameKiroTutorialLayer.h"

#include <optional>

#include "api/records/VQGameKiro.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

constexpr Point kOkCentre{240, 45};
constexpr Point kResultCentre{240, 245};
constexpr TextStyle kResultStyle{.font = "Helvetica", .size = 12, .color = {0, 0, 0}};

/// What each page shows and does: its picture, whether it has an OK button, the page that OK leads to, and the
/// one control it lets the player use.
enum class Enables { none, oneSocket, oneItem };
// A null `picture` means that the file name depends on the player's sex. An empty `next` has two
// meanings: without OK the page waits for an action on the screen, and with OK (pages 10 and 11)
// buttonEvent() handles the tag itself.
struct Page {
    VQGameKiroTutorialLayerPage page;
    const char* picture;
    bool ok;
    std::optional<VQGameKiroTutorialLayerPage> next;
    Enables enables;
};
constexpr Page kPages[] = {
    {VQGameKiroTutorialLayerPage0, "tutorial_kiro1.png", true, VQGameKiroTutorialLayerPage1, Enables::none},
    {VQGameKiroTutorialLayerPage1, nullptr, true, VQGameKiroTutorialLayerPage2, Enables::none},
    {VQGameKiroTutorialLayerPage2, "tutorial_kiro3.png", false, std::nullopt, Enables::oneSocket},
    {VQGameKiroTutorialLayerPage3, "tutorial_kiro4.png", false, std::nullopt, Enables::oneItem},
    {VQGameKiroTutorialLayerPage4, "tutorial_kiro5.png", true, VQGameKiroTutorialLayerPage5, Enables::none},
    {VQGameKiroTutorialLayerPage5, "tutorial_kiro6-1.png", false, std::nullopt, Enables::oneItem},
    {VQGameKiroTutorialLayerPage6, "tutorial_kiro6-2.png", true, VQGameKiroTutorialLayerPage7, Enables::none},
    // Page 8 was left out of the series: 7 leads to 9.
    {VQGameKiroTutorialLayerPage7, "tutorial_kiro7-1.png", true, VQGameKiroTutorialLayerPage9, Enables::none},
    {VQGameKiroTutorialLayerPage9, "tutorial_kiro7-3.png", true, VQGameKiroTutorialLayerPage10, Enables::none},
    {VQGameKiroTutorialLayerPage10, "tutorial_kiro7-4.png", true, std::nullopt, Enables::none},
    {VQGameKiroTutorialLayerPage11, "tutorial_kiro8.png", true, std::nullopt, Enables::none},
};

// Takes an int because button tags are looked up as well as pages. Gives null for 8 and for the
// value that means no page, 12.
const Page* pageOf(int page) {
    for (const Page& each : kPages) {
        if (each.page == page) return &each;
    }
    return nullptr;
}

}  // namespace

bool VQGameKiroTutorialLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    return true;
}

void VQGameKiroTutorialLayer::showTutorial(VQGameKiroTutorialLayerPage page) {
    const Page* layout = pageOf(page);
    // Leaves before refresh(), so a page without a table row keeps the current one on show.
    if (!layout) return;
    refresh();
    KELView* view = KELView::create();
    view->setContentSize(kDesignSize);
    m_page = page;
    const bool last = page == VQGameKiroTutorialLayerPage11;
    VQGameKiroTutorialLayerDelegate* delegate = m_delegate;
    if (last) {
        // The result shows underneath; until OK, no tap reaches it.
        placeBackdrop(view, this, kClearOverlayImage);
        if (delegate) delegate->setTouchEnableClose(false);
    } else if (delegate) {
        // Everything is switched off first and the one control on afterwards; in the other order
        // the general switch would undo it. On page 2 all sockets go off, then one comes back.
        delegate->setTouchEnableAllKiroItem(false);
        delegate->setTouchEnableAllSocket(false);
        delegate->setTouchEnableStart(false);
        delegate->setTouchEnableReturn(false);
        if (layout->enables == Enables::oneSocket) delegate->setTouchEnableOneSocket(true);
        if (layout->enables == Enables::oneItem) delegate->setTouchEnableOneKiroItem(true);
        delegate->setEnableKiroItemScroll(false);
    }
    const std::string picture =
        layout->picture ? layout->picture : "tutorial_kiro2_" + VQLife::getInstance()->getSex() + ".png";
    // Collects what the last page reveals late. The backdrop is not among it, so it covers the
    // result from the start.
    std::vector<engine::Node*> appearing;
    appearing.push_back(placeSprite(view, picture, kDesignCentre));
    KELButtonView* ok = nullptr;
    if (layout->ok) {
        engine::Sprite* okSprite = placeSprite(view, "propose_btn_ok.png", kOkCentre, 0, kOkSpriteTag);
        appearing.push_back(okSprite);
        const Size size = okSprite->getContentSize();
        // The tappable area is the sprite's rectangle, found from its centre: a sprite of 100 by
        // 40 at (240, 45) gives the corner (190, 25). The page number is its tag.
        ok = placeHitArea(view, {{kOkCentre.x - size.width / 2, kOkCentre.y - size.height / 2}, size}, this, page);
    }
    if (last) {
        appearing.push_back(placeLabel(view, g_oKiro.getContentResult1() + "\n" + g_oKiro.getContentResult2(),
                                       kResultStyle, kResultCentre));
    }
    addChild(view);
    m_pageView = view;
    if (!last) return;
    // The button would otherwise take a tap while its picture is still invisible.
    if (ok) ok->setTouchEnable(false);
    for (engine::Node* node : appearing) {
        if (!node) continue;
        node->setOpacity(0);
        // After 1.5 seconds the fade of zero length shows the node at once. Each node runs its own
        // sequence, so enableEndButton() is called several times and must bear repetition.
        node->runAction(engine::Sequence::create({engine::DelayTime::create(kLastPageDelay), engine::FadeIn::create(0),
                                                  engine::CallFunc::create([this] { enableEndButton(); })}));
    }
}

void VQGameKiroTutorialLayer::refresh() {
    // Removal goes through an action because refresh() is also reached from the OK button of this
    // very view. The reference is cleared at once, so nothing finds the departing page.
    if (KELView* view = m_pageView) view->runAction(engine::RemoveSelf::create());
    m_pageView = nullptr;
}

void VQGameKiroTutorialLayer::end() {
    removeFromParent();
}

void VQGameKiroTutorialLayer::enableEndButton() {
    KELView* view = m_pageView;
    // Only page 11 has a button with this tag, so the call does nothing on other pages or without
    // a page.
    auto* ok = view ? view->getChildByTag<KELButtonView>(VQGameKiroTutorialLayerPage11) : nullptr;
    if (ok && !ok->getTouchEnable()) ok->setTouchEnable(true);
}

void VQGameKiroTutorialLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        VQGameKiroTutorialLayerDelegate* delegate = m_delegate;
        // Pages 10 and 11 are handled before the table lookup, since their rows name no next page.
        // Other OK tags follow the table: 0 shows page 1, and 7 shows page 9.
        if (tag == VQGameKiroTutorialLayerPage10) {
            if (delegate) {
                delegate->setTouchEnableAllKiroItem(true);
                delegate->setTouchEnableAllSocket(true);
                delegate->setTouchEnableStart(true);
                delegate->setTouchEnableReturn(true);
                delegate->setEnableKiroItemScroll(true);
            }
            // Only the page goes, not the overlay, and `m_page` stays at 10.
            refresh();
            return true;
        }
        if (tag == VQGameKiroTutorialLayerPage11) {
            if (delegate) delegate->setTouchEnableClose(true);
            // The pressed button is a descendant of this overlay, so the removal is left to an
            // action and not done inside the button's event.
            runAction(engine::CallFunc::create([this] { end(); }));
            return true;
        }
        const Page* page = pageOf(tag);
        if (!page || !page->ok || !page->next) return false;
        showTutorial(*page->next);
        return true;
    });
}
