/*
 * Builds the popup for a chosen participant and carries its one decision through two servers. init
 * picks the buttons by tab, and buttonEvent turns their tags into steps. An invitation may first
 * ask the socket manager about the partner's presence; didEndCheckEntry then invites or offers the
 * computer. Requests go out through g_oAPI and come back to the Completed methods, where
 * accepted() stops refusals before the invitation or the reply reaches the socket manager. The
 * love key kept there ties these steps together.
 */
#include "love/lobby/VQGameBridalPlayerLayer.h"

#include <string_view>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameBridalPlayerDetailLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "engine/actions/Action.h"
#include "love/LoveBoardCalls.h"
#include "love/socket/VQSocketManager.h"
#include "shop/VQItemShopLayer.h"

using KelKit::KELButtonView;

namespace {

constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kInviteHeading = "lovegame_ask_text.png";
constexpr auto kReplyHeading = "lovegame_invted_text.png";
constexpr auto kShopButton = "loveevent_btn_itemshop.png";
constexpr Point kCloseCorner = kDesignCentre + Point{141, 96};
constexpr Point kHeadingCentre = kDesignCentre + Point{0, 114};
constexpr Point kTicketCentre = kDesignCentre + Point{0, 85};
constexpr Point kFigureCentre = kDesignCentre + Point{-100, 0};
constexpr Point kDetailCorner = kDesignCentre + Point{-25, -70};
constexpr TextStyle kTicketStyle{.size = 13, .color = {255, 0, 0}};

constexpr auto kTicketUse = "※LOVEチケットを1枚消費します。";
constexpr auto kNoTicket = "※LOVEチケットがありません。";
constexpr auto kComputerQuestion = "相手が不在のため、CPUとのゲームになります。\nよろしいですか？";
constexpr auto kRequestFailed = "LOVEタイム中にエラーが発生しました。";
constexpr auto kPartnerLeft = "相手は用事を思い出して帰ってしまいました。";

/// What the server's refusals say, and whether their OK leaves LOVE time after an invitation and after a reply.
struct Refusal {
    std::string_view error;
    const char* text;
    bool leavesAfterInvite;
    bool leavesAfterReply;
};
// The "error" text is matched whole, and the first match decides. One refusal may end differently
// by step: "partner error" after an invitation gets kLeaveOkTag, whose OK calls endBridal(), while
// after a reply it gets kCloseOkTag, whose OK closes only the popup.
constexpr Refusal kRefusals[] = {
    {"lovetime is closed", "LOVEタイムが終了しました。", true, true},
    {"no ticket", "LOVEチケットがありません。", false, false},
    {"inviter error", "あなたは既に結婚しています。", false, false},
    {"inviter not entry", "あなたはLOVEタイムに参加していません。", false, false},
    {"partner error", "相手が結婚してしまいました。参加者リストを更新してください。", true, false},
    {"partner not entry", kPartnerLeft, false, false},
};

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

bool VQGameBridalPlayerLayer::init(VQGameBridalPlayerLayerDelegate* delegate, VQBridalPlayer* player,
                                   VQBridalTabType tab, int entryFlag) {
    // A missing player fails here, before the popup takes the player role, so a popup that cannot
    // be built does not displace the delegate already set.
    if (!KELView::init() || !player) return false;
    manager()->setDelegatePlayer(this);
    m_player = player;
    m_tabType = tab;
    m_entryFlag = entryFlag;
    m_delegate = delegate;

    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeLoveEvent, nullptr, "", kOverlayImage);
    window->addButtonFree(this, kClose, kCloseTag, kCloseCorner);
    // The lobby beneath is dimmed already.
    window->addButtonBlock(this, kClearOverlayImage, kBlockerTag);
    addChild(window, 0, kWindowTag);

    if (tab == VQBridalTabTypeAsk) {
        window->addImage(kInviteHeading, kHeadingCentre, 1);
        const int tickets = VQAvatar::getInstance()->getLoveTicket();
        std::string notice = kNoTicket;
        // The cost is only announced here; this popup does not lower the count itself. With 3
        // tickets the notice ends in "3 → 2枚"; with 0 the default notice stays and the shop button
        // takes the place of yes and no.
        if (tickets >= 1) {
            window->addButton(this, kYesButtonImage, kInviteYesTag, kNoButtonImage, kInviteNoTag);
            notice = kTicketUse + std::to_string(tickets) + " → " + std::to_string(tickets - 1) + "枚";
        } else {
            window->addButton(this, kShopButton, kShopTag, "", 0);
        }
        placeLabel(window->getContentView(), notice, kTicketStyle, kTicketCentre, 1);
    } else {
        window->addImage(kReplyHeading, kHeadingCentre, 1);
        window->addButton(this, kYesButtonImage, kReplyYesTag, kNoButtonImage, kReplyNoTag);
    }

    VQAvatarCellLayer* figure =
        VQAvatarCellLayer::create(player->getItemID(), player->getFItemID(), player->getSex(), nullptr);
    figure->setPosition(kFigureCentre);
    window->getContentView()->addChild(figure, 1);

    VQGameBridalPlayerDetailLayer* detail = VQGameBridalPlayerDetailLayer::create();
    detail->addTotalAssets(player->getTotalAssets());
    detail->addSex(player->getSex());
    detail->addJob(player->getJob());
    detail->addMoney(player->getMoney());
    detail->addMasu(player->getMasu());
    detail->addHeart(player->getHeart());
    detail->addName(player->getNickName());
    detail->setPosition(kDetailCorner);
    window->getContentView()->addChild(detail, 1);
    return true;
}

void VQGameBridalPlayerLayer::setButtonEnable(bool enable) {
    auto* window = getChildByTag<VQGameWindow>(kWindowTag);
    if (!window) return;
    // Out of sight too while they rest: the window that waits stands where they are.
    for (int tag : {kCloseTag, kInviteYesTag, kInviteNoTag}) {
        // Without tickets the window has no yes and no buttons, so each lookup is tested. The
        // reply buttons are not in the list, as only an invitation waits for the entry check.
        if (KELButtonView* button = window->getButton(tag)) {
            button->setTouchEnable(enable);
            button->setVisible(enable);
        }
    }
}

void VQGameBridalPlayerLayer::close() {
    // The owner may drop its reference when told, and the parent drops another. This one keeps the
    // popup alive until both calls have returned.
    engine::Ref<VQGameBridalPlayerLayer> keep(this);
    if (VQGameBridalPlayerLayerDelegate* owner = m_delegate) owner->vqBridalPlayerLayerOnBack(this);
    removeFromParent();
}

void VQGameBridalPlayerLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kInviteYesTag:
                // With flag 1 the realtime server is asked first, and didEndCheckEntry goes on
                // from its answer. With any other value the request goes straight to the game
                // server.
                if (m_entryFlag == 1) {
                    manager()->onBridalCheckEntry(m_player->getLifeID());
                    // Hidden while the answer is awaited, so that a second tap cannot ask again.
                    setButtonEnable(false);
                } else {
                    invite();
                }
                break;
            case kCloseTag:
            case kInviteNoTag:
            // close() takes the popup from its parent, so it is handed to callNextStep instead of
            // running inside the event of one of the popup's own buttons.
            case kCloseOkTag: callNextStep(this, [this] { close(); }); break;
            case kReplyYesTag: reply(true); break;
            case kReplyNoTag: reply(false); break;
            case kLeaveOkTag: manager()->endBridal(); break;
            case kComputerYesTag:
                // The question may be gone already, hence the test. It is removed through an
                // action because the tapped button sits inside it.
                if (engine::Node* question = getChildByTag(kComputerWindowTag)) {
                    question->runAction(engine::RemoveSelf::create());
                }
                g_oAPI.onLoveGameInviteCPU(this, m_player->getLifeID());
                break;
            case kComputerNoTag:
                if (engine::Node* question = getChildByTag(kComputerWindowTag)) {
                    question->runAction(engine::RemoveSelf::create());
                }
                // Nothing else gives the buttons back that the entry check took.
                setButtonEnable(true);
                break;
            case kShopTag: openShop(); break;
            // The blocker's tag has no case, so a tap on it starts nothing.
            default: return false;
        }
        return true;
    });
}

void VQGameBridalPlayerLayer::invite() {
    g_oAPI.onLoveGameInvite(this, m_player->getLifeID());
}

void VQGameBridalPlayerLayer::reply(bool accept) {
    // The server's answer brings only a result and an error, so the choice is kept for
    // onLoveGameReplyCompleted.
    m_isAccept = accept;
    VQSocketManager* sockets = manager();
    // A received invitation already carries its key, which must be set before the request reads it
    // back. A sent invitation gets its key only with the game server's answer.
    sockets->setLoveKey(m_player->getLoveKey());
    g_oAPI.onLoveGameReply(this, sockets->getLoveKey(), accept ? 1 : 0);
}

void VQGameBridalPlayerLayer::openShop() {
    showOnOverlay(VQItemShopLayer::create(VQItemShopLayerFromTypeShop, nullptr));
    callNextStep(this, [this] { close(); });
}

void VQGameBridalPlayerLayer::didEndCheckEntry(int entry) {
    if (entry == 1) {
        invite();
        return;
    }
    // A repeated answer replaces the question instead of stacking another, so the lookup by tag in
    // buttonEvent meets a single window.
    removeChildByTag(kComputerWindowTag);
    VQGameWindow* question = makeQuestion(kComputerQuestion, this, kComputerYesTag, kComputerNoTag);
    addChild(question, 1, kComputerWindowTag);
}

void VQGameBridalPlayerLayer::didEndError(VQBridalErrorType reason) {
    showError(reason);
}

void VQGameBridalPlayerLayer::showError(VQBridalErrorType reason) {
    // These three reasons share one text; any other reason shows nothing here.
    if (reason == VQBridalErrorTypePartnerGone || reason == VQBridalErrorTypePartnerLeft ||
        reason == VQBridalErrorTypePartnerAway) {
        showAlert(kPartnerLeft, kCloseOkTag);
    }
}

void VQGameBridalPlayerLayer::showAlert(const std::string& text, int okTag) {
    // Layer 2 puts the alert above the question at 1 and the window at 0. The tag given to its OK
    // decides what buttonEvent does next.
    addChild(makeNotice(text, this, okTag), 2, kAlertTag);
}

bool VQGameBridalPlayerLayer::accepted(picojson::object* result, VQAPIError* error, bool afterReply) {
    const Answer answer{result, error};
    // This test comes first because it brings an alert whose OK ends LOVE time. failed(), and a
    // status that is neither "OK" nor "NG", end the step with no alert from here.
    if (answer.error()) {
        showAlert(kRequestFailed, kLeaveOkTag);
        return false;
    }
    if (answer.failed()) return false;
    const std::string status = answer.status();
    if (status == "OK") return true;
    if (status != "NG") return false;
    const std::string reason = answer.text("error");
    for (const Refusal& refusal : kRefusals) {
        if (refusal.error != reason) continue;
        const bool leaves = afterReply ? refusal.leavesAfterReply : refusal.leavesAfterInvite;
        showAlert(refusal.text, leaves ? kLeaveOkTag : kCloseOkTag);
        return false;
    }
    // A refusal of no known kind: said as a failure, and only the popup closes.
    showAlert(kRequestFailed, kCloseOkTag);
    return false;
}

void VQGameBridalPlayerLayer::onLoveGameInviteCompleted(picojson::object* result, VQAPIError* error) {
    if (!accepted(result, error, false)) return;
    VQSocketManager* sockets = manager();
    // The key arrives with the game server's OK and is stored before the realtime server hears of
    // the invitation.
    sockets->setLoveKey(JsonReader(result).text("lovekey"));
    const VQBridalPlayer& player = *m_player;
    sockets->onBridalInvite(player.getLifeID(), player.getHeart(), player.getSpouse(), player.getPartner(),
                            player.getFriend(), player.getMarriage());
}

void VQGameBridalPlayerLayer::onLoveGameInviteCPUCompleted(picojson::object* result, VQAPIError* error) {
    if (!accepted(result, error, false)) return;
    VQSocketManager* sockets = manager();
    sockets->setLoveKey(JsonReader(result).text("lovekey"));
    const VQBridalPlayer& player = *m_player;
    sockets->onBridalInvitedCPU(player.getLifeID(), player.getNickName(), player.getItemID(), player.getFItemID(),
                                player.getCar(), player.getHeart());
}

void VQGameBridalPlayerLayer::onLoveGameReplyCompleted(picojson::object* result, VQAPIError* error) {
    if (!accepted(result, error, true)) return;
    // After an acceptance the popup stays open; after a refusal the inviter's side is cancelled
    // and the popup closes.
    if (m_isAccept) {
        manager()->onBridalInvited(m_player->getLifeID());
        return;
    }
    manager()->onBridalInvitedCancel(m_player->getLifeID());
    callNextStep(this, [this] { close(); });
}
