// The board as a screen: the one board, what it shows when it is built, its buttons and its game menu, and the
// road back to the title.

#include "board/VQGameLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/scenes/VQStartScene.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/Placing.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"
#include "board/VQGameMoneyLayer.h"
#include "board/VQGameTelopLayer.h"
#include "daily/VQGameTweetLayer.h"
#include "daily/book/VQBookLayer.h"
#include "daily/property/VQGamePropertyListLayer.h"
#include "engine/actions/Action.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/DigitLabel.h"
#include "events/VQGameJobMapSelectionLayer.h"
#include "friends/board/VQFriendListOnMapLayer.h"
#include "items/VQItemLayer.h"
#include "items/VQTrophyLayer.h"
#include "love/VQGameBridalProposeHistoryLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

/// The buttons of the game menu, and the few tags that the dispatch knows but no view carries.
enum MenuTag {
    // These numbers share one space with VQGameLayer::Tag, because buttonEvent switches over both
    // enums. A new entry needs a number that neither of them uses.
    kPropertyListEntry = 13,
    kJobEntry = 18,
    kItemEntry = 19,
    kTweetEntry = 20,
    kFriendsMetEntry = 22,
    kProposeHistoryEntry = 32,
    kBookEntry = 33,
    kTrophyEntry = 34,
    kReloginOkTag = 38,
};
enum UnusedTag {
    kNothingTag = 23,
    kSubViewCloseTag = 16,
    kSubViewCloseQuietTag = 17,
    kChildViewCloseTag = 25,
    kChildViewCloseQuietTag = 26,
    kClosedSubViewTag = 54,
    kClosedChildViewTag = 400001,
};

constexpr float kFade = 0.3f;
/// The talk of the avatar, every five minutes.
constexpr float kTalkSeconds = 300;
constexpr Color kWhiteText{255, 255, 255};
constexpr Color kPinkText{255, 41, 135};
constexpr Size kDigitCell{10, 13};

const TextStyle kNickNameStyle{.size = 14, .color = kWhiteText, .box = {200, 20}, .align = engine::TextAlign::left};
const TextStyle kJobNameStyle{
    .size = 13, .color = kPinkText, .box = {180, 20}, .align = engine::TextAlign::left, .anchor = {0, 0}};
const TextStyle kMoneyStyle{.size = 13, .color = kPinkText, .box = {180, 20}, .align = engine::TextAlign::right};
const TextStyle kMasuStyle{.size = 13, .color = kWhiteText, .box = {180, 20}};
// The anchor is the right edge of the box, so a number keeps its last digit in place and grows to
// the left.
const TextStyle kDashboardStyle{
    .size = 13, .color = kWhiteText, .box = {180, 20}, .align = engine::TextAlign::right, .anchor = {1, 0.5f}};

// The stem has to end in its underscore, as "main_coin_back_" does, since only the sex part and
// ".png" are added. The sex is read at the moment of the call, so a picture already placed does
// not follow a later change.
std::string sexPicture(const std::string& stem) {
    return stem + VQAvatarCellLayer::pictureSex(VQLife::getInstance()->getSex()) + ".png";
}

/// One stat of the header: its icon and its number drawn from the stat's own digits.
struct StatPlace {
    int tag;
    const char* icon;
    Point iconAt;
    const char* digits;
    Point digitsAt;
};
// The order is intelligence, vitality, charm, the same as the array of values in init, which pairs
// the two by index. Reordering one without the other would show a value under the wrong icon.
const StatPlace kStats[] = {
    {VQGameLayer::kIntelTag,
     "main_status_parameter_chiryoku.png",
     {275, 310},
     "main_status_num_chiryoku.png",
     {283, 304}},
    {VQGameLayer::kVitalTag,
     "main_status_parameter_tairyoku.png",
     {324, 310},
     "main_status_num_tairyoku.png",
     {336, 304}},
    {VQGameLayer::kCharmTag,
     "main_status_parameter_miryoku.png",
     {375, 310},
     "main_status_num_miryoku.png",
     {384, 304}},
};

/// One value of the left dashboard: the picture behind it, and how far below the picture's middle its number
/// sits.
struct DashboardPlace {
    int backTag;
    const char* back;
    float y;
    int tag;
    float drop;
};
const DashboardPlace kDashboard[] = {
    {VQGameLayer::kCoinBackTag, "main_coin_back_", 232, VQGameLayer::kCoinTag, 3},
    {VQGameLayer::kPointBackTag, "main_point_back_", 210, VQGameLayer::kPointTag, 4},
    {VQGameLayer::kLoveTicketBackTag, "main_loveticket_back_", 186, VQGameLayer::kLoveTicketTag, 2},
};

/// One entry of the game menu, placed around the menu's middle.
struct MenuEntry {
    int tag;
    const char* picture;
    float dx;
    float dy;
};
// The offsets count from (240, 160). The place at (-100, 60) is left out because showGameMenu puts
// the LOVE time entry there itself. The tweet entry must stay ahead of the others with a negative
// dy, as its width lays out that whole row.
const MenuEntry kMenuEntries[] = {
    {kProposeHistoryEntry, "submenu_btn_proposelist.png", 0, 60},
    {kJobEntry, "submenu_btn_job.png", 100, 60},
    {kFriendsMetEntry, "submenu_btn_frienddemand.png", -100, 10},
    {kPropertyListEntry, "submenu_btn_detail.png", 0, 10},
    {kItemEntry, "submenu_btn_itemmix.png", 100, 10},
    {kTweetEntry, "submenu_btn_tweet.png", -100, -40},
    {kBookEntry, "submenu_btn_book.png", 0, -40},
    {kTrophyEntry, "submenu_btn_trophy.png", 100, -40},
};
constexpr auto kLoveTimeEntryOn = "submenu_btn_lovetime.png";
constexpr auto kLoveTimeEntryOff = "submenu_btn_lovetime_off.png";
constexpr Color kDisabledGrey{166, 166, 166};

// Holds a counted reference, which keeps the board alive while it has no parent. Being a static
// inside a function, it is ready at the first call, whatever the order in which other globals are
// set up.
engine::Ref<VQGameLayer>& instance() {
    static engine::Ref<VQGameLayer> board;
    return board;
}

// Every status answer shows its values on the board, and builds the board when there is none yet: its squares and
// the friends on it are asked for at once, before the title goes on.
const bool kStatusShowsOnBoard = [] {
    // This runs while the program's globals are set up, so it only registers the callback; the
    // board itself is built when the callback first runs.
    engine::immortal<VQAPI>()->setStatusShown([] { VQGameLayer::getInstance()->updateParameter(); });
    return true;
}();

}  // namespace

VQGameLayer::VQGameLayer() = default;
VQGameLayer::~VQGameLayer() = default;

// ---- The one board -------------------------------------------------------------------------------------------

VQGameLayer* VQGameLayer::getInstance() {
    if (!instance()) {
        // The board is stored before init runs. A call to getInstance from anything that init
        // starts then finds this board instead of building a second one.
        instance() = engine::make<VQGameLayer>();
        instance()->init();
    }
    return instance();
}

void VQGameLayer::resetInstance() {
    if (!instance()) return;
    // The whole tree stops, the ticker's timer included, so that nothing calls a board that is gone.
    instance()->Node::cleanup();
    // Gives up the reference held here; the next getInstance builds a new board from the start.
    // The cleanup before it is called by its qualified name because the board's own override does
    // nothing.
    instance() = nullptr;
}

bool VQGameLayer::isInstance() {
    return instance() != nullptr;
}

// ---- Building the screen -------------------------------------------------------------------------------------

bool VQGameLayer::init() {
    if (!VQLayer::init()) return false;
    // Until the answer to this request has arrived there is no main map, which is why refresh and
    // showKiroDistance test for it before they touch the squares.
    g_oAPI.getMainMapMasuData(this);

    VQLife* life = VQLife::getInstance();
    addChild(VQGameTelopLayer::create(this), 0, kTelopTag);
    engine::Sprite* header = placeSprite(this, sexPicture("main_status_back_"), kPointZero, 0, kHeaderBackTag);
    // Half the picture's own height below the top edge, so the header meets the top of the screen
    // whatever the height of the picture for that sex.
    header->setPosition({240, kDesignSize.height - header->getContentSize().height / 2});
    // The name, job and money labels start empty and are found again by their tags. They have to
    // exist before updateParameter further down fills them.
    placeLabel(this, "", kNickNameStyle, {180, 308}, 0, kNickNameTag);
    placeLabel(this, "", kJobNameStyle, {80, 280}, 0, kJobNameTag);
    const int stats[] = {life->getChiryoku(), life->getTairyoku(), life->getMiryoku()};
    for (std::size_t i = 0; i < std::size(kStats); ++i) {
        const StatPlace& stat = kStats[i];
        placeSprite(this, stat.icon, stat.iconAt);
        placeDigits(this, std::to_string(stats[i]), stat.digits, kDigitCell, ',', stat.digitsAt, 0, stat.tag);
    }
    KELButtonView* money = KELButtonView::buttonWithFile("main_status_dollar_back.png", this);
    const Size moneySize = money->getContentSize();
    // Buttons are placed by their lower left corner, so half the size is taken off to bring the
    // middle to (245, 295).
    money->setPosition({245 - moneySize.width / 2, 295 - moneySize.height / 2});
    addChild(money, 0, kMoneyButtonTag);
    placeLabel(this, "", kMoneyStyle, {315, 290}, 0, kMoneyTag);
    placeSprite(this, sexPicture("main_status_masu_back_"), {430, 276}, 0, kMasuBackTag);
    placeLabel(this, "0/0 マス", kMasuStyle, {428, 273}, 0, kMasuCounterTag);

    KELView* dashboard = KELView::create();
    addChild(dashboard, 0, kDashboardTag);
    for (const DashboardPlace& place : kDashboard) {
        engine::Sprite* back = placeSprite(dashboard, sexPicture(place.back), kPointZero, 0, place.backTag);
        back->setPosition({back->getContentSize().width / 2, place.y});
        // The number sits a little below the middle of its picture: for the coins at 232 with a
        // drop of 3, the label goes to 229.
        placeLabel(dashboard, "0", kDashboardStyle, {68, place.y - place.drop}, 0, place.tag);
    }
    // The user object tells buttonEvent whether LOVE time is open. It starts as the int 0, closed,
    // and must stay an int to be read there.
    placeButton(dashboard, "main_btn_lovetime_off.png", this, {5, 127}, kLoveTimeButtonTag)->setUserObject(0);
    placeButton(dashboard, "main_btn_submenu.png", this, {7, 77}, kGameMenuButtonTag);

    VQAvatar* avatar = VQAvatar::getInstance();
    VQAvatarCellLayer* figure =
        VQAvatarCellLayer::create(avatar->getItemID(), avatar->getFItemID(), life->getSex(), this);
    figure->setScale(0.5f);
    figure->setPosition({35, 285});
    addChild(figure, 0, kAvatarTag);
    VQAvatarTalkLayer* balloon = VQAvatarTalkLayer::create();
    balloon->setPosition({50, 252});
    addChild(balloon, kTalkTag, kTalkTag);
    KELButtonView* roulette = KELButtonView::buttonWithFile("menu_game_roulette.png", this, 2);
    roulette->setCursorPriority(2);
    roulette->setPosition({33 - roulette->getContentSize().width / 2, -22});
    addChild(roulette, 0, kRouletteButtonTag);

    updateRoulette();
    updateParameter();
    showTopics();
    // Called once by hand so that the avatar does not wait for the first five minutes of the timer
    // to pass.
    talk(0);
    schedule<&VQGameLayer::talk>(kTalkSeconds);
    // Until the first board view is there, no tap reaches anything of the board.
    KELButtonView* blocker = KELButtonView::buttonWithNode(engine::Node::create(), this, kDesignSize);
    // The blocker is an empty button as large as the screen, so a touch on it should show nothing.
    // Its tag has no case in buttonEvent, and a tap on it ends there without effect.
    blocker->setTouchDownEffectEnable(false);
    addChild(blocker, 0, kLoadingBlockerTag);
    g_oAPI.getFriend(this);
    return true;
}

void VQGameLayer::update(float) {
    // The board view drawn into a picture instead of the screen, when the board has one to draw it into.
    auto* target = dynamic_cast<engine::RenderTexture*>(getChildByTag(kRenderTargetTag));
    VQGameMapLayer* view = getMapView();
    // A child with the tag that is no render texture counts as no target, because the cast then
    // yields null.
    if (!target || !view) return;
    view->setOffscreenRender(true);
    engine::Renderer* renderer = engine::Director::shared().getRenderer();
    if (!renderer) return;
    // What is drawn between begin and end lands in the texture, so the visit has to stay between
    // the two. The fresh transform draws the view without any offset from the board's own place in
    // the scene.
    target->begin(*renderer);
    view->visitForOffscreen(*renderer, engine::Transform{});
    target->end(*renderer);
}

void VQGameLayer::onEnter() {
    VQLayer::onEnter();
}

void VQGameLayer::onExit() {
    // The board keeps running away from the scene, its timers too: it only stops hearing the screen's touches.
    engine::TouchDispatcher::shared().removeDelegate(this);
    if (!m_reloginFlag) return;
    // Cleared before the scene changes, so that one request opens the title once and a later exit
    // of the same board does not open it again. An exit with the flag unset, as after
    // toStartScene, has already returned above.
    m_reloginFlag = false;
    engine::Director::shared().replaceScene(VQTitleScene::scene(), {kFade});
}

// Without this override, taking the board off its parent would stop its timers and actions.
// Stopping them for good is left to resetInstance.
void VQGameLayer::cleanup() {}

// ---- The screen as a whole -----------------------------------------------------------------------------------

void VQGameLayer::updateParameter() {
    const VQLife* life = VQLife::getInstance();
    const VQAvatar* avatar = VQAvatar::getInstance();
    setParameterIntel(life->getChiryoku(), 0, false);
    setParameterVital(life->getTairyoku(), 0, false);
    setParameterCharm(life->getMiryoku(), 0, false);
    setParameterMoney(life->getMoney(), 0, false);
    setParameterJobName(life->getJob());
    setParameterName(avatar->getNickName());
    setParameterPoint(avatar->getPoint(), 0, false);
    setParameterCoin(avatar->getCoin(), 0, false);
    setParameterLoveTicket(avatar->getLoveTicket(), 0, false);
}

void VQGameLayer::refresh() {
    updateParameter();
    updateRoulette();
    // The values and the roulette are brought up to date in any case; the rest needs both a view
    // to replace and the squares to show in it.
    if (!getMapView() || !m_mainMap) return;
    const VQLife* life = VQLife::getInstance();
    // Kukan 0 and 1 use the first map, 2 and above the working-age one. File and type have to be
    // set before changeMap, which builds the new view from this record.
    m_mainMap->setTMXFileName(life->getKukanID() <= 1 ? "map_main.tmx" : "map_main_syakai.tmx");
    // The record reads as job map during a job training, so a new life has to set it back to the
    // main type.
    m_mainMap->setMapType(VQGameMapTypeMain);
    changeMap(m_mainMap, life->getMasu());
    // Comes after changeMap, because the comment belongs on the car of the new view.
    showKiroDistance(false);
    g_oAPI.getFriend(this);
}

void VQGameLayer::toStartScene() {
    // The board is not reset here: the static reference keeps it, with its values and timers, for
    // the return from the start scene.
    engine::Director::shared().replaceScene(VQStartScene::sceneWithRegist(false), {kFade});
}

void VQGameLayer::showKiroDistance(bool always) {
    VQGameMapLayer* view = getMapView();
    // The squares may not have come yet.
    if (!view || !m_mainMap) return;
    const int squares = m_mainMap->getNextKiro(VQLife::getInstance()->getMasu());
    // With the limit of 20, a distance of 20 is shown and one of 21 only when the caller asks for
    // it always.
    if (always || squares <= kKiroDistanceShown) view->showPlayerCarComment(squares);
}

void VQGameLayer::relogin() {
    // Must come before removeFromParent: leaving the scene runs onExit, which opens the title only
    // if it finds the flag already set.
    m_reloginFlag = true;
    if (auto* telop = getChildByTag<VQGameTelopLayer>(kTelopTag)) telop->resetSchedule();
    playButtonSound();
    removeFromParent();
}

// ---- Buttons -------------------------------------------------------------------------------------------------

void VQGameLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    // Only a finger lifted inside the button counts as a tap; presses, drags and releases outside
    // are ignored.
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    const int tag = button->getTag();
    switch (tag) {
        case kRouletteButtonTag:
            stopRouletteClickAnimation();
            // The wheel is opened through callNextStep and not inside the touch handler, as are
            // the LOVE time screens and the game menu.
            callNextStep(this, [this] { showRoulette(); });
            playButtonSound();
            break;
        case kMoneyButtonTag:
            addLayer(VQGameMoneyLayer::create());
            playButtonSound();
            break;
        case kLoveTimeButtonTag: {
            const int* open = std::any_cast<int>(&button->getUserObject());
            closeGameMenu();
            if (open && *open == 1) {
                callNextStep(this, [this] { showLoveTime(); });
            } else {
                callNextStep(this, [this] { showLoveTimeList(); });
            }
            playButtonSound();
            break;
        }
        case kGameMenuButtonTag:
            callNextStep(this, [this] { showGameMenu(); });
            playButtonSound();
            break;
        case kGameMenuCloseTag:
            closeGameMenu();
            playButtonSound();
            break;
        case kPropertyListEntry: openFromMenu(VQGamePropertyListLayer::create(), false); break;
        case kJobEntry: openFromMenu(VQGameJobMapSelectionLayer::create(), false); break;
        case kItemEntry: openFromMenu(VQItemLayer::create(), true); break;
        case kTweetEntry: openFromMenu(VQGameTweetLayer::create(), false); break;
        case kFriendsMetEntry: {
            closeGameMenu();
            VQFriends* nobody = VQFriends::create();
            // The list screen takes friends and semi-friends together. An empty friends record
            // leaves only the semi-friends in it.
            nobody->setFriendDatas({});
            addLayer(VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(nobody, &g_oSemiFriends));
            break;
        }
        case kProposeHistoryEntry: openFromMenu(VQGameBridalProposeHistoryLayer::create(), false); break;
        case kBookEntry: openFromMenu(VQBookLayer::create(), true); break;
        case kTrophyEntry: openFromMenu(VQTrophyLayer::create(), true); break;
        // The OK buttons of all these failure windows have the same outcome: the board is left and
        // the title opens.
        case kDateChangeOkTag:
        case kRouletteErrorOkTag:
        case kActionErrorOkTag:
        case kMasuErrorOkTag:
        case kReloginOkTag: relogin(); break;
        case kSubViewCloseTag:
        case kSubViewCloseQuietTag:
            // The sub-view is looked up in the queue of layers, whereas the child view below is
            // looked up among the board's direct children. In both pairs of tags the quiet one
            // differs only in playing no sound.
            if (KELView* view = getLayerWithTag(kClosedSubViewTag)) removeLayer(view);
            if (tag == kSubViewCloseTag) playButtonSound();
            break;
        case kChildViewCloseTag:
        case kChildViewCloseQuietTag:
            if (auto* view = getChildByTag<KELView>(kClosedChildViewTag)) removeLayer(view);
            if (tag == kChildViewCloseTag) playButtonSound();
            break;
        case kNothingTag:
        default: break;
    }
}

void VQGameLayer::vqChargingItemLayerOnBack(VQChargingItemLayer* shop) {
    // The coin shop opens on the main menu, above the board; going back takes it off there.
    if (shop) VQAvatarLayer::getInstance()->removeLayer(shop);
}

// ---- The game menu -------------------------------------------------------------------------------------------

void VQGameLayer::showGameMenu() {
    KELView* menu = KELView::create();
    // closeGameMenu finds the menu by this tag, so it has to be set before the menu goes on the
    // queue.
    menu->setTag(kGameMenuViewTag);
    placeBackdrop(menu);
    engine::Sprite* window = placeSprite(menu, "common_game_window_menu.png", kDesignCentre);
    const Size frame = window->getContentSize();
    placeSprite(menu, "submenu.png", {240, 160 + frame.height / 2 - 5});
    KELButtonView* close = KELButtonView::buttonWithFile("common_game_btn_close.png", this);
    const Size closeSize = close->getContentSize();
    // Brings the middle of the close button 5 points in from the window's upper right corner, both
    // across and down, since the position given is the button's lower left corner.
    close->setPosition(
        {240 + frame.width / 2 - closeSize.width / 2 - 5, 160 + frame.height / 2 - closeSize.height / 2 - 5});
    menu->addChild(close, 0, kGameMenuCloseTag);

    const bool open = VQLife::getInstance()->getLtOpen();
    KELButtonView* loveTime = KELButtonView::buttonWithFile(open ? kLoveTimeEntryOn : kLoveTimeEntryOff, this);
    // Read by buttonEvent when the entry is tapped: 1 opens LOVE time, 0 its list. The entry
    // carries the same tag as the dashboard's button, so both take the same path.
    loveTime->setUserObject(open ? 1 : 0);
    loveTime->setPosition({240 - loveTime->getContentSize().width / 2 - 100, 160 + 60});
    menu->addChild(loveTime, 0, kLoveTimeButtonTag);
    // The bottom row is laid out by the width of its first entry.
    float bottomWidth = 0;
    for (const MenuEntry& entry : kMenuEntries) {
        KELButtonView* button = KELButtonView::buttonWithFile(entry.picture, this);
        // If the tweet picture were 80 wide, the bottom row would start at 240 - 40 - 100 = 100,
        // then 200 and 300, even where the other two pictures have another width. The upper rows
        // centre each button by its own width.
        if (entry.tag == kTweetEntry) bottomWidth = button->getContentSize().width;
        const float width = entry.dy < 0 ? bottomWidth : button->getContentSize().width;
        button->setPosition({240 - width / 2 + entry.dx, 160 + entry.dy});
        menu->addChild(button, 0, entry.tag);
        // Jobs are for adults only: for a child the entry stays visible, but grey and deaf to
        // touches.
        if (entry.tag == kJobEntry && !VQLife::getInstance()->isAdult()) {
            button->setColor(kDisabledGrey);
            button->setTouchEnable(false);
        }
    }
    addLayer(menu);
}

void VQGameLayer::closeGameMenu() {
    // Does nothing when no menu is open, which the LOVE time button on the dashboard counts on, as
    // it calls this without a menu too.
    if (KELView* menu = getLayerWithTag(kGameMenuViewTag)) removeLayer(menu);
}

void VQGameLayer::openFromMenu(KELView* screen, bool onMainMenu) {
    // The menu leaves the queue before the new screen is added. Items, the book and the trophies
    // then open on the main menu's layer, the other screens on the board's own queue.
    closeGameMenu();
    if (onMainMenu) {
        VQAvatarLayer::getInstance()->addLayer(screen);
    } else {
        addLayer(screen);
    }
    playButtonSound();
}
