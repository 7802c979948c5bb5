#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQAvatarTalkLayer.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQRouletteLayerDelegate.h"
#include "board/VQGameMapLayerDelegate.h"
#include "board/VQGameTelopLayerDelegate.h"
#include "engine/anim/SuperAnimNode.h"
#include "engine/core/Geometry.h"
#include "shop/VQChargingItemLayer.h"
#include "toolkit/views/KELButtonView.h"

class JsonReader;
class VQAvatarCellLayer;
class VQChargingItemLayer;
class VQGameMap;

/// The board: the one screen on which the game is played, and the conductor of its turns.
///
/// It shows the scrolling map with the cars under a header of the life's values, a dashboard of coins, points and
/// LOVE tickets, the avatar with its balloon, the roulette button and the news ticker. Every screen of play opens
/// on its own queue of sub-views, and the tag of a screen that closes decides what comes next. One board lives from
/// the first status answer after login until the title takes the player back; it outlives the start scene of a
/// new life, and its timers run on while it is away from the scene.
///
/// Screens that close themselves on the board, report values to it or ask it for its map use the operations
/// below; they include this header in their .cpp files only.
class VQGameLayer : public VQLayer,
                    public KelKit::KELButtonViewDelegate,
                    public VQRouletteLayerDelegate,
                    public VQGameMapLayerDelegate,
                    public SuperAnim::SuperAnimNodeListener,
                    public VQAvatarCellLayerDelegate,
                    public VQAvatarTalkLayerDelegate,
                    public VQGameTelopLayerDelegate,
                    public VQChargingItemLayerDelegate,
                    public VQAPIDelegate {
public:
    /// The board's children, and the sub-views of its queue, by tag.
    enum Tag {
        kIntelTag = 1,
        kVitalTag = 2,
        kCharmTag = 3,
        kMoneyTag = 4,
        kJobNameTag = 5,
        kMasuCounterTag = 6,
        kNickNameTag = 8,
        kCoinTag = 9,
        kLoveTicketTag = 10,
        kPointTag = 11,
        kRouletteButtonTag = 12,
        kLoadingBlockerTag = 14,
        kDateChangeOkTag = 15,
        kMoneyButtonTag = 21,
        kLoveTimeButtonTag = 27,
        kGameMenuButtonTag = 30,
        kGameMenuCloseTag = 31,
        kRouletteErrorOkTag = 35,
        kActionErrorOkTag = 36,
        kMasuErrorOkTag = 37,
        kDashboardTag = 39,
        kRenderTargetTag = 40,
        kMapViewTag = 41,
        kTelopTag = 42,
        kKyuyoViewTag = 43,
        kActionViewTag = 44,
        kJobMapStatusTag = 45,
        kRouletteViewTag = 46,
        kTopicsViewTag = 47,
        kPresentViewTag = 48,
        kSerialLoginBonusViewTag = 49,
        kTotalLoginBonusViewTag = 50,
        kLoginEventViewTag = 51,
        kKessanViewTag = 52,
        kLoveTimeViewTag = 55,
        kLoveTimeListViewTag = 56,
        kHeaderBackTag = 57,
        kMasuBackTag = 58,
        kCoinBackTag = 59,
        kLoveTicketBackTag = 60,
        kPointBackTag = 61,
        kRemainBackTag = 62,
        kRemainCountTag = 63,
        kRemainTimeTag = 64,
        kRouletteHandTag = 100000,
        kAnimNodeTag = 200000,
        kWarpParticleTag = 200001,
        kWarpCarTag = 200002,
        kAvatarTag = 300000,
        kTalkTag = 300001,
        kGameMenuViewTag = 400000,
    };

    // The one board.
    /// Builds the board on the first call.
    static VQGameLayer* getInstance();
    /// Stops every timer and action of the board and lets it go; the caller has taken it off its parent.
    static void resetInstance();
    static bool isInstance();

    // The node.
    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    /// Leaving the scene with the relogin flag set opens the title scene.
    void onExit() override;
    /// Keeps the board's timers: a board away from the scene goes on counting.
    void cleanup() override;

    // The screen as a whole.
    /// Every header and dashboard value from the records, without change balloons.
    void updateParameter();
    /// The board again at the start of a new life.
    void refresh();
    void toStartScene();
    void setReloginFlag(bool relogin) { m_reloginFlag = relogin; }
    void showGameMenu();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    /// Until the first board view, the loading blocker takes every touch, also over the start chain's screens.
    bool viewTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void vqChargingItemLayerOnBack(VQChargingItemLayer* shop) override;

    // The turn.
    void showTopics();
    void showPresent();
    void showSerialLoginBonus();
    void showTotalLoginBonus();
    void showLoginEvent();
    void showRoulette();
    void startRouletteClickAnimation();
    void stopRouletteClickAnimation();
    /// After a turn: the distance to the next crossroads on the car, and the friends' cars again.
    void readyToRoulette();
    void showKyuyo();
    void rouletteLayerWillStartRotation(VQRouletteLayer* wheel) override;
    void rouletteLayerDidEndRotation(VQRouletteLayer* wheel) override;
    void rouletteLayerCancel(VQRouletteLayer* wheel) override;
    void mapLayerWillStartMovePlayerCar(VQGameMapLayer* view) override;
    void mapLayerDidStepPlayerCar(VQGameMapLayer* view, int square) override;
    void mapLayerDidEndMovePlayerCar(VQGameMapLayer* view) override;
    void mapLayerDidGoal(VQGameMapLayer* view) override;
    void mapLayerDidEndFly() override;
    void mapLayerWillStartMovePlayerCarPartner(VQGameMapLayer* view) override;
    void mapLayerDidStepPlayerCarPartner(VQGameMapLayer* view, int square) override;
    void mapLayerDidEndMovePlayerCarPartner(VQGameMapLayer* view) override;
    void mapLayerDidGoalPartner(VQGameMapLayer* view) override;
    void getTrophy();

    // The spin stock.
    void updateRoulette();
    void changeRoulette(bool stockShown, int ticketNumber);
    void updateRemainRouletteBack(bool show);
    void updateRemainRouletteLbl(bool show);
    void setRemainInfo(bool show);
    void createRemainTimeFigs();
    void removeRemainTimeFigs();
    void updateRemainTimeLbl(int minutes, int seconds);
    void incrementRemainRoulette();
    void decrementRemainRoulette();
    /// Stores the seconds to the next spin and counts down from now.
    void setRemain(int seconds);
    void countdownRemainTime();
    void updateRemainTime(float dt);
    void onRouletteRemainAPI(float dt);
    void updateLocalNotification(int id);

    // LOVE time and the avatar's talk.
    void sc_checkLoveTime(float dt);
    void updateLoveTime(bool open);
    void showLoveTimeStartAnim();
    void didEndLoveTimeStartAnim();
    void showLoveTime();
    void showLoveTimeList();
    void talk(float dt);
    void startLoveTimeTalk();
    void endLoveTimeTalk();
    /// The avatar says the text at once.
    void interruptTalk(const std::string& text);
    void didEndTalk() override;
    void selectAvatarCell(VQAvatarCellLayer* cell) override;

    // The warp and the animation queue.
    void setWarp(bool warp) { m_warp = warp; }
    bool getWarp() const { return m_warp; }
    void startWarp();
    void flyCar();
    void toWarp();
    void playAnimNext();
    void endWarp();
    void didEndWarp();
    void OnAnimSectionEnd(int id, const std::string& sectionName) override;

    // The header.
    void setParameterIntel(int value, int change, bool animate);
    void setParameterVital(int value, int change, bool animate);
    void setParameterCharm(int value, int change, bool animate);
    void setParameterMoney(std::int64_t value, int change, bool animate);
    void setParameterJobName(const std::string& name);
    /// "current / last マス"; only the current square when there is no last.
    void setParameterMasu(int current, int last);
    void setParameterName(const std::string& name);
    void setParameterCoin(int value, int change, bool animate);
    void setParameterLoveTicket(int value, int change, bool animate);
    void setParameterPoint(int value, int change, bool animate);
    void showChangeParameter(int change, engine::Point at, int kind);
    void updateBackImage();
    void showChangeDate(const std::string& message);
    void setLeftDashboardVisible(bool visible);
    void setLeftDashboardEnable(bool enable);
    void updateAvatar(int itemID, int fItemID, const std::string& sex);

    // The job-training run.
    void jobMapStart();
    void jobMapGoal();
    void jobMapEnd();

    // The map.
    /// Shows the board in a new view with the car on the square.
    void changeMap(VQGameMap* map, int square);
    /// The working-age map, with the same squares.
    void refreshMapForSyakaijin();
    /// The main board's record; none until its squares have arrived.
    VQGameMap* getMainMap() const;

    // Friends on the board.
    void drawFriendOnMap();
    void removeFriendOnMap();
    void updatePlayerCarPin();
    void selectPlayerCarFromMap(VQPlayerCar* car, VQFriends* friends, VQSemiFriends* semiFriends) override;

    // The news ticker.
    void getTelop(float dt);
    void startTelop(std::string content, std::string type) override;

    // The answers of the board's requests.
    void getStatusCompleted(picojson::object* result, VQAPIError* error) override;
    void onRouletteCompleted(picojson::object* result, VQAPIError* error) override;
    void onRouletteRemainCompleted(picojson::object* result, VQAPIError* error) override;
    void onActionCompleted(picojson::object* result, VQAPIError* error) override;
    void getTelopCompleted(picojson::object* result, VQAPIError* error) override;
    void getMainMapMasuDataCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendCompleted(picojson::object* result, VQAPIError* error) override;
    void getTrophyCompleted(picojson::object* result, VQAPIError* error) override;
    void checkLoveTimeCompleted(picojson::object* result, VQAPIError* error) override;

    VQGameLayer();
    ~VQGameLayer() override;

protected:
    void layerWillAppear(KelKit::KELView* view) override;
    void layerDidAppear(KelKit::KELView* view) override;
    void layerWillDisappear(KelKit::KELView* view) override;
    void layerDidDisappear(KelKit::KELView* view) override;

private:
    /// The car shows how far the next crossroads or the goal is: when it is near, or always.
    static constexpr int kKiroDistanceShown = 20;
    void showKiroDistance(bool always);
    /// Back to the title: the board leaves the scene, and its leaving opens the title.
    void relogin();
    void closeGameMenu();
    /// Writes a header value into the parent's child of the tag, with the balloon of its change when asked.
    void setParameter(engine::Node* parent, int tag, const std::string& text, int change, bool animate, int kind);
    /// Closes the game menu and opens the screen on the board or on the main menu.
    void openFromMenu(KelKit::KELView* screen, bool onMainMenu);
    /// The badge of the spin stock lies above the board's other children.
    static constexpr int kBadgeZ = 1000;
    /// The start chain is over: the ticker starts asking, and the first action request goes out.
    void endStartChain();
    /// A job training is on: the main board's record says so.
    bool onJobMap() const;
    void showRouletteError(const std::string& text);
    /// The spin of the job map, drawn on the device.
    void drawJobMapSpin(VQRouletteLayer* wheel);
    void endJobMapMove(VQGameMapLayer* view);
    /// The job map's goal: the goal window two seconds later.
    void jobMapReachGoal();
    /// The screens of an action answer, in their order.
    void showActions(const JsonReader& answer);
    /// "OnRoulette": the records from the answer, one step after the turn, and the hand on the roulette button.
    void endTurn(const JsonReader& answer);
    /// A LOVE time animation of those sections in a view on the board's queue; after the one that plays, if one does.
    void playLoveTimeAnimation(std::vector<std::string> sections);
    /// The animation view has gone: the next waiting animation plays.
    void playWaitingAnimation();
    VQAvatarTalkLayer* talkBalloon() const;
    /// A failure window whose one OK button takes the player back to the title.
    void showFatalError(const std::string& text, int okTag);
    /// The failure window of the main board's squares.
    void showMapFailure(const std::string& text);
    /// The board view, tag 41, while there is one.
    VQGameMapLayer* getMapView() const;

    /// The main board; its type reads job map while a job-training run is on.
    engine::Ref<VQGameMap> m_mainMap;
    /// The pay-day window has opened during the move under way.
    bool m_kyuyoShown = false;
    /// When the seconds to the next spin were last stored; 0 for never.
    std::time_t m_remainStartTime = 0;
    /// Refill answers in a row that brought no spin yet.
    int m_remainRetryCount = 0;
    bool m_reloginFlag = false;
    bool m_warp = false;
    /// The sections of the frame animation still to play.
    std::vector<std::string> m_animSectionQueue;
    /// The full-screen view that holds the frame animation being played.
    engine::Weak<KelKit::KELView> m_animView;
    /// The sections of LOVE time animations that came while another animation played, each waiting its turn.
    std::vector<std::vector<std::string>> m_waitingAnimations;
    /// All the sections of the LOVE time animation in the animation view; empty while none plays there.
    std::vector<std::string> m_loveTimeSections;
    /// The squares' failure window shown over the loading blocker, the one view that the blocker lets a touch reach.
    engine::Weak<KelKit::KELView> m_mapFailure;
};
