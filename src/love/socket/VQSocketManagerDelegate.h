#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class VQAvatarItemData;
class VQBridalPlayer;

/// The game a pair has agreed on with the realtime server.
enum VQBridalGameType : unsigned {
    VQBridalGameTypeNone = 0,
    VQBridalGameTypeQuestion = 1,
    VQBridalGameTypeStopWatch = 2,
    VQBridalGameTypeMeeting = 3,
};

/// The game message sent last; a game reads it when the partner drops, to send again what waits for the partner.
enum VQBridalGameStatus {
    VQBridalGameStatusNone = 0,
    VQBridalGameStatusQuestionEnd = 1,
    VQBridalGameStatusQuestionStart = 2,
    VQBridalGameStatusQuestionAnswer = 3,
    VQBridalGameStatusQuestionNext = 4,
    VQBridalGameStatusStopWatchEnd = 7,
    VQBridalGameStatusStopWatchStart = 8,
    VQBridalGameStatusStopWatchStop = 9,
    VQBridalGameStatusMeetingEnd = 12,
    VQBridalGameStatusMeetingStart = 13,
    VQBridalGameStatusMeetingActioned = 14,
};

/// The reason of a realtime "error": 1, 2 and 3 all say that the partner has left.
enum VQBridalErrorType : unsigned {
    VQBridalErrorTypeNone = 0,
    VQBridalErrorTypePartnerGone = 1,
    VQBridalErrorTypePartnerLeft = 2,
    VQBridalErrorTypePartnerAway = 3,
};

using VQAvatarItemList = std::vector<engine::Ref<VQAvatarItemData>>;

/// What the realtime connection tells the LOVE time screens: the received messages, the connection itself and two
/// notices of the socket manager. A screen takes one of the manager's four roles (lobby, invitation popup, game,
/// proposal) and overrides what reaches its role; everything else stays a no-op.
class VQSocketManagerDelegate : public virtual engine::Watchable {
public:
    // Entry.
    virtual void didEndPing() {}
    virtual void didEndCheckNum(bool /*ok*/) {}
    virtual void didEndRegist(VQBridalGameType /*type*/, const std::string& /*partnerNickName*/, int /*partnerItemID*/,
                              int /*partnerFItemID*/, int /*partnerCar*/, int /*heart*/) {}

    // Invitations.
    virtual void didEndInvite() {}
    /// The inviting player's record; it lives to the end of the frame unless held.
    virtual void didEndInvitePartner(VQBridalPlayer* /*player*/) {}
    virtual void didEndInvited(VQBridalGameType /*type*/, const std::string& /*partnerNickName*/, int /*partnerItemID*/,
                               int /*partnerFItemID*/, int /*partnerCar*/, int /*heart*/) {}
    virtual void didEndInvitedPartner(VQBridalGameType /*type*/, const std::string& /*partnerNickName*/,
                                      int /*partnerItemID*/, int /*partnerFItemID*/, int /*partnerCar*/,
                                      int /*heart*/) {}
    virtual void didEndInviteCancel() {}
    virtual void didEndInviteCancelPartner(int /*lifeID*/) {}
    virtual void didEndInvitedCancel() {}
    virtual void didEndInvitedCancelPartner(int /*lifeID*/) {}
    virtual void didEndInviteDisconnect(int /*lifeID*/) {}
    virtual void didEndInvitedDisconnect(int /*lifeID*/) {}
    virtual void didEndCheckEntry(int /*entry*/) {}

    // The games.
    virtual void didEndGameConnect() {}
    virtual void didEndGameDisconnect() {}
    virtual void didEndQuestionSend(int /*no*/, const std::string& /*question*/, const std::string& /*answers*/) {}
    virtual void didEndQuestionAnswered(int /*answer*/, int /*partnerAnswer*/) {}
    virtual void didEndQuestionResult(int /*heart*/, int /*propose*/, int /*childrenM*/, int /*childrenF*/,
                                      int /*totalHeart*/, double /*upveSalary*/, int /*nextTotalHeart*/,
                                      double /*nextUpveSalary*/) {}
    virtual void didEndQuestion() {}
    virtual void didEndStopWatchStart() {}
    virtual void didEndStopWatchResult(int /*heart*/, int /*propose*/, int /*childrenM*/, int /*childrenF*/,
                                       int /*totalHeart*/, double /*upveSalary*/, int /*nextTotalHeart*/,
                                       double /*nextUpveSalary*/, float /*time*/, float /*partnerTime*/,
                                       float /*averageTime*/) {}
    virtual void didEndStopWatch() {}
    virtual void didEndMeetingStart() {}
    virtual void didEndMeetingResult(int /*heart*/, int /*propose*/, int /*childrenM*/, int /*childrenF*/,
                                     int /*totalHeart*/, double /*upveSalary*/, int /*nextTotalHeart*/,
                                     double /*nextUpveSalary*/, int /*pos*/, int /*partnerPos*/) {}
    virtual void didEndMeeting() {}

    // The proposal.
    virtual void didEndProposeCancel() {}
    virtual void didEndProposeSendStart(int /*partnerID*/) {}
    /// No message raises it.
    virtual void didEndProposeSending(int /*pid*/, const std::string& /*pmessage*/) {}
    virtual void didEndProposeSendWait(int /*partnerID*/) {}
    virtual void didEndProposeAnswerStart(int /*pid*/, const std::string& /*pmessage*/) {}
    /// No message raises it.
    virtual void didEndProposeAnswering(int /*aid*/, int /*aresponse*/, const std::string& /*amessage*/) {}
    virtual void didEndProposeAnswerWait() {}
    /// The presents live to the end of the frame unless held.
    virtual void didEndProposeResult(int /*answer*/, int /*pid*/, const std::string& /*pmessage*/, int /*aid*/,
                                     int /*aresponse*/, const std::string& /*amessage*/, int /*marriageCount*/,
                                     int /*prize*/, const VQAvatarItemList& /*presents*/) {}
    virtual void didEndPropose() {}
    virtual void didEndProposeDisconnect() {}
    virtual void didEndError(VQBridalErrorType /*reason*/) {}

    // The socket manager's own notices, and the connection.
    virtual void didEndBridal() {}
    virtual void willStartPropose() {}
    virtual void didEndSockClose() {}
    virtual void didEndSockError() {}
};
