#pragma once

#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"
#include "friends/add/VQFriendAddDetailLayer.h"
#include "friends/apply/VQFriendApplyDetailLayer.h"
#include "friends/hub/FriendSort.h"
#include "friends/hub/VQFriendshipCellLayer.h"
#include "friends/hub/VQFriendshipDetailInfoLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

/// The friends hub: the player's LOVE partners, friends and spouse as a scrolling row of cards, the player's own
/// first, in one of five orders. A card opens the partner's profile; the add button adds a friend by invite code,
/// the applications button answers friend applications. Leaving reloads the applications for the menu's badge.
class VQFriendshipLayer : public KelKit::KELView,
                          public KelKit::KELButtonViewDelegate,
                          public KelKit::KELScrollViewDelegate,
                          public VQFriendshipDetailInfoLayerDelegate,
                          public VQFriendAddDetailLayerDelegate,
                          public VQFriendApplyDetailLayerDelegate,
                          public VQFriendshipCellLayerDelegate,
                          public VQAPIDelegate {
public:
    enum Tag {
        kShield = 1,
        kFrame = 2,
        kBackground = 1,
        kCardHolder = 2,
        kCardList = 3,
        kControls = 4,
        kCount = 0,
        kBack = 101,
        kReturn = 102,
        kAdd = 103,
        kApplications = 104,
        kCard = 105,
        kSort = 106,
        kSortPicture = 107,
    };
    static constexpr Size kCardSize{215, 257.5f};
    static constexpr float kCardGap = 12;
    static constexpr int kVisibleCards = 3;

    static VQFriendshipLayer* create() { return engine::create<VQFriendshipLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* list) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void friendDetailInfoOnClose(VQFriendshipDetailInfoLayer* popup) override;
    void friendAddDetailOnClose(VQFriendAddDetailLayer* screen) override;
    void friendApplyDetailOnClose(VQFriendApplyDetailLayer* screen) override;
    void selectFriend(VQFriendshipCellLayer* card) override;
    void getLovePartnerCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) override;

    int getSortType() const { return m_sortType; }
    const VQPartnerList& getSortedPartners() const { return m_sortedPartners; }
    int getScrollFirst() const { return m_scrollFirst; }
    /// Every card of the row, the detached ones too; empty for a row of only the own and add cards.
    const std::vector<engine::Ref<VQFriendshipCellLayer>>& getCells() const { return m_cells; }

private:
    void end();
    void showFriend();
    void setSortType();
    void sortPartners();
    void rebuildFriend();
    KelKit::KELScrollView* makeScroll();
    void openAddFriend();
    KelKit::KELView* controls() const;

    /// Empty until the first answer, and for good when it never comes: then the hub sorts and shows nothing.
    VQPartnerList m_partners;
    VQPartnerList m_sortedPartners;
    std::vector<engine::Ref<VQFriendshipCellLayer>> m_cells;
    int m_scrollFirst = 0;
    int m_sortType = VQFriendSortTypeDefault;
};
