#pragma once

#include <string>

#include <picojson.h>

#include "engine/core/Object.h"

class VQAPIError;

/// What hears the answers of the game server: every screen that sends a request derives from it and overrides the
/// callbacks of its own requests. Each callback is named after its request with "Completed" added.
///
/// A callback gets the answer's top-level object and no error, or no object and the error. The object lives only
/// while the callback runs; a screen that needs its data later copies it. The client watches the delegate without
/// holding it, so a screen that has died is never called.
class VQAPIDelegate : public virtual engine::Watchable {
public:
    virtual void registCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void loginCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getStatusCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onStartSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onRouletteCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onRouletteRemainCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onActionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onEventSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onKiroSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onPropertyShopSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPropertyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPropertyStockCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPropertyHouseCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPropertyOtherCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPropertyBookCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getTelopCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getTopicsCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getPresentCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onPresentReceiveCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getMainMapMasuDataCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onJobCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onJobSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onJobEndCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onTweetCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onEventPostCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getItemCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getItemTutorialCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onItemComposeCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onItemComposeTutorialCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onItemSaleCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onItemUseCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getExchangeItemCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onExchangeItemSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getFriendCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getFriendApplyedCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onFriendDissolveCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onFriendSearchCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onFriendApplyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onFriendApproveCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onFriendRejectCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onOtherRenameCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getRoomItemCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onAvatarCostumeSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getTrophyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getTrophyBookCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getRankingCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getContactInfoCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onAvatarTakeoverReadyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void checkAvatarTakeoverCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onAvatarTakeoverCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onGachaCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onGachaPackCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onGachaPremiumCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onGachaPremiumPackCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onGachaPremiumTutorialCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void checkCampaignEnableCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onCampaignCodeInputCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getChargingItemCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void checkChargingItemSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onChargingSelectionCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getChargingItemConfirmCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void setParamStoreCompleted(VQAPIError* /*error*/, const std::string& /*tag*/) {}
    virtual void getParamStoreCompleted(const std::string& /*value*/, VQAPIError* /*error*/,
                                        const std::string& /*tag*/) {}
    virtual void onPalvaneMAUCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getMaintenanceCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getEntranceLimitCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void registPushKeyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void checkLoveTimeCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLoveTimeListCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveTimeEntryCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLoveTimeEntryCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveGameInviteCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveGameInviteCPUCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveGameReplyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLoveProposeCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLoveProposeAnswerCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveProposeCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLovePartnerCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveTimePushCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void getLoveProposeHistoryCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveProposePostCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
    virtual void onLoveProposeAnswerPostCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) {}
};
