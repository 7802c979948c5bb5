/*
 * Turns what the socket manager tells its listeners into plain text lines that a test can compare
 * in order. A callback on a recorder becomes one line such as "main:regist(2,はなこ,-1,101,3,4)" in
 * the shared log, and then the recorder's reaction runs if it has one. Four recorders write to the
 * same log, so the order between roles can be checked too. A test causes something and then steps
 * the simulated clock, which delivers the mail and runs the timers. The life and the avatar are
 * shared instances, so their values are set again before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/scene/Scheduler.h"
#include "love/socket/VQSocketManager.h"

namespace mirufo::test {

using Log = std::vector<std::string>;

/// A screen in one role of the socket manager: it writes every callback it hears to a log that outlives it, and may
/// then react, as the last thing it does.
class Recorder : public engine::Object, public VQSocketManagerDelegate {
public:
    Recorder(Log& log, std::string role) : m_log(log), m_role(std::move(role)) {}

    // Empty by default, which means no reaction. It receives the finished line with the role in
    // front, so a test compares with "main:sockerror" and not "sockerror". It may add lines of its
    // own to the log or close the connection.
    std::function<void(const std::string&)> react;

    void didEndPing() override { heard("ping"); }
    void didEndCheckNum(bool ok) override { heard("checknum", ok); }
    void didEndRegist(VQBridalGameType type, const std::string& name, int item, int foot, int car, int heart) override {
        heard("regist", type, name, item, foot, car, heart);
    }
    void didEndInvite() override { heard("invite"); }
    void didEndInvitePartner(VQBridalPlayer* player) override {
        heard("invitepartner", player->getLifeID(), player->getNickName(), player->getLoveKey(), player->getMoney());
    }
    void didEndInvited(VQBridalGameType type, const std::string& name, int item, int foot, int car,
                       int heart) override {
        heard("invited", type, name, item, foot, car, heart);
    }
    void didEndInvitedPartner(VQBridalGameType type, const std::string& name, int item, int foot, int car,
                              int heart) override {
        heard("invitedpartner", type, name, item, foot, car, heart);
    }
    void didEndInviteCancel() override { heard("invitecancel"); }
    void didEndInviteCancelPartner(int life) override { heard("invitecancelpartner", life); }
    void didEndInvitedCancel() override { heard("invitedcancel"); }
    void didEndInvitedCancelPartner(int life) override { heard("invitedcancelpartner", life); }
    void didEndInviteDisconnect(int life) override { heard("invitedisconnect", life); }
    void didEndInvitedDisconnect(int life) override { heard("inviteddisconnect", life); }
    void didEndCheckEntry(int entry) override { heard("checkentry", entry); }
    void didEndGameConnect() override { heard("gameconnect"); }
    void didEndGameDisconnect() override { heard("gamedisconnect"); }
    void didEndQuestionSend(int no, const std::string& question, const std::string& answers) override {
        heard("question_send", no, question, answers);
    }
    void didEndQuestionAnswered(int answer, int partner) override { heard("question_answered", answer, partner); }
    void didEndQuestionResult(int heart, int propose, int sons, int daughters, int total, double rate, int next,
                              double nextRate) override {
        heard("question_result", heart, propose, sons, daughters, total, rate, next, nextRate);
    }
    void didEndQuestion() override { heard("question_end"); }
    void didEndStopWatchStart() override { heard("stopwatch_start"); }
    void didEndStopWatchResult(int heart, int propose, int sons, int daughters, int total, double rate, int next,
                               double nextRate, float time, float partnerTime, float average) override {
        heard("stopwatch_result", heart, propose, sons, daughters, total, rate, next, nextRate, time, partnerTime,
              average);
    }
    void didEndStopWatch() override { heard("stopwatch_end"); }
    void didEndMeetingStart() override { heard("meeting_start"); }
    void didEndMeetingResult(int heart, int propose, int sons, int daughters, int total, double rate, int next,
                             double nextRate, int pos, int partnerPos) override {
        heard("meeting_result", heart, propose, sons, daughters, total, rate, next, nextRate, pos, partnerPos);
    }
    void didEndMeeting() override { heard("meeting_end"); }
    void didEndProposeCancel() override { heard("proposecancel"); }
    void didEndProposeSendStart(int partner) override { heard("proposesendstart", partner); }
    void didEndProposeSendWait(int partner) override { heard("proposesendwait", partner); }
    void didEndProposeAnswerStart(int pid, const std::string& words) override {
        heard("proposeanswerstart", pid, words);
    }
    void didEndProposeAnswerWait() override { heard("proposeanswerwait"); }
    void didEndProposeResult(int answer, int pid, const std::string& pmessage, int aid, int aresponse,
                             const std::string& amessage, int count, int prize,
                             const VQAvatarItemList& presents) override {
        // All presents are joined into one argument, each in its own brackets as name, coins, love
        // tickets, points: a present of 30 coins named コイン gives "[コイン 30 0 0]". With no presents
        // the argument is empty and the line ends in ",)".
        std::string gifts;
        for (const auto& present : presents) {
            gifts += "[" + present->getName() + " " + std::to_string(present->getCoin()) + " " +
                     std::to_string(present->getLoveTicket()) + " " + std::to_string(present->getPoint()) + "]";
        }
        heard("proposeresult", answer, pid, pmessage, aid, aresponse, amessage, count, prize, gifts);
    }
    void didEndPropose() override { heard("proposeend"); }
    void didEndProposeDisconnect() override { heard("proposedisconnect"); }
    // The cast selects the int overload of text, so the log shows the bare number, as in
    // "error(4)".
    void didEndError(VQBridalErrorType reason) override { heard("error", static_cast<int>(reason)); }
    void didEndBridal() override { heard("bridal"); }
    void willStartPropose() override { heard("willpropose"); }
    void didEndSockClose() override { heard("sockclose"); }
    void didEndSockError() override { heard("sockerror"); }

private:
    // The argument's type picks the overload. A plain enum such as the game type is promoted to
    // int and a float to double, so neither needs an overload of its own.
    static std::string text(int value) { return std::to_string(value); }
    static std::string text(unsigned value) { return std::to_string(value); }
    static std::string text(bool value) { return value ? "true" : "false"; }
    // Keeps sums beyond 32 bits exact; through the double overload 5000000000000 would be written
    // as 5e+12.
    static std::string text(std::int64_t value) { return std::to_string(value); }
    // Text has to arrive here as std::string. A bare char pointer would prefer the built-in
    // conversion to bool and be logged as "true".
    static std::string text(const std::string& value) { return value; }
    // %g keeps six significant digits and drops trailing zeros, so 0.15 stays "0.15", 10.875 stays
    // "10.875" and 0 becomes "0". The longest result fits easily in 32 characters.
    static std::string text(double value) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%g", value);
        return digits;
    }

    template <class... Args>
    void heard(const char* what, const Args&... args) {
        // A callback without arguments gets no parentheses: "main:ping", but "main:checknum(true)"
        // with one argument.
        std::string line = m_role + ":" + what;
        if constexpr (sizeof...(args) > 0) {
            line += "(";
            // The fold below runs from left to right over the comma operator, so the arguments
            // keep their order; the flag leaves out the comma before the first one.
            bool first = true;
            ((line += (first ? "" : ",") + text(args), first = false), ...);
            line += ")";
        }
        // The line is stored before the reaction runs, so whatever the reaction causes, such as a
        // "sockclose" from closing the connection, is logged after its cause.
        m_log.push_back(line);
        // A copy, since the reaction may destroy this screen.
        if (const auto reaction = react) reaction(line);
    }

    Log& m_log;
    std::string m_role;
};

/// Game steps on the game's own clock: the mailbox, the timers, the end of the frame.
inline void step(double seconds, double dt = 0.1) {
    // The small tolerance absorbs the rounding of repeated addition. A hundred times 0.1 adds up
    // to slightly less than 10, and without it step(10) would run a 101st frame.
    for (double done = 0; done < seconds - 1e-9; done += dt) {
        // Time moves first, so everything in this frame sees the new time. The mailbox comes
        // before the timers, so a timer due in the same frame acts on the state the delivered
        // messages left behind.
        engine::clock::advance(dt);
        engine::mailbox::deliver();
        engine::Scheduler::shared().update(static_cast<float>(dt));
        engine::Object::endFrame();
    }
}

/// The four roles of the socket manager, each held by a recorder of its own, all writing to one log.
class ManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Every test starts from the same simulated moment, and waiting thirty seconds costs only
        // the frames it takes to step through them.
        engine::clock::simulate(1'800'000'000);
        VQLife* life = VQLife::getInstance();
        life->setID(123);
        life->setSex("m");
        life->setCar(4);
        // Too large for 32 bits, so a registration that narrowed the sum would no longer match the
        // expected text.
        life->setMoney(1'099'511'627'776);
        life->setTotalAssets(42);
        life->setMasu(17);
        life->setJob("パン屋さん");
        VQAvatar* avatar = VQAvatar::getInstance();
        // The quote and the backslash have to be escaped in JSON, which makes the nickname a check
        // of the writer as well.
        avatar->setNickName("た\"ろ\\う");
        avatar->setItemID(3);
        avatar->setFItemID(102);
    }

    void TearDown() override {
        // Closing drops the manager with its roles and partner data, so nothing carries over to
        // the next test. The recorders are still alive here, because the fixture's members are
        // destroyed only after TearDown. The extra frame lets the closing reach the far end.
        if (VQSocketManager* manager = VQSocketManager::getInstance()) manager->closeSock();
        step(0.1);
    }

    /// Takes every role with a recorder.
    void takeRoles() {
        // Has to be called again after closeSock, because the manager that follows starts without
        // any roles.
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->setDelegate(lobby);
        manager->setDelegatePlayer(popup);
        manager->setDelegateGame(game);
        manager->setDelegatePropose(proposal);
    }

    // Declared before the recorders, which hold references to it: members are destroyed in reverse
    // order, so the fixture lets go of its recorders first.
    Log log;
    engine::Ref<Recorder> lobby = engine::make<Recorder>(log, "main");
    engine::Ref<Recorder> popup = engine::make<Recorder>(log, "player");
    engine::Ref<Recorder> game = engine::make<Recorder>(log, "game");
    engine::Ref<Recorder> proposal = engine::make<Recorder>(log, "propose");
};

}  // namespace mirufo::test
