// The start scene's requests: registration, take-over, login, the new life, the status and the applications.

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/menu/NoticeAlert.h"
#include "app/scenes/LoginBonus.h"
#include "app/scenes/VQStartScene.h"
#include "board/VQGameLayer.h"
#include "engine/storage/Settings.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace {

constexpr auto kWrongCode = "IDかコードが正しくありません。";

}  // namespace

void VQStartScene::keepKeyAndLogin(const std::string& key) {
    engine::Settings& settings = *engine::Settings::getInstance();
    settings.setString("loginkey", key);
    settings.setBool("VQBgmOnOff", true);
    settings.flush();
    g_oAPI.login(this, key);
}

void VQStartScene::registCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showNoticeAlert(kTryAgainText, this);
    } else if (answer.ok()) {
        keepKeyAndLogin(answer.text("key"));
    } else if (answer.status() == "NG") {
        showRefusal(nameRefusalText(answer), answer, this);
    }
}

void VQStartScene::loginCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        refresh();
        showNoticeAlert(kLoadFailedText, this);
    } else if (answer.ok()) {
        handOverLoginBonus(answer);
        if (m_isTakeover) {
            g_oAPI.getStatus(this);
        } else {
            showStart1();
        }
    } else if (answer.status() == "NG") {
        refresh();
        showRefusal(refusalText(answer), answer, this);
    }
}

void VQStartScene::onStartSelectionCompleted(picojson::object* result, VQAPIError* error) {
    if (Answer{result, error}.ok()) g_oAPI.getStatus(this);
}

void VQStartScene::getStatusCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    const std::string pushKey = KelKit::KELPushNotification::getPushKey();
    if (!pushKey.empty()) {
        VQAvatar::getInstance()->setPushKey(pushKey);
        g_oAPI.registPushKey(this, pushKey);
    }
    g_oAPI.getFriendApplyed(this);
    VQGameLayer* board = VQGameLayer::getInstance();
    if (const auto life = answer.object("life")) {
        VQLife::getInstance()->setRoulette(life->integer("roulette"));
        board->setRemain(life->integer("remain"));
    }
}

void VQStartScene::getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    g_oFriends.setFriendApplyedDatas(readAll<VQFriendData>(answer.objects("friendlist")));
    toMainScene();
}

void VQStartScene::checkAvatarTakeoverCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showNoticeAlert(kTryAgainText, this);
        return;
    }
    if (answer.status() == "NG") {
        showNoticeAlert(kWrongCode, this);
        return;
    }
    if (!answer.ok()) return;
    VQAvatar& avatar = *VQAvatar::getInstance();
    if (!m_avatarBeforeCheck) {
        m_avatarBeforeCheck = avatar;
        m_sexBeforeCheck = m_sex;
        m_carBeforeCheck = m_car;
    }
    if (const auto found = answer.object("avatar")) avatar.fill(*found);
    if (const auto life = answer.object("life")) {
        m_sex = life->text("sex");
        m_car = life->integer("car");
    }
    showTakeOverConfirm();
}

void VQStartScene::onAvatarTakeoverCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showNoticeAlert(kTryAgainText, this);
    } else if (answer.ok()) {
        m_isTakeover = true;
        m_avatarBeforeCheck.reset();
        keepKeyAndLogin(answer.text("key"));
    } else if (answer.status() == "NG") {
        showNoticeAlert(kWrongCode, this);
    }
}

void VQStartScene::errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) {
    openNoticeUrl(alert, button);
}
