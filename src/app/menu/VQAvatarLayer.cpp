/*
 * Builds the side menu once, slides it between two positions and turns taps on it into screens.
 * init() lays out the panel, its tab, the six buttons and the badge; later calls find these again
 * by tag, so no pointers to them are kept. slide() does the moving and keeps m_menuType, which
 * decides what a tap on the tab does. Screens and reward popups go through addLayer(), while the
 * gacha tutorial is added as a direct child and stays until layerDidAppear() sees the gacha
 * screen.
 */
#include "app/menu/VQAvatarLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/menu/VQOtherLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "friends/VQFriendshipLayer.h"
#include "friends/VQRankingLayer.h"
#include "items/VQItemLayer.h"
#include "shop/VQShopLayer.h"
#include "shop/gacha/VQGachaLayer.h"
#include "shop/gacha/VQGachaTutorialLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

// The panel's children are placed where they belong when it is open, so open is no shift at all
// and closed is a shift of 84 to the right.
constexpr Point kOpenPlace{0, 0};
constexpr Point kClosedPlace{VQAvatarLayer::kClosedOffset, 0};
constexpr float kEaseRate = 2;
/// The tab lies this far left of the panel's back.
constexpr float kTabOverhang = 20;

/// The six buttons, top down, 45 points apart at the panel's x 405.
struct MenuButton {
    int tag;
    const char* image;
};
// This table drives both the layout in init() and setEnableMenu(), so a button listed here is
// placed and switched without further code. The row order sets the height: y runs 275, 230, 185,
// 140, 95, 50, which puts the friends button at 95.
constexpr MenuButton kButtons[] = {
    {VQAvatarLayer::kShop, "main_menu_btn_shop.png"},     {VQAvatarLayer::kGacha, "main_menu_btn_gacha.png"},
    {VQAvatarLayer::kItem, "main_menu_btn_item.png"},     {VQAvatarLayer::kRanking, "main_menu_btn_ranking.png"},
    {VQAvatarLayer::kFriend, "main_menu_btn_friend.png"}, {VQAvatarLayer::kOther, "main_menu_btn_other.png"},
};
constexpr float kButtonX = 405;
constexpr float kTopButtonY = 275;
constexpr float kButtonStep = 45;

constexpr TextStyle kBadgeStyle{.font = "Helvetica-Bold", .size = 11, .color = {255, 255, 255}};
constexpr Point kBadgeCountCentre{10, 13};

// Kept apart from the instance so that isInstance() can answer without creating the overlay.
bool& made() {
    static bool exists = false;
    return exists;
}

}  // namespace

VQAvatarLayer* VQAvatarLayer::getInstance() {
    static VQAvatarLayer* const instance = [] {
        VQAvatarLayer* overlay = engine::immortal<VQAvatarLayer>();
        // Set before init(), so isInstance() is already true while the menu is being built. init()
        // itself must not call getInstance(), because the static is still being initialised at
        // that point.
        made() = true;
        overlay->init();
        return overlay;
    }();
    return instance;
}

bool VQAvatarLayer::isInstance() {
    return made();
}

// Goes through getInstance(), so it creates the overlay if there is none yet.
void VQAvatarLayer::resetInstance() {
    VQAvatarLayer* overlay = getInstance();
    overlay->unscheduleAllSelectors();
    overlay->stopAllActions();
}

bool VQAvatarLayer::init() {
    if (!VQLayer::init()) return false;
    // The blocker lies beneath the panel (z 0 against 1) and starts with its touches off;
    // setTouchEnableGameLayer(false) switches it on.
    KELButtonView* blocker = placeButton(this, kClearOverlayImage, this, kPointZero, kBlocker, 0);
    blocker->setTouchEnable(false);

    KELView* menu = KELView::create();
    menu->setPosition(kClosedPlace);
    addChild(menu, 1, kPanel);
    engine::Sprite* back = engine::Sprite::create("main_menu_back.png");
    const Size backSize = back->getContentSize();
    // The sprite is placed by its centre, so half its width is taken off to bring its right edge
    // to the screen's edge. The tab below is placed by its lower-left corner, which is why half
    // its height is subtracted instead.
    back->setPosition({kDesignSize.width - backSize.width / 2, kDesignCentre.y});
    menu->addChild(back);
    KELButtonView* tab = KELButtonView::buttonWithFile("main_menu_close.png", this);
    tab->setTouchDownEffectEnable(false);
    const float backLeft = kDesignSize.width - backSize.width;
    tab->setPosition({backLeft - kTabOverhang, kDesignCentre.y - tab->getContentSize().height / 2});
    menu->addChild(tab, 0, kTab);

    float y = kTopButtonY;
    for (const MenuButton& button : kButtons) {
        KELButtonView* added = placeButton(menu, button.image, this, {kButtonX, y}, button.tag);
        y -= kButtonStep;
        if (button.tag != kFriend) continue;
        // The badge sits on the friends button's upper-left corner.
        const float top = added->getPositionY() + added->getContentSize().height;
        engine::Sprite* badge = placeSprite(menu, "friend_main_popup.png", {kButtonX + 5, top - 3}, 0, kBadge);
        placeLabel(badge, "", kBadgeStyle, kBadgeCountCentre, 0, kBadgeCount);
    }
    // The badge label was created empty; this fills in the count, or hides the badge when there
    // are no applications.
    setFriendApplyedNum();
    // The panel already stands at the closed place, so nothing is seen to move. The call is needed
    // to turn the six buttons off; the state reads as moving until the slide's 0.2 seconds are
    // over.
    closeMenu();
    return true;
}

KELView* VQAvatarLayer::panel() const {
    return getChildByTag<KELView>(kPanel);
}

// ---- The panel ---------------------------------------------------------------------------------------------

void VQAvatarLayer::slide(Point to, bool switchButtons, bool enable, VQAvatarMenuType endType) {
    // Shared by the three open and close methods. With `switchButtons` false, `enable` is ignored
    // and each button keeps the touch state it had.
    KELView* menu = panel();
    if (!menu) return;
    m_menuType = VQAvatarMenuTypeMoving;
    // The buttons answer from the start of the slide.
    if (switchButtons) setEnableMenu(enable);
    // The final state is set by the last step of the sequence, so getMenuType() reports open or
    // closed after the panel has arrived and not before.
    menu->runAction(
        engine::Sequence::create({engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, to), kEaseRate),
                                  engine::CallFunc::create([this, endType] { m_menuType = endType; })}));
}

void VQAvatarLayer::openMenu() {
    slide(kOpenPlace, true, true, VQAvatarMenuTypeOpen);
}

void VQAvatarLayer::closeMenu() {
    slide(kClosedPlace, true, false, VQAvatarMenuTypeClose);
}

// Opens the panel without touching the buttons, so that the gacha tutorial's own choice of which
// ones answer is kept.
void VQAvatarLayer::openAvatarMenu() {
    slide(kOpenPlace, false, false, VQAvatarMenuTypeOpen);
}

void VQAvatarLayer::setEnableMenu(bool enable) {
    for (const MenuButton& button : kButtons) setButtonTouch(button.tag, enable);
}

// Does nothing when the panel or the button is not there. The tab can be switched through here
// too, as it is a child of the panel like the six buttons.
void VQAvatarLayer::setButtonTouch(int tag, bool enable) {
    KELView* menu = panel();
    if (auto* button = menu ? menu->getChildByTag<KELButtonView>(tag) : nullptr) button->setTouchEnable(enable);
}

void VQAvatarLayer::setTouchEnableMenu(bool enable) {
    setButtonTouch(kTab, enable);
}

// The sense is turned round: the board gets touches when the blocker refuses them.
void VQAvatarLayer::setTouchEnableGameLayer(bool enable) {
    if (auto* blocker = getChildByTag<KELButtonView>(kBlocker)) blocker->setTouchEnable(!enable);
}

// A count of zero hides both the badge and its number. Without a badge it returns early, before
// the friends record is read.
void VQAvatarLayer::setFriendApplyedNum() {
    KELView* menu = panel();
    engine::Node* badge = menu ? menu->getChildByTag(kBadge) : nullptr;
    if (!badge) return;
    const int count = g_oFriends.getFriendsApplyedNum();
    badge->setVisible(count > 0);
    if (auto* label = badge->getChildByTag<engine::Label>(kBadgeCount)) {
        label->setVisible(count > 0);
        label->setString(std::to_string(count));
    }
}

// ---- Screens -----------------------------------------------------------------------------------------------

void VQAvatarLayer::addGetItemLayer(VQAvatarItemData* item) {
    VQAvatarGetItemLayer* popup = VQAvatarGetItemLayer::create();
    popup->prepare(nullptr, item);
    addLayer(popup);
}

// Wraps the trophy as an item with the show type "trophy", so that it takes the same popup and the
// same way to the screen as any other reward.
void VQAvatarLayer::addGetTrophyLayer(int id, const std::string& name, const std::string& description) {
    VQAvatarItemData* trophy = VQAvatarItemData::create();
    trophy->setID(id);
    trophy->setShowType("trophy");
    trophy->setName(name);
    trophy->setDescription(description);
    addGetItemLayer(trophy);
}

void VQAvatarLayer::startGachaTutorial() {
    VQGachaTutorialLayer* tutorial = VQGachaTutorialLayer::create();
    tutorial->setDelegate(this);
    // The large z order puts the tutorial above the panel and the blocker, and the same number is
    // the tag by which layerDidAppear() finds it. The delegate is set before showTutorial(), so it
    // is in place from the first page.
    addChild(tutorial, kGachaTutorial, kGachaTutorial);
    tutorial->showTutorial(1);
}

void VQAvatarLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    const int tag = button->getTag();
    VQSoundManager::getInstance()->playEffect(tag == kTab ? VQSoundEffectSlide : VQSoundEffectButtonOpen, false);
    switch (tag) {
        case kShop: addLayer(VQShopLayer::create()); break;
        case kGacha: addLayer(VQGachaLayer::create()); break;
        case kItem: addLayer(VQItemLayer::create()); break;
        case kRanking: addLayer(VQRankingLayer::create()); break;
        case kFriend: addLayer(VQFriendshipLayer::create()); break;
        case kOther: addLayer(VQOtherLayer::create()); break;
        case kTab:
            // While the panel moves neither test matches, so a tap on the tab then plays its sound
            // and does nothing else.
            if (m_menuType == VQAvatarMenuTypeOpen) callNextStep(this, [this] { closeMenu(); });
            if (m_menuType == VQAvatarMenuTypeClose) callNextStep(this, [this] { openMenu(); });
            break;
        default: break;
    }
}

// Acts when the gacha screen appears while the tutorial is still a child here. It then frees the
// tab and the board and opens the panel, leaving the six buttons as the tutorial set them.
void VQAvatarLayer::layerDidAppear(KELView* view) {
    // The gacha screen takes the tutorial over from here.
    if (!dynamic_cast<VQGachaLayer*>(view) || !getChildByTag(kGachaTutorial)) return;
    removeChildByTag(kGachaTutorial);
    setTouchEnableMenu(true);
    setTouchEnableGameLayer(true);
    openAvatarMenu();
}

// Runs for whichever layer has gone: if VQLife's reserve flag is set, the board now plays the LOVE
// time start animation. The flag is read here, not cleared.
void VQAvatarLayer::layerDidDisappear(KELView* /*view*/) {
    if (VQLife::getInstance()->getLtOpenReserve()) VQGameLayer::getInstance()->showLoveTimeStartAnim();
}
