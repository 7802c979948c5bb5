#include "app/scenes/VQTitleScene.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIError.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "app/menu/NoticeAlert.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/scenes/LoginBonus.h"
#include "app/scenes/VQMainScene.h"
#include "app/scenes/VQStartScene.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQErrorLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQRouletteLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQFriendCar.h"
#include "board/VQGameLayer.h"
#include "data/Constants.h"
#include "engine/actions/Action.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "toolkit/bridge/KELPlatformUtil.h"

using KelKit::KELButtonView;

namespace {

enum Tag {
    kRetryButton = 3,
    kReloadButton = 4,
    kPushYes = 5,
    kPushNo = 6,
};

constexpr auto kPreparing = "必要なデータを準備しています...";
constexpr auto kErrorText = "エラーが発生しました。";
constexpr auto kFootnote = "※場合により終了時刻が延長する場合がございます";
constexpr auto kLoginKey = "loginkey";
constexpr float kFade = 0.3f;

constexpr TextStyle kFootnoteStyle{.font = "Arial", .size = 7, .color = {255, 255, 255}};
constexpr TextStyle kDescriptionStyle{
    .font = "Helvetica-Bold", .size = 10, .color = {255, 255, 255}, .align = engine::TextAlign::left, .anchor = {0, 1}};
constexpr Color kDateColour{255, 255, 0};
constexpr Point kDescriptionTopLeft{35, 190};
constexpr float kReloadBottom = 15;

// The toy wheel of the notice, and the toy cars it sends from the lower-left corner to beyond the upper right.
constexpr Point kToyWheelCentre{52, 37};
constexpr float kToyWheelScale = 0.25f;
constexpr Point kToyStep{43, 31};
constexpr float kToyDriveSeconds = 3;
constexpr float kToyCarScale = 0.5f;
struct ToyCar {
    int colour;
    const char* sex;
    Point start;
};
/// The cars of each number of the wheel, in steps back from the corner.
const std::vector<ToyCar> kToyCars[] = {
    {{1, "m", {-1, -1}}},
    {{1, "m", {-1, 0}}, {2, "f", {0, -1}}},
    {{1, "m", {0, 0}}, {2, "f", {-1, 0}}, {3, "f", {0, -1}}},
    {{1, "m", {-1, 0}}, {2, "f", {0, -1}}, {3, "f", {-2, 0}}, {4, "m", {0, -2}}},
    {{1, "m", {0, 0}}, {2, "f", {-1, 0}}, {3, "f", {0, -1}}, {4, "m", {-2, 0}}, {5, "m", {0, -2}}},
    {{1, "m", {-1, 0}}, {2, "f", {0, -1}}, {3, "f", {-2, 0}}, {4, "m", {0, -2}}, {5, "m", {-3, 0}}, {6, "f", {0, -3}}},
};

std::string storedLoginKey() {
    return engine::Settings::getInstance()->getString(kLoginKey);
}

/// The share of the files done, as the progress shows it.
int percent(int done, int total) {
    if (total <= 0) return 0;
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.f);
}

std::string copyProgress(VQResourceManager* manager) {
    return "必要なデータを準備中です... (" +
           std::to_string(percent(manager->getCopyNumCurrent(), manager->getCopyNum())) + "％)";
}

std::string loadProgress(VQResourceManager* manager) {
    return "更新データをダウンロード中です... (" +
           std::to_string(percent(manager->getLoadNumCurrent(), manager->getLoadNum())) + "％)";
}

/// The writable folder comes first; the package's own folder stays behind it, so that a file the update has not
/// brought is still found.
void useUpdatedResources() {
    engine::Files& files = *engine::Files::getInstance();
    files.setSearchPaths({files.getWritablePath(), VQResourceManager::getInstance()->getDefinitionFactor()});
}

VQMaintenance* noticeFrom(const JsonReader& answer) {
    VQMaintenance* notice = VQMaintenance::create();
    notice->setDate(answer.text("date"));
    notice->setDescription(answer.text("description"));
    return notice;
}

}  // namespace

engine::Scene* VQTitleScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(), 0, kTag);
    return scene;
}

bool VQTitleScene::init() {
    if (!KELView::init()) return false;
    g_oAPI.setDeviceName(KelKit::KELPlatformUtil::getDeviceName());
    g_oAPI.setOSVersion(KelKit::KELPlatformUtil::getOSVersion());
    placeSprite(this, "start_back_gplay.png", kDesignCentre);
    g_oAPI.getMaintenance(this);
    return true;
}

// ---- Maintenance and the entrance limit --------------------------------------------------------------------

void VQTitleScene::getMaintenanceCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        createMaintenance(noticeFrom(answer), VQMaintenanceTypeMaintenance);
    } else if (answer.status() == "NG") {
        g_oAPI.getEntranceLimit(this, storedLoginKey());
    } else {
        showRequestFailure();
    }
}

void VQTitleScene::getEntranceLimitCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        createMaintenance(noticeFrom(answer), VQMaintenanceTypeEntranceLimit);
    } else if (answer.status() == "NG") {
        createTitle();
    } else {
        showRequestFailure();
    }
}

void VQTitleScene::createMaintenance(VQMaintenance* notice, VQMaintenanceType type) {
    const bool maintenance = type == VQMaintenanceTypeMaintenance;
    KelKit::KELView* screen = KelKit::KELView::create();
    placeSprite(screen, maintenance ? "mainte_back.png" : "mainte_back_limit.png", kDesignCentre);
    if (maintenance) placeLabel(screen, kFootnote, kFootnoteStyle, {240, 210});
    const TextStyle dateStyle{.font = "Helvetica-Bold", .size = maintenance ? 13.f : 18.f, .color = kDateColour};
    placeLabel(screen, notice->getDate(), dateStyle, {240, maintenance ? 223.f : 235.f});
    screen->addChild(
        VQRouletteLayer::create(VQRouletteLayerType6, this, -1, kToyWheelCentre, kToyWheelScale, true, false, -1));
    placeLabel(screen, notice->getDescription(), kDescriptionStyle, kDescriptionTopLeft);
    KELButtonView* reload = KELButtonView::buttonWithFile("mainte_btn_reload.png", this);
    reload->setPosition({kDesignCentre.x - reload->getContentSize().width / 2, kReloadBottom});
    reload->setUserObject(static_cast<int>(type));
    screen->addChild(reload, 0, kReloadButton);
    addChild(screen, 0, kNoticeTag);
}

// ---- Resources ---------------------------------------------------------------------------------------------

void VQTitleScene::createTitle() {
    showProgress(kPreparing);
    addChild(VQAPIIndicatorLayer::create(), VQAPIIndicatorLayer::kZOrder, VQAPIIndicatorLayer::kZOrder);
    runAction(engine::CallFunc::create([this] { resetLayer(); }));
}

void VQTitleScene::resetLayer() {
    // A new login after the board asked for one: the menu overlay is kept for the next main scene, the board
    // goes, so that the next status answer builds a new one.
    if (VQAvatarLayer::isInstance()) {
        VQAvatarLayer::getInstance()->removeFromParent();
        VQAvatarLayer::resetInstance();
    }
    if (VQGameLayer::isInstance()) {
        VQGameLayer::getInstance()->removeFromParent();
        VQGameLayer::resetInstance();
    }
    runAction(
        engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { verify(); })}));
}

void VQTitleScene::verify() {
    VQResourceManager* manager = VQResourceManager::getInstance();
    if (manager->lockStart()) {
        manager->setDelegate(this);
        manager->verify();
        return;
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([this] { verify(); })}));
}

void VQTitleScene::resourceManagerWillStartCopy(VQResourceManager* manager) {
    showProgress(copyProgress(manager));
}

void VQTitleScene::resourceManagerDidCopy(VQResourceManager* manager) {
    updateProgress(copyProgress(manager));
}

void VQTitleScene::resourceManagerWillStartLoad(VQResourceManager* manager) {
    showProgress(loadProgress(manager));
}

void VQTitleScene::resourceManagerDidLoad(VQResourceManager* manager) {
    updateProgress(loadProgress(manager));
}

void VQTitleScene::resourceManagerDidEndVerify(VQResourceManager* manager) {
    if (!manager->lockEnd()) {
        error();
        return;
    }
    hideWindow(kProgressTag);
    start();
}

void VQTitleScene::resourceManagerDidEndVerifyError(VQResourceManager* manager) {
    manager->lockEnd();
    error();
}

void VQTitleScene::error() {
    hideWindow(kProgressTag);
    showError();
}

void VQTitleScene::showProgress(const std::string& text) {
    if (getChildByTag(kProgressTag)) {
        updateProgress(text);
        return;
    }
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeWaiting, nullptr, kEmptyText, kOverlayImage);
    window->addContent(text, kPointZero);
    addChild(window, 0, kProgressTag);
}

void VQTitleScene::updateProgress(const std::string& text) {
    if (auto* window = getChildByTag<VQGameWindow>(kProgressTag)) window->setContentText(text);
}

void VQTitleScene::showError() {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, kEmptyText, kOverlayImage);
    window->addContent(kErrorText, kPointZero);
    window->addButton(this, "common_system_btn_retry.png", kRetryButton, kEmptyText, 0);
    addChild(window, 0, kErrorWindowTag);
}

void VQTitleScene::hideWindow(int tag) {
    if (engine::Node* window = getChildByTag(tag)) window->removeFromParent();
}

// ---- Login -------------------------------------------------------------------------------------------------

void VQTitleScene::start() {
    useUpdatedResources();
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("main_carsheet.plist");
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("trophysheet0-36.plist");
    // The board's own pictures share a texture, so that drawing it seldom changes textures.
    engine::SpriteFrameCache::shared().addPackedPictures("board_sheet.plist");
    const std::string key = storedLoginKey();
    if (key.empty()) {
        runAction(engine::CallFunc::create([this] { toStartSceneNeedRegist(); }));
        return;
    }
    g_oAPI.login(this, key);
}

void VQTitleScene::loginCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        handOverLoginBonus(answer);
        g_oAPI.getStatus(this);
    } else if (answer.status() == "NG") {
        showRefusal(refusalText(answer), answer, this);
    } else {
        showRequestFailure();
    }
}

void VQTitleScene::getStatusCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showNoticeAlert(error ? error->description() : kLoadFailedText, this);
        return;
    }
    // An answer that leads nowhere would leave the player waiting for ever.
    if (!answer.ok()) {
        showRequestFailure();
        return;
    }
    const std::string pushKey = KelKit::KELPushNotification::getPushKey();
    if (!pushKey.empty()) g_oAPI.registPushKey(this, pushKey);
    g_oAPI.getFriendApplyed(this);
}

void VQTitleScene::getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) {
        showRequestFailure();
        return;
    }
    g_oFriends.setFriendApplyedDatas(readAll<VQFriendData>(answer.objects("friendlist")));
    toMainScene();
}

void VQTitleScene::showRequestFailure() {
    showNoticeAlert(kLoadFailedText, this);
}

void VQTitleScene::errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) {
    // The road stops here: the notice only opens its address.
    openNoticeUrl(alert, button);
}

// ---- Leaving -----------------------------------------------------------------------------------------------

void VQTitleScene::toStartScene(bool regist) {
    engine::Director::shared().replaceScene(VQStartScene::sceneWithRegist(regist), {kFade});
}

void VQTitleScene::toMainScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(VQMainScene::create());
    engine::Director::shared().replaceScene(scene, {kFade});
    VQSoundManager::getInstance()->playBGM(VQSoundBGMGame);
}

void VQTitleScene::permitPush() {
    useUpdatedResources();
    hideWindow(kProgressTag);
    KelKit::KELView* screen = KelKit::KELView::create();
    placeBackdrop(screen, this);
    placeSprite(screen, "start_push.png", kDesignCentre);
    constexpr float kApart = 65;
    constexpr float kBottom = 3;
    KELButtonView* no = KELButtonView::buttonWithFile("start_push_no.png", this);
    no->setPosition({kDesignCentre.x - kApart - no->getContentSize().width / 2, kBottom});
    screen->addChild(no, 0, kPushNo);
    KELButtonView* yes = KELButtonView::buttonWithFile("start_push_yes.png", this);
    yes->setPosition({kDesignCentre.x + kApart - yes->getContentSize().width / 2, kBottom});
    screen->addChild(yes, 0, kPushYes);
    addChild(screen, 0, kPushPermitTag);
}

// ---- Buttons -----------------------------------------------------------------------------------------------

void VQTitleScene::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    switch (button->getTag()) {
        case kRetryButton:
            if (engine::Node* window = getChildByTag(kErrorWindowTag)) window->runAction(engine::RemoveSelf::create());
            verify();
            break;
        case kReloadButton: {
            const int* type = std::any_cast<int>(&button->getUserObject());
            if (engine::Node* screen = getChildByTag(kNoticeTag)) screen->runAction(engine::RemoveSelf::create());
            if (type && *type == VQMaintenanceTypeEntranceLimit) {
                g_oAPI.getEntranceLimit(this, storedLoginKey());
            } else {
                g_oAPI.getMaintenance(this);
            }
            break;
        }
        case kPushYes:
        case kPushNo:
            VQAvatar::getInstance()->setPushKeyPermit(button->getTag() == kPushYes ? "OK" : "NG");
            removeChildByTag(kPushPermitTag);
            start();
            break;
        default: break;
    }
}

// ---- The toy wheel -------------------------------------------------------------------------------------------

void VQTitleScene::rouletteLayerDidEndRotation(VQRouletteLayer* wheel) {
    const int number = wheel->getDeme();
    // The wheel is ready for the next spin at once, with a number of its own again.
    wheel->stop();
    wheel->setDeme(-1);
    if (number < 1 || number > static_cast<int>(std::size(kToyCars))) return;
    for (const ToyCar& toy : kToyCars[number - 1]) {
        VQFriendCar* car = VQFriendCar::createWithColor(toy.colour, toy.sex, nullptr);
        if (!car) continue;
        car->setPosition({toy.start.x * kToyStep.x, toy.start.y * kToyStep.y});
        car->setPlayerCarDirection(VQGameMapMoveRowDown);
        car->setScale(kToyCarScale);
        addChild(car);
        car->runAction(engine::Sequence::create(
            {engine::MoveBy::create(kToyDriveSeconds, {480 + 2 * kToyStep.x, 320 + 2 * kToyStep.y}),
             engine::RemoveSelf::create()}));
    }
}
