/*
 * Fetches the status of the life and then shows it in a scrolling panel inside a window. init only
 * sends the request; the layer stays empty until getStatusCompleted builds the window through
 * makeStatusView and makeScrollStatusView. The rows are filled from VQLife at that moment, not
 * from the result object. Both the close button and a failed answer finish in end.
 */
#include "board/VQGameStatusLayer.h"

#include <algorithm>
#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "board/VQGameLayer.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELScrollView;

namespace {

/// The middle of the icons, and of the rows' bars.
constexpr float kIconX = 37.5f;
constexpr float kBarX = 190.5f;
// Comes to 83.5. rowStyle anchors text at its left middle, so each row starts here however long
// its text is.
constexpr float kTextX = kBarX - 107;
constexpr Size kDigitCell{10, 13};

TextStyle rowStyle(float size) {
    return TextStyle{.font = "Arial", .size = size, .anchor = {0, 0.5f}};
}

/// A row of the panel: its icon, its bar and its text.
void addRow(engine::Node* content, float y, const char* icon, const char* bar, const std::string& text, float size) {
    placeSprite(content, icon, {kIconX, y});
    placeSprite(content, bar, {kBarX, y});
    placeLabel(content, text, rowStyle(size), {kTextX, y});
}

}  // namespace

bool VQGameStatusLayer::init() {
    if (!KELView::init()) return false;
    g_oAPI.getStatus(this);
    return true;
}

void VQGameStatusLayer::getStatusCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Without a panel nothing could close the screen, which would hold the board's queue for ever.
    if (!answer.ok()) {
        end();
        return;
    }
    addChild(makeStatusView());
}

VQGameWindow* VQGameStatusLayer::makeStatusView() {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage("status.png", {240, 274}, 1);
    window->addButtonRightTop(this, "common_game_btn_close.png", kCloseTag);
    KELScrollView* panel = makeScrollStatusView();
    // Centres the panel across the window: 240 - 150 = 90, so it covers x from 90 to 390 and y
    // from 50 to 258.
    panel->setPosition({240 - kPanelSize.width / 2, 160 - 110});
    window->addChild(panel, 0, kPanelTag);
    window->setTag(kWindowTag);
    return window;
}

// Spreads 0 to 99 over 88 points: a stat of 45 gives 87.5 + 45 / 99 * 88 = 127.5. The clamp keeps
// the marker on the gauge for values outside the range, while the digits in the panel show the
// value unclamped.
float VQGameStatusLayer::markerX(int stat) {
    const int value = std::clamp(stat, 0, 99);
    return (kBarX - 103) + static_cast<float>(value) / 99.f * 88.f;
}

// Rows are placed by their height from the bottom of the panel, from the children at 8.5 up to the
// number of the life at 195.5.
KELScrollView* VQGameStatusLayer::makeScrollStatusView() {
    const VQLife* life = VQLife::getInstance();
    KELScrollView* panel = KELScrollView::create();
    engine::Node* content = panel->m_contentView;

    // The children's row is written from the left end of its bar.
    placeSprite(content, "status_child.png", {kIconX, 8.5f});
    engine::Sprite* childBar = placeSprite(content, "status_back1.png", {kBarX, 8.5f});
    const Size bar = childBar->getContentSize();
    placeLabel(content, std::to_string(life->getSon() + life->getDoughter()) + "人", rowStyle(12),
               {kBarX - bar.width / 2 + 3, bar.height / 2 + 2});
    addRow(content, 25.5f, "status_spouse.png", "status_back1.png", life->getMarriageName(), 12);
    addRow(content, 42.5f, "status_mas.png", "status_back1.png", std::to_string(life->getMasu()) + "マス", 12);

    placeSprite(content, "status_parameter.png", {kIconX, 108.5f});
    struct Stat {
        int value;
        const char* marker;
        float y;
        const char* digits;
        float digitsY;
    };
    const Stat stats[] = {
        {life->getChiryoku(), "status_parameter_int2.png", 104.5f, "main_status_num_chiryoku.png", 97.5f},
        {life->getTairyoku(), "status_parameter_vit2.png", 83.5f, "main_status_num_tairyoku.png", 77.5f},
        {life->getMiryoku(), "status_parameter_cha2.png", 62.5f, "main_status_num_miryoku.png", 57.5f},
    };
    for (const Stat& stat : stats) {
        engine::Sprite* marker = placeSprite(content, stat.marker, {markerX(stat.value), stat.y});
        // Anchored at its left middle, because markerX gives where the marker begins, not its
        // centre.
        marker->setAnchorPoint({0, 0.5f});
    }
    // Placed between the two loops on purpose of drawing order: the base lies over the markers,
    // and the digits lie over the base.
    placeSprite(content, "status_parameter_base.png", {kBarX, 83.5f});
    for (const Stat& stat : stats) {
        placeDigits(content, std::to_string(stat.value), stat.digits, kDigitCell, ',', {kBarX - 54, stat.digitsY});
    }

    addRow(content, 125.5f, "status_job.png", "status_back1.png", life->getJob(), 12);
    addRow(content, 142.5f, "status_zone.png", "status_back1.png", life->getKukan(), 12);
    addRow(content, 169.5f, "status_dollar_l.png", "status_back2.png",
           KelKit::KELStringUtil::moneyFormat(life->getMoney(), "$", ""), 15);
    addRow(content, 195.5f, "status_life.png", "status_back2.png", std::to_string(life->getTensei()) + "回目", 15);

    panel->m_isClip = true;
    panel->m_isBounceX = false;
    panel->m_isBounceY = true;
    panel->m_isPaging = false;
    panel->m_delegate = this;
    panel->setContentSize(kPanelSize);
    panel->setViewSize(kPanelSize);
    // Content and view are both 208 high, so the offset is 0. If the content grows, its own height
    // belongs in the first term, so that the panel opens at its top.
    panel->setViewOffset({0, kPanelSize.height - kPanelSize.height});
    return panel;
}

void VQGameStatusLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kCloseTag) return false;
        // Closing removes the window with the button in it, so it is put off until the event is
        // over.
        callNextStep(this, [this] { end(); });
        return true;
    });
}

// Also runs after a failed answer, so the pins of the car are redrawn then too.
void VQGameStatusLayer::end() {
    VQGameLayer* board = VQGameLayer::getInstance();
    board->updatePlayerCarPin();
    board->removeLayer(this);
}
