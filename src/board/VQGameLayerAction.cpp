// What happens at the square where the car stopped: the action answer, which opens the screen of an event, a
// property shop, a career crossroads or the settlement, or ends the turn or the life; the end of a turn; the
// trophies won meanwhile.

#include "api/client/VQAPI.h"
#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQGameEvent.h"
#include "api/records/VQGameKessan.h"
#include "api/records/VQGameKiro.h"
#include "api/records/VQGamePropertyShopData.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"
#include "daily/property/VQGamePropertyShopLayer.h"
#include "engine/actions/Action.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "events/VQGameEventLayer.h"
#include "settlement/VQGameKessanLayer.h"
#include "settlement/VQGameKiroLayer.h"

namespace {

constexpr auto kNextActionBroken = "予期せぬエラーが発生しました。[1002]";
constexpr auto kActionMissing = "予期せぬエラーが発生しました。[1003]";
constexpr auto kOnRoulette = "OnRoulette";
constexpr auto kOnStartSelection = "OnStartSelection";
constexpr auto kTutorialGachaKey = "tutorial_gacha";
constexpr int kFullStockNotification = 1;
constexpr float kLoveTimeCheckSeconds = 1;
constexpr float kLifeEndDelay = 0.3f;

/// The "nextaction" of a refusal, when it is a text at all.
std::optional<std::string> nextAction(const JsonReader& answer) {
    // An answer without a body has no raw object, so it is tested before the search. A key that is
    // absent and one holding something other than a text give the same empty result.
    if (!answer.raw()) return std::nullopt;
    const auto found = answer.raw()->find("nextaction");
    if (found == answer.raw()->end() || !found->second.is<std::string>()) return std::nullopt;
    return found->second.get<std::string>();
}

}  // namespace

// A failed answer ends in a notice with the error's own description, or the fixed text when there
// is no error object to ask. "OK" means that the square has something to show. "NG" is not a
// failure here: it is how an ordinary turn ends, and its "nextaction" tells whether the turn or
// the life is over.
void VQGameLayer::onActionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        addLayer(makeNotice(error ? error->description() : kActionMissing, this, kActionErrorOkTag));
        return;
    }
    const std::string status = answer.status();
    if (status == "OK") {
        showActions(answer);
        return;
    }
    if (status != "NG") return;
    const auto next = nextAction(answer);
    if (!next) {
        addLayer(makeNotice(kNextActionBroken, this, kActionErrorOkTag));
    } else if (*next == kOnRoulette) {
        // The same answer is handed on, since the new avatar and life values come with the
        // refusal.
        endTurn(answer);
    } else if (*next == kOnStartSelection) {
        // The callback keeps a bare pointer to this layer, and the action runs on the layer
        // itself.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kLifeEndDelay), engine::CallFunc::create([this] { toStartScene(); })}));
    }
}

// The four tests are independent, so an answer with two of these objects opens two screens, in the
// order of the tests. Event, shop and crossroads share one tag, and a lookup by that tag does not
// tell them apart; the settlement has its own.
void VQGameLayer::showActions(const JsonReader& answer) {
    if (const auto event = answer.object("event")) {
        VQGameEvent* record = VQGameEvent::create();
        record->setWithPicoValue(*event);
        // The type is worked out from the values just set, so this comes after them and before the
        // screen is built from the record.
        record->calcType();
        KelKit::KELView* screen = VQGameEventLayer::createWithEvent(record);
        screen->setTag(kActionViewTag);
        addLayer(screen);
    }
    if (const auto shop = answer.object("propertyshop")) {
        // The money is read once and copied into the reader, so the whole list is built against
        // one and the same sum.
        const std::int64_t money = VQLife::getInstance()->getMoney();
        const auto entries = readAll<VQGamePropertyShopData>(shop->objects("list"), [money](const JsonReader& entry) {
            return VQGamePropertyShopData::createFrom(entry, money);
        });
        KelKit::KELView* screen = VQGamePropertyShopLayer::createWithPropertyShopData(entries);
        screen->setTag(kActionViewTag);
        addLayer(screen);
    }
    if (const auto kiro = answer.object("kiro")) {
        // The screen is created without a record as argument, so the shared one has to be filled
        // before it.
        g_oKiro.fill(*kiro, VQLife::getInstance()->isAdult());
        KelKit::KELView* screen = VQGameKiroLayer::createWithKiro();
        screen->setTag(kActionViewTag);
        addLayer(screen);
    }
    if (const auto kessan = answer.object("kessan")) {
        KelKit::KELView* screen = VQGameKessanLayer::createWithKessan(VQGameKessan::createFrom(*kessan));
        screen->setTag(kKessanViewTag);
        addLayer(screen);
    }
}

// Avatar and life values are optional, each being applied when the answer has it. Avatar goes
// first because dressing the figure reads the sex from the life, which the second block
// overwrites.
void VQGameLayer::endTurn(const JsonReader& answer) {
    VQLife* life = VQLife::getInstance();
    if (const auto avatarValues = answer.object("avatar")) {
        VQAvatar* avatar = VQAvatar::getInstance();
        avatar->fill(*avatarValues);
        // The figure is dressed for the sex of the life as it was before this answer.
        updateAvatar(avatar->getItemID(), avatar->getFItemID(), life->getSex());
        updateParameter();
    }
    if (const auto lifeValues = answer.object("life")) {
        // Filling changes the shared life in place, so the lines below, and the choice of the next
        // step, read the new values through the same pointer.
        life->fill(*lifeValues, engine::clock::now());
        // The countdown to the next spin starts again from now.
        setRemain(life->getRemain());
        updateParameter();
        updatePlayerCarPin();
        updateLocalNotification(kFullStockNotification);
        updateLoveTime(life->getLtOpen());
        schedule<&VQGameLayer::sc_checkLoveTime>(kLoveTimeCheckSeconds);
        if (life->getLtOpenReserve()) showLoveTimeStartAnim();
        if (VQGameMapLayer* view = getMapView()) {
            // Squares count from 0, so the last is one less than their number: a map of 30 gives
            // 29. Without a map the 0 makes the counter leave out the total.
            setParameterMasu(life->getMasu(), view->getMap() ? view->getMap()->getMasuNum() - 1 : 0);
        }
        updateRoulette();
    }
    // One step after the turn, the first that is due.
    if (!engine::Settings::getInstance()->getBool(kTutorialGachaKey, true)) {
        // An absent key reads as true, so the tutorial starts only where false has been stored.
        VQAvatarLayer::getInstance()->startGachaTutorial();
    } else if (getWarp()) {
        startWarp();
    } else if (life->getReLogin()) {
        showChangeDate(life->getReLoginMessage());
    } else {
        // This branch reaches readyToRoulette through the trophy answer; the branches above do not
        // ask for trophies here.
        getTrophy();
    }
    startRouletteClickAnimation();
}

// ---- Trophies ------------------------------------------------------------------------------------------------

void VQGameLayer::getTrophy() {
    g_oAPI.getTrophy(this);
}

// Getting ready for the next spin stands outside the test, so a failed trophy request does not
// hold up the game.
void VQGameLayer::getTrophyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        for (const JsonReader& trophy : answer.objects("trophy")) {
            VQAvatarLayer::getInstance()->addGetTrophyLayer(trophy.integer("id"), trophy.text("name"),
                                                            trophy.text("description"));
        }
    }
    readyToRoulette();
}

void VQGameLayer::getStatusCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Ending the warp moves the map to the square held by the life and plays a waiting animation;
    // a failed answer does neither.
    if (answer.ok()) didEndWarp();
}
