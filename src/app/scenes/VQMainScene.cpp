#include "app/scenes/VQMainScene.h"

#include "api/client/VQAPI.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "board/VQGameLayer.h"
#include "engine/storage/Settings.h"
#include "shop/VQInAppPurchaseManager.h"
#include "toolkit/bridge/KELInAppPurchase.h"

namespace {

constexpr auto kPurchaseData = "gplay_purchase_data";
constexpr auto kPurchaseSignature = "gplay_purchase_signature";

void observePurchases() {
    VQInAppPurchaseManager::getInstance()->addTransactionObserver();
}

}  // namespace

bool VQMainScene::init() {
    if (!KELView::init()) return false;
    VQGameLayer* board = VQGameLayer::getInstance();
    board->updateAvatar(VQAvatar::getInstance()->getItemID(), VQAvatar::getInstance()->getFItemID(),
                        VQLife::getInstance()->getSex());
    board->updateBackImage();
    addChild(board, kBoard, kBoard);
    addChild(VQAvatarLayer::getInstance(), kMenu, kMenu);
    addChild(VQAPIIndicatorLayer::create(), kBusy, kBusy);
    VQManualLayer* help = VQManualLayer::getInstance();
    help->removeFromParent(false);
    addChild(help, VQManualLayer::kZOrder, VQManualLayer::kTag);

    const engine::Settings& settings = *engine::Settings::getInstance();
    const std::string data = settings.getString(kPurchaseData);
    const std::string signature = settings.getString(kPurchaseSignature);
    if (data.empty() && signature.empty()) {
        observePurchases();
    } else {
        g_oAPI.onChargingSelection(this, "", data, signature);
    }
    return true;
}

void VQMainScene::onChargingSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // The observer comes first, so that it hears the end of the transaction and forgets the stored purchase. A
    // purchase that the server refused, or that did not reach it, stays stored for the next main scene; the store
    // is listened to all the same, so that new purchases are not lost.
    observePurchases();
    if (answer.ok()) {
        const JsonReader& reader = answer;
        const std::string id = reader.has("tranid") ? picojson::value(reader.raw()->at("tranid")).to_str() : "";
        KelKit::KELInAppPurchase::completeTransaction(id);
    }
}
