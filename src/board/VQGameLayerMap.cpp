// The board's map: the main board's squares from the server, and every change of the map that the board shows.

#include <limits>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"

namespace {

constexpr auto kMasuRefused = "予期せぬエラーが発生しました。[1006]";
constexpr auto kMasuMissing = "予期せぬエラーが発生しました。[1007]";
constexpr auto kChildMap = "map_main.tmx";
constexpr auto kAdultMap = "map_main_syakai.tmx";
constexpr auto kOkButton = "propose_btn_ok.png";
/// Sub-views come up above every other child of the board; a child at the same z that arrives later lies above them.
constexpr int kAboveSubViewsZ = std::numeric_limits<int>::max();

/// The main map of the life stage: the town of childhood and school, then that of working age.
const char* mainMapFile(int kukanID) {
    return kukanID <= 1 ? kChildMap : kAdultMap;
}

VQGameWindow* fatalErrorWindow(const std::string& text, int okTag, KelKit::KELButtonViewDelegate* board) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, "", kOverlayImage);
    window->addContent(text, kPointZero);
    window->addButton(board, kOkButton, okTag, "", 0);
    return window;
}

}  // namespace

VQGameMap* VQGameLayer::getMainMap() const {
    return m_mainMap;
}

VQGameMapLayer* VQGameLayer::getMapView() const {
    return getChildByTag<VQGameMapLayer>(kMapViewTag);
}

void VQGameLayer::showFatalError(const std::string& text, int okTag) {
    addLayer(fatalErrorWindow(text, okTag, this));
}

void VQGameLayer::showMapFailure(const std::string& text) {
    if (!getChildByTag(kLoadingBlockerTag)) {
        showFatalError(text, kMasuErrorOkTag);
        return;
    }
    // No board view will come, so the loading blocker stays, and the start chain's screens under it can never be
    // closed: a window queued behind them would never show. It comes at once, over them and over the blocker, as
    // the one way on, back to the title.
    VQGameWindow* window = fatalErrorWindow(text, kMasuErrorOkTag, this);
    addChild(window, kAboveSubViewsZ);
    m_mapFailure = window;
}

bool VQGameLayer::viewTouchBegan(engine::Touch* touch, engine::Event* event) {
    auto* blocker = getChildByTag<KelKit::KELView>(kLoadingBlockerTag);
    if (!blocker) return VQLayer::viewTouchBegan(touch, event);
    if (KelKit::KELView* failure = m_mapFailure; failure && failure->getParent() == this) {
        if (failure->touchBegan(touch, event)) return true;
    }
    return blocker->touchBegan(touch, event);
}

void VQGameLayer::getMainMapMasuDataCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showMapFailure(error ? error->description() : kMasuMissing);
        return;
    }
    if (answer.status() == "NG") {
        showMapFailure(kMasuRefused);
        return;
    }
    if (answer.status() != "OK") return;
    const int count = std::clamp(answer.integer("masucount"), 0, VQGameMap::kMasuSlots);
    // A board without squares has no road to show.
    if (count == 0) {
        showMapFailure(kMasuRefused);
        return;
    }
    std::vector<std::string> codes = answer.texts("masu").value_or(std::vector<std::string>{});
    std::vector<int> rarities;
    if (answer.raw()) {
        const auto rare = answer.raw()->find("rare");
        if (rare != answer.raw()->end() && rare->second.is<picojson::array>()) {
            for (const auto& value : rare->second.get<picojson::array>()) {
                rarities.push_back(value.is<double>() ? saturatedInt(value.get<double>()) : 0);
            }
        }
    }
    VQGameMap* map = VQGameMap::create();
    map->setTMXFileName(mainMapFile(VQLife::getInstance()->getKukanID()));
    map->setMapType(VQGameMapTypeMain);
    map->setMasuNum(count);
    map->setMasuData(codes, count);
    map->setMasuRarity(rarities, count);
    m_mainMap = map;
    changeMap(map, VQLife::getInstance()->getMasu());
}

void VQGameLayer::changeMap(VQGameMap* map, int square) {
    if (!map) return;
    engine::Ref<VQGameMap> held = map;
    removeChildByTag(kMapViewTag);
    VQGameMapLayer* view = VQGameMapLayer::createWithMap(map);
    view->setDelegate(this);
    view->setTag(kMapViewTag);
    view->mapInit(square);
    addChild(view, -1, kMapViewTag);
    const bool main = map->getMapType() == VQGameMapTypeMain;
    if (main) {
        drawFriendOnMap();
    } else {
        removeFriendOnMap();
    }
    removeChildByTag(kLoadingBlockerTag);
    setLeftDashboardVisible(map == m_mainMap.get());
    if (auto* button = getChildByTag<KelKit::KELButtonView>(kRouletteButtonTag)) button->setTouchEnable(true);
    setParameterMasu(view->getCurrentMasu(), map->getMasuNum() - 1);
    startRouletteClickAnimation();
    updateRoulette();
    if (VQLife::getInstance()->getLtOpenReserve()) showLoveTimeStartAnim();
}

void VQGameLayer::refreshMapForSyakaijin() {
    if (!m_mainMap) return;
    m_mainMap->setTMXFileName(kAdultMap);
    m_mainMap->setMapType(VQGameMapTypeMain);
    changeMap(m_mainMap, VQLife::getInstance()->getMasu());
}
