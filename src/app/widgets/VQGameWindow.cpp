/*
 * Assembles a message window from two full-size child views: the content view holds backdrop,
 * body, pictures and texts, and the button view above it holds the buttons. init must run first,
 * because the other methods find these views, and the parts in them, by tag. The window type, kept
 * in m_type, decides in most methods where a part goes or whether it is added at all; a call that
 * does not suit the type is silently ignored. Taps go straight to the listener passed with each
 * button.
 */
#include "app/widgets/VQGameWindow.h"

#include "api/records/VQFriends.h"
#include "app/widgets/Placing.h"
#include "data/Constants.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewDelegate;
using KelKit::KELView;

namespace {

constexpr auto kMediumWindow = "common_game_window_m1.png";
constexpr auto kLoveEventWindow = "common_game_window_s_loveevent.png";
constexpr auto kTextWindow = "common_game_window_text.png";
constexpr auto kLoadingIcon = "common_loading_ic.png";
constexpr auto kAnswerA = "common_avatar_btn_a.png";
constexpr auto kAnswerB = "common_avatar_btn_b.png";

// Behind the window body, whenever it was put there.
constexpr int kBackdropZ = -1;

constexpr Point kLoadingCentre{240, 85};
// Time for one full turn of 360 degrees, so the icon spins five times a second.
constexpr float kLoadingTurnSeconds = 0.2f;

// The text of the medium windows: a block whose top-left corner is 150 left of the centre and 88 above it.
constexpr Point kTopLeftText{90, 248};
// Used with an anchor at the top middle: the box 300 wide then spans x 90 to 390, the same block
// as the left-aligned text.
constexpr Point kCentreTopText{240, 248};
// The anchor {0, 1} makes the given point the top-left corner of the box, so from {90, 248} the
// text runs right to 390 and down to 148.
constexpr TextStyle kWindowText{.size = 13,
                                .color = kTextColor,
                                .box = {300, 100},
                                .align = engine::TextAlign::left,
                                .verticalAlign = engine::TextVerticalAlign::top,
                                .anchor = {0, 1}};
constexpr TextStyle kNoticeText{.size = 14,
                                .color = kTextColor,
                                .box = {400, 100},
                                .align = engine::TextAlign::centre,
                                .verticalAlign = engine::TextVerticalAlign::centre};

// The bottom row: its lower edge 157 below the centre, or 125 on the text window; two buttons 80 off the middle.
constexpr float kRowBottom = 3;
constexpr float kTextRowBottom = 35;
constexpr float kRowSpread = 80;
// The two top corners mirror each other, 166 to either side of the centre at x 240.
constexpr Point kLeftTopCentre{74, 286};
constexpr Point kRightTopCentre{406, 286};
constexpr Point kTextRightTopCentre{400, 277};

constexpr Point kRatioCentre{246, 80};
constexpr Color kRatioColor{255, 0, 0};

constexpr Point kPostMark{52, 25};
constexpr Point kPostMarkButton{95, 57};
constexpr Point kPosterCentre{260, 52};
constexpr Point kPosterText{110, 52};
constexpr TextStyle kPosterStyle{.size = 12,
                                 .color = kTextColor,
                                 .box = {280, 15},
                                 .align = engine::TextAlign::left,
                                 .verticalAlign = engine::TextVerticalAlign::centre,
                                 .anchor = {0, 0.5f}};

// Null means that the window gets no body, so getBody returns null for it. Types not named here
// share the medium picture.
const char* windowImage(VQGameWindowType type) {
    switch (type) {
        case VQGameWindowTypeLoveEvent: return kLoveEventWindow;
        case VQGameWindowTypeBare: return nullptr;
        case VQGameWindowTypeText:
        case VQGameWindowTypeWaiting: return kTextWindow;
        default: return kMediumWindow;
    }
}

// A button is positioned by its lower-left corner, hence the half size taken off: one of 100 by 40
// centred on {240, 160} goes to {190, 140}. Returns the button so that the call can be nested.
KELButtonView* centredOn(KELButtonView* button, Point centre) {
    const Size size = button->getContentSize();
    button->setPosition({centre.x - size.width / 2, centre.y - size.height / 2});
    return button;
}

// Centres the button across only; bottom is its lower edge, so buttons of different heights stand
// on one line.
KELButtonView* onRow(KELButtonView* button, float centreX, float bottom) {
    button->setPosition({centreX - button->getContentSize().width / 2, bottom});
    return button;
}

}  // namespace

VQGameWindow* VQGameWindow::create(VQGameWindowType type, KELButtonViewDelegate* listener,
                                   const std::string& identifier, const std::string& blockImage) {
    return engine::create<VQGameWindow>(type, listener, identifier, blockImage);
}

bool VQGameWindow::init(VQGameWindowType type, KELButtonViewDelegate* listener, const std::string& identifier,
                        const std::string& blockImage) {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    KELView* content = KELView::create();
    content->setContentSize(kDesignSize);
    // Has to be in place before addButtonBlock below, which looks the content view up by its tag.
    addChild(content, 0, kContentViewTag);
    KELView* buttons = KELView::create();
    buttons->setContentSize(kDesignSize);
    // The tag serves as z-order as well, which lifts the button view above the content view at 0.
    addChild(buttons, kButtonViewTag, kButtonViewTag);
    m_type = type;

    KELButtonView* body = nullptr;
    if (const char* image = windowImage(type)) {
        body = centredOn(KELButtonView::buttonWithFile(image, listener), kDesignCentre);
        body->setTouchDownEffectEnable(false);
        body->setUserObject(identifier);
    }
    if (type == VQGameWindowTypeWaiting) {
        // The large tag used as z-order keeps the icon in front of the body, which is added later
        // at 0.
        engine::Sprite* loading = placeSprite(content, kLoadingIcon, kLoadingCentre, kLoadingTag, kLoadingTag);
        loading->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLoadingTurnSeconds, 360)));
    }
    // This backdrop has no listener and gets tag 0, so a later addButtonBlock with tag 0 replaces
    // it.
    if (!blockImage.empty()) addButtonBlock(nullptr, blockImage, 0);
    if (body) content->addChild(body, 0, kBodyTag);
    return true;
}

KELView* VQGameWindow::getContentView() const {
    return getChildByTag<KELView>(kContentViewTag);
}

KELView* VQGameWindow::getButtonView() const {
    return getChildByTag<KELView>(kButtonViewTag);
}

// Searches the button view only. The body, the backdrop and the parts of the poster card live in
// the content view and are not found here.
KELButtonView* VQGameWindow::getButton(int tag) const {
    return getButtonView()->getChildByTag<KELButtonView>(tag);
}

KELButtonView* VQGameWindow::getBody() const {
    return getContentView()->getChildByTag<KELButtonView>(kBodyTag);
}

// A range over the enum values 0 to 7, which takes in the LOVE event and bare types too. A new or
// renumbered type inside that range changes which windows accept text and pictures.
bool VQGameWindow::isTopLeftText() const {
    return m_type >= VQGameWindowTypeList && m_type <= VQGameWindowTypeQuestion;
}

// The text and waiting windows are left out, so addImage and addSpriteFrame do nothing on them.
bool VQGameWindow::hasImages() const {
    return isTopLeftText() || m_type == VQGameWindowTypeRoulette;
}

void VQGameWindow::setBackgroundImage(const std::string& name) {
    KELButtonView* body = getBody();
    // A window created bare has no body to repaint.
    if (!body) return;
    if (!name.empty()) {
        body->setSpriteWithTexture(engine::TextureCache::shared().addImage(name));
    } else if (m_type == VQGameWindowTypeLoveEvent) {
        body->setSpriteWithTexture(engine::TextureCache::shared().addImage(kLoveEventWindow));
    }
}

// ---- Text and pictures ---------------------------------------------------------------------------------------

void VQGameWindow::addContent(const std::string& text, Point point) {
    // Because zero stands for the default place, a text cannot be put at the exact origin; the
    // same holds for pictures in addImageSprite.
    const bool zero = point == kPointZero;
    if (isTopLeftText()) {
        placeLabel(getContentView(), text, kWindowText, zero ? kTopLeftText : point, kContentTag, kContentTag);
    } else if (m_type == VQGameWindowTypeText || m_type == VQGameWindowTypeWaiting) {
        // The roulette type matches neither branch and gets no text.
        placeLabel(getContentView(), text, kNoticeText, zero ? kDesignCentre : point, kContentTag, kContentTag);
    }
}

void VQGameWindow::addContentCenterTop(const std::string& text, Point point) {
    if (!isTopLeftText()) return;
    // Works on a copy of the shared style. Alignment and anchor change together: the first centres
    // the lines in the box, the second centres the box on the point.
    TextStyle style = kWindowText;
    style.align = engine::TextAlign::centre;
    style.anchor = {0.5f, 1};
    placeLabel(getContentView(), text, style, point == kPointZero ? kCentreTopText : point, kContentTag, kContentTag);
}

void VQGameWindow::setContentText(const std::string& text) {
    // An existing label keeps its place and style, including those from addContentCenterTop; only
    // its string changes.
    if (auto* label = getContentView()->getChildByTag<engine::Label>(kContentTag)) {
        label->setString(text);
        return;
    }
    addContent(text, kPointZero);
}

void VQGameWindow::addImageSprite(engine::Node* sprite, Point point, float scale) {
    if (!sprite) return;
    sprite->setPosition(point == kPointZero ? kDesignCentre : point);
    sprite->setScale(scale);
    // All pictures of a window share one tag and one z-order, which lies above the body and below
    // the text.
    getContentView()->addChild(sprite, kImageTag, kImageTag);
}

void VQGameWindow::addImage(const std::string& name, Point point, float scale) {
    if (name.empty() || !hasImages()) return;
    addImageSprite(engine::Sprite::create(name), point, scale);
}

void VQGameWindow::addSpriteFrame(const std::string& name, Point point, float scale) {
    if (name.empty() || !hasImages()) return;
    addImageSprite(engine::Sprite::createWithSpriteFrameName(name), point, scale);
}

// Unlike the text and picture methods this one does not check the type. kRatioZ puts the number in
// front of pictures and text. A second call adds another label and does not replace the first.
void VQGameWindow::addRatioLabel(int number) {
    const TextStyle style{.font = kTitleFont, .size = 28, .color = kRatioColor};
    placeLabel(getContentView(), std::to_string(number), style, kRatioCentre, kRatioZ);
}

void VQGameWindow::addPoster(KELButtonViewDelegate* listener, VQFriendData* poster) {
    if (m_type != VQGameWindowTypeEvent || !poster) return;
    // The card needs both the date and the name, since its caption joins them; if either is empty,
    // no part of it is added.
    if (poster->getPostDate().empty() || poster->getNickName().empty()) return;
    KELView* content = getContentView();
    placeButton(content, "post_mark.png", listener, kPostMark, kPostMarkTag, kPostMarkTag);
    placeButton(content, "post_mark_btn.png", listener, kPostMarkButton, kPostMarkButtonTag, kPostMarkButtonTag);
    placeButtonCentred(content, "common_game_event_post.png", listener, kPosterCentre, kPosterTag, kPosterTag);
    placeLabel(content, poster->getPostDate() + " 投稿者:" + poster->getNickName(), kPosterStyle, kPosterText,
               kPosterTextTag, kPosterTextTag);
}

// ---- Buttons -------------------------------------------------------------------------------------------------

void VQGameWindow::addToButtons(KELButtonView* button, int z, int tag) {
    if (button) getButtonView()->addChild(button, z, tag);
}

// Each type reads the arguments in its own way: the list window uses only the first picture and
// tag, and the question window uses only the tags, as its pictures are fixed.
void VQGameWindow::addButton(KELButtonViewDelegate* listener, const std::string& image1, int tag1,
                             const std::string& image2, int tag2) {
    switch (m_type) {
        case VQGameWindowTypeList:
            if (!image1.empty()) {
                addToButtons(centredOn(KELButtonView::buttonWithFile(image1, listener), kDesignCentre), kFirstButtonZ,
                             tag1);
            }
            return;
        case VQGameWindowTypeQuestion:
            addToButtons(
                onRow(KELButtonView::buttonWithFile(kAnswerA, listener), kDesignCentre.x - kRowSpread, kRowBottom),
                kFirstButtonZ, tag1);
            addToButtons(
                onRow(KELButtonView::buttonWithFile(kAnswerB, listener), kDesignCentre.x + kRowSpread, kRowBottom),
                kSecondButtonZ, tag2);
            return;
        case VQGameWindowTypeEvent:
        case VQGameWindowTypeLoveEvent:
        case VQGameWindowTypeText: {
            const float bottom = m_type == VQGameWindowTypeText ? kTextRowBottom : kRowBottom;
            // Two buttons stand at x 160 and 320. A single one, whichever argument it came in,
            // moves to the middle at 240 but keeps its own tag and z-order.
            const bool both = !image1.empty() && !image2.empty();
            if (!image1.empty()) {
                const float x = kDesignCentre.x - (both ? kRowSpread : 0);
                addToButtons(onRow(KELButtonView::buttonWithFile(image1, listener), x, bottom), kFirstButtonZ, tag1);
            }
            if (!image2.empty()) {
                const float x = kDesignCentre.x + (both ? kRowSpread : 0);
                addToButtons(onRow(KELButtonView::buttonWithFile(image2, listener), x, bottom), kSecondButtonZ, tag2);
            }
            return;
        }
        // The Kyuyo, KyuyoChild, bare, job map, waiting and roulette types have no row here;
        // addButtonCenterBottom and addButtonFree still work on them, as neither looks at the
        // type.
        default: return;
    }
}

void VQGameWindow::addButtonCenterBottom(KELButtonViewDelegate* listener, const std::string& image, int tag) {
    if (image.empty()) return;
    addToButtons(onRow(KELButtonView::buttonWithFile(image, listener), kDesignCentre.x, kRowBottom), kCenterBottomZ,
                 tag);
}

void VQGameWindow::addButtonLeftTop(KELButtonViewDelegate* listener, const std::string& image, int tag) {
    if (image.empty()) return;
    KELButtonView* button = KELButtonView::buttonWithFile(image, listener);
    // Covers the types 0 to 6, so the question window is not included, unlike in isTopLeftText.
    // For later types the button is added without being positioned.
    if (m_type <= VQGameWindowTypeJobMap) centredOn(button, kLeftTopCentre);
    addToButtons(button, kLeftTopZ, tag);
}

void VQGameWindow::addButtonRightTop(KELButtonViewDelegate* listener, const std::string& image, int tag) {
    if (image.empty()) return;
    KELButtonView* button = KELButtonView::buttonWithFile(image, listener);
    if (m_type <= VQGameWindowTypeJobMap) {
        centredOn(button, kRightTopCentre);
    } else if (m_type == VQGameWindowTypeText || m_type == VQGameWindowTypeWaiting) {
        // The corner of the text window lies 6 further in and 9 lower than that of the medium one.
        centredOn(button, kTextRightTopCentre);
    }
    addToButtons(button, kRightTopZ, tag);
}

void VQGameWindow::addButtonFree(KELButtonViewDelegate* listener, const std::string& image, int tag, Point point) {
    if (image.empty()) return;
    KELButtonView* button = KELButtonView::buttonWithFile(image, listener);
    button->setPosition(point);
    // Shares the z-order of the first row button, so where the two overlap z-order alone does not
    // separate them.
    addToButtons(button, kFirstButtonZ, tag);
}

void VQGameWindow::addButtonBlock(KELButtonViewDelegate* listener, const std::string& image, int tag) {
    KELView* content = getContentView();
    // Whatever child of the content view carries the tag is removed, so the tag must differ from
    // those of parts that should stay, such as kBodyTag. Without the removal, backdrops would pile
    // up with each call.
    if (engine::Node* old = content->getChildByTag(tag)) content->removeChild(old, true);
    // The z-order of -1 is what allows a backdrop to be added or exchanged after the body and
    // still lie behind it.
    placeBackdrop(content, listener, image, tag, kBackdropZ);
}

// Stores the three values as they are; no picture is loaded here.
VQGameWindowImageData* VQGameWindowImageData::create(const std::string& name, Point point, float scale) {
    auto* data = engine::make<VQGameWindowImageData>();
    data->setImageName(name);
    data->setPoint(point);
    data->setScale(scale);
    return data;
}
