/*
 * Runs the crossroads screen as a set of steps: m_step says which one is showing, and buttonEvent
 * reads a tap by it. The introduction leads to the socket board, and from there the player goes to
 * the wheel or to the page for keeping the job. The shown step hangs under m_stepView, while the
 * contents of the sockets live in m_sockets, so the board can be rebuilt without losing them. The
 * strip reports taps through its delegate calls, which change the strip and m_sockets together.
 * Socket taps and strip taps also move the tutorial overlay from page to page.
 */
#include "settlement/VQGameKiroLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQRouletteLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "events/BoardLink.h"
#include "shop/VQShopLayer.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

constexpr auto kBoardPicture = "common_game_window_m2.png";
constexpr Point kBoardCentre{240, 172};
constexpr Color kBlack{0, 0, 0};
constexpr Color kOrange{255, 127, 0};
constexpr Color kRed{255, 0, 0};
constexpr TextStyle kIntroText{.font = "Helvetica", .size = 13, .color = kBlack};
constexpr TextStyle kHeading{.font = "Helvetica", .size = 13, .color = kTextColor};
constexpr TextStyle kSocketName{
    .font = "Helvetica", .size = 14, .color = {255, 255, 255}, .align = engine::TextAlign::left, .anchor = {0, 0}};
constexpr Point kSocketNameAt{25, 4};
/// The sockets ① to ⑥: two columns, rows 29 apart.
constexpr Point kSocketCentres[] = {{130, 155}, {130, 126}, {130, 97}, {350, 155}, {350, 126}, {350, 97}};
constexpr float kButtonsBottom = 10;
constexpr float kListBottom = 175;
/// A corner button sits 13 points inside the board's top-left corner.
constexpr float kCornerInset = 13;
constexpr float kWheelBackBottom = -22;

/// The life's stage, which decides what the crossroads is: 1 a school, 2 the first job, 3 and 4 a change.
int stage() {
    return VQLife::getInstance()->getKukanID();
}

bool tutorialMode() {
    // Both conditions are needed: the flag in g_oKiro alone does not bring up the tutorial while
    // the life is not yet an adult one.
    return g_oKiro.getTutorial() && VQLife::getInstance()->isAdult();
}

KELButtonView* centredOnX(KELButtonView* button, float x, float bottom) {
    // A button is positioned by its lower-left corner, so half its width is taken off: a button
    // 100 wide centred on 240 gets x 190. A null button is passed through untouched.
    if (button) button->setPosition({x - button->getContentSize().width / 2, bottom});
    return button;
}

/// The point 13 inside the top-left corner of the board picture.
Point boardCorner(engine::Node* board) {
    // A board of 400 by 280 has its corner button at x 240 - 200 + 13 = 53 and y 172 + 140 - 13 =
    // 299. Without a board the size counts as zero, and the point lies beside the board's centre.
    const Size size = board ? board->getContentSize() : kSizeZero;
    return {kBoardCentre.x - size.width / 2 + kCornerInset, kBoardCentre.y + size.height / 2 - kCornerInset};
}

std::string shortfall(const char* name, int needed, int has, const char* after) {
    // A need of 50 against 30 gives "20不足", the missing amount. A need that is met, even exactly,
    // gives "OK".
    return std::string(name) + (needed > has ? std::to_string(needed - has) + "不足" : "OK") + after;
}

}  // namespace

VQGameKiroLayer* VQGameKiroLayer::createWithKiro(VQGameKiro* kiro) {
    auto* screen = engine::make<VQGameKiroLayer>();
    // The records have to exist before fillSockets and initWithKiro run, since both write through
    // these pointers without testing them.
    for (auto& socket : screen->m_sockets) socket = VQGameKiroItemData::create();
    screen->fillSockets();
    screen->m_step = kStepIntro;
    screen->initWithKiro(kiro);
    return screen;
}

bool VQGameKiroLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    // Nothing under the crossroads takes a tap.
    placeBackdrop(this, this, kOverlayImage);
    return true;
}

bool VQGameKiroLayer::initWithKiro(VQGameKiro* kiro) {
    if (!init()) return false;
    setKiro(kiro);
    prepare();
    return true;
}

void VQGameKiroLayer::setKiro(VQGameKiro* kiro) {
    m_kiro = kiro;
}

VQGameKiroChoiceList VQGameKiroLayer::getTutorialKiroItemDataArr() {
    return VQGameKiro::tutorialItemDatas();
}

void VQGameKiroLayer::fillSockets() {
    // Puts a starting choice into every socket and forgets what the player had set. At stage 1
    // with four schools on offer, sockets 0 to 3 get those schools and sockets 4 and 5 get the
    // current choice. At other stages all six start with the current choice.
    const VQGameKiroChoiceList& offered = g_oKiro.getItemData();
    const VQGameKiroItemData* current = g_oKiro.getDefaultItemData();
    for (std::size_t i = 0; i < m_sockets.size(); ++i) {
        // At a school the sockets are the first six schools; a socket that has none keeps the current choice.
        const VQGameKiroItemData* from = stage() == 1 && i < offered.size() ? offered[i].get() : current;
        VQGameKiroItemData& socket = *m_sockets[i];
        // The fields are copied into the socket's own record, so that putInSocket can later change
        // a socket without touching the list in g_oKiro. With nothing to copy, the ids become 0
        // and the names empty.
        socket.setItemID(from ? from->getItemID() : 0);
        socket.setItemName(from ? from->getItemName() : "");
        socket.setJobID(from ? from->getJobID() : 0);
        socket.setJobName(from ? from->getJobName() : "");
        // -1 says that no cell of the strip stands behind this socket, so showKiro2 marks none for
        // it.
        socket.setListIndex(-1);
    }
}

void VQGameKiroLayer::prepare() {
    // The sockets are filled before the first step is shown, so going through here again starts
    // the whole crossroads over with fresh sockets.
    fillSockets();
    showKiro1();
}

void VQGameKiroLayer::refresh() {
    // The old view is taken away through an action. The pointer is cleared here all the same, so
    // that lookups through m_stepView find nothing until the next step has stored its own view.
    if (KELView* view = m_stepView) view->runAction(engine::RemoveSelf::create());
    m_stepView = nullptr;
}

VQGameKiroItemList* VQGameKiroLayer::list() const {
    KELView* view = m_stepView;
    // Null whenever the shown step has no strip, as on the board at stage 1. While the wheel lies
    // over the board, the board is still the step view and its strip is still found.
    return view ? view->getChildByTag<VQGameKiroItemList>(kListTag) : nullptr;
}

VQGameKiroTutorialLayer* VQGameKiroLayer::tutorial() const {
    return getChildByTag<VQGameKiroTutorialLayer>(kTutorialTag);
}

VQGameKiroTutorialLayerPage VQGameKiroLayer::tutorialPage() const {
    const VQGameKiroTutorialLayer* overlay = tutorial();
    // Without an overlay the page is PageNone. A match with one of the numbered pages therefore
    // also tells the caller that tutorial() is not null.
    return overlay ? overlay->getTutorialPage() : VQGameKiroTutorialLayerPageNone;
}

// ---- Step 0: the introduction ---------------------------------------------------------------------------------

void VQGameKiroLayer::showKiro1() {
    m_step = kStepIntro;
    refresh();
    KELView* view = KELView::create();
    // The name "kiro1" is what buttonEvent looks for when the window's body is tapped, so a tap
    // there goes on just as the next button does. Changing it here means changing it there.
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeEvent, this, "kiro1", kClearOverlayImage);
    window->addImage("kiro.png", {240, 286}, 1);
    window->addImage("window_avatar.png", {240, 97}, 1);
    window->addImage("window_avatar_select.png", {240, 140}, 1);
    // Stage 1 speaks of entering a school, the other stages of finding a job.
    const bool school = stage() == 1;
    placeLabel(window, school ? "入学先を決定します。" : "就職先を決定します。", kIntroText, {240, 244});
    placeLabel(window, school ? "" : "なりたい職業の服をルーレットに設定してね！", kIntroText, {240, 227});
    placeLabel(window, "あなたは現在", kIntroText, {240, 201});
    placeLabel(window, VQLife::getInstance()->getJob(), {.font = "Helvetica", .size = 22, .color = kOrange},
               {240, 180});
    window->addButtonCenterBottom(this, "common_game_btn_next.png", kIntroNextTag);
    view->addChild(window);
    addChild(view);
    m_stepView = view;
}

// ---- Step 1: the socket board ---------------------------------------------------------------------------------

void VQGameKiroLayer::showKiro2() {
    const bool tutorialOn = tutorialMode();
    m_step = kStepSockets;
    // The choice goes back to the first socket each time the board is built, which is also where
    // the highlight starts.
    m_chosenSocket = 0;
    refresh();
    KELView* view = KELView::create();
    view->setContentSize(kDesignSize);
    engine::Sprite* board = placeSprite(view, kBoardPicture, kBoardCentre);
    for (int i = 0; i < kSockets; ++i) {
        // Socket i has the tag i + 1, while the rest of the class finds it as kSocketTag + i, so
        // kSocketTag has to be 1. Its picture is numbered from 1 as well.
        const int n = i + 1;
        KELButtonView* socket =
            placeButtonCentred(view, "kiro_select" + std::to_string(n) + ".png", this, kSocketCentres[i], n, n);
        // The name comes from the record, so a board built again after the keep-the-job page shows
        // what the player had set. The label's tag lets putInSocket find it later.
        placeLabel(socket, m_sockets[static_cast<std::size_t>(i)]->getJobName(), kSocketName, kSocketNameAt,
                   kSocketNameTag + i, kSocketNameTag + i);
    }
    const int current = stage();
    // Only at stages 2 to 4 does the player pick a socket to fill, so only there is a highlight
    // made.
    if (current >= 2 && current <= 4) {
        engine::Sprite* highlight = placeSprite(view, "kiro_select_on.png", kPointZero, kHighlightTag, kHighlightTag);
        // With its anchor at the lower-left corner the highlight can take over a socket button's
        // position unchanged, here and in selectSocket.
        highlight->setAnchorPoint({0, 0});
        if (tutorialOn) {
            // The tutorial has the player tap a socket first; till then the highlight marks none.
            highlight->setVisible(false);
        } else {
            highlight->setPosition(view->getChildByTag(kSocketTag)->getPosition());
        }
    }
    // Stages 3 and 4 can keep the present job, so a second button joins the start button and the
    // two stand on either side of the middle. Otherwise the start button stands alone at 240.
    if (current == 3 || current == 4) {
        centredOnX(placeButton(view, "kiro_btn_roulette.png", this, kPointZero, kStartTag), 320, kButtonsBottom);
        centredOnX(placeButton(view, "kiro_btn_change.png", this, kPointZero, kKeepJobTag), 160, kButtonsBottom);
    } else {
        centredOnX(placeButton(view, "kiro_btn_roulette.png", this, kPointZero, kStartTag), 240, kButtonsBottom);
    }
    // At a school the sockets are already filled by fillSockets, so there is a picture in place of
    // the strip.
    if (current == 1) {
        placeLabel(view, "ルーレットの出た目で進学先が変わるよ！", kHeading, {240, 281});
        placeSprite(view, "window_avatar.png", {240, 220});
    } else {
        placeLabel(view, "①〜⑥までの番号になりたい服をセットしてね！", kHeading, {240, 281});
        VQGameKiroItemList* strip = VQGameKiroItemList::create();
        strip->setPosition({240 - strip->getContentSize().width / 2, kListBottom});
        strip->setDelegate(this);
        view->addChild(strip, 0, kListTag);
        // A new strip starts with all its sockets empty. The list indexes kept in the records
        // bring the badges back; a socket at -1 holds the current choice and marks no cell.
        for (int i = 0; i < kSockets; ++i) {
            const int index = m_sockets[static_cast<std::size_t>(i)]->getListIndex();
            if (index != -1) strip->selectedItem(index, i);
        }
        if (tutorialOn) strip->disableScroll();
    }
    // The tutorial board has no reload button, and neither has that of a life that is not yet
    // adult.
    if (!tutorialOn && VQLife::getInstance()->isAdult()) {
        placeButtonCentred(view, "event_shop_btn_reload.png", this, boardCorner(board), kReloadTag);
    }
    addChild(view);
    m_stepView = view;
    // The switches find their buttons through m_stepView, so this has to follow the assignment
    // above. At stage 1 the schools are fixed, and a socket tap would have nothing to choose.
    if (current == 1) setTouchEnableAllSocket(false);
    if (tutorialOn) {
        // The overlay is a child of the screen and not of the step view, so refresh does not
        // remove it. One that is already there is used again and sent back to its first page.
        VQGameKiroTutorialLayer* overlay = tutorial();
        if (!overlay) {
            overlay = VQGameKiroTutorialLayer::create();
            overlay->setDelegate(this);
            addChild(overlay, kTutorialZ, kTutorialTag);
        }
        overlay->showTutorial(VQGameKiroTutorialLayerPage0);
    }
}

void VQGameKiroLayer::selectSocket(KELButtonView* socket, int index) {
    if (m_step == kStepSockets) {
        KELView* view = m_stepView;
        // Moves the highlight and makes it visible, since the tutorial keeps it hidden until this
        // first tap. At stage 1 there is none to move.
        if (engine::Node* highlight = view ? view->getChildByTag(kHighlightTag) : nullptr) {
            highlight->setPosition(socket->getPosition());
            highlight->setVisible(true);
        }
        m_chosenSocket = index;
    }
    // The tutorial moves on only if it was waiting for this very tap; on other pages, or without
    // an overlay, the tap just selects the socket.
    if (tutorialPage() == VQGameKiroTutorialLayerPage2) tutorial()->showTutorial(VQGameKiroTutorialLayerPage3);
}

void VQGameKiroLayer::putInSocket(int socket, const VQGameKiroItemData& choice, int listIndex) {
    KELView* view = m_stepView;
    engine::Node* button = view ? view->getChildByTag(kSocketTag + socket) : nullptr;
    // The label is only what the player sees, and it is skipped if it is not there. The record
    // below is what the wheel and a rebuilt board read, so it is written in either case.
    if (auto* name = button ? button->getChildByTag<engine::Label>(kSocketNameTag + socket) : nullptr) {
        name->setString(choice.getJobName());
    }
    // The socket is used as an index without a test, so callers have to pass 0 to 5.
    VQGameKiroItemData& record = *m_sockets[static_cast<std::size_t>(socket)];
    record.setItemID(choice.getItemID());
    record.setItemName(choice.getItemName());
    record.setJobID(choice.getJobID());
    record.setJobName(choice.getJobName());
    record.setListIndex(listIndex);
}

void VQGameKiroLayer::onSelectItem(VQGameKiroItemList* strip, VQGameKiroItemData* item, int index) {
    // The strip's table and the socket's record have to name the same cell, or the board built
    // next would show other badges. If socket 2 holds cell 4 and cell 7 is tapped, selectedItem
    // frees cell 4 and putInSocket then writes 7 over the 4 in the record.
    strip->selectedItem(index, m_chosenSocket);
    putInSocket(m_chosenSocket, *item, index);
    if (tutorialPage() == VQGameKiroTutorialLayerPage3) tutorial()->showTutorial(VQGameKiroTutorialLayerPage4);
}

void VQGameKiroLayer::onSelectedItem(VQGameKiroItemList* strip, VQGameKiroItemData*, int, int socket) {
    if (socket >= 0 && socket < kSockets) {
        // Tapping a choice that already sits in a socket takes it out again. The socket falls back
        // to the current choice, with -1 because no cell stands behind it. The chosen socket stays
        // as it was, even if another one was emptied.
        strip->reselectedItemWithRouletteNum(socket);
        if (const VQGameKiroItemData* current = g_oKiro.getDefaultItemData()) putInSocket(socket, *current, -1);
    }
    if (tutorialPage() == VQGameKiroTutorialLayerPage5) tutorial()->showTutorial(VQGameKiroTutorialLayerPage6);
}

void VQGameKiroLayer::onAlert(VQGameKiroItemList*, VQGameKiroItemData* item, int) {
    const VQLife* life = VQLife::getInstance();
    // For needs of 50, 20 and 10 against stats of 30, 20 and 15, the second line reads 20不足 for
    // the first stat and OK for the other two.
    const std::string text = "パラメーター（能力値）が不足しているため選択できません。\n" +
                             shortfall("[知]:", item->getChiryoku(), life->getChiryoku(), ",  ") +
                             shortfall("[体]:", item->getTairyoku(), life->getTairyoku(), ",  ") +
                             shortfall("[魅]:", item->getMiryoku(), life->getMiryoku(), "");
    VQGameWindow* alert = makeNotice(text, this, kShortfallOkTag);
    placeButton(alert, "itembox_btn_shop.png", this, {295, 40}, kShortfallShopTag);
    // The notice hangs on the screen itself under its own tag, by which the OK tap finds and
    // removes it. The step below stays as it is.
    addChild(alert, 0, kShortfallTag);
}

// ---- Step 2: the wheel ----------------------------------------------------------------------------------------

void VQGameKiroLayer::showKiro3() {
    KELView* view = m_stepView;
    if (!view) return;
    // The wheel is laid over the board without a call to refresh. Going back then only has to
    // remove this container, and the sockets, the highlight and the strip are still in place.
    KELView* container = KELView::create();
    container->setContentSize(kDesignSize);
    view->addChild(container, kRouletteTag, kRouletteTag);
    // From here on buttonEvent no longer reads the tags of the board's buttons, although the board
    // is still there underneath.
    m_step = kStepRoulette;
    placeBackdrop(container, this, kOverlayImage);
    VQRouletteLayer* wheel = VQRouletteLayer::create(VQRouletteLayerType6, this, 0, kDesignCentre, 1, true, false, -1);
    container->addChild(wheel, 0, kWheelTag);
    KELButtonView* back = placeButton(container, "menu_game_roulette_back.png", this, kPointZero, kWheelBackTag);
    back->setPosition({33 - back->getContentSize().width / 2, kWheelBackBottom});
}

std::string VQGameKiroLayer::socketJobIDs() const {
    const VQGameKiroItemData* current = g_oKiro.getDefaultItemData();
    std::string ids;
    for (const auto& socket : m_sockets) {
        // A socket whose job id is below 1 is sent as the current job. Job ids 5, 0, 7, 7, 0, 2
        // with a current job of 3 become "5,3,7,7,3,2". The order is that of the sockets, and a
        // job may appear more than once.
        const int id = socket->getJobID() < 1 && current ? current->getJobID() : socket->getJobID();
        if (!ids.empty()) ids += ",";
        ids += std::to_string(id);
    }
    return ids;
}

void VQGameKiroLayer::rouletteLayerWillStartRotation(VQRouletteLayer*) {
    if (m_step != kStepRoulette) return;
    KELView* view = m_stepView;
    engine::Node* container = view ? view->getChildByTag(kRouletteTag) : nullptr;
    if (auto* back = container ? container->getChildByTag<KELButtonView>(kWheelBackTag) : nullptr) {
        // The back button goes dead before the selection is sent, so the player cannot return to
        // the board and change the sockets while the wheel turns.
        back->setTouchEnable(false);
    }
    // The jobs are sent when the wheel starts to turn, not when it stops.
    g_oAPI.onKiroSelection(this, socketJobIDs());
}

void VQGameKiroLayer::rouletteLayerDidEndRotation(VQRouletteLayer*) {
    // A wheel that stops after the step has changed opens nothing.
    if (m_step == kStepRoulette) showKiro4();
}

void VQGameKiroLayer::rouletteLayerDidChangeNumber(VQRouletteLayer*, int) {}

// ---- Step 3: keeping the job ----------------------------------------------------------------------------------

void VQGameKiroLayer::showKiro3_2() {
    m_step = kStepKeepJob;
    // Unlike the wheel, this page replaces the board. The back button therefore calls showKiro2,
    // which builds the board anew from m_sockets.
    refresh();
    KELView* view = KELView::create();
    view->setContentSize(kDesignSize);
    engine::Sprite* board = placeSprite(view, kBoardPicture, kBoardCentre);
    placeButtonCentred(view, "common_game_btn_back.png", this, boardCorner(board), kKeepBackTag);
    const TextStyle line{.font = "Helvetica", .size = 15, .color = kBlack};
    placeLabel(view, "現在の職業", line, {240, 207});
    placeLabel(view, VQLife::getInstance()->getJob(), {.font = "Helvetica", .size = 15, .color = kRed}, {240, 187});
    placeLabel(view, "転職せず、この職業で進めます", line, {240, 147});
    centredOnX(placeButton(view, "common_game_btn_next.png", this, kPointZero, kKeepConfirmTag), 240, 3);
    addChild(view);
    m_stepView = view;
}

// ---- Taps -----------------------------------------------------------------------------------------------------

void VQGameKiroLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    const int tag = button->getTag();
    // The pointer form of any_cast gives null when a button carries no string, where the reference
    // form would throw. Since body includes that test, the name is read below only when there is
    // one.
    const auto* name = std::any_cast<std::string>(&button->getUserObject());
    const bool body = tag == VQGameWindow::kBodyTag && name;
    bool handled = true;
    // The step decides first what a tag means. A tag that the step does not know is left to the
    // second switch, which serves the notices.
    switch (m_step) {
        case kStepIntro:
            handled = tag == kIntroNextTag || (body && *name == "kiro1");
            if (handled) showKiro2();
            break;
        case kStepSockets:
            // The sockets' tags run on from kSocketTag without a gap, so the difference is the
            // socket's number, 0 to 5.
            if (tag >= kSocketTag && tag < kSocketTag + kSockets) {
                selectSocket(button, tag - kSocketTag);
            } else if (tag == kStartTag) {
                showKiro3();
            } else if (tag == kKeepJobTag) {
                showKiro3_2();
            } else if (tag == kReloadTag) {
                const VQGameKiroTutorialLayerPage page = tutorialPage();
                if (page != VQGameKiroTutorialLayerPageNone) {
                    // While the tutorial runs, the reload button only shows its page again.
                    tutorial()->showTutorial(page);
                    // Leaves at once, so neither the reload nor the button sound follows.
                    return;
                }
                reload();
            } else {
                handled = false;
            }
            break;
        case kStepRoulette:
            handled = tag == kWheelBackTag;
            if (handled) {
                // The step goes back together with the container, so the board's buttons are read
                // again. m_stepView has been the board all along and needs no change.
                m_step = kStepSockets;
                KELView* view = m_stepView;
                if (engine::Node* container = view ? view->getChildByTag(kRouletteTag) : nullptr) {
                    container->runAction(engine::RemoveSelf::create());
                }
            }
            break;
        case kStepKeepJob:
            if (tag == kKeepBackTag) {
                showKiro2();
            } else if (tag == kKeepConfirmTag) {
                g_oAPI.onKiroSelection(this, "");
            } else {
                handled = false;
            }
            break;
        case kStepResult:
            handled = tag == kResultCloseTag || (body && *name == "kiro4");
            if (handled) callNextStep(this, [this] { end(); });
            break;
    }
    if (!handled) {
        handled = true;
        // Notices can lie over a step, so their buttons are looked up here whatever the step is. A
        // tag unknown here too does nothing and makes no sound.
        switch (tag) {
            case kSelectionErrorOkTag: reload(); break;
            case kReloadErrorOkTag: boardlink::backToTitle(); break;
            case kShortfallOkTag:
                if (engine::Node* alert = getChildByTag(kShortfallTag)) alert->runAction(engine::RemoveSelf::create());
                break;
            case kShortfallShopTag: boardlink::openOnOverlay(VQShopLayer::create()); break;
            default: handled = false;
        }
    }
    if (handled) playButtonSound();
}

void VQGameKiroLayer::reload() {
    // Serves both the reload button of the board and the OK button of the notice about a failed
    // selection.
    g_oAPI.onAction(this);
}

// ---- What the tutorial switches -------------------------------------------------------------------------------

namespace {

void enable(engine::Node* node, bool on) {
    // A dynamic_cast of null gives null, so a button that the shown step does not have is passed
    // over, as is a node of another kind. The switches below rely on this and do not test what
    // they look up.
    if (auto* button = dynamic_cast<KELButtonView*>(node)) button->setTouchEnable(on);
}

}  // namespace

void VQGameKiroLayer::setTouchEnableAllSocket(bool on) {
    KELView* view = m_stepView;
    // The view is tested in the loop's condition, so between two steps, when there is none, the
    // loop does not run.
    for (int i = 0; view && i < kSockets; ++i) enable(view->getChildByTag(kSocketTag + i), on);
}

void VQGameKiroLayer::setTouchEnableAllKiroItem(bool on) {
    // At stage 1 there is no strip, and the call does nothing.
    if (VQGameKiroItemList* strip = list()) {
        for (const auto& cell : strip->getArrCells()) cell->setTouchEnable(on);
    }
}

void VQGameKiroLayer::setTouchEnableReturn(bool on) {
    KELView* view = m_stepView;
    // The reload button is missing from some boards, as showKiro2 decides; the call then has no
    // effect.
    if (view) enable(view->getChildByTag(kReloadTag), on);
}

void VQGameKiroLayer::setTouchEnableStart(bool on) {
    KELView* view = m_stepView;
    if (view) enable(view->getChildByTag(kStartTag), on);
}

void VQGameKiroLayer::setTouchEnableClose(bool on) {
    KELView* view = m_stepView;
    // Only a step view that holds the result window has this button, so a call during another step
    // changes nothing.
    auto* window = view ? view->getChildByTag<VQGameWindow>(kResultWindowTag) : nullptr;
    if (window) enable(window->getButton(kResultCloseTag), on);
}

void VQGameKiroLayer::setTouchEnableOneSocket(bool on) {
    KELView* view = m_stepView;
    // kSocketTag by itself is the tag of the first socket; the other five keep their state.
    if (view) enable(view->getChildByTag(kSocketTag), on);
}

void VQGameKiroLayer::setTouchEnableOneKiroItem(bool on) {
    VQGameKiroItemList* strip = list();
    // Calling front() on an empty vector is undefined, so a strip without cells has to be ruled
    // out first. Only the first cell is switched.
    if (strip && !strip->getArrCells().empty()) strip->getArrCells().front()->setTouchEnable(on);
}

void VQGameKiroLayer::setEnableKiroItemScroll(bool on) {
    if (VQGameKiroItemList* strip = list()) {
        if (on) {
            strip->availableScroll();
        } else {
            strip->disableScroll();
        }
    }
}
