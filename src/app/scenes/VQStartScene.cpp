/*
 * Builds the start screens one at a time, each as a fresh view held in m_currentView, and moves
 * between them by button tag. A new screen begins with beginScreen, which drops the old one; the
 * helpers then hang their nodes on the new one. Taps arrive in buttonEvent, which stores the
 * choice and opens the next screen or calls the server with this scene as delegate, while typed
 * text arrives in editingReturned. Name, codes, sex and car live in the scene's fields, so they
 * outlast the screens and fill later ones. toMainScene leaves for the game.
 */
#include "app/scenes/VQStartScene.h"

#include "api/client/VQAPI.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "app/scenes/VQMainScene.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

// The window of every screen, centred on the screen.
constexpr Size kWindowSize{343, 263};
// Y grows upwards, so the top edge is the centre plus 131.5, and offsets such as kWindowTop - 50
// go down into the window.
constexpr float kWindowTop = kDesignCentre.y + kWindowSize.height / 2;
constexpr float kWindowLeft = kDesignCentre.x - kWindowSize.width / 2;
constexpr float kBottomButtonY = 3;
constexpr Size kNickNameBoxSize{300, 22};
constexpr Size kCodeBoxSize{219, 24};
// The limit holds for all three boxes, the nickname's included, since addEditBox sets it.
constexpr int kCodeLength = 10;
constexpr float kFade = 0.3f;

constexpr TextStyle kNickNameStyle{.font = "Helvetica", .size = 14, .color = {30, 167, 245}};

/// The car buttons, in the order of their colour index, and the car sheet's frame of each colour.
constexpr const char* kCarButtons[] = {"start_car_black.png",  "start_car_blue.png",   "start_car_green.png",
                                       "start_car_orange.png", "start_car_purple.png", "start_car_red.png"};
// Three columns by two rows, filled row by row: button 4 takes column 4 % 3 = 1 and row 4 / 3 = 1,
// so it is centred on x 240 at y 65.
constexpr float kCarColumns[] = {160, 240, 320};
constexpr float kCarRows[] = {145, 65};

// Cars count from 1 to 6. Anything else, such as the 0 that m_car holds before a choice, gives the
// first car's picture.
std::string carFrame(int car) {
    if (car < 1 || car > 6) car = 1;
    return "main_car_" + std::to_string(car) + ".png";
}

}  // namespace

// When the set-up fails, the caller still gets a scene, only an empty one, and not null.
engine::Scene* VQStartScene::sceneWithRegist(bool regist) {
    engine::Scene* scene = engine::Scene::create();
    VQStartScene* start = engine::make<VQStartScene>();
    if (start->initWithRegist(regist)) scene->addChild(start, 0, kTag);
    return scene;
}

bool VQStartScene::initWithRegist(bool regist) {
    if (!KELView::init()) return false;
    placeSprite(this, "start_back1.png", kDesignCentre);
    placeSprite(this, kOverlayImage, kDesignCentre);
    if (regist) {
        showRegist();
    } else {
        showStart1();
    }
    addChild(VQAPIIndicatorLayer::create(), VQAPIIndicatorLayer::kZOrder, VQAPIIndicatorLayer::kZOrder);
    // The help layer is one shared instance that another scene may still hold, so it must leave
    // its old parent before it is added here. With registration, showRegist has already called
    // show() on it by this point.
    VQManualLayer* help = VQManualLayer::getInstance();
    help->removeFromParent(false);
    help->setPosition(kPointZero);
    addChild(help, VQManualLayer::kZOrder, VQManualLayer::kTag);
    VQSoundManager::getInstance()->stop();
    return true;
}

// ---- Building the screens ----------------------------------------------------------------------------------

int VQStartScene::refresh() {
    // The view is removed by an action and not on the spot, because refresh is often reached from
    // a tap on one of that view's own buttons. Clearing m_currentView at once makes a second call
    // return 0 and leaves the field free for the next screen.
    KELView* shown = m_currentView;
    if (!shown) return 0;
    shown->runAction(engine::RemoveSelf::create());
    m_currentView = nullptr;
    return 1;
}

// Must run before addBackButton, addBottomButton or addEditBox, since these add to m_currentView
// without checking it for null.
KELView* VQStartScene::beginScreen(bool withWindow) {
    refresh();
    KELView* screen = KELView::create();
    addChild(screen);
    m_currentView = screen;
    if (withWindow) placeSprite(screen, "common_game_window_m1.png", kDesignCentre);
    return screen;
}

void VQStartScene::addBackButton(int tag) {
    placeButtonCentred(m_currentView, "common_game_btn_back.png", this, {kWindowLeft + 5, kWindowTop - 5}, tag);
}

void VQStartScene::addBottomButton(const std::string& image, float centreX, int tag) {
    KELButtonView* button = KELButtonView::buttonWithFile(image, this);
    // The position is the button's left edge, so half the width comes off: a button 100 wide
    // centred on 140 sits at 90.
    button->setPosition({centreX - button->getContentSize().width / 2, kBottomButtonY});
    m_currentView->addChild(button, 0, tag);
}

engine::EditBox* VQStartScene::addEditBox(Size size, const std::string& background, Point centre, int tag,
                                          const std::string& text) {
    engine::EditBox* box = engine::EditBox::create(size, background);
    box->setFontColor({0, 0, 0});
    box->setPlaceholder("");
    box->setMaxLength(kCodeLength);
    box->setReturnType(engine::ReturnKey::done);
    box->setListener(this);
    // Each box starts with the text kept in its field, so going back to a screen shows what was
    // typed before.
    box->setText(text);
    box->setPosition(centre);
    m_currentView->addChild(box, 0, tag);
    return box;
}

void VQStartScene::showRegist() {
    // Has to come before beginScreen, which calls refresh itself: only this first call can tell
    // whether a screen was there. The second finds none and does nothing.
    const bool first = refresh() == 0;
    KELView* screen = beginScreen();
    placeSprite(screen, "start_setting.png", {kDesignCentre.x, kWindowTop - 5});
    const Point title{kDesignCentre.x, kWindowTop - 55};
    placeSprite(screen, "start_text_name.png", title);
    addEditBox(kNickNameBoxSize, "start_input.png", {kDesignCentre.x, title.y - 50}, kNickNameBox, m_nickName);
    placeSprite(screen, "start_text_name_other_note.png", {kDesignCentre.x, kWindowTop - 155});
    addBottomButton("start_btn_game_data.png", 140, kToTakeOver);
    addBottomButton("common_game_btn_next.png", 340, kNext);
    // The help comes with the first screen only, not on the way back from the take-over.
    if (first) VQManualLayer::getInstance()->show("tutorial_start.png");
}

void VQStartScene::showStart1() {
    KELView* screen = beginScreen();
    placeSprite(screen, "start_setting.png", {kDesignCentre.x, kWindowTop - 5});
    const float title = kWindowTop - 50;
    placeSprite(screen, "start_text_sex.png", {kDesignCentre.x, title});
    for (const auto& [image, x, tag] : {std::tuple{"start_pin_men.png", kDesignCentre.x - 70, kMale},
                                        std::tuple{"start_pin_women.png", kDesignCentre.x + 70, kFemale}}) {
        KELButtonView* pin = KELButtonView::buttonWithFile(image, this);
        pin->setPosition({x - pin->getContentSize().width / 2, title - 165});
        screen->addChild(pin, 0, tag);
    }
}

void VQStartScene::showStart2() {
    KELView* screen = beginScreen();
    placeSprite(screen, "start_setting.png", {kDesignCentre.x, kWindowTop - 5});
    placeSprite(screen, "start_text_car.png", {kDesignCentre.x, kWindowTop - 50});
    addBackButton(kCarBack);
    for (int i = 0; i < 6; ++i) {
        KELButtonView* car = KELButtonView::buttonWithFile(kCarButtons[i], this);
        car->setPosition({kCarColumns[i % 3] - car->getContentSize().width / 2, kCarRows[i / 3]});
        screen->addChild(car, 0, kFirstCar + i);
    }
}

// Shared by the new life's check and the take-over's. The two differ only in their tags, which
// decide in buttonEvent where "back" leads and which server call the start button makes.
void VQStartScene::addCheckContent(int backTag, int startTag) {
    KELView* screen = beginScreen();
    placeSprite(screen, "start_game_window_check.png", {238, 154});
    placeSprite(screen, "start_setting.png", {kDesignCentre.x, kWindowTop - 5});
    placeSprite(screen, "start_text_check.png", {kDesignCentre.x, kWindowTop - 55});
    addBackButton(backTag);
    const std::string account = VQAvatar::getInstance()->getNickName();
    // The account's nickname wins; the typed one stands in while the account has none. With both
    // empty, no label is placed.
    const std::string& name = account.empty() ? m_nickName : account;
    if (!name.empty()) placeLabel(screen, name, kNickNameStyle, {kDesignCentre.x - 20, kWindowTop - 47});
    addBottomButton("start_btn_start.png", kDesignCentre.x, startTag);
    engine::Sprite* car = engine::Sprite::createWithSpriteFrameName(carFrame(m_car));
    // The car is first looked up as a frame of a loaded sheet, then as a picture file of the same
    // name.
    if (!car) car = engine::Sprite::create(carFrame(m_car));
    car->setPosition({kDesignCentre.x + 40, kDesignCentre.y - 25});
    screen->addChild(car);
    VQAvatarCellLayer* figure = VQAvatarCellLayer::create(VQAvatar::getInstance()->getItemID(),
                                                          VQAvatar::getInstance()->getFItemID(), m_sex, nullptr);
    figure->setPosition({kDesignCentre.x - 69, kDesignCentre.y + 5});
    figure->setScale(0.66f);
    screen->addChild(figure);
}

void VQStartScene::showStart3() {
    addCheckContent(kCheckBack, kStart);
}

void VQStartScene::showTakeOverConfirm() {
    addCheckContent(kTakeOverCheckBack, kTakeOverStart);
}

void VQStartScene::showTakeOver() {
    KELView* screen = beginScreen();
    placeSprite(screen, "start_setting.png", {kDesignCentre.x, kWindowTop - 5});
    placeSprite(screen, "start_text_game_data.png", {kDesignCentre.x, kWindowTop - 55});
    addBackButton(kTakeOverBack);
    const Point id{kDesignCentre.x, kDesignCentre.y + 30};
    placeSprite(screen, "start_id_input_back.png", id);
    addEditBox(kCodeBoxSize, "start_id_cord_input.png", {id.x + 35, id.y}, kIDBox, m_takeoverID);
    const Point code{kDesignCentre.x, kDesignCentre.y - 30};
    placeSprite(screen, "start_cord_input_back.png", code);
    addEditBox(kCodeBoxSize, "start_id_cord_input.png", {code.x + 35, code.y}, kCodeBox, m_takeoverCode);
    placeSprite(screen, "start_text_game_data_other_note.png", {kDesignCentre.x, kDesignCentre.y - 75});
    addBottomButton("common_game_btn_note.png", 140, kNoteButton);
    addBottomButton("common_game_btn_next.png", 340, kTakeOverNext);
}

KELView* VQStartScene::showTakeOverNote() {
    KELView* note = KELView::create();
    placeBackdrop(note, this, kOverlayImage, kNoteClose);
    placeSprite(note, "start_note_back.png", kDesignCentre);
    // As a child of the current screen, the note goes away together with it. Without a screen it
    // is returned unattached.
    if (KELView* screen = m_currentView) screen->addChild(note, 0, kNote);
    return note;
}

void VQStartScene::setCodeBoxesTouchable(bool touchable) {
    KELView* screen = m_currentView;
    if (!screen) return;
    for (const int tag : {kIDBox, kCodeBox}) {
        // A screen without these boxes is left alone, so the call does no harm if the take-over
        // screen has gone in the meantime.
        if (auto* box = screen->getChildByTag<engine::EditBox>(tag)) box->setTouchEnabled(touchable);
    }
}

// ---- Taps and typing ---------------------------------------------------------------------------------------

void VQStartScene::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    onReleaseInside(button, event, [this](int tag) {
        // The enum names only the first and last car tag, so the range is tested ahead of the
        // switch. Tag 6 gives car 6 - 4 + 1 = 3, the green button.
        if (tag >= kFirstCar && tag <= kLastCar) {
            m_car = tag - kFirstCar + 1;
            showStart3();
            return;
        }
        switch (tag) {
            case kNext:
                // An empty nickname sends nothing and the screen stays. The sex sent here is a
                // fixed "m"; the player's own choice goes out later, with kStart.
                if (!m_nickName.empty()) g_oAPI.regist(this, m_nickName, "m");
                break;
            case kMale:
            case kFemale:
                m_sex = tag == kMale ? "m" : "f";
                showStart2();
                break;
            case kCarBack: showStart1(); break;
            case kStart: g_oAPI.onStartSelection(this, m_sex, std::to_string(m_car)); break;
            case kCheckBack: showStart2(); break;
            case kToTakeOver: showTakeOver(); break;
            case kTakeOverBack: showRegist(); break;
            // The check and the later take-over both send the ID and code from the fields, so the
            // confirm screen needs no boxes of its own.
            case kTakeOverNext: g_oAPI.checkAvatarTakeover(this, m_takeoverID, m_takeoverCode); break;
            case kTakeOverCheckBack:
                // The other account was only looked at: this player is again who they were.
                if (m_avatarBeforeCheck) *VQAvatar::getInstance() = *std::exchange(m_avatarBeforeCheck, {});
                // The kept avatar is emptied as it is put back, so it serves only once. Sex and
                // car are restored even if no avatar was kept.
                m_sex = m_sexBeforeCheck;
                m_car = m_carBeforeCheck;
                showTakeOver();
                break;
            case kTakeOverStart: g_oAPI.onAvatarTakeover(this, m_takeoverID, m_takeoverCode); break;
            case kNoteButton:
                // The boxes lie beneath the note and would otherwise still react to taps meant for
                // it.
                setCodeBoxesTouchable(false);
                showTakeOverNote();
                break;
            case kNoteClose:
                // Once this tap is through: the box beneath it would take it as its own.
                callNextStep(this, [this] { setCodeBoxesTouchable(true); });
                // The note itself goes at once; only the boxes wait for the next step.
                if (KELView* screen = m_currentView) screen->removeChildByTag(kNote);
                break;
            default: break;
        }
    });
}

// The fields are what the buttons send, not the boxes, so text counts only once it has been copied
// here.
void VQStartScene::editingReturned(engine::EditBox* box) {
    switch (box->getTag()) {
        case kNickNameBox: m_nickName = box->getText(); break;
        case kIDBox: m_takeoverID = box->getText(); break;
        case kCodeBox: m_takeoverCode = box->getText(); break;
        default: break;
    }
}

// ---- Into the game -----------------------------------------------------------------------------------------

void VQStartScene::toMainScene() {
    // This is the board's refresh, not the scene's own. It runs before VQMainScene::create, whose
    // init sets the avatar and background on the same shared board.
    VQGameLayer::getInstance()->refresh();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(VQMainScene::create());
    engine::Director::shared().replaceScene(scene, {kFade});
    VQSoundManager::getInstance()->playBGM(VQSoundBGMGameFromStart);
}
