// What the realtime server says, message by message: what each one stores and which roles hear of it.

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "api/records/JsonReader.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "data/LoveGames.h"
#include "engine/storage/Json.h"
#include "love/socket/VQSocketManager.h"

namespace {

/// A JSON number as it stands; 0 for anything else.
double real(const JsonReader& message, const std::string& key) {
    // The pointer is used unchecked: the reader must stand on a parsed object, as the one built in
    // `onMessage` does.
    const picojson::object* object = message.raw();
    const auto found = object->find(key);
    // A number sent as a string does not count: "time":"3.5" reads as 0, just like a missing key.
    if (found == object->end() || !found->second.is<double>()) return 0;
    return found->second.get<double>();
}

// Narrowed to the `float` that the stopwatch callback takes, so a value such as 10.1 is rounded to
// the nearest float.
float decimal(const JsonReader& message, const std::string& key) {
    return static_cast<float>(real(message, key));
}

/// An enum's number: cut toward zero, a negative one read as 0.
unsigned enumValue(const JsonReader& message, const std::string& key) {
    const double number = std::trunc(real(message, key));
    // Written as a negated comparison so that NaN also ends here; `number <= 0` would be false for
    // NaN and let it reach the cast. 2.9 has become 2 by now, and -0.5 has become zero and returns
    // 0.
    if (!(number > 0)) return 0;
    constexpr double kHigh = std::numeric_limits<unsigned>::max();
    // Converting a double beyond the target's range is undefined in C++, so large values are held
    // first: 5000000000 gives 4294967295.
    return number >= kHigh ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(number);
}

/// The eight values that every game result carries, in the order they are read.
struct GameResult {
    // Members are initialised in the order they are declared, so keep this list and the fields
    // below in step. The two salaries are read with `real`, which keeps their fractions.
    explicit GameResult(const JsonReader& message)
        : heart(message.integer("heart")),
          propose(message.integer("propose")),
          childrenM(message.integer("childrenm")),
          childrenF(message.integer("childrenf")),
          totalHeart(message.integer("totalheart")),
          upveSalary(real(message, "upvesalary")),
          nextTotalHeart(message.integer("nexttotalheart")),
          nextUpveSalary(real(message, "nextupvesalary")) {}

    int heart;
    int propose;
    int childrenM;
    int childrenF;
    int totalHeart;
    double upveSalary;
    int nextTotalHeart;
    double nextUpveSalary;
};

/// A count and what is added to it, held to an int's range whatever the server says.
int added(int count, int more) {
    // The sum is made in double, where two ints add exactly and cannot overflow. 2147483647 plus 1
    // becomes 2147483648 and is then held at 2147483647.
    return saturatedInt(static_cast<double>(count) + static_cast<double>(more));
}

/// Children born in a game count for the current life before anyone hears of the result.
void addChildren(const GameResult& result) {
    VQLife* life = VQLife::getInstance();
    // Zero and negative counts leave the record untouched, so a result can raise the number of
    // children but not lower it.
    if (result.childrenM > 0) life->setSon(added(life->getSon(), result.childrenM));
    if (result.childrenF > 0) life->setDoughter(added(life->getDoughter(), result.childrenF));
}

// Builds the record for the "invitepartner" callback. The key goes into this record and not into
// `m_loveKey`, which is what `onBridalInvited` sends, so it has to be passed to `setLoveKey`
// before the invitation is answered.
VQBridalPlayer* invitingPlayer(const JsonReader& message) {
    VQBridalPlayer* player = VQBridalPlayer::create();
    player->setLoveKey(message.text("key"));
    player->setLifeID(message.integer("lifeid"));
    player->setNickName(message.text("nickname"));
    player->setItemID(message.integer("itemid"));
    player->setFItemID(message.integer("fitemid"));
    player->setCar(message.integer("car"));
    player->setSex(message.text("sex"));
    // Money and total assets are read as 64-bit values, as an amount like 3000000000 does not fit
    // an int.
    player->setMoney(message.integer64("money"));
    player->setTotalAssets(message.integer64("pastlifetotalmoney"));
    player->setMasu(message.integer("masu"));
    player->setJob(message.text("job"));
    player->setHeart(message.integer("heart"));
    player->setSpouse(message.integer("spouse"));
    player->setPartner(message.integer("partner"));
    player->setFriend(message.integer("friend"));
    player->setMarriage(message.integer("marriage"));
    return player;
}

}  // namespace

void VQSocketManager::onMessage(engine::WebSocket* socket, const std::string& data) {
    // Text from a replaced socket must not change the pairing of the current connection.
    if (socket != m_sock) return;
    // A callback may call `closeSock`, yet `dispatch` goes on to read the roles from this object
    // afterwards.
    engine::Ref<VQSocketManager> keep(this);
    // A whole text that is JSON, or else the first value of it; nothing readable at all is a broken connection.
    std::optional<picojson::object> object;
    if (const auto value = engine::parseJson(data)) {
        // Valid JSON that is not an object, such as [1] or 5, is ignored without an error; the
        // connection itself works.
        if (!value->is<picojson::object>()) return;
        object = value->get<picojson::object>();
    } else {
        object = parseAnswerObject(data);
    }
    if (!object) {
        // Only reports: the socket stays open and the ping goes on until the lobby closes them.
        reportSockError();
        return;
    }
    // The reader points into the local `object`, so nothing called from `dispatch` may keep the
    // reader beyond this call.
    dispatch(JsonReader(&*object));
}

// Replaces the stored pairing as a whole, with no merging: a key missing from the message does not
// preserve the earlier value. The love key and the game status are left as they are.
void VQSocketManager::receivePairing(const JsonReader& message, bool invite) {
    // The number is not checked against the named games. The enum has a fixed unsigned type, so a
    // 7 is stored as 7, and code that switches on the type has to allow for it.
    m_type = static_cast<VQBridalGameType>(enumValue(message, "gametype"));
    m_partnerNickName = message.text("partnernickname");
    m_partnerItemID = message.integer("partneritemid");
    m_partnerFItemID = message.integer("partnerfitemid");
    m_partnerCar = message.integer("partnercar");
    m_partnerCPU = message.integer("partnercpu");
    m_heart = message.integer("heart");
    m_invite = invite;
}

void VQSocketManager::dispatch(const JsonReader& message) {
    using Role = engine::Weak<VQSocketManagerDelegate> VQSocketManager::*;
    // Each role is read when its turn comes: an earlier callback may have closed the connection, which forgets
    // every role, or handed a role to another screen.
    const auto to = [this](Role role, const std::function<void(VQSocketManagerDelegate&)>& call) {
        // A role that is unset, or whose screen is gone, misses the message. It is not queued,
        // though whatever the branch stored stays stored.
        if (VQSocketManagerDelegate* delegate = (this->*role).get()) call(*delegate);
    };
    constexpr Role kMain = &VQSocketManager::m_delegate;
    constexpr Role kPlayer = &VQSocketManager::m_delegatePlayer;
    constexpr Role kGame = &VQSocketManager::m_delegateGame;
    constexpr Role kPropose = &VQSocketManager::m_delegatePropose;

    // A type that matches no branch below is ignored without an error.
    const std::string type = message.text("type");
    // The pairing goes out as a copy: a callback may receive another.
    using PairingCall = void (VQSocketManagerDelegate::*)(VQBridalGameType, const std::string&, int, int, int, int);
    const auto tellPairing = [&](PairingCall call) {
        const VQBridalGameType game = m_type;
        // The callbacks take the name by reference. Given the member itself, a callback that
        // closed the connection would see its own argument emptied.
        const std::string name = m_partnerNickName;
        const int item = m_partnerItemID, foot = m_partnerFItemID, car = m_partnerCar, heart = m_heart;
        to(kMain, [&](auto& d) { (d.*call)(game, name, item, foot, car, heart); });
    };
    const auto lifeID = [&] { return message.integer("lifeid"); };

    if (type == "checknum") {
        const bool ok = message.flag("status");
        to(kMain, [&](auto& d) { d.didEndCheckNum(ok); });
    } else if (type == "ping") {
        to(kMain, [](auto& d) { d.didEndPing(); });
    } else if (type == "regist") {
        // Registration can bring back a pairing already under way, so the message says which side
        // invited; the "invited" branches below tell it from their type.
        receivePairing(message, message.flag("invite"));
        // A registration never reports the computer: the partner, if any, is back.
        m_partnerCPU = 0;
        tellPairing(&VQSocketManagerDelegate::didEndRegist);
    } else if (type == "invite") {
        to(kMain, [](auto& d) { d.didEndInvite(); });
    } else if (type == "invitepartner") {
        // Held here for the length of the callback. A lobby that needs the player later has to
        // take its own reference.
        engine::Ref<VQBridalPlayer> player = invitingPlayer(message);
        to(kMain, [&](auto& d) { d.didEndInvitePartner(player); });
    } else if (type == "invited" || type == "invitedpartner") {
        // "invitedpartner" goes to the player who sent the invitation and "invited" to the one who
        // accepted it, so `m_invite` becomes true for the first and false for the second.
        const bool mine = type == "invitedpartner";
        receivePairing(message, mine);
        tellPairing(mine ? &VQSocketManagerDelegate::didEndInvitedPartner : &VQSocketManagerDelegate::didEndInvited);
    } else if (type == "invitecancel") {
        to(kMain, [](auto& d) { d.didEndInviteCancel(); });
    } else if (type == "invitecancelpartner") {
        const int id = lifeID();
        to(kMain, [&](auto& d) { d.didEndInviteCancelPartner(id); });
    } else if (type == "invitedcancel") {
        to(kMain, [](auto& d) { d.didEndInvitedCancel(); });
    } else if (type == "invitedcancelpartner") {
        const int id = lifeID();
        to(kMain, [&](auto& d) { d.didEndInvitedCancelPartner(id); });
    } else if (type == "invitedisconnect") {
        const int id = lifeID();
        to(kMain, [&](auto& d) { d.didEndInviteDisconnect(id); });
    } else if (type == "inviteddisconnect") {
        const int id = lifeID();
        to(kMain, [&](auto& d) { d.didEndInvitedDisconnect(id); });
    } else if (type == "checkentry") {
        const int entry = message.integer("entry");
        to(kPlayer, [&](auto& d) { d.didEndCheckEntry(entry); });
    } else if (type == "gameconnect") {
        // Set before the game hears, so that `getPartnerCPU` already answers 0 in the callback,
        // and 1 in the disconnect branch below. The rest of the pairing is kept, so a game can go
        // on through a drop and a return.
        m_partnerCPU = 0;
        to(kGame, [](auto& d) { d.didEndGameConnect(); });
    } else if (type == "gamedisconnect") {
        m_partnerCPU = 1;
        to(kGame, [](auto& d) { d.didEndGameDisconnect(); });
    } else if (type == "question_send") {
        const int no = message.integer("no");
        // The server names the question by number; one outside the table has no question to show.
        const auto question = loveCheckQuestion(message.integer("qid", -1));
        // A missing "qid" is looked up as -1. Without a question the game role hears nothing and
        // stays as it was.
        if (!question) return;
        const std::string text(question->question);
        const std::string answers(question->answers);
        to(kGame, [&](auto& d) { d.didEndQuestionSend(no, text, answers); });
    } else if (type == "question_answered") {
        const int answer = message.integer("answer");
        const int partnerAnswer = message.integer("partneranswer");
        to(kGame, [&](auto& d) { d.didEndQuestionAnswered(answer, partnerAnswer); });
    } else if (type == "question_result" || type == "stopwatch_result" || type == "meeting_result") {
        const GameResult r(message);
        // Cleared ahead of the callbacks, so a screen that asks for the type while handling the
        // result finds no game agreed.
        m_type = VQBridalGameTypeNone;
        // Done once here and not in `call`, which runs for two roles and would count the children
        // twice.
        addChildren(r);
        // Wraps the three differently shaped callbacks in one type, so that the delivery below is
        // the same for each game.
        std::function<void(VQSocketManagerDelegate&)> call;
        if (type == "question_result") {
            call = [r](VQSocketManagerDelegate& d) {
                d.didEndQuestionResult(r.heart, r.propose, r.childrenM, r.childrenF, r.totalHeart, r.upveSalary,
                                       r.nextTotalHeart, r.nextUpveSalary);
            };
        } else if (type == "stopwatch_result") {
            const float time = decimal(message, "time");
            const float partnerTime = decimal(message, "partnertime");
            const float averageTime = decimal(message, "averagetime");
            call = [=](VQSocketManagerDelegate& d) {
                d.didEndStopWatchResult(r.heart, r.propose, r.childrenM, r.childrenF, r.totalHeart, r.upveSalary,
                                        r.nextTotalHeart, r.nextUpveSalary, time, partnerTime, averageTime);
            };
        } else {
            const int pos = message.integer("pos");
            const int partnerPos = message.integer("partnerpos");
            call = [=](VQSocketManagerDelegate& d) {
                d.didEndMeetingResult(r.heart, r.propose, r.childrenM, r.childrenF, r.totalHeart, r.upveSalary,
                                      r.nextTotalHeart, r.nextUpveSalary, pos, partnerPos);
            };
        }
        // The lobby comes first. If it closes the connection in its callback, the game role is
        // empty by the next line and the game hears nothing.
        to(kMain, call);
        to(kGame, call);
    } else if (type == "question_end") {
        // The end of a game goes to the lobby alone, unlike its result. The stopwatch and the
        // meeting do the same, while their start messages go to the game role.
        to(kMain, [](auto& d) { d.didEndQuestion(); });
    } else if (type == "stopwatch_start") {
        to(kGame, [](auto& d) { d.didEndStopWatchStart(); });
    } else if (type == "stopwatch_end") {
        to(kMain, [](auto& d) { d.didEndStopWatch(); });
    } else if (type == "meeting_start") {
        to(kGame, [](auto& d) { d.didEndMeetingStart(); });
    } else if (type == "meeting_end") {
        to(kMain, [](auto& d) { d.didEndMeeting(); });
    } else if (type == "proposecancel") {
        to(kPropose, [](auto& d) { d.didEndProposeCancel(); });
    } else if (type == "proposesendstart" || type == "proposesendwait") {
        const int partnerID = message.integer("partnerid");
        // Refreshes the name and the two item ids only; car, hearts and inviting side stay from
        // the pairing. The name matters later, since "proposeresult" records it as the spouse's.
        m_partnerNickName = message.text("partnernickname");
        m_partnerItemID = message.integer("partneritemid");
        m_partnerFItemID = message.integer("partnerfitemid");
        if (type == "proposesendstart") {
            to(kPropose, [&](auto& d) { d.didEndProposeSendStart(partnerID); });
        } else {
            to(kPropose, [&](auto& d) { d.didEndProposeSendWait(partnerID); });
        }
    } else if (type == "proposeanswerstart") {
        const int pid = message.integer("pid");
        const std::string pmessage = message.text("pmessage");
        to(kPropose, [&](auto& d) { d.didEndProposeAnswerStart(pid, pmessage); });
    } else if (type == "proposeanswerwait") {
        to(kPropose, [](auto& d) { d.didEndProposeAnswerWait(); });
    } else if (type == "proposeresult") {
        const int answer = message.integer("answer");
        const int pid = message.integer("pid");
        const std::string pmessage = message.text("pmessage");
        const int aid = message.integer("aid");
        const int aresponse = message.integer("aresponse");
        const std::string amessage = message.text("amessage");
        const int marriageCount = message.integer("marriagecount");
        const int prize = message.integer("prize");
        // This list holds the presents until both roles have heard the result.
        const VQAvatarItemList presents = readAll<VQAvatarItemData>(message.objects("present"), [](const auto& item) {
            return VQAvatarItemData::createFrom(item, kProposalItemKeys, "item");
        });
        m_type = VQBridalGameTypeNone;
        // `aresponse` decides the marriage and `answer` plays no part. With 1 the life is updated
        // before either role hears; any other value leaves it unchanged.
        if (aresponse == 1) {
            VQLife* life = VQLife::getInstance();
            life->setMarriage(1);
            // The message brings no name, so this is the one stored last by a pairing or by a
            // "proposesendstart" or "proposesendwait".
            life->setMarriageName(m_partnerNickName);
        }
        // Capturing by reference works because both calls happen before this branch ends. A call
        // kept for later would need copies.
        const auto call = [&](VQSocketManagerDelegate& d) {
            d.didEndProposeResult(answer, pid, pmessage, aid, aresponse, amessage, marriageCount, prize, presents);
        };
        to(kMain, call);
        to(kPropose, call);
    } else if (type == "proposeend") {
        to(kMain, [](auto& d) { d.didEndPropose(); });
    } else if (type == "proposedisconnect") {
        to(kPropose, [](auto& d) { d.didEndProposeDisconnect(); });
    } else if (type == "error") {
        // A missing or negative reason becomes 0, and an unnamed one such as 9 is passed on as 9.
        const auto reason = static_cast<VQBridalErrorType>(enumValue(message, "reason"));
        // Goes to the invitation popup and the proposal, not to the lobby or the game. A screen
        // holding both of these roles hears it twice.
        to(kPlayer, [&](auto& d) { d.didEndError(reason); });
        to(kPropose, [&](auto& d) { d.didEndError(reason); });
    }
}
