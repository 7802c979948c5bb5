#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQLayer.h"
#include "data/Constants.h"
#include "shop/gacha/VQGachaTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"

class VQAvatarItemData;

/// Where the side menu is.
enum VQAvatarMenuType {
    VQAvatarMenuTypeOpen = 1,
    VQAvatarMenuTypeClose = 2,
    VQAvatarMenuTypeMoving = 3,
};

/// The main menu above the board: a panel at the right edge that slides in and out on its tab, with the shop,
/// gacha, item box, ranking, friends and options, and a badge that counts the friend applications. It is also the
/// layer that nearly every screen and reward popup of the game is shown on, one at a time.
///
/// One for the whole run: each new main scene takes it in, and a new login only stops its actions and timers.
class VQAvatarLayer : public VQLayer,
                      public KelKit::KELButtonViewDelegate,
                      public VQAPIDelegate,
                      public VQGachaTutorialLayerDelegate {
public:
    // The tags of its children, which the gacha tutorial and tests find them by.
    enum Tag {
        kBlocker = 0,
        kPanel = 1,
        kTab = 2,
        kShop = 3,
        kFriend = 4,
        kBadge = 5,
        kBadgeCount = 6,
        kItem = 7,
        kRanking = 10,
        kOther = 11,
        kGacha = 12,
        kGachaTutorial = 600000,
    };
    /// How far the panel moves out of the screen to close.
    static constexpr float kClosedOffset = 84;
    static constexpr float kSlideSeconds = 0.2f;

    static VQAvatarLayer* getInstance();
    static bool isInstance();
    /// Stops the overlay's actions and timers; the overlay itself, its menu and its queue stay.
    static void resetInstance();
    bool init() override;

    void openMenu();
    void closeMenu();
    VQAvatarMenuType getMenuType() const { return m_menuType; }
    /// The badge follows the count of friend applications.
    void setFriendApplyedNum();

    /// Queues the reward popup of an item, coins, tickets or points.
    void addGetItemLayer(VQAvatarItemData* item);
    void addGetTrophyLayer(int id, const std::string& name, const std::string& description);
    void startGachaTutorial();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    // What the gacha tutorial switches.
    void openAvatarMenu() override;
    void setTouchEnableMenu(bool enable) override;
    void setTouchEnableShop(bool enable) override { setButtonTouch(kShop, enable); }
    void setTouchEnableGacha(bool enable) override { setButtonTouch(kGacha, enable); }
    void setTouchEnableItem(bool enable) override { setButtonTouch(kItem, enable); }
    void setTouchEnableRanking(bool enable) override { setButtonTouch(kRanking, enable); }
    void setTouchEnableFriend(bool enable) override { setButtonTouch(kFriend, enable); }
    void setTouchEnableOther(bool enable) override { setButtonTouch(kOther, enable); }
    /// False keeps every touch from the board beneath.
    void setTouchEnableGameLayer(bool enable) override;

protected:
    void layerDidAppear(KelKit::KELView* view) override;
    void layerDidDisappear(KelKit::KELView* view) override;

private:
    void slide(Point to, bool switchButtons, bool enable, VQAvatarMenuType endType);
    void setEnableMenu(bool enable);
    void setButtonTouch(int tag, bool enable);
    KelKit::KELView* panel() const;

    VQAvatarMenuType m_menuType = VQAvatarMenuTypeClose;
};
