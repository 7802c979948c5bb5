/*
 * Draws the header of a job training and lets collected points fly into its gauge.
 * addHeartEffect() starts one sprite per point, each sprite calls updateDisplay() when it lands,
 * and the last landing moves the marker and changes the number. The tally of landings is kept in
 * getNum() and getCheck(). Points and threshold are read only at that last landing, so they have
 * to be set by then.
 */
#include "events/VQGameJobMapStatusLayer.h"

#include <algorithm>
#include <vector>

#include "app/widgets/Placing.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr auto kPointImage = "job_point.png";
constexpr Point kGaugeLeft{275, 15};
constexpr TextStyle kCountStyle{
    .font = "Arial-Bold", .size = 12, .color = {0, 85, 165}, .align = engine::TextAlign::right, .anchor = {1, 0.5f}};
constexpr TextStyle kMasuStyle{.font = "Helvetica-Bold",
                               .size = 13,
                               .color = {255, 255, 255},
                               .box = {180, 20},
                               .align = engine::TextAlign::left,
                               .verticalAlign = engine::TextVerticalAlign::centre,
                               .anchor = {0, 0}};

/// Where the sprites of an effect of n points start, around the point.
const std::vector<Point>& offsetsOf(int count) {
    static const std::vector<Point> kNone;
    static const std::vector<std::vector<Point>> kPatterns = {
        {{0, 0}},
        {{-10, 0}, {10, 0}},
        {{-10, -10}, {10, -10}, {0, 10}},
        {{-10, 0}, {10, 0}, {0, 10}, {0, -10}},
        {{0, 0}, {10, 10}, {-10, 10}, {10, -10}, {-10, -10}},
    };
    // The pattern for n points sits at index n - 1. Any other count gets the empty list, so no
    // sprite starts and no landing follows.
    return count >= 1 && count <= 5 ? kPatterns[static_cast<std::size_t>(count - 1)] : kNone;
}

}  // namespace

bool VQGameJobMapStatusLayer::init() {
    if (!KELView::init()) return false;
    engine::Sprite* gauge = placeSprite(this, "job_pointgauge.png", kGaugeLeft, 0, kGaugeTag);
    // Anchored at its left end, so the gauge's x is the zero mark from which updateDisplay()
    // measures.
    gauge->setAnchorPoint({0, 0.5f});
    placeSprite(this, kPointImage, kGaugeLeft, 0, kMarkerTag);
    // Follows the gauge's width: a gauge 100 wide puts the back at 275 + 100 + 10 = 385, and the
    // count, anchored on its right, ends at 415.
    const Point back{kGaugeLeft.x + gauge->getContentSize().width + 10, kGaugeLeft.y + 2};
    placeSprite(this, "job_point_back.png", back, 0, kCountBackTag)->setAnchorPoint({0, 0.5f});
    placeLabel(this, "0", kCountStyle, {back.x + 30, back.y}, 0, kCountTag);
    placeSprite(this, "job_mas_back.png", {174, 15});
    placeLabel(this, "0", kMasuStyle, {94, 3}, 0, kMasuTag);
    return true;
}

void VQGameJobMapStatusLayer::addHeartEffect(Point from, int count) {
    // The number of landings to wait for; it has to match the number of sprites started below, or
    // the display would not change at the right one.
    setNum(count);
    setCheck(0);
    for (const Point offset : offsetsOf(count)) addHeartEffect({from.x + offset.x, from.y + offset.y});
}

void VQGameJobMapStatusLayer::addHeartEffect(Point from) {
    engine::Node* marker = getChildByTag(kMarkerTag);
    const Point target = marker ? marker->getPosition() : kGaugeLeft;
    engine::Sprite* sprite = placeSprite(this, kPointImage, from);
    // One flight lasts a second: 0.1 + 0.2 growing and shrinking, 0.5 waiting, 0.2 moving. The
    // landing is counted before the sprite removes itself.
    sprite->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1.5f),
        engine::ScaleTo::create(0.2f, 1),
        engine::DelayTime::create(0.5f),
        engine::MoveTo::create(0.2f, target),
        engine::CallFunc::create([this] { updateDisplay(); }),
        engine::RemoveSelf::create(),
    }));
}

void VQGameJobMapStatusLayer::updateDisplay() {
    setCheck(getCheck() + 1);
    // With three sprites, the first two landings stop here and the third goes on.
    if (getCheck() != getNum()) return;
    // Guards the division below; without a threshold the number and the sound are left out as
    // well.
    if (getHeartThreshold() <= 0) return;
    // Only the marker is capped. With 30 points of 20 it stops at the gauge's right end while the
    // label still says 30.
    const int shown = std::min(getHeart(), getHeartThreshold());
    engine::Node* gauge = getChildByTag(kGaugeTag);
    engine::Node* marker = getChildByTag(kMarkerTag);
    if (gauge && marker) {
        const float width = gauge->getContentSize().width;
        // The cast comes before the division, which would otherwise be between integers and give 0
        // for anything short of the threshold. 15 of 20 on a gauge 100 wide gives 275 + 0.75 * 100
        // = 350.
        const Point target{gauge->getPosition().x + static_cast<float>(shown) / getHeartThreshold() * width,
                           gauge->getPosition().y};
        marker->runAction(engine::Spawn::create({
            engine::MoveTo::create(0.3f, target),
            engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.5f), engine::ScaleTo::create(0.2f, 1)}),
        }));
    }
    if (auto* count = getChildByTag<engine::Label>(kCountTag)) count->setString(std::to_string(getHeart()));
    VQSoundManager::getInstance()->playEffect(VQSoundEffectGageUp, false);
}

void VQGameJobMapStatusLayer::updateDisplayMasu(int current, int total) {
    // Squares count from 0: of 10 squares, square 0 leaves 9 and square 9 leaves 0. A position
    // past the goal also shows 0.
    const int left = std::max(total - current - 1, 0);
    if (auto* label = getChildByTag<engine::Label>(kMasuTag)) {
        label->setString("ゴールまであと" + std::to_string(left) + "マス");
    }
}
