/*
 * Shows the tutorial one picture at a time and locks the host's buttons to suit each page. A
 * request for a page waits for the next step, then replaces the old page, sets the host's switches
 * and adds the picture. The page number kept there decides what the OK button does: 1 leads to 2,
 * 2 to 3, 4 to 5, and 7 ends the tutorial. Pages 3, 5 and 6 have no OK button, so the call for the
 * page after them has to come from outside this class.
 */
#include "shop/gacha/VQGachaTutorialLayer.h"

#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"

using KelKit::KELButtonView;

namespace {

constexpr Point kOkPlace{204, 15};
// The gacha buttons a page may leave on, as the gacha screen tags them.
enum GachaSwitch { kNone, kCoinGacha, kCoinSingle };

}  // namespace

bool VQGachaTutorialLayer::init() {
    return KELView::init();
}

void VQGachaTutorialLayer::showTutorial(int page) {
    callNextStep(this, [this, page] { buildPage(page); });
}

void VQGachaTutorialLayer::refresh() {
    // The pointer is cleared at once while the removal runs as an action, so a second call finds
    // no page and does nothing.
    if (KELView* page = m_pageView) page->runAction(engine::RemoveSelf::create());
    m_pageView = nullptr;
}

void VQGachaTutorialLayer::switchMenu(bool gacha) {
    VQGachaTutorialLayerDelegate* host = m_delegate;
    if (!host) return;
    host->setTouchEnableMenu(false);
    host->setTouchEnableShop(false);
    host->setTouchEnableGacha(gacha);
    host->setTouchEnableItem(false);
    host->setTouchEnableRanking(false);
    host->setTouchEnableFriend(false);
    host->setTouchEnableOther(false);
    host->setTouchEnableGameLayer(false);
}

// Takes a GachaSwitch value, not one of the host's tags; kNone turns all seven buttons off.
void VQGachaTutorialLayer::switchGacha(int only) {
    VQGachaTutorialLayerDelegate* host = m_delegate;
    if (!host) return;
    host->setTouchEnableGachaClose(false);
    host->setTouchEnableGachaBack(false);
    host->setTouchEnableGachaCoinGacha(only == kCoinGacha);
    host->setTouchEnableGachaPointGacha(false);
    host->setTouchEnableGachaCoinGachaBack(false);
    host->setTouchEnableGachaCoinGachaSingle(only == kCoinSingle);
    host->setTouchEnableGachaCoinGachaSerial(false);
}

void VQGachaTutorialLayer::buildPage(int page) {
    // A number outside 1 to 7 returns before refresh, so the current page stays up.
    if (page < 1 || page > kPages) return;
    refresh();
    m_page = page;
    KELView* view = KELView::create();
    switch (page) {
        case 1:
        case 2: switchMenu(false); break;
        case 3:
            // The menu is opened first and its buttons are switched after that, with the gacha
            // button alone left on.
            if (VQGachaTutorialLayerDelegate* host = m_delegate) host->openAvatarMenu();
            switchMenu(true);
            break;
        case 5: switchGacha(kCoinGacha); break;
        case 6: switchGacha(kCoinSingle); break;
        // Pages 4 and 7: the gacha buttons are all off, which leaves the page's own OK button.
        default: switchGacha(kNone); break;
    }
    placeSprite(view, "tutorial_gacha" + std::to_string(page) + ".png", kDesignCentre, 0, kPicture);
    if (page == 1 || page == 2 || page == 4 || page == 7)
        placeButton(view, "propose_btn_ok.png", this, kOkPlace, kOk, 1);
    addChild(view);
    m_pageView = view;
}

// Turns on all seven gacha switches, whatever the last page had set, and removes the layer even if
// the host is gone.
void VQGachaTutorialLayer::end() {
    if (VQGachaTutorialLayerDelegate* host = m_delegate) {
        host->setTouchEnableGachaClose(true);
        host->setTouchEnableGachaBack(true);
        host->setTouchEnableGachaCoinGacha(true);
        host->setTouchEnableGachaPointGacha(true);
        host->setTouchEnableGachaCoinGachaBack(true);
        host->setTouchEnableGachaCoinGachaSingle(true);
        host->setTouchEnableGachaCoinGachaSerial(true);
    }
    removeFromParent();
}

void VQGachaTutorialLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kOk) return false;
        switch (m_page) {
            case 1: showTutorial(2); break;
            case 2: showTutorial(3); break;
            case 4: showTutorial(5); break;
            // Put off to the next step, because end removes this layer while its own button is
            // still reporting the release.
            case 7: callNextStep(this, [this] { end(); }); break;
            default: break;
        }
        return true;
    });
}
