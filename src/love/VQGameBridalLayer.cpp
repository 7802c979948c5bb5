// The lobby: its connection, the entry, the two lists and the popup of a tapped participant.

#include "love/VQGameBridalLayer.h"

#include <cmath>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "friends/VQFriendshipLayer.h"
#include "love/LoveBoardCalls.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "love/socket/VQSocketManager.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr auto kPreparing = "LOVEタイムの準備をしています...";
constexpr auto kFull = "LOVEタイムの参加人数がいっぱいです。";
constexpr auto kClosed = "LOVEタイムが終了しました。";
constexpr auto kConnectionFailed = "通信エラーが発生しました。";
constexpr auto kHeartFull = "これ以上ラブラブにはなれませんが、よろしいですか？";
constexpr auto kNobodyHere = "現在、参加者はいないようです...";
constexpr auto kNoInvitation = "お誘いは、まだ来てないようです...";

constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kInviteFriends = "loveevent_btn_invite.png";
constexpr auto kListFrame = "lovegame_btn_ask_list_frame.png";
constexpr auto kAskOn = "lovegame_btn_ask_list_on.png";
constexpr auto kAskOff = "lovegame_btn_ask_list_off.png";
constexpr auto kInvitedOn = "lovegame_btn_invited_list_on.png";
constexpr auto kInvitedOff = "lovegame_btn_invited_list_off.png";
constexpr auto kLetter = "lovegame_btn_invited_list_letter.png";
constexpr auto kHelpSetting = "manual_lovetime2";
constexpr auto kHelpPicture = "tutorial_lovetime2.png";

constexpr auto kCellBack = "subfriend_list_back.png";
constexpr auto kNamePlate = "friend_list_name.png";
constexpr auto kHeart = "friend_list_heart.png";
constexpr auto kSpouseMark = "friend_detail_partner.png";
constexpr auto kCompanyIcon = "friend_icon_company.png";
constexpr auto kFriendIcon = "friend_icon_friend.png";
constexpr auto kMarriedIcon = "friend_icon_married.png";

constexpr Point kCloseCorner{381, 256};
constexpr Point kFrameCentre{238, 154};
constexpr Point kAskTabCorner{80.5f, 249};
constexpr Point kInvitedTabCorner{235.5f, 249};
constexpr Point kLetterCentre{262, 282};
constexpr Point kListCorner{87, 52};
constexpr int kColumns = 2;
constexpr float kCellGap = 8;
// The left inset of 15 plus the gap of 8 between the two columns, so the right column ends exactly
// at the list's right edge: 15 + cell + 8 + cell = 2 * cell + 23. Change it together with
// kCellLeft and kCellGap.
constexpr float kListMargin = 23;
constexpr float kCellLeft = 15;
constexpr float kFigureScale = 0.48f;
constexpr float kSpouseScale = 0.45f;
/// Notices of the end stand above everything the lobby shows.
constexpr int kEndNoticeZ = 90000;

constexpr TextStyle kEmptyStyle{.size = 12, .color = {0, 0, 0}, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};
constexpr TextStyle kHeartStyle{
    .size = 12, .color = {255, 41, 135}, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

// A picture that gives no texture counts as zero in size, so callers need no null check.
Size pictureSize(const char* file) {
    engine::Texture* texture = engine::TextureCache::shared().addImage(file);
    return texture ? texture->getContentSize() : kSizeZero;
}

}  // namespace

// ---- Coming and going -----------------------------------------------------------------------------------------

bool VQGameBridalLayer::init() {
    if (!KELView::init()) return false;
    VQSocketManager* sockets = manager();
    sockets->openSock();
    sockets->setDelegate(this);
    // The tag serves as the z-order too: 30000 puts the waiting window over the lobby's other
    // children but under an end notice at 90000. It stays up through the whole entry, until
    // showBridal or an end notice takes its place.
    addChild(makeWaiting(kPreparing), kPreparingTag, kPreparingTag);
    return true;
}

VQGameBridalLayer::~VQGameBridalLayer() {
    // The main role reads empty once this lobby is dying; a lobby that holds it now has a connection of its own.
    VQSocketManager* sockets = VQSocketManager::getInstance();
    if (!sockets->getDelegate()) sockets->closeSock();
}

// The friends screen is handed to the overlay first, then the connection ends. leaveBoard comes
// last because the lobby gives itself up there, and no member may be used after it.
void VQGameBridalLayer::leave(bool inviteFriends) {
    if (inviteFriends) showOnOverlay(VQFriendshipLayer::create());
    manager()->closeSock();
    leaveBoard(this);
}

void VQGameBridalLayer::removePreparing() {
    removeChildByTag(kPreparingTag);
}

// `okTag` goes on the button and `tag` on the notice itself. With kCloseTag the OK button leaves
// the lobby through buttonEvent, and the notice is raised above all else; other notices stand at
// 0.
void VQGameBridalLayer::showNotice(const std::string& text, int okTag, int tag) {
    addChild(makeNotice(text, this, okTag), okTag == kCloseTag ? kEndNoticeZ : 0, tag);
}

// Serves both the end of the entry and a tap on the ask tab. The answer arrives in
// getLoveTimeEntryCompleted, which shows the ask tab, so that tab changes when the new list is
// there and not at the tap.
void VQGameBridalLayer::requestEntryList() {
    g_oAPI.getLoveTimeEntry(this);
}

// ---- Entry ----------------------------------------------------------------------------------------------------

void VQGameBridalLayer::didEndCheckNum(bool ok) {
    // First link of the entry chain: registering leads to didEndRegist, that to
    // onLoveTimeEntryCompleted, that to the list request, and its answer to showBridal. Each link
    // starts the next, so a step that is left out keeps the player at the waiting window.
    if (ok) {
        manager()->onBridalRegist();
        return;
    }
    removePreparing();
    showNotice(kFull, kCloseTag);
}

void VQGameBridalLayer::didEndRegist(VQBridalGameType, const std::string&, int, int, int, int) {
    // The partner's data in the arguments is not used here; a running game is read from the socket
    // manager once the list is shown.
    g_oAPI.onLoveTimeEntry(this);
}

void VQGameBridalLayer::onLoveTimeEntryCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // An error and the status "NG" end the same way: the lobby reports that LOVE time is over, and
    // its OK button leaves.
    if (answer.error() || answer.status() == "NG") {
        removePreparing();
        showNotice(kClosed, kCloseTag);
        return;
    }
    if (answer.ok()) requestEntryList();
}

void VQGameBridalLayer::getLoveTimeEntryCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.error() || answer.status() == "NG") {
        removePreparing();
        showNotice(kClosed, kCloseTag);
        return;
    }
    if (!answer.ok()) return;
    m_entryFlag = answer.integer("marriage");
    // The new list is built aside and moved in when complete, so m_entryList goes from nothing, or
    // from the old list, to the full new one in a single step.
    PlayerList players;
    for (const JsonReader& entry : answer.objects("entrylist")) {
        VQBridalPlayer* player = VQBridalPlayer::createFrom(entry);
        // This index counts from 1, whereas recordAt and the cell tags count from 0: the first
        // participant has index 1 and tag kCellTag + 0.
        player->setIndex(static_cast<int>(players.size()) + 1);
        // Only an invitation brings a key.
        player->setLoveKey("");
        players.emplace_back(player);
    }
    m_entryList = std::move(players);
    showBridal(VQBridalTabTypeAsk);
    // A game of this player that the server still plays is opened again.
    VQSocketManager* sockets = manager();
    // Comes after showBridal so that the lobby already stands behind the game when it is over.
    if (sockets->getType() != VQBridalGameTypeNone) {
        startGame(sockets->getType(), sockets->getPartnerNickName(), sockets->getPartnerItemID(),
                  sockets->getPartnerFItemID(), sockets->getPartnerCar(), 1);
    }
}

// ---- The window and its lists ---------------------------------------------------------------------------------

VQGameWindow* VQGameBridalLayer::lobbyWindow() const {
    // Null until showBridal has built the window once, so callers check the result.
    return getChildByTag<VQGameWindow>(kWindowTag);
}

// Null means that the ask list has not come yet, while an empty list is a valid pointer and leads
// to the "nobody here" text. The invited list exists from the start, so that tab never gives null.
const VQGameBridalLayer::PlayerList* VQGameBridalLayer::listOf(VQBridalTabType tab) const {
    if (tab != VQBridalTabTypeAsk) return &m_invitedList;
    return m_entryList ? &*m_entryList : nullptr;
}

// Gives null for the initial index -1 and for an index past the end, which can happen when a
// shorter list has replaced the one that was tapped. The pointer is borrowed from the list;
// callers keep it in m_selectedPlayer, which holds a reference.
VQBridalPlayer* VQGameBridalLayer::recordAt(int index) const {
    const PlayerList* list = listOf(m_tabType);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

void VQGameBridalLayer::dropList() {
    VQGameWindow* window = lobbyWindow();
    engine::Node* list = window ? window->getChildByTag(kListTag) : nullptr;
    if (!list) return;
    list->setTag(engine::kNoTag);
    list->runAction(engine::RemoveSelf::create());
}

// Builds the window on the first call and afterwards swaps just the list in it. m_tabType has to
// be set before the rest runs, because setEnableTab and makeList read it instead of taking the tab
// as an argument.
void VQGameBridalLayer::showBridal(VQBridalTabType tab) {
    removePreparing();
    m_tabType = tab;
    VQGameWindow* window = lobbyWindow();
    if (window) {
        dropList();
    } else {
        window = VQGameWindow::create(VQGameWindowTypeLoveEvent, nullptr, "", kOverlayImage);
        window->addButtonFree(this, kClose, kCloseTag, kCloseCorner);
        window->addImage(kListFrame, kFrameCentre, 1);
        window->addButtonCenterBottom(this, kInviteFriends, kInviteFriendsTag);
        // Has to precede setEnableTab and showButtonFriendInvite, which look the window up by this
        // tag and do nothing when they don't find it.
        addChild(window, 0, kWindowTag);
        // The two tab pictures are just a start; setEnableTab below puts them right for the tab
        // that was asked for.
        placeButton(window, kAskOn, this, kAskTabCorner, kAskTabTag)->setTouchDownEffectEnable(false);
        placeButton(window, kInvitedOff, this, kInvitedTabCorner, kInvitedTabTag)->setTouchDownEffectEnable(false);
    }
    setEnableTab();
    showButtonFriendInvite();
    if (const PlayerList* players = listOf(tab)) window->addChild(makeList(*players), 0, kListTag);
    VQManualLayer::showOnce(kHelpSetting, kHelpPicture);
}

KELScrollView* VQGameBridalLayer::makeList(const PlayerList& players) {
    const Size cell = pictureSize(kCellBack);
    const int count = static_cast<int>(players.size());
    // Rounds up, so an odd last player gets a row: 5 players give (5 + 1) / 2 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const Size visible{2 * cell.width + kListMargin, 2 * cell.height + kCellGap};
    // Each row takes a cell and a gap, less the gap after the last row, but never less than the
    // visible height. With cells 70 high, 3 rows need 3 * 78 - 8 = 226 against 148 visible; with
    // no players the formula gives -8 and the visible height is used.
    const Size content{visible.width,
                       std::max((cell.height + kCellGap) * static_cast<float>(rows) - kCellGap, visible.height)};
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = false;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->setContentSize(visible);
    list->setViewSize(content);
    list->setPosition(kListCorner);
    // Coordinates grow upwards, so offset 0 would show the foot of the content. In the example
    // above 148 - 226 = -78 brings the first row to the top; a list that fits gets 0.
    list->setViewOffset({0, visible.height - content.height});
    if (count == 0) {
        // The text follows m_tabType and not the list handed in, so the two have to belong
        // together.
        engine::Label* label = engine::Label::create(m_tabType == VQBridalTabTypeAsk ? kNobodyHere : kNoInvitation,
                                                     kEmptyStyle.font, kEmptyStyle.size);
        label->setAnchorPoint(kEmptyStyle.anchor);
        label->setHorizontalAlignment(kEmptyStyle.align);
        label->setColor(kEmptyStyle.color);
        label->setPosition({10, 180});
        list->addView(label);
        return list;
    }
    for (int i = 0; i < count; ++i) {
        KELView* row = makeCell(players[static_cast<std::size_t>(i)], i, cell.width, cell.height);
        const int line = i / kColumns;
        row->setPosition({(cell.width + kCellGap) * static_cast<float>(i % kColumns) + kCellLeft,
                          content.height - (cell.height + kCellGap) * static_cast<float>(line)});
        list->addView(row);
    }
    return list;
}

KELView* VQGameBridalLayer::makeCell(VQBridalPlayer* player, int index, float width, float height) {
    KELView* cell = KELView::create();
    // The cell's button and its figure share this tag, so a tap on either one gives the index back
    // by subtracting kCellTag: 20003 is the fourth player.
    const int tag = kCellTag + index;
    placeButton(cell, kCellBack, this, {0, -height}, tag)->setTouchDownEffectEnable(false);
    VQAvatarCellLayer* figure =
        VQAvatarCellLayer::create(player->getItemID(), player->getFItemID(), player->getSex(), this);
    figure->setScale(kFigureScale);
    figure->setPosition({width / 2, -34});
    cell->addChild(figure, 1, tag);
    engine::Sprite* plate = placeSprite(cell, kNamePlate, {2, -67}, 2);
    plate->setAnchorPoint({0, 1});
    const TextStyle nameStyle{.size = 12, .color = VQBridalPlayer::getSexColor(player->getSex())};
    placeLabel(cell, player->getNickName(), nameStyle, {width / 2, -78}, 3);
    // The heart count belongs to partners; for others neither the heart nor the number is drawn.
    if (player->getPartner() == 1) {
        placeSprite(cell, kHeart, {width / 2 + 30, -58}, 2);
        placeLabel(cell, "×" + std::to_string(player->getHeart()), kHeartStyle, {width / 2 + 40, -58}, 3);
    }
    int shown = 0;
    for (const auto& [flag, icon] :
         {std::pair{player->getPartner(), kCompanyIcon}, std::pair{player->getFriend(), kFriendIcon},
          std::pair{player->getMarriage(), kMarriedIcon}}) {
        if (flag != 1) continue;
        const int line = shown / 3;
        placeSprite(cell, icon, {static_cast<float>(shown % 3) * 12 + 102, -static_cast<float>(line) * 12 - 8}, 2);
        ++shown;
    }
    if (player->getSpouse() == 1) placeSprite(cell, kSpouseMark, {33, -8}, 2)->setScale(kSpouseScale);
    return cell;
}

void VQGameBridalLayer::setEnableTab() {
    VQGameWindow* window = lobbyWindow();
    if (!window) return;
    auto* ask = window->getChildByTag<KELButtonView>(kAskTabTag);
    auto* invited = window->getChildByTag<KELButtonView>(kInvitedTabTag);
    if (!ask || !invited) return;
    // The button of the shown tab takes no touches, so tapping it again neither rebuilds the list
    // nor asks the server for it.
    if (m_tabType == VQBridalTabTypeAsk) {
        ask->setBackgroundWithFile(kAskOn);
        invited->setBackgroundWithFile(kInvitedOff);
        ask->setTouchEnable(false);
        invited->setTouchEnable(true);
    } else if (m_tabType == VQBridalTabTypeInvited) {
        ask->setBackgroundWithFile(kAskOff);
        invited->setBackgroundWithFile(kInvitedOn);
        ask->setTouchEnable(true);
        invited->setTouchEnable(false);
        // The blinking letter leads to this tab, so it has done its work once the tab is open.
        hideAdd();
    }
}

// A letter that is already there is left alone, so further calls neither stack a second one nor
// restart its blinking.
void VQGameBridalLayer::showAdd() {
    VQGameWindow* window = lobbyWindow();
    if (!window || window->getChildByTag(kLetterTag)) return;
    KELButtonView* letter = placeButtonCentred(window, kLetter, this, kLetterCentre, kLetterTag, 1);
    letter->setTouchDownEffectEnable(false);
    // Starts invisible so that the first fade-in has something to do. One round takes 0.2 + 0.8 +
    // 0.2 + 0.1 = 1.3 seconds and repeats until hideAdd.
    letter->setOpacity(0);
    letter->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.2f), engine::DelayTime::create(0.8f),
                                  engine::FadeOut::create(0.2f), engine::DelayTime::create(0.1f)})));
}

void VQGameBridalLayer::hideAdd() {
    VQGameWindow* window = lobbyWindow();
    engine::Node* letter = window ? window->getChildByTag(kLetterTag) : nullptr;
    if (!letter) return;
    // The endless blinking is stopped before the removal is queued. Freeing the tag lets showAdd
    // put up a new letter at once, even before the old one has gone.
    letter->stopAllActions();
    letter->setTag(engine::kNoTag);
    letter->runAction(engine::RemoveSelf::create());
}

void VQGameBridalLayer::showButtonFriendInvite() {
    VQGameWindow* window = lobbyWindow();
    if (KELButtonView* button = window ? window->getButton(kInviteFriendsTag) : nullptr) {
        button->setVisible(true);
        button->setTouchEnable(true);
    }
}

// Used while the participant popup is open: showBridalPlayer hides the button, and
// vqBridalPlayerLayerOnBack or the next showBridal brings it back. Visibility and touch are
// switched together in both methods; keep them paired.
void VQGameBridalLayer::hideButtonFriendInvite() {
    VQGameWindow* window = lobbyWindow();
    if (KELButtonView* button = window ? window->getButton(kInviteFriendsTag) : nullptr) {
        button->setVisible(false);
        button->setTouchEnable(false);
    }
}

// ---- Choosing a participant -----------------------------------------------------------------------------------

void VQGameBridalLayer::selectAvatarCell(VQAvatarCellLayer* cell) {
    if (!cell) return;
    // Reverses the tag made in makeCell. The index is kept beside the record because the answer to
    // the question below looks the record up again.
    m_selectedIndex = cell->getTag() - kCellTag;
    m_selectedPlayer = recordAt(m_selectedIndex);
    if (VQBridalPlayer* player = m_selectedPlayer) {
        // With full hearts the player is asked first, and the popup waits for the yes button,
        // handled in buttonEvent. Otherwise it opens at the next step, by which time
        // showBridalPlayer reads m_selectedPlayer.
        if (player->getHeartFull() != 0) {
            addChild(makeQuestion(kHeartFull, this, kHeartFullYesTag, kHeartFullNoTag), 0, kHeartFullTag);
        } else {
            callNextStep(this, [this] { showBridalPlayer(); });
        }
    }
    playButtonSound();
}

void VQGameBridalLayer::showBridalPlayer() {
    if (!m_selectedPlayer) return;
    // The popup is given the tab and the entry flag as they are now; a later change in the lobby
    // does not reach it through these arguments.
    VQGameBridalPlayerLayer* popup = VQGameBridalPlayerLayer::create(this, m_selectedPlayer, m_tabType, m_entryFlag);
    if (!popup) return;
    addChild(popup, 0, kPopupTag);
    hideButtonFriendInvite();
}

void VQGameBridalLayer::vqBridalPlayerLayerOnBack(VQGameBridalPlayerLayer*) {
    showButtonFriendInvite();
}

void VQGameBridalLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        // Cells are sorted out before the switch, and any tag from 20000 up is taken for one. A
        // new button of the lobby therefore needs a tag below kCellTag; the larger tags in the
        // enum mark windows, not buttons.
        if (tag >= kCellTag) {
            m_selectedIndex = tag - kCellTag;
            m_selectedPlayer = recordAt(m_selectedIndex);
            if (m_selectedPlayer) callNextStep(this, [this] { showBridalPlayer(); });
            return true;
        }
        switch (tag) {
            // Also the OK button of the notices for a full lobby, the end of LOVE time and a lost
            // connection, so confirming one of them leaves the lobby.
            case kCloseTag: leave(false); break;
            case kInviteFriendsTag: leave(true); break;
            // The ask list is fetched anew from the server, while the invitations are shown from
            // memory, where the connection's messages have gathered them.
            case kAskTabTag: requestEntryList(); break;
            case kInvitedTabTag:
            case kLetterTag: showBridal(VQBridalTabTypeInvited); break;
            case kWaitCancelTag: endWait(); break;
            case kRefusedOkTag:
                // The notice goes through an action and not at once, because the button inside it
                // is still handling this event. Without its tag it can't be found a second time in
                // the meantime. The question and the birth window below are closed in the same
                // way.
                if (engine::Node* notice = getChildByTag(kRefusedTag)) {
                    notice->setTag(engine::kNoTag);
                    notice->runAction(engine::RemoveSelf::create());
                }
                break;
            case kHeartFullYesTag:
            case kHeartFullNoTag:
                if (engine::Node* question = getChildByTag(kHeartFullTag)) {
                    question->setTag(engine::kNoTag);
                    question->runAction(engine::RemoveSelf::create());
                }
                if (tag == kHeartFullYesTag) {
                    // Read again from the shown tab's list, which may have been replaced while the
                    // question stood; if the index no longer fits, the result is null and no popup
                    // opens.
                    m_selectedPlayer = recordAt(m_selectedIndex);
                    if (m_selectedPlayer) callNextStep(this, [this] { showBridalPlayer(); });
                }
                break;
            case kBornCloseTag:
                if (engine::Node* born = getChildByTag(kBornTag)) {
                    born->setTag(engine::kNoTag);
                    born->runAction(engine::RemoveSelf::create());
                }
                break;
            default: return false;
        }
        return true;
    });
}

// ---- The connection -------------------------------------------------------------------------------------------

bool VQGameBridalLayer::waitsForConnection() const {
    // Three things count as waiting: the entry still under way, a game being played and a proposal
    // without its answer. m_game is weak, so a game that has gone reads as null and does not
    // count.
    if (getChildByTag(kPreparingTag)) return true;
    if (VQGameBridalGameLayer* game = m_game; game && game->isPlaying()) return true;
    auto* proposal = getChildByTag<VQGameBridalProposeLayer>(kProposeTag);
    return proposal && proposal->isWaiting();
}

// A close while the player just looks through the lists is passed over in silence, unlike an
// error, which is reported in any case.
void VQGameBridalLayer::didEndSockClose() {
    // A closed connection shows at the next message sent; but nothing is sent while the player only waits.
    if (waitsForConnection()) connectionLost();
}

void VQGameBridalLayer::didEndSockError() {
    connectionLost();
}

void VQGameBridalLayer::connectionLost() {
    manager()->closeSock();
    // A close and an error can both arrive for the same loss. The flag lets the clean-up and the
    // notice happen for the first of them, while the socket is closed each time.
    if (m_connectionLost) return;
    m_connectionLost = true;
    removePreparing();
    // The time-out and the waiting window are taken away directly and not through endWait, which
    // would also cancel the invitation over a connection that no longer exists.
    unschedule<&VQGameBridalLayer::sc_update>();
    removeChildByTag(kWaitingTag);
    // The music is changed back only when a running game is abandoned; without one the lobby's
    // music goes on.
    if (VQGameBridalGameLayer* game = m_game; game && game->isPlaying()) {
        game->abandon();
        VQSoundManager::getInstance()->changeBGM(VQSoundBGMGame);
    }
    auto* proposal = getChildByTag<VQGameBridalProposeLayer>(kProposeTag);
    // A proposal that is not waiting needs nothing more from the connection and stays.
    if (proposal && proposal->isWaiting()) proposal->removeFromParent();
    showNotice(kConnectionFailed, kCloseTag);
}
