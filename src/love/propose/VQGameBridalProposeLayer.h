#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQRowWindow.h"
#include "engine/anim/SuperAnimNode.h"
#include "love/propose/VQGameBridalProposeData.h"
#include "love/socket/VQSocketManagerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQAvatarItemData;
class VQGameWindow;

/// The proposal after a love game that allows one. Both players say whether they want to propose; the server names
/// one of them the proposer, who picks words from the game server's list and sends them; the other picks an OK or NG
/// answer, which the game server records and the realtime server passes on; both then see the outcome, a couple
/// sees its number and its presents, and closing hands the presents out.
///
/// The window shown is the screen's state: every message and every tap builds the next one, whatever is shown.
/// While it lives the screen is the socket manager's propose role, whose weak hold lets go of it by itself.
class VQGameBridalProposeLayer : public KelKit::KELView,
                                 public KelKit::KELButtonViewDelegate,
                                 public KelKit::KELScrollViewDelegate,
                                 public SuperAnim::SuperAnimNodeListener,
                                 public VQGameBridalProposeCellLayerDelegate,
                                 public VQSocketManagerDelegate,
                                 public VQAPIDelegate {
public:
    enum Tag {
        kBlockerTag = 100,
        kAnimationTag = 101,
        kConfirmYesTag = 102,
        kConfirmNoTag = 103,
        kSendBackTag = 106,
        kSendTag = 107,
        kAnswerNextTag = 109,
        kAnswerListBackTag = 110,
        kAnswerConfirmBackTag = 112,
        kAnswerTag = 115,
        kResultNextTag = 117,
        kPresentOkTag = 118,
        kListTag = 119,
        kEndOkTag = 121,
    };
    /// The list of words, on both sides.
    static constexpr Size kListSize{268, 180};
    static constexpr float kCellGap = 5;

    static VQGameBridalProposeLayer* create() { return engine::create<VQGameBridalProposeLayer>(); }
    VQGameBridalProposeLayer();
    bool init() override;

    // The windows.
    void refresh();
    void confirm();
    void confirmWait();
    void cancel();
    void showError(VQBridalErrorType reason);
    void disconnect();
    void sendStart();
    void sendStartConf();
    void sendWait();
    void answerPreStart();
    void answerStart();
    void answerStartConf();
    void answerWait();
    void result();
    void showPresent();
    /// Hands out the presents, redraws the car's seats and leaves the lobby.
    void close();

    // The list of words.
    void setData(const std::vector<engine::Ref<VQGameBridalProposeData>>& records);
    KelKit::KELScrollView* makeScroll();

    // The animation queue.
    void playAnimNext();
    void removeAnimView();

    /// A waiting window without buttons is shown: only the realtime server can move the screen on.
    bool isWaiting() const;
    VQGameWindow* getWindow() const { return m_window; }
    VQGameBridalProposeData* getProposal() const { return m_proposal; }
    VQGameBridalProposeData* getAnswer() const { return m_answer; }
    bool isProposer() const { return m_isProposer; }
    int getPartnerID() const { return m_partnerID; }
    int getMarriageCount() const { return m_marriageCount; }
    const std::vector<engine::Ref<VQGameBridalProposeCellLayer>>& getWordCells() const { return m_wordCells; }
    int getFirstCellIndex() const { return m_rows.getFirst(); }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void selectProposeCell(VQGameBridalProposeData* record) override;

    void didEndProposeCancel() override;
    void didEndProposeSendStart(int partnerID) override;
    void didEndProposeSendWait(int partnerID) override;
    void didEndProposeAnswerStart(int pid, const std::string& pmessage) override;
    void didEndProposeAnswerWait() override;
    void didEndProposeResult(int answer, int pid, const std::string& pmessage, int aid, int aresponse,
                             const std::string& amessage, int marriageCount, int prize,
                             const VQAvatarItemList& presents) override;
    void didEndProposeDisconnect() override;
    void didEndError(VQBridalErrorType reason) override;

    void getLoveProposeCompleted(picojson::object* result, VQAPIError* error) override;
    void getLoveProposeAnswerCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveProposeCompleted(picojson::object* result, VQAPIError* error) override;

private:
    /// A new window of the type in place of the shown one; the caller fills it and shows it.
    VQGameWindow* newWindow(int type);
    void show(VQGameWindow* window);
    /// The words of the whole list, as the list view lays them out.
    int contentHeight(bool withMargin) const;

    engine::Weak<VQGameWindow> m_window;
    int m_partnerID = 0;
    engine::Ref<VQGameBridalProposeData> m_proposal;
    engine::Ref<VQGameBridalProposeData> m_answer;
    bool m_isProposer = false;
    std::vector<engine::Ref<VQGameBridalProposeData>> m_wordDatas;
    std::vector<engine::Ref<VQGameBridalProposeCellLayer>> m_wordCells;
    VQRowWindow m_rows{{.attached = 6, .step = 43}};
    int m_marriageCount = 0;
    int m_prize = 0;
    VQAvatarItemList m_presents;
    VQAnimQueue m_animQueue;
    engine::Weak<KelKit::KELView> m_animView;
};
