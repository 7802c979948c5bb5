// One turn on the board: the chain of screens at the start of play, the roulette, the car's move with the pay day on
// the way, and the action request at the square where the car stops.

#include "api/client/VQAPI.h"
#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQGameEvent.h"
#include "api/records/VQGameJob.h"
#include "api/records/VQGameLoginEventManager.h"
#include "api/records/VQLife.h"
#include "api/records/VQRoulette.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/menu/VQStaffrollLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQRouletteLayer.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"
#include "daily/start/VQGamePresentLayer.h"
#include "daily/start/VQGameSerialLoginBonusLayer.h"
#include "daily/start/VQGameTopicsLayer.h"
#include "daily/start/VQGameTotalLoginBonusLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "events/VQGameEventLayer.h"
#include "events/VQGameJobMapStatusLayer.h"

namespace {

constexpr float kTelopSeconds = 30;
constexpr Point kWheelCentre{240, 160};
constexpr Point kHandAt{35, 60};
constexpr Point kHandPressed{35, 50};

constexpr auto kRouletteCountKey = "roulette_count";
constexpr auto kTutorialGachaKey = "tutorial_gacha";
constexpr auto kRouletteRefused = "予期せぬエラーが発生しました。[1000]";
constexpr auto kRouletteMissing = "予期せぬエラーが発生しました。[1001]";
constexpr auto kNoSalary = "お給料日！しかし、無職のためお金はもらえなかった。";
/// The pictures of the pay-day window: with money, and without.
constexpr int kKyuyoImage = 10;
constexpr int kNoKyuyoImage = 11;

}  // namespace

// ---- The chain of screens at the start of play ---------------------------------------------------------------

void VQGameLayer::showTopics() {
    // First link of the start chain. Each screen carries its own tag, and layerDidDisappear picks
    // the next one by the tag of the screen that closed, so a screen without its tag would break
    // the chain.
    KelKit::KELView* topics = VQGameTopicsLayer::create();
    topics->setTag(kTopicsViewTag);
    addLayer(topics);
}

void VQGameLayer::showPresent() {
    KelKit::KELView* present = VQGamePresentLayer::create();
    present->setTag(kPresentViewTag);
    addLayer(present);
}

void VQGameLayer::showSerialLoginBonus() {
    KelKit::KELView* bonus = VQGameSerialLoginBonusLayer::create();
    bonus->setTag(kSerialLoginBonusViewTag);
    addLayer(bonus);
}

void VQGameLayer::showTotalLoginBonus() {
    KelKit::KELView* bonus = VQGameTotalLoginBonusLayer::create();
    bonus->setTag(kTotalLoginBonusViewTag);
    addLayer(bonus);
}

void VQGameLayer::showLoginEvent() {
    const VQGameEventList& events = VQGameLoginEventManager::getInstance()->getLoginEvent();
    // All events are added at once under one tag; the chain goes on only when no layer with that
    // tag is left.
    for (const auto& event : events) {
        KelKit::KELView* screen = VQGameEventLayer::createWithEvent(event);
        screen->setTag(kLoginEventViewTag);
        addLayer(screen);
    }
    if (!events.empty()) return;
    // Nothing to show: a view that comes and goes at once ends the chain as a login event would.
    if (getCurrentView()) {
        // With another view still open, the placeholder would have to wait behind it, so the chain
        // is ended directly.
        endStartChain();
        return;
    }
    KelKit::KELView* placeholder = KelKit::KELView::create();
    placeholder->setTag(kLoginEventViewTag);
    addLayer(placeholder);
    removeLayer(placeholder);
}

// Asks for the ticker messages at once, because the schedule alone would bring the first ones only
// after 30 seconds. The action request then starts play on the square where the car stands.
void VQGameLayer::endStartChain() {
    getTelop(0);
    schedule<&VQGameLayer::getTelop>(kTelopSeconds);
    showKiroDistance(false);
    g_oAPI.onAction(this);
}

void VQGameLayer::layerWillAppear(KelKit::KELView*) {}
void VQGameLayer::layerDidAppear(KelKit::KELView*) {}
void VQGameLayer::layerWillDisappear(KelKit::KELView*) {}

// The hub of the board's flow: what happens next depends on the tag of the view that has closed.
// It moves the start chain on, lets a waiting car drive again, and asks for the next action after
// an action screen.
void VQGameLayer::layerDidDisappear(KelKit::KELView* view) {
    engine::TextureCache::shared().removeUnusedTextures();
    if (!view) return;
    switch (view->getTag()) {
        case kTopicsViewTag: showPresent(); break;
        case kPresentViewTag: showSerialLoginBonus(); break;
        case kSerialLoginBonusViewTag: showTotalLoginBonus(); break;
        case kTotalLoginBonusViewTag: showLoginEvent(); break;
        case kLoginEventViewTag:
            // The chain ends once, after the last login event.
            if (!getLayerWithTag(kLoginEventViewTag)) endStartChain();
            break;
        case kKyuyoViewTag:
            // Counterpart of the pause in mapLayerDidStepPlayerCar; without it the car would stay
            // on the pay-day square.
            if (VQGameMapLayer* map = getMapView()) map->resumeMovePlayerCar();
            break;
        case kActionViewTag: g_oAPI.onAction(this); break;
        case kKessanViewTag: VQAvatarLayer::getInstance()->addLayer(VQStaffrollLayer::create()); break;
        default: break;
    }
}

// ---- The roulette --------------------------------------------------------------------------------------------

bool VQGameLayer::onJobMap() const {
    // The type of m_mainMap serves as the mode flag of the whole board: jobMapStart sets it to the
    // job type and jobMapEnd sets it back, although the job map itself is another object.
    return m_mainMap && m_mainMap->getMapType() == VQGameMapTypeJob;
}

void VQGameLayer::showRoulette() {
    // A second tap while a wheel is there must not add another one, since the answer to a spin
    // finds its wheel by this tag.
    if (getLayerWithTag(kRouletteViewTag)) return;
    // Tickets belong to the main board; -1 stands for no ticket on the job map.
    const int ticket = onJobMap() ? -1 : VQLife::getInstance()->getNextDeme();
    VQRouletteLayer* wheel =
        VQRouletteLayer::create(VQRouletteLayerType10, this, 0, kWheelCentre, 1, true, true, ticket);
    if (!wheel) return;
    wheel->setTag(kRouletteViewTag);
    addLayer(wheel);
}

void VQGameLayer::startRouletteClickAnimation() {
    if (getChildByTag(kRouletteHandTag)) return;
    engine::Sprite* hand = placeSprite(this, "common_support_hand.png", kHandAt, kRouletteHandTag, kRouletteHandTag);
    // Anchored at the top middle, so the hand shrinks towards that point while it moves.
    hand->setAnchorPoint({0.5f, 1});
    // One round lasts 0.85 seconds: 0.15 at rest, 0.4 moving down 10 points while shrinking to
    // 0.8, and 0.3 held. The two actions of zero length put place and size back; without them the
    // hand would stay pressed after the first round.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(0, kHandAt), engine::ScaleTo::create(0, 1), engine::DelayTime::create(0.15f),
         engine::Spawn::create({engine::MoveTo::create(0.4f, kHandPressed), engine::ScaleTo::create(0.4f, 0.8f)}),
         engine::DelayTime::create(0.3f)})));
}

void VQGameLayer::stopRouletteClickAnimation() {
    removeChildByTag(kRouletteHandTag);
}

void VQGameLayer::readyToRoulette() {
    showKiroDistance(false);
    if (!onJobMap()) drawFriendOnMap();
}

// On the job map the number is drawn on the device and handed to the wheel right here. On the main
// board the wheel has to wait for the server: onRouletteCompleted gives it the number, or
// showRouletteError stops it.
void VQGameLayer::rouletteLayerWillStartRotation(VQRouletteLayer* wheel) {
    if (onJobMap()) {
        drawJobMapSpin(wheel);
    } else {
        g_oAPI.onRoulette(this);
    }
    engine::TextureCache::shared().removeUnusedTextures();
}

void VQGameLayer::onRouletteCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    auto* wheel = getChildByTag<VQRouletteLayer>(kRouletteViewTag);
    if (answer.failed()) {
        showRouletteError(error ? error->description() : kRouletteMissing);
        return;
    }
    // An answer that is no "OK" leaves nothing to stop the wheel on: it is a refusal.
    if (answer.status() != "OK") {
        showRouletteError(kRouletteRefused);
        return;
    }
    g_oRoulette.setRouletteResult(answer);
    VQLife* life = VQLife::getInstance();
    // The new square is stored before the car moves, and the car later drives the same count from
    // the map view. From square 12 with a move of 4, VQLife already holds 16 while the wheel is
    // still turning.
    life->setMasu(life->getMasu() + g_oRoulette.getMovedMasuCount());
    engine::Settings* settings = engine::Settings::getInstance();
    const int count = settings->getInt(kRouletteCountKey, 0) + 1;
    settings->setInt(kRouletteCountKey, count);
    settings->flush();
    if (count == 2 && !settings->getBool(kTutorialGachaKey, false)) {
        settings->setBool(kTutorialGachaKey, false);
        settings->flush();
    }
    // The wheel stops on getDeme, while the car drives getMovedMasuCount; the two are separate
    // values of the same answer.
    if (wheel) wheel->start(g_oRoulette.getDeme());
}

void VQGameLayer::showRouletteError(const std::string& text) {
    // The wheel has no number to stop on after an error, so it is halted and taken away before the
    // notice comes up.
    if (auto* wheel = getChildByTag<VQRouletteLayer>(kRouletteViewTag)) {
        wheel->stop();
        removeLayer(wheel);
    }
    addLayer(makeNotice(text, this, kRouletteErrorOkTag));
}

void VQGameLayer::rouletteLayerDidEndRotation(VQRouletteLayer* wheel) {
    if (VQGameMapLayer* view = getMapView()) {
        // The number is read from the wheel on the job map, so this has to come before the wheel
        // is removed.
        view->movePlayerCar(onJobMap() ? wheel->getDeme() : g_oRoulette.getMovedMasuCount());
    }
    removeLayer(wheel);
}

void VQGameLayer::rouletteLayerCancel(VQRouletteLayer* wheel) {
    startRouletteClickAnimation();
    removeLayer(wheel);
}

// ---- The car's move ------------------------------------------------------------------------------------------

void VQGameLayer::mapLayerWillStartMovePlayerCar(VQGameMapLayer*) {
    // Button and left dashboard stay locked for the whole move; mapLayerDidEndMovePlayerCar frees
    // them on the main board.
    if (auto* button = getChildByTag<KelKit::KELButtonView>(kRouletteButtonTag)) button->setTouchEnable(false);
    setLeftDashboardEnable(false);
    // Cleared once for each move, so that showKyuyo can act at most once on the way and at the
    // stop together.
    m_kyuyoShown = false;
}

void VQGameLayer::mapLayerDidStepPlayerCar(VQGameMapLayer* view, int square) {
    if (!view) return;
    if (view->masuTypeAtIndex(square) == VQGameMapLayerMasuTypeKyuyo) {
        // The car waits only for a window that will let it go on when it closes.
        const bool waiting = getLayerWithTag(kKyuyoViewTag) != nullptr;
        showKyuyo();
        if (!waiting && getLayerWithTag(kKyuyoViewTag)) view->pauseMovePlayerCar();
    }
    const int count = view->getMap() ? view->getMap()->getMasuNum() : 0;
    if (onJobMap()) {
        if (auto* header = getChildByTag<VQGameJobMapStatusLayer>(kJobMapStatusTag)) {
            header->updateDisplayMasu(square, count);
        }
    } else {
        // The main board counts from 0, so its last square is one less than the number of squares:
        // 100 squares give 99.
        setParameterMasu(square, count - 1);
    }
}

void VQGameLayer::showKyuyo() {
    if (m_kyuyoShown) return;
    // Set before the checks below, so a move for which no window is due is not looked at again
    // either.
    m_kyuyoShown = true;
    if (g_oRoulette.getKyuyoCount() < 1) return;
    VQGameEvent* event = VQGameEvent::create();
    event->setType(VQGameEventTypeKyuyo);
    event->setMoney(static_cast<std::int64_t>(g_oRoulette.getGot()));
    // Money received opens the window with the sum. No money but a salary other than 0 opens none.
    // With both at 0 the window for no pay comes up, with its text for adults only.
    if (g_oRoulette.getGot() > 0) {
        event->setImageID(kKyuyoImage);
    } else if (g_oRoulette.getKyuyo() != 0) {
        return;
    } else {
        event->setContent(VQLife::getInstance()->isAdult() ? kNoSalary : "");
        event->setImageID(kNoKyuyoImage);
    }
    KelKit::KELView* screen = VQGameEventLayer::createWithEvent(event);
    screen->setTag(kKyuyoViewTag);
    addLayer(screen);
}

void VQGameLayer::mapLayerDidEndMovePlayerCar(VQGameMapLayer* view) {
    if (!view) return;
    if (onJobMap()) {
        endJobMapMove(view);
    } else {
        VQLife* life = VQLife::getInstance();
        // Stopping on this square raises the life stage by one. The limit lets stage 3 become 4
        // and keeps 4 where it is.
        if (view->getCurrentMasuType() == VQGameMapLayerMasuTypeKiro && life->getKukanID() <= 3) {
            life->setKukanID(life->getKukanID() + 1);
        }
        // Covers a pay day for which no window came up on the way; if showKyuyo already ran during
        // this move, the flag makes this call do nothing.
        showKyuyo();
        g_oAPI.getFriend(this);
        g_oAPI.onAction(this);
        if (auto* button = getChildByTag<KelKit::KELButtonView>(kRouletteButtonTag)) button->setTouchEnable(true);
        setLeftDashboardEnable(true);
    }
    const int count = view->getMap() ? view->getMap()->getMasuNum() : 0;
    setParameterMasu(view->getCurrentMasu(), count - 1);
}

void VQGameLayer::mapLayerDidGoal(VQGameMapLayer*) {
    // The goal is handled here for the job map alone; on the main board this call changes nothing.
    if (onJobMap()) jobMapReachGoal();
}

void VQGameLayer::mapLayerDidEndFly() {
    toWarp();
}

void VQGameLayer::mapLayerWillStartMovePlayerCarPartner(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidStepPlayerCarPartner(VQGameMapLayer*, int) {}
void VQGameLayer::mapLayerDidEndMovePlayerCarPartner(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidGoalPartner(VQGameMapLayer*) {}
