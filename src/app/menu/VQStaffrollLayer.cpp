/*
 * Builds one tall column of tiles, pictures and credit lines inside a single roll view, then moves
 * that view upwards so that the column passes through the screen. init() loads both sprite sheets
 * before onCredit() places anything from them, and onCredit() also starts the motion and the
 * music. The motion's sequence ends in fadeOutAll(), after which the layer stays until a tap
 * reaches buttonEvent() and, through it, end().
 */
#include "app/menu/VQStaffrollLayer.h"

#include <string>

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using KelKit::KELButtonView;

namespace {

// Tiles run down from kFirstTileY in steps of 99: 3820 / 99 is cut to 38 tiles, so the last centre
// lies at 271 - 99 * 37 = -3392.
constexpr float kTileStep = 99;
/// Tiles to cover the roll and a screen more.
constexpr int kTiles = static_cast<int>((3500 + 320) / kTileStep);
constexpr float kFirstTileY = 271;
constexpr float kEaseRate = 2;
constexpr float kPause = 1.5f;
constexpr float kBlackFade = 5;

struct Placed {
    const char* image;
    Point centre;
};

// The pictures around the credits, then the credits themselves: a heading for each part of the work, and one
// line for each role in it.
constexpr Placed kPictures[] = {
    {"staff_back1_gplay.png", {240, -2834.5f}},
    {"staff_back2.png", {240, -3130}},
    {"staff_illust.png", {118, 261.75f}},
    {"staff_design_1.png", {370, 160}},
    {"staff_design_6.png", {75, -410}},
    {"staff_design_2.png", {385, -530}},
    {"staff_design_3.png", {60, -630}},
    {"staff_design_7.png", {420, -900}},
    {"staff_design_5.png", {85, -1000}},
    {"staff_design_4.png", {435, -1250}},
    {"staff_design_8.png", {55, -1480}},
    {"staff_design_9.png", {415, -1825}},
    {"staff_frame.png", {240, 310}},
    {"staff_credit.png", {240, 160}},
};

struct Part {
    const char* heading;
    float y;
    /// The role lines under it, by number.
    std::initializer_list<int> roles;
};
// Both distances go downwards: the heading at -260 has its first role at -330 and its seventh at
// -630, which leaves 150 points to the next heading at -780.
constexpr float kHeadingToFirstRole = 70;
constexpr float kRoleStep = 50;
// The balance part opens with the same line as the program part.
const Part kParts[] = {
    {"staff_totaldesign.png", -260, {1, 2, 3, 4, 5, 6, 7}}, {"staff_graphicdesign.png", -780, {8, 9, 10, 11}},
    {"staff_programdesign.png", -1150, {12, 13}},           {"staff_sounddesign.png", -1420, {14}},
    {"staff_balancedesign.png", -1640, {12, 15, 16, 17}},
};

constexpr Placed kLogos[] = {
    {"staff_logo_yuzuha.png", {130, -2300}},
    {"staff_logo_neriko.png", {240, -2300}},
    {"staff_logo_hozumi.png", {350, -2300}},
};

std::string roleImage(int number) {
    return "staff_role_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

}  // namespace

bool VQStaffrollLayer::init() {
    if (!KELView::init()) return false;
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("staff1sheet.plist");
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("staff2sheet.plist");
    onCredit();
    return true;
}

void VQStaffrollLayer::onCredit() {
    placeHitArea(this, {kPointZero, kDesignSize}, this, kTapTag);
    KELView* roll = KELView::create();
    roll->setContentSize(kDesignSize);
    addChild(roll, 0, kRollTag);

    for (int i = 0; i < kTiles; ++i) placeSheetSprite(roll, "staff_back.png", {240, kFirstTileY - kTileStep * i});
    for (const Placed& picture : kPictures) placeSheetSprite(roll, picture.image, picture.centre);
    for (const Part& part : kParts) {
        placeSheetSprite(roll, part.heading, {240, part.y});
        float y = part.y - kHeadingToFirstRole;
        for (const int role : part.roles) {
            placeSheetSprite(roll, roleImage(role), {240, y});
            y -= kRoleStep;
        }
    }
    for (const Placed& logo : kLogos) placeSheetSprite(roll, logo.image, logo.centre);

    // The roll moves for 86 seconds and rests for 1.5, so the fade starts at 87.5 seconds and
    // reaches full black at 92.5.
    roll->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveTo::create(kRollSeconds, {0, kRise}), kEaseRate),
         engine::DelayTime::create(kPause), engine::CallFunc::create([this] { fadeOutAll(); })}));
    VQSoundManager::getInstance()->changeBGMAvatar(VQSoundBGMStaffroll);
}

// The overlay belongs to the layer and not to the roll, so the roll's shift does not carry it
// away; its order of 1 puts it above the roll's 0.
void VQStaffrollLayer::fadeOutAll() {
    engine::Sprite* black = placeSprite(this, "common_overlay_black.png", kDesignCentre, 1);
    black->setColor({0, 0, 0});
    black->setOpacity(0);
    black->runAction(engine::FadeIn::create(kBlackFade));
}

void VQStaffrollLayer::end() {
    // The next statement uses no member of this layer, so it does not depend on the layer
    // outliving its removal.
    VQAvatarLayer::getInstance()->removeLayer(this);
    VQGameLayer::getInstance()->toStartScene();
}

void VQStaffrollLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* /*touch*/) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kTapTag) return;
    // Ending through an action takes the layer away outside the callback of its own button.
    runAction(engine::CallFunc::create([this] { end(); }));
}
