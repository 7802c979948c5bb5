/*
 * Builds the car piece from a car sprite with six pin sprites as its children, a hidden balloon
 * and a tap button, and runs its moves as actions on the whole node. The setters write m_pins and
 * m_direction, and updateDisplayPin turns the two into places, pictures and drawing order. setPin
 * only stores its value, so it needs one of the other setters or updateDisplayPin after it. Taps
 * and the end of a flight go to the delegate, which is held weakly.
 */
#include "board/VQPlayerCar.h"

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TiledMap.h"

using engine::Point;

namespace {

constexpr auto kCarSheet = "main_carsheet.plist";
constexpr auto kBalloonImage = "common_game_window_popup.png";
constexpr auto kFlightParticles = "barrier.plist";
constexpr auto kBalloonFont = "Helvetica";
constexpr float kBalloonFontSize = 12;
constexpr Point kBalloonPosition{0, 48};
constexpr float kBalloonSeconds = 3;
/// The life stage whose next stop is the goal.
constexpr int kLastStage = 4;

// Tags of the labels inside the balloon; showPlayerCarComment finds the number by its tag.
enum BalloonTag { kSecondLineTag = 0, kAtoTag = 1, kNumberTag = 2, kTextTag = 3 };

/// Where the pins of seats 0 to 5 sit on the car, by facing, and their pictures.
struct PinRow {
    // In the coordinates of the car sprite, since the pins are its children.
    Point seats[VQPlayerCar::kSeats];
    const char* male;
    const char* female;
};
// The row is the direction minus 1, so the order here must follow the values of the directions.
constexpr PinRow kPinRows[4] = {
    {{{60, 53.5f}, {50, 48}, {50, 60}, {41, 53}, {40, 66}, {30, 60}}, "main_pin1_men.png", "main_pin1_women.png"},
    {{{28, 58}, {38, 64.5f}, {38, 52}, {46, 59}, {47, 47}, {55.5f, 53}}, "main_pin1_men.png", "main_pin1_women.png"},
    {{{35, 47}, {24, 53}, {45, 53}, {35, 59}, {55, 59.5f}, {46, 66}}, "main_pin2_men.png", "main_pin2_women.png"},
    {{{47, 63}, {57, 58}, {37, 59}, {47, 52}, {28, 53}, {37, 47}}, "main_pin2_men.png", "main_pin2_women.png"},
};

// Colour 3 facing 2 gives "main_car_3_2.png".
std::string carFrameName(int colour, int facing) {
    return "main_car_" + std::to_string(colour) + "_" + std::to_string(facing) + ".png";
}

// 0 is an empty seat; updateDisplayPin hides a pin on 0, draws 1 as male and any other value as
// female.
int seatOf(const std::string& sex) {
    if (sex == "m") return 1;
    if (sex == "f") return 2;
    return 0;
}

/// The pins ride in the cars' sheet, so that a car and its pins are drawn from one texture; art without them
/// there has them as pictures of their own.
engine::Sprite* pinSprite(const std::string& name) {
    if (engine::Sprite* pin = engine::Sprite::createWithSpriteFrameName(name)) return pin;
    return engine::Sprite::create(name);
}

// Looks in the sheet first, as pinSprite does, and changes the picture of the same sprite, so that
// it keeps its tag and place.
void showPin(engine::Sprite* pin, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name)) {
        pin->setDisplayFrame(frame);
    } else {
        pin->setTexture(engine::TextureCache::shared().addImage(name));
    }
}

}  // namespace

VQPlayerCar* VQPlayerCar::createWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate) {
    auto* car = engine::make<VQPlayerCar>();
    return car->initWithColor(color, sex, delegate) ? car : nullptr;
}

VQPlayerCar::~VQPlayerCar() {
    unscheduleAllSelectors();
}

bool VQPlayerCar::initWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate) {
    if (!KELView::init()) return false;
    // The sheet has six colours; anything else drives the first.
    m_color = color < 1 || color > kColours ? 1 : color;
    // Must come before the first lookup of a frame by name.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kCarSheet);
    m_delegate = delegate;
    // Colour 1 facing 1 gives the sprite its size; setPlayerCarDirection below puts on the real
    // colour, and this picture stays if the sheet has no frame for it.
    engine::Sprite* car = engine::Sprite::createWithSpriteFrameName(carFrameName(1, 1));
    if (!car) car = engine::Sprite::create(carFrameName(1, 1));
    addChild(car, kCarSpriteTag, kCarSpriteTag);
    updateComment();
    // All six pins exist from the start under the tags 100000 to 100005, and are later only shown,
    // hidden or moved.
    for (int seat = 0; seat < kSeats; ++seat) {
        car->addChild(pinSprite(kPinRows[0].male), 0, kFirstPinTag + seat);
    }
    const engine::Size size = car->getContentSize();
    // An empty node as its face keeps the button invisible while it takes taps over the size of
    // the car.
    KelKit::KELButtonView* tap = KelKit::KELButtonView::buttonWithNode(engine::Node::create(), this, size);
    tap->setPosition({-size.width / 2, -size.height / 2 - 7});
    tap->setTouchDownEffectEnable(false);
    addChild(tap, 0, kTapButtonTag);
    // With m_pins still all 0, this also hides every pin.
    setPlayerCarDirection(VQGameMapMoveColumnUp);
    // The driver's seat shows from the next drawing of the pins.
    setPin(sex, 0);
    return true;
}

void VQPlayerCar::setPin(const std::string& sex, int seat) {
    if (seat < 0 || seat >= kSeats) return;
    m_pins[static_cast<std::size_t>(seat)] = seatOf(sex);
}

// The spouse is worked out from the driver in seat 0, so the driver must be set first.
void VQPlayerCar::setPinMarriage(int marriage) {
    m_pins[1] = spouseSeat(m_pins[0], marriage);
    updateDisplayPin();
}

// The children take the seats from 2 on. The copy does not check its length, so childSeats may
// give four values at most.
void VQPlayerCar::setPinChildren(int sons, int daughters) {
    const auto children = childSeats(sons, daughters);
    std::copy(children.begin(), children.end(), m_pins.begin() + 2);
    updateDisplayPin();
}

void VQPlayerCar::updateDisplayPin() {
    auto* car = getChildByTag<engine::Sprite>(kCarSpriteTag);
    // A direction outside 1 to 4 has no row in the table; the pins then stay as they were.
    if (!car || m_direction < 1 || m_direction > 4) return;
    const PinRow& row = kPinRows[m_direction - 1];
    // The pins drawn last lie on top: the driver when the car faces down the screen, the back seat when it faces
    // up.
    const bool driverOnTop = m_direction == VQGameMapMoveColumnUp || m_direction == VQGameMapMoveRowUp;
    // With the driver on top the seats are drawn 5, 4, 3, 2, 1, 0, otherwise 0 to 5.
    for (int i = 0; i < kSeats; ++i) {
        const int seat = driverOnTop ? kSeats - 1 - i : i;
        auto* pin = car->getChildByTag<engine::Sprite>(kFirstPinTag + seat);
        if (!pin) continue;
        const int value = m_pins[static_cast<std::size_t>(seat)];
        if (value == 0) {
            pin->setVisible(false);
            continue;
        }
        // Taking the pin out and adding it again at the same depth moves it behind its siblings in
        // the list, so it is drawn after them. The reference keeps it alive while it has no
        // parent.
        engine::Ref<engine::Sprite> held = pin;
        car->removeChild(pin, false);
        car->addChild(pin, 0, kFirstPinTag + seat);
        pin->setVisible(true);
        pin->setPosition(row.seats[seat]);
        showPin(pin, value == 1 ? row.male : row.female);
    }
}

void VQPlayerCar::setPlayerCarDirection(VQPlayerCarMoveDirection direction) {
    m_direction = direction;
    if (auto* car = getChildByTag<engine::Sprite>(kCarSpriteTag)) {
        // Without a frame the old picture stays, but the pins still turn to the new direction.
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::shared().spriteFrameByName(carFrameName(m_color, direction))) {
            car->setDisplayFrame(frame);
        }
    }
    updateDisplayPin();
}

// Builds the balloon anew, so that its text fits the life stage of the moment, and leaves it
// hidden with the number 0.
void VQPlayerCar::updateComment() {
    removeChildByTag(kBalloonTag);
    engine::Sprite* balloon = engine::Sprite::create(kBalloonImage);
    const engine::Size size = balloon->getContentSize();
    std::string text = "マスで人生の岐路です";
    float lift = 0;
    const TextStyle black{.font = kBalloonFont, .size = kBalloonFontSize, .color = engine::kBlack, .anchor = {0, 0.5f}};
    if (VQLife::getInstance()->getKukanID() == kLastStage) {
        text = "マスで";
        lift = 7;
        placeLabel(balloon, "ゴール（人生の総決算）です", black, {size.width / 2 - 86, size.height / 2 - 3}, 0,
                   kSecondLineTag);
    }
    // With a balloon 40 high, the single line sits at 23; in the last stage the first line rises
    // to 30 and the second sits at 17.
    const float y = size.height / 2 + 3 + lift;
    placeLabel(balloon, "あと", black, {size.width / 2 - 86, y}, 0, kAtoTag);
    placeLabel(balloon, "0", {.font = kBalloonFont, .size = kBalloonFontSize, .color = {255, 127, 0}},
               {size.width / 2 - 50, y}, 0, kNumberTag);
    placeLabel(balloon, text, black, {size.width / 2 - 37, y}, 0, kTextTag);
    balloon->setPosition(kBalloonPosition);
    balloon->setVisible(false);
    addChild(balloon, kBalloonTag, kBalloonTag);
}

// The old balloon is gone after updateComment, so the pointer is fetched only then.
void VQPlayerCar::showPlayerCarComment(int squares) {
    updateComment();
    auto* balloon = getChildByTag(kBalloonTag);
    balloon->setVisible(true);
    if (auto* number = balloon->getChildByTag<engine::Label>(kNumberTag)) number->setString(std::to_string(squares));
    schedule<&VQPlayerCar::hidePlayerCarComment>(kBalloonSeconds);
}

void VQPlayerCar::hidePlayerCarComment(float) {
    if (auto* balloon = getChildByTag(kBalloonTag)) balloon->setVisible(false);
    // Stops the timer, so that it fires once for a showing.
    unschedule<&VQPlayerCar::hidePlayerCarComment>();
}

void VQPlayerCar::playerCarJumpActionRepeat() {
    using namespace engine;
    // Read once at the call, so the car must already stand on its place. Each round ends with a
    // move to this point rather than by a distance, which keeps small errors from adding up.
    const Point rest = getPosition();
    runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.2f, {0, 35}), MoveBy::create(0.2f, {0, -35}), MoveBy::create(0.08f, {0, 10}),
                          MoveTo::create(0.08f, rest), DelayTime::create(0.5f)})));
}

// The bounces of 17 and 5 cancel out and the car ends 990 points below its start, so it must be
// placed that far above its square first.
void VQPlayerCar::playerCarFallToMasuAction() {
    using namespace engine;
    runAction(Sequence::create({MoveBy::create(0.8f, {0, -990}), MoveBy::create(0.09f, {0, 17}),
                                MoveBy::create(0.09f, {0, -17}), MoveBy::create(0.04f, {0, 5}),
                                MoveBy::create(0.04f, {0, -5})}));
}

void VQPlayerCar::startFly() {
    using namespace engine;
    runAction(
        Sequence::create({EaseIn::create(MoveBy::create(2, {0, 200}), 5), CallFunc::create([this] { endFly(); })}));
    // A flight started again before the end of the last one keeps the particles it has.
    if (!getChildByTag(kParticleTag)) {
        if (ParticleSystem* particles = ParticleSystem::create(kFlightParticles)) {
            particles->setPosition({0, -16});
            addChild(particles, kParticleTag, kParticleTag);
        }
    }
}

// Runs as the last step of the flight; the particles go before the delegate hears of it.
void VQPlayerCar::endFly() {
    removeChildByTag(kParticleTag);
    if (VQPlayerCarDelegate* delegate = m_delegate) delegate->didEndFly();
}

// Ends the endless jump. In a flight it also drops the pending call of endFly.
void VQPlayerCar::playerCarStopAllActions() {
    stopAllActions();
}

// The node itself is left alone; children that are no sprites do not fade, but the sprites below
// them do.
void VQPlayerCar::fadein(engine::Node* node, float seconds) {
    for (const auto& child : node->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child.get())) {
            // Clear from the start, so that the sprite does not flash before the action takes
            // hold.
            child->setOpacity(0);
            child->runAction(engine::FadeIn::create(seconds));
        }
        fadein(child, seconds);
    }
}

void VQPlayerCar::fadeEnd(engine::Node* node, bool shown) {
    node->setVisible(shown);
}

void VQPlayerCar::updateVertexZ(engine::Point tile, engine::TiledMap* map) {
    if (!map) return;
    const engine::Size size = map->getMapSize();
    // On a map of 20 by 30, tile (5, 7) gives 12 - 50 - 1 = -39 and tile (6, 7) gives -38, which
    // is nearer.
    setVertexZ(tile.x + tile.y - (size.width + size.height) - 1);
}

void VQPlayerCar::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (button->getTag() != kTapButtonTag || event != KelKit::KELButtonViewEventTouchUpInside) return;
    if (VQPlayerCarDelegate* delegate = m_delegate) delegate->selectPlayerCar(this);
}
