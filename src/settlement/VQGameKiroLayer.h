#pragma once

#include <array>
#include <string>

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQGameKiro.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQRouletteLayerDelegate.h"
#include "engine/anim/SuperAnimNode.h"
#include "settlement/VQGameKiroItemList.h"
#include "settlement/VQGameKiroTutorialLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// A career crossroads: the school to enter, the first job or a change of jobs, decided by a six-socket roulette.
/// Each socket holds a job: the one the player has, or the job of a uniform put in from the strip below, for which
/// the player's stats must be high enough. The server decides where the wheel stops and what follows; the result
/// shows the player in the new uniform, and the new job reaches the life and the board as the screen goes. At a job
/// change the player may also keep the job. A tutorial leads through the first crossroads of working age.
///
/// Each step is one view in place of the one before: the introduction, the socket board, the wheel over the board,
/// the question whether to keep the job, and the result.
class VQGameKiroLayer : public KelKit::KELView,
                        public KelKit::KELButtonViewDelegate,
                        public VQRouletteLayerDelegate,
                        public VQGameKiroItemListDelegate,
                        public VQAPIDelegate,
                        public VQGameKiroTutorialLayerDelegate,
                        public SuperAnim::SuperAnimNodeListener {
public:
    enum Tag {
        kIntroNextTag = 0,
        // 1 to 6: the sockets; 7 to 12: their job names.
        kSocketTag = 1,
        kSocketNameTag = 7,
        kHighlightTag = 13,
        kStartTag = 14,
        kKeepJobTag = 15,
        kWheelBackTag = 23,
        kKeepConfirmTag = 24,
        kKeepBackTag = 25,
        kResultCloseTag = 26,
        kResultWindowTag = 27,
        kReloadTag = 28,
        kSelectionErrorOkTag = 30,
        kShortfallOkTag = 31,
        kShortfallShopTag = 32,
        kReloadErrorOkTag = 33,
        kResultAnimTag = 34,
        kShortfallTag = 35,
        kTutorialTag = 36,
        kListTag = 37,
        kRouletteTag = 38,
        kWheelTag = 3000,
    };
    enum Step { kStepIntro = 0, kStepSockets = 1, kStepRoulette = 2, kStepKeepJob = 3, kStepResult = 4 };
    static constexpr int kSockets = 6;
    static constexpr int kTutorialZ = 10000;

    /// The crossroads of `g_oKiro`; a record given is only held.
    static VQGameKiroLayer* createWithKiro(VQGameKiro* kiro = nullptr);
    bool init() override;
    bool initWithKiro(VQGameKiro* kiro);
    void setKiro(VQGameKiro* kiro);

    /// The sockets filled anew, and the introduction.
    void prepare();
    void refresh();
    void showKiro1();
    void showKiro2();
    void showKiro3();
    void showKiro3_2();
    void showKiro4();
    void selectSocket(KelKit::KELButtonView* socket, int index);
    void end();
    void playAnimNext();

    /// The two uniforms of the tutorial, put in front of the offered ones.
    static VQGameKiroChoiceList getTutorialKiroItemDataArr();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onSelectItem(VQGameKiroItemList* list, VQGameKiroItemData* item, int index) override;
    void onSelectedItem(VQGameKiroItemList* list, VQGameKiroItemData* item, int index, int socket) override;
    void onAlert(VQGameKiroItemList* list, VQGameKiroItemData* item, int index) override;
    void rouletteLayerWillStartRotation(VQRouletteLayer* wheel) override;
    void rouletteLayerDidEndRotation(VQRouletteLayer* wheel) override;
    void rouletteLayerDidChangeNumber(VQRouletteLayer* wheel, int number) override;
    void onKiroSelectionCompleted(picojson::object* result, VQAPIError* error) override;
    void onActionCompleted(picojson::object* result, VQAPIError* error) override;
    void setTouchEnableAllSocket(bool enable) override;
    void setTouchEnableAllKiroItem(bool enable) override;
    void setTouchEnableReturn(bool enable) override;
    void setTouchEnableStart(bool enable) override;
    void setTouchEnableClose(bool enable) override;
    void setTouchEnableOneSocket(bool enable) override;
    void setTouchEnableOneKiroItem(bool enable) override;
    void setEnableKiroItemScroll(bool enable) override;
    void OnAnimSectionEnd(int id, const std::string& sectionName) override;

    Step getStep() const { return m_step; }
    KelKit::KELView* getStepView() const { return m_stepView; }
    int getChosenSocket() const { return m_chosenSocket; }
    const VQGameKiroItemData& getSocket(int index) const { return *m_sockets[static_cast<std::size_t>(index)]; }
    /// The job ids that the selection sends, socket ① first.
    std::string socketJobIDs() const;

private:
    void fillSockets();
    VQGameKiroItemList* list() const;
    VQGameKiroTutorialLayer* tutorial() const;
    /// The page the tutorial shows; the finished page without a tutorial.
    VQGameKiroTutorialLayerPage tutorialPage() const;
    void putInSocket(int socket, const VQGameKiroItemData& choice, int listIndex);
    void showError(const std::string& text, int okTag);
    void reload();
    /// The result's headline and sentence, as the life's stage and the answer make them.
    void writeResultTexts(int jobID, const std::string& jobName);

    engine::Ref<VQGameKiro> m_kiro;
    engine::Weak<KelKit::KELView> m_stepView;
    Step m_step = kStepIntro;
    int m_chosenSocket = 0;
    std::array<engine::Ref<VQGameKiroItemData>, kSockets> m_sockets;
    VQAnimQueue m_animQueue;
};
