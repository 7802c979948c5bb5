/*
 * Draws the player's money as columns of notes in a popup. init reads the amount from VQLife once,
 * splitMoney turns it into a count per note, and layColumn turns each count into positions, from
 * which the sprites and labels are placed. Both helpers are pure arithmetic and touch no node. A
 * tap leads through buttonEvent to end, which hands the layer to VQGameLayer for removal.
 */
#include "board/VQGameMoneyLayer.h"

#include <string>

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr auto kSheet = "billsheet.plist";
constexpr float kColumnWidth = 480.f / VQGameMoneyLayer::kDenominations;
constexpr float kMargin = 1;
/// The line that the notes lie on.
constexpr float kNotesY = 160;
const TextStyle kCountStyle{.font = kTitleFont, .size = 24, .color = {255, 255, 255}, .align = engine::TextAlign::left};

}  // namespace

// Takes 186,500 apart as one note of each value, with 500 left over and dropped. A negative amount
// counts as 0.
std::array<int, VQGameMoneyLayer::kDenominations> VQGameMoneyLayer::splitMoney(std::int64_t money) {
    std::array<int, kDenominations> counts{};
    std::int64_t rest = money < 0 ? 0 : money;
    for (int i = kDenominations - 1; i >= 0; --i) {
        const std::int64_t count = rest / kValues[static_cast<std::size_t>(i)];
        // Only the count is capped; rest is reduced by the full count, so the smaller notes stay
        // right.
        counts[static_cast<std::size_t>(i)] = count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
        rest -= count * kValues[static_cast<std::size_t>(i)];
    }
    return counts;
}

// The largest note stands leftmost, in columns 80 wide. For notes 60 wide, span is 80 - 1 - 60 =
// 19, and 4 notes lie 19 / 5 = 3.8 apart.
VQGameMoneyLayer::Column VQGameMoneyLayer::layColumn(int index, int count, float noteWidth) {
    Column column;
    column.x = noteWidth / 2 + static_cast<float>(kDenominations - 1 - index) * kColumnWidth;
    const float span = kColumnWidth - kMargin - noteWidth;
    column.step = span / static_cast<float>(count + 1);
    // Keeps the step from shrinking beyond the stack limit: at a span of 19 it stays at 19 / 51
    // for 50 notes or more, and the 51st note ends exactly at the span.
    if (span / (kStackLimit + 1) > column.step) column.step = span / (kStackLimit + 1);
    if (count == 0) {
        column.x += span / 2;
        return column;
    }
    float x = column.x;
    for (int j = 0; j < count; ++j) {
        x += column.step;
        column.notes.push_back(x);
        if (j == kStackLimit) break;
    }
    return column;
}

bool VQGameMoneyLayer::init() {
    if (!KELView::init()) return false;
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    placeBackdrop(this, this);
    placeHitArea(this, {{kMargin, kMargin}, {480 - 2 * kMargin, 320 - 2 * kMargin}}, this, kCloseTag);
    KELView* content = KELView::create();

    const auto counts = splitMoney(VQLife::getInstance()->getMoney());
    // Never added to the layer; it only lends its size, which then serves for the notes of all
    // columns.
    engine::Sprite* measure = engine::Sprite::createWithSpriteFrameName(kNotes[0]);
    const Size note = measure ? measure->getContentSize() : Size{60, 30};
    for (int i = 0; i < kDenominations; ++i) {
        const int count = counts[static_cast<std::size_t>(i)];
        const Column column = layColumn(i, count, note.width);
        if (count == 0) {
            placeSheetSprite(content, kNoNote, {column.x, kNotesY});
            continue;
        }
        engine::Label* number = placeLabel(content, std::to_string(count), kCountStyle, kPointZero);
        engine::Label* times = placeLabel(content, "x ", kCountStyle, kPointZero);
        const Point below{column.x + 5, kNotesY - note.height / 2 - 15};
        const Size numberSize = number->getContentSize();
        const Size timesSize = times->getContentSize();
        // Centres the pair as a whole: with a number 20 wide and an "x " 16 wide, they go to
        // below.x - 10 and below.x + 6.
        times->setPosition({below.x - numberSize.width / 2, below.y});
        number->setPosition({times->getPositionX() + (numberSize.width + timesSize.width) / 2 - 2,
                             times->getPositionY() - timesSize.height / 16});
        for (const float x : column.notes) placeSheetSprite(content, kNotes[static_cast<std::size_t>(i)], {x, kNotesY});
    }
    addChild(content);
    return true;
}

void VQGameMoneyLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kCloseTag) return;
    // end removes this layer, so it waits until the button's event is over.
    callNextStep(this, [this] { end(); });
}

void VQGameMoneyLayer::end() {
    VQGameLayer::getInstance()->removeLayer(this);
}
