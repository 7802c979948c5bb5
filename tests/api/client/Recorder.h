#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "api/client/VQAPIError.h"
#include "engine/core/Object.h"

namespace mirufo::test {

/// What one callback heard.
struct Heard {
    std::string callback;
    /// The answer object as JSON text; empty when there was none.
    std::string result;
    bool error = false;
    int status = 0;
    int errorCode = 0;
    int reason = 0;
    /// The parameter store's value and tag.
    std::string value;
    std::string tag;
};

// Every callback that takes an answer object and an error.
#define MIRUFO_JSON_CALLBACKS(X)  \
    X(regist)                     \
    X(login)                      \
    X(getStatus)                  \
    X(onStartSelection)           \
    X(onRoulette)                 \
    X(onRouletteRemain)           \
    X(onAction)                   \
    X(onEventSelection)           \
    X(onKiroSelection)            \
    X(onPropertyShopSelection)    \
    X(getProperty)                \
    X(getPropertyStock)           \
    X(getPropertyHouse)           \
    X(getPropertyOther)           \
    X(getPropertyBook)            \
    X(getTelop)                   \
    X(getTopics)                  \
    X(getPresent)                 \
    X(onPresentReceive)           \
    X(getMainMapMasuData)         \
    X(onJob)                      \
    X(onJobSelection)             \
    X(onJobEnd)                   \
    X(onTweet)                    \
    X(onEventPost)                \
    X(getItem)                    \
    X(getItemTutorial)            \
    X(onItemCompose)              \
    X(onItemComposeTutorial)      \
    X(onItemSale)                 \
    X(onItemUse)                  \
    X(getExchangeItem)            \
    X(onExchangeItemSelection)    \
    X(getFriend)                  \
    X(getFriendApplyed)           \
    X(onFriendDissolve)           \
    X(onFriendSearch)             \
    X(onFriendApply)              \
    X(onFriendApprove)            \
    X(onFriendReject)             \
    X(onOtherRename)              \
    X(getRoomItem)                \
    X(onAvatarCostumeSelection)   \
    X(getTrophy)                  \
    X(getTrophyBook)              \
    X(getRanking)                 \
    X(getContactInfo)             \
    X(onAvatarTakeoverReady)      \
    X(checkAvatarTakeover)        \
    X(onAvatarTakeover)           \
    X(onGacha)                    \
    X(onGachaPack)                \
    X(onGachaPremium)             \
    X(onGachaPremiumPack)         \
    X(onGachaPremiumTutorial)     \
    X(checkCampaignEnable)        \
    X(onCampaignCodeInput)        \
    X(getChargingItem)            \
    X(checkChargingItemSelection) \
    X(onChargingSelection)        \
    X(getChargingItemConfirm)     \
    X(onPalvaneMAU)               \
    X(getMaintenance)             \
    X(getEntranceLimit)           \
    X(registPushKey)              \
    X(checkLoveTime)              \
    X(getLoveTimeList)            \
    X(onLoveTimeEntry)            \
    X(getLoveTimeEntry)           \
    X(onLoveGameInvite)           \
    X(onLoveGameInviteCPU)        \
    X(onLoveGameReply)            \
    X(getLovePropose)             \
    X(getLoveProposeAnswer)       \
    X(onLovePropose)              \
    X(getLovePartner)             \
    X(onLoveTimePush)             \
    X(getLoveProposeHistory)      \
    X(onLoveProposePost)          \
    X(onLoveProposeAnswerPost)

/// A screen that notes every answer it is called with.
class Recorder : public engine::Object, public VQAPIDelegate {
public:
#define MIRUFO_RECORD(name)                                                      \
    void name##Completed(picojson::object* result, VQAPIError* error) override { \
        note(#name, result, error);                                              \
    }
    MIRUFO_JSON_CALLBACKS(MIRUFO_RECORD)
#undef MIRUFO_RECORD

    void setParamStoreCompleted(VQAPIError* error, const std::string& tag) override {
        note("setParamStore", nullptr, error).tag = tag;
    }
    void getParamStoreCompleted(const std::string& value, VQAPIError* error, const std::string& tag) override {
        Heard& heard = note("getParamStore", nullptr, error);
        heard.value = value;
        heard.tag = tag;
    }

    std::vector<Heard> heard;
    /// Runs inside the next callback, once.
    std::function<void()> onNext;

private:
    Heard& note(const char* callback, picojson::object* result, VQAPIError* error) {
        Heard heard{callback, result ? picojson::value(*result).serialize() : "", error != nullptr};
        if (error) {
            heard.status = error->getStatusCode();
            heard.errorCode = error->getErrorCode();
            heard.reason = error->getReasonCode();
        }
        this->heard.push_back(heard);
        if (onNext) std::exchange(onNext, nullptr)();
        return this->heard.back();
    }
};

}  // namespace mirufo::test
