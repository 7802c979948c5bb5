/*
 * Shows the outcome of a job training, reports it on a tap and closes the board's job map once the
 * server has answered. The running totals live in the VQGameJobMapManager singleton:
 * showHeartResult() reads them, buttonEvent() sends them, and onJobEndCompleted() writes the
 * reward back there for showGetItem() to read. Two flags steer the exchange: m_reportPending lets
 * one report out at a time, and m_ended makes later taps and answers change nothing once an
 * outcome is settled.
 */
#include "events/VQGameJobMapEndLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQGameJob.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "events/BoardLink.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

// The window's body carries this key, and buttonEvent() compares against it to treat a body tap
// like the back button.
constexpr auto kNextKey = "heartresultnext";

// Reaching the threshold exactly is enough: 30 points of 30 succeed, 29 fail. Window and report
// both ask here, so they cannot disagree.
bool succeeded(const VQGameJobMapManager& run) {
    return run.getHeart() >= run.getThreshold();
}

}  // namespace

bool VQGameJobMapEndLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    showHeartResult();
    return true;
}

void VQGameJobMapEndLayer::showHeartResult() {
    refresh();
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    const bool success = succeeded(*run);
    std::string text = "集めた職業ポイントは" + std::to_string(run->getHeart()) + "でした！\n";
    text += success
                ? "やったね、大成功！！\nそれでは通常マップに戻ります。"
                : "ポイントが足りずアイテムを入手できなかった......\n次は頑張ろう！\nそれでは通常マップに戻ります。";
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeJobMap, this, kNextKey, kOverlayImage);
    window->addContent(text, kPointZero);
    if (success) {
        window->addImage("event_item_back.png", kDesignCentre, 1);
        // The picture shows the item the run holds before any report; the popup later shows the
        // item named by the server's answer.
        window->addImage(
            VQAvatarItem::getItemName(run->getItemID(), run->getItemType(), VQLife::getInstance()->getSex()),
            kDesignCentre, 1);
    }
    window->addButtonCenterBottom(this, "job_btn_normal_back.png", kBackTag);
    addChild(window);
    m_window = window;
    SuperAnim::SuperAnimNode* node =
        makeFullScreenAnimation(success ? "event_img014.sam" : "event_img011.sam", kAnimTag, this);
    if (node) window->addChild(node, 0, kAnimTag);
    m_animQueue.reset(node);
    if (success) {
        m_animQueue.push({"ef_kira", "ef_kira-loop"});
    } else {
        m_animQueue.push("ef_down-loop");
    }
    // Starts the first section; from then on each section's end calls back through
    // OnAnimSectionEnd().
    playAnimNext();
}

void VQGameJobMapEndLayer::playAnimNext() {
    // A section may end after refresh() has dropped the window that carries the animation; there
    // is nothing left to play then.
    if (!m_window) return;
    m_animQueue.playNext();
}

void VQGameJobMapEndLayer::OnAnimSectionEnd(int, const std::string&) {
    playAnimNext();
}

void VQGameJobMapEndLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this, button](int tag) {
        // The pointer form of any_cast gives null when the button holds something other than a
        // string, so such a button is simply not taken for the body.
        const auto* key = std::any_cast<std::string>(&button->getUserObject());
        const bool body = tag == VQGameWindow::kBodyTag && key && *key == kNextKey;
        if (tag != kBackTag && !body) return false;
        VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
        if (m_reportPending && !m_ended) {
            // Cleared before the call, so further taps send nothing while the answer is awaited,
            // and a failure can set it again even if it is delivered during the call.
            m_reportPending = false;
            g_oAPI.onJobEnd(this, run->getKey(), succeeded(*run) ? 1 : 0);
        }
        VQSoundManager::getInstance()->changeBGM(VQSoundBGMGame);
        return true;
    });
}

void VQGameJobMapEndLayer::onJobEndCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        // The report did not arrive: the next tap sends it again.
        m_reportPending = true;
        return;
    }
    // An outcome is already settled, so a second answer must not close the board or queue a reward
    // again.
    if (m_ended) return;
    if (answer.status() != "OK") {
        // The server keeps no run under this key: the window closes without a reward.
        m_ended = true;
        callNextStep(this, [this] { end(); });
        return;
    }
    const int itemID = answer.integer("itemid");
    m_ended = true;
    // An item ID below 1 means the run brought no reward, and the window just closes.
    if (itemID < 1) {
        callNextStep(this, [this] { end(); });
        return;
    }
    // Has to come before showGetItem(), which takes the whole item from the run and not from the
    // answer.
    VQGameJobMapManager::getInstance()->setItem(
        itemID, answer.text("itemtype"), answer.text("itemname"), answer.text("itemdescription"),
        answer.integer("itemrare"), answer.integer("itemcount"), answer.integer("itemkyuyo"),
        answer.integer("itemchiryoku"), answer.integer("itemtairyoku"), answer.integer("itemmiryoku"));
    end();
    showGetItem();
}

void VQGameJobMapEndLayer::showGetItem() {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    VQAvatarItemData* item = VQAvatarItemData::create();
    item->setID(run->getItemID());
    item->setType(run->getItemType());
    item->setName(run->getItemName());
    item->setDescription(run->getItemDescription());
    item->setRare(run->getItemRare());
    item->setCount(run->getItemCount());
    item->setKyuyo(run->getItemKyuyo());
    item->setChiryoku(run->getItemChiryoku());
    item->setTairyoku(run->getItemTairyoku());
    item->setMiryoku(run->getItemMiryoku());
    boardlink::queueRewardPopup(item);
}

void VQGameJobMapEndLayer::end() {
    boardlink::closeOnBoard(this);
    boardlink::endJobMap();
}

void VQGameJobMapEndLayer::refresh() {
    // The window leaves through an action while m_window is cleared at once, so the other methods
    // treat it as gone even if it is still attached.
    if (VQGameWindow* window = m_window) window->runAction(engine::RemoveSelf::create());
    m_window = nullptr;
}

void VQGameJobMapEndLayer::refreshOverlay() {
    if (VQGameWindow* window = m_window) window->removeChildByTag(kOverlayTag);
}
