#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "engine/anim/SuperAnimNode.h"
#include "love/lobby/VQGameBridalPlayerLayer.h"
#include "love/socket/VQSocketManagerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQBridalPlayer;
class VQGameBridalGameLayer;
class VQGameWindow;

/// The LOVE time lobby, which the board opens while LOVE time is on. It owns the realtime connection for its whole
/// life: it connects, registers, enters through the game server and lists the participants to invite and the
/// invitations received, on two tabs. A tap on a participant opens the invitation popup; an accepted invitation
/// starts a love game on the main-menu overlay; a game's result brings births, the charged ticket and, when the pair
/// may, the proposal. Leaving it in any way ends the connection.
class VQGameBridalLayer : public KelKit::KELView,
                          public KelKit::KELButtonViewDelegate,
                          public SuperAnim::SuperAnimNodeListener,
                          public VQAvatarCellLayerDelegate,
                          public VQGameBridalPlayerLayerDelegate,
                          public VQSocketManagerDelegate,
                          public VQAPIDelegate {
public:
    enum Tag {
        kCloseTag = 0,
        kInviteFriendsTag = 1,
        kAskTabTag = 2,
        kInvitedTabTag = 3,
        kLetterTag = 4,
        kWindowTag = 5,
        kListTag = 6,
        kWaitCancelTag = 7,
        kRefusedOkTag = 8,
        kHeartFullYesTag = 9,
        kHeartFullNoTag = 10,
        kPopupTag = 11,
        kGameTag = 12,
        kProposeTag = 13,
        kBornCloseTag = 14,
        kCellTag = 20000,
        kPreparingTag = 30000,
        kWaitingTag = 50000,
        kRefusedTag = 60000,
        kHeartFullTag = 70000,
        kBornTag = 80000,
    };
    /// The invitation is waited for this long.
    static constexpr float kInviteSeconds = 60;

    static VQGameBridalLayer* create() {
        auto* lobby = engine::make<VQGameBridalLayer>();
        lobby->init();
        return lobby;
    }
    bool init() override;
    ~VQGameBridalLayer() override;

    // Entry and the lists.
    void showBridal(VQBridalTabType tab);
    void showBridalPlayer();
    void setEnableTab();
    void showAdd();
    void hideAdd();
    void showButtonFriendInvite();
    void hideButtonFriendInvite();

    // Invitations.
    void sc_update(float dt);

    // Births.
    void showBornSon();
    void showBornDaughter();
    void showBornTwins();
    void playAnimNext();
    void removeAnimView();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void selectAvatarCell(VQAvatarCellLayer* cell) override;
    void vqBridalPlayerLayerOnBack(VQGameBridalPlayerLayer* popup) override;

    void didEndPing() override {}
    void didEndCheckNum(bool ok) override;
    void didEndRegist(VQBridalGameType type, const std::string& partnerNickName, int partnerItemID, int partnerFItemID,
                      int partnerCar, int heart) override;
    void didEndInvite() override;
    void didEndInvitePartner(VQBridalPlayer* player) override;
    void didEndInvited(VQBridalGameType type, const std::string& partnerNickName, int partnerItemID, int partnerFItemID,
                       int partnerCar, int heart) override;
    void didEndInvitedPartner(VQBridalGameType type, const std::string& partnerNickName, int partnerItemID,
                              int partnerFItemID, int partnerCar, int heart) override;
    void didEndInviteCancel() override;
    void didEndInviteCancelPartner(int lifeID) override;
    void didEndInvitedCancel() override {}
    void didEndInvitedCancelPartner(int lifeID) override;
    void didEndInviteDisconnect(int lifeID) override;
    void didEndInvitedDisconnect(int lifeID) override;
    void didEndQuestionResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                              int nextTotalHeart, double nextUpveSalary) override;
    void didEndQuestion() override;
    void didEndStopWatchResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                               int nextTotalHeart, double nextUpveSalary, float time, float partnerTime,
                               float averageTime) override;
    void didEndStopWatch() override;
    void didEndMeetingResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                             int nextTotalHeart, double nextUpveSalary, int pos, int partnerPos) override;
    void didEndMeeting() override;
    void didEndBridal() override;
    void willStartPropose() override;
    void didEndProposeResult(int answer, int pid, const std::string& pmessage, int aid, int aresponse,
                             const std::string& amessage, int marriageCount, int prize,
                             const VQAvatarItemList& presents) override;
    void didEndPropose() override {}
    void didEndSockClose() override;
    void didEndSockError() override;

    void onLoveTimeEntryCompleted(picojson::object* result, VQAPIError* error) override;
    void getLoveTimeEntryCompleted(picojson::object* result, VQAPIError* error) override;

    using PlayerList = std::vector<engine::Ref<VQBridalPlayer>>;
    /// Nothing until the first list has come.
    const std::optional<PlayerList>& getEntryList() const { return m_entryList; }
    const PlayerList& getInvitedList() const { return m_invitedList; }
    VQBridalTabType getTabType() const { return m_tabType; }
    int getSelectedIndex() const { return m_selectedIndex; }
    VQBridalPlayer* getSelectedPlayer() const { return m_selectedPlayer; }
    int getEntryFlag() const { return m_entryFlag; }

private:
    VQGameWindow* lobbyWindow() const;
    /// The list of the tab, when there is one.
    const PlayerList* listOf(VQBridalTabType tab) const;
    /// The record at the index of the shown tab's list.
    VQBridalPlayer* recordAt(int index) const;
    KelKit::KELScrollView* makeList(const PlayerList& players);
    KelKit::KELView* makeCell(VQBridalPlayer* player, int index, float width, float height);
    /// The shown list goes at the next step; the tag is freed at once, so that a new list is found in its place.
    void dropList();
    void showNotice(const std::string& text, int okTag, int tag = engine::kNoTag);
    void removePreparing();
    void leave(bool inviteFriends);
    void requestEntryList();

    void startGame(VQBridalGameType type, const std::string& nickName, int itemID, int fItemID, int car, int heart);
    /// Stops the time-out, cancels the invitation and takes the waiting window away; true when it was shown.
    bool endWait();
    /// The player whose answer is waited for.
    int waitedLifeID() const;
    void refused(int lifeID);
    void removeInvitation(int lifeID);

    void gameResult(int childrenM, int childrenF);
    void gameEnd();
    void showBorn(const char* first, const char* last);
    void showBornWindow(const char* picture, const char* text);

    /// The connection is gone: nothing that waits for it may stay.
    void connectionLost();
    bool waitsForConnection() const;

    std::optional<PlayerList> m_entryList;
    PlayerList m_invitedList;
    /// Held from the tap to the popup, which a new list in between would otherwise free.
    engine::Ref<VQBridalPlayer> m_selectedPlayer;
    VQBridalTabType m_tabType = VQBridalTabTypeAsk;
    int m_selectedIndex = -1;
    int m_entryFlag = 0;
    VQAnimQueue m_animQueue;
    engine::Weak<KelKit::KELView> m_animView;
    /// The game started last.
    engine::Weak<VQGameBridalGameLayer> m_game;
    bool m_connectionLost = false;
};
