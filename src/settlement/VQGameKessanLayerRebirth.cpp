// The last page of the settlement: the stats at the goal and those carried into the next life, and the retry
// button that ends this one.

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQReward.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/DigitLabel.h"
#include "events/BoardLink.h"
#include "settlement/VQGameKessanLayer.h"

namespace {

constexpr float kIconStep = 55;
constexpr float kPlusFromIcon = 15;
// Distance from the icon's centre to the right edge of its number, which leaves 12.5 before the
// centre of the next icon, 55 further on.
constexpr float kNumberFromIcon = 42.5f;

const char* plusOf(VQStat stat) {
    switch (stat) {
        case VQStat::chiryoku: return "assets_rebirth_plus_int.png";
        case VQStat::tairyoku: return "assets_rebirth_plus_vit.png";
        case VQStat::miryoku: return "assets_rebirth_plus_cha.png";
    }
    // Reached only by a value outside the three stats. Leaving out a default case lets a compiler
    // warn when a new stat is not handled.
    return "";
}

/// Intelligence, vitality and charm from left to right, the first icon at the point; the numbers end at one
/// right edge whatever their length.
void placeStatRow(engine::Node* window, Point firstIcon, const int (&values)[3], bool carried) {
    // Shares its index with values, so callers must pass intelligence, vitality and charm in this
    // order.
    constexpr VQStat kStats[] = {VQStat::chiryoku, VQStat::tairyoku, VQStat::miryoku};
    for (int i = 0; i < 3; ++i) {
        // A row that starts at x = 173.5 has its icons at 173.5, 228.5 and 283.5.
        const Point icon{firstIcon.x + kIconStep * i, firstIcon.y};
        placeSprite(window, statIconOf(kStats[i]), icon);
        if (carried) placeSprite(window, plusOf(kStats[i]), {icon.x + kPlusFromIcon, icon.y});
        engine::DigitLabel* number = placeDigits(window, std::to_string(values[i]), statDigitsOf(kStats[i]),
                                                 kStatDigitCell, kStatDigitFirst, kPointZero);
        // Without a label there is nothing to move; the icon stays and the row goes on.
        if (!number) continue;
        // The anchor at the right middle makes the position the number's right end: 173.5 + 42.5 =
        // 216 for the first one.
        number->setAnchorPoint({1, 0.5f});
        number->setPosition({icon.x + kNumberFromIcon, icon.y});
    }
}

}  // namespace

// Builds the page from the record each time it is called, also after the charging layer closes, so
// the layout follows the roulette value of that moment.
void VQGameKessanLayer::showTenseiBoard() {
    refresh();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeEvent, nullptr, "", kOverlayImage);
    window->addImage("assets_goal.png", {240, 286}, 1);
    window->addImage("assets_rebirth_text.png", {240, 236}, 1);
    window->addButton(this, "assets_rebirth_btn_retry.png", kRetryTag, "", 0);
    addChild(window);
    const VQGameKessan& kessan = *m_kessan;
    const int atGoal[3] = {kessan.getIntel(), kessan.getVital(), kessan.getAppeal()};
    const int carried[3] = {kessan.getSucceededIntel(), kessan.getSucceededVital(), kessan.getSucceededAppeal()};
    // A negative value gives the framed layout at fixed places; zero or more gives the one with
    // the buy button.
    if (VQLife::getInstance()->getRoulette() < 0) {
        placeSprite(window, "assets_rebirth_frame.png", {240, 135});
        placeSprite(window, "assets_rebirth_parameter.png", {240, 171});
        placeStatRow(window, {173.5f, 153.5f}, atGoal, false);
        placeSprite(window, "assets_rebirth_arrow.png", {240, 136});
        placeSprite(window, "assets_rebirth_bonus.png", {240, 116});
        placeStatRow(window, {173.5f, 98.5f}, carried, true);
    } else {
        engine::Texture* buy = engine::TextureCache::shared().addImage("assets_rebirth_buy.png");
        // A texture that could not be loaded counts as height 0, which puts u at 205.
        const float height = buy ? buy->getContentSize().height : 0;
        // The picture and both rows hang on this height. With a picture 100 high it is 160 - 50 +
        // 45 = 155, so the upper row stands at 165 and the carried stats at 116.5.
        const float u = 160 - height / 2 + 45;
        placeSprite(window, "assets_rebirth_buy.png", {240, u});
        placeStatRow(window, {110, u + 10}, atGoal, false);
        placeSprite(window, "assets_rebirth_arrow2.png", {190, u - 6});
        placeSprite(window, "assets_rebirth_bonus.png", {190, u - 21});
        placeStatRow(window, {110, u - 38.5f}, carried, true);
        placeButton(window, "assets_rebirth_btn_buy.png", this, {280, 110}, kBuyTag);
    }
    m_currentWindow = window;
}

void VQGameKessanLayer::showChargingItem() {}

void VQGameKessanLayer::vqChargingItemLayerOnBack(VQChargingItemLayer* layer) {
    // The overlay is closed before the page is built anew.
    boardlink::closeOnOverlay(layer);
    showTenseiBoard();
}
