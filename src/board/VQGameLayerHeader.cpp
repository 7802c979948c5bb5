// The board's header and left dashboard: the values they show, the balloons that rise when a value changes, the
// pictures that follow the sex of the life, and the window of a new day.

#include <string>

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/DigitLabel.h"
#include "toolkit/views/KELStringUtil.h"

namespace {

/// What the balloon of a change shows over a value, and where around the value it stands.
enum ChangeKind {
    // The numbers are matched against the balloon table, not used as indexes, so gaps do no harm.
    // 0 is left free: the setters of plain texts pass it as "no balloon".
    kIntelChange = 1,
    kVitalChange = 2,
    kCharmChange = 3,
    kMoneyChange = 4,
    kCoinChange = 9,
    kLoveTicketChange = 10,
    kPointChange = 11,
};
// Both offsets count from the position of the changed value. For money at (100, 50) the picture
// stands at (110, 70) and its text at (110, 74).
struct ChangeBalloon {
    int kind;
    const char* picture;
    Point pictureOffset;
    Point textOffset;
};
const ChangeBalloon kBalloons[] = {
    {kIntelChange, "main_balloon_chiryoku.png", {5, -15}, {4, -17}},
    {kVitalChange, "main_balloon_tairyoku.png", {5, -15}, {4, -17}},
    {kCharmChange, "main_balloon_miryoku.png", {5, -15}, {4, -17}},
    {kMoneyChange, "main_balloon_dollar.png", {10, 20}, {10, 24}},
    {kCoinChange, "avatar_balloon_coin.png", {-47, 21}, {-47, 25}},
    {kLoveTicketChange, "avatar_balloon_ticket.png", {-47, 21}, {-47, 25}},
    {kPointChange, "avatar_balloon_point.png", {-47, 21}, {-47, 25}},
};
constexpr float kSwellSeconds = 0.1f;
constexpr float kStaySeconds = 1.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRise = 10;
const TextStyle kBalloonStyle{.font = kTitleFont, .size = 15, .color = {0, 0, 0}};

constexpr auto kDateChangeDefault = "日付が変わりました。";

// Expects a node scaled to 0: it swells for 0.1 seconds, stays 1.5, then drifts and fades together
// for 0.5 and removes itself, 2.1 seconds in all. A gain moves by +10 and a loss by -10. Picture
// and text each get a sequence of their own from a separate call, and keep step because the times
// are equal.
engine::Action* balloonActions(int change) {
    const float rise = change >= 0 ? kRise : -kRise;
    return engine::Sequence::create({engine::ScaleTo::create(kSwellSeconds, 1), engine::DelayTime::create(kStaySeconds),
                                     engine::Spawn::create({engine::MoveBy::create(kRiseSeconds, {0, rise}),
                                                            engine::FadeOut::create(kRiseSeconds)}),
                                     engine::RemoveSelf::create()});
}

// Values are drawn either as ordinary text or as digits, and the casts find out which. A node of
// another type is left as it is.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    } else if (auto* digits = dynamic_cast<engine::DigitLabel*>(node)) {
        digits->setString(text);
    }
}

/// Puts the sex's picture into the sprite, drawn in the rectangle of the picture it had.
void setSexPicture(engine::Node* parent, int tag, const std::string& stem) {
    auto* sprite = parent ? parent->getChildByTag<engine::Sprite>(tag) : nullptr;
    if (!sprite) return;
    engine::Texture* texture = engine::TextureCache::shared().addImage(
        stem + VQAvatarCellLayer::pictureSex(VQLife::getInstance()->getSex()) + ".png");
    // When the picture can't be loaded the sprite keeps the old one.
    if (!texture) return;
    // Read before the swap, so that it is the old rectangle that is put back. The pictures of a
    // pair must therefore have their content in the same place.
    const engine::Rect frame = sprite->getTextureRect();
    sprite->setTexture(texture);
    sprite->setTextureRect(frame);
}

}  // namespace

// ---- The values ----------------------------------------------------------------------------------------------

void VQGameLayer::setParameter(engine::Node* parent, int tag, const std::string& text, int change, bool animate,
                               int kind) {
    // The setters below rely on this test: a missing parent or value ends the call quietly,
    // without a balloon.
    engine::Node* value = parent ? parent->getChildByTag(tag) : nullptr;
    if (!value) return;
    setText(value, text);
    // The text is already new at this point; the change serves the balloon alone, and 0 shows none
    // even when animation is asked for.
    if (change != 0 && animate) showChangeParameter(change, value->getPosition(), kind);
}

void VQGameLayer::setParameterIntel(int value, int change, bool animate) {
    setParameter(this, kIntelTag, std::to_string(value), change, animate, kIntelChange);
}

void VQGameLayer::setParameterVital(int value, int change, bool animate) {
    setParameter(this, kVitalTag, std::to_string(value), change, animate, kVitalChange);
}

void VQGameLayer::setParameterCharm(int value, int change, bool animate) {
    setParameter(this, kCharmTag, std::to_string(value), change, animate, kCharmChange);
}

void VQGameLayer::setParameterMoney(std::int64_t value, int change, bool animate) {
    setParameter(this, kMoneyTag, KelKit::KELStringUtil::moneyFormat(value, "", ""), change, animate, kMoneyChange);
}

void VQGameLayer::setParameterJobName(const std::string& name) {
    setParameter(this, kJobNameTag, name, 0, false, 0);
}

void VQGameLayer::setParameterMasu(int current, int last) {
    std::string text = std::to_string(current);
    // With 12 and 29 the counter reads "12 / 29マス"; with a last square of 0 it is just "12".
    if (last > 0) text += " / " + std::to_string(last) + "マス";
    setParameter(this, kMasuCounterTag, text, 0, false, 0);
}

void VQGameLayer::setParameterName(const std::string& name) {
    setParameter(this, kNickNameTag, name, 0, false, 0);
}

void VQGameLayer::setParameterCoin(int value, int change, bool animate) {
    // Coins, tickets and points hang under the dashboard, not directly under this layer. If there
    // is no dashboard, the null parent is caught in setParameter.
    setParameter(getChildByTag(kDashboardTag), kCoinTag, std::to_string(value), change, animate, kCoinChange);
}

void VQGameLayer::setParameterLoveTicket(int value, int change, bool animate) {
    setParameter(getChildByTag(kDashboardTag), kLoveTicketTag, std::to_string(value), change, animate,
                 kLoveTicketChange);
}

void VQGameLayer::setParameterPoint(int value, int change, bool animate) {
    setParameter(getChildByTag(kDashboardTag), kPointTag, std::to_string(value), change, animate, kPointChange);
}

void VQGameLayer::showChangeParameter(int change, engine::Point at, int kind) {
    for (const ChangeBalloon& balloon : kBalloons) {
        if (balloon.kind != kind) continue;
        // A negative number brings its own sign, so the plus is added by hand for the others: -3
        // gives "-3", 5 gives "+5".
        const std::string text = change < 0 ? std::to_string(change) : "+" + std::to_string(change);
        engine::Sprite* picture = placeSprite(this, balloon.picture, at + balloon.pictureOffset);
        // Hidden by its scale until the first action makes it grow; the label below starts the
        // same way.
        picture->setScale(0);
        picture->runAction(balloonActions(change));
        engine::Label* label = placeLabel(this, text, kBalloonStyle, at + balloon.textOffset);
        label->setScale(0);
        label->runAction(balloonActions(change));
        // One row per kind, so the search stops here. A kind without a row shows nothing.
        return;
    }
}

// ---- Pictures, the dashboard and the avatar ------------------------------------------------------------------

void VQGameLayer::updateBackImage() {
    // The sex is read from the shared life at each call, so call this after the life has changed.
    // The two header pictures are done before the dashboard is looked for, and change even without
    // it.
    setSexPicture(this, kHeaderBackTag, "main_status_back_");
    setSexPicture(this, kMasuBackTag, "main_status_masu_back_");
    engine::Node* dashboard = getChildByTag(kDashboardTag);
    if (!dashboard) return;
    setSexPicture(dashboard, kCoinBackTag, "main_coin_back_");
    setSexPicture(dashboard, kPointBackTag, "main_point_back_");
    setSexPicture(dashboard, kLoveTicketBackTag, "main_loveticket_back_");
}

void VQGameLayer::setLeftDashboardVisible(bool visible) {
    auto* dashboard = getChildByTag<KelKit::KELView>(kDashboardTag);
    if (!dashboard) return;
    // Sight and touch are switched together here, whereas setLeftDashboardEnable changes the touch
    // flag and leaves the dashboard on screen.
    dashboard->m_isTouchable = visible;
    dashboard->setVisible(visible);
}

void VQGameLayer::setLeftDashboardEnable(bool enable) {
    if (auto* dashboard = getChildByTag<KelKit::KELView>(kDashboardTag)) dashboard->m_isTouchable = enable;
}

// The sex comes from the caller instead of the shared life, which lets endTurn dress the figure
// before the life is refilled.
void VQGameLayer::updateAvatar(int itemID, int fItemID, const std::string& sex) {
    if (auto* figure = getChildByTag<VQAvatarCellLayer>(kAvatarTag)) figure->updateAvatar(itemID, fItemID, sex);
}

// ---- A new day -----------------------------------------------------------------------------------------------

void VQGameLayer::showChangeDate(const std::string& message) {
    // An empty message is replaced by the default text, so the window never opens blank. Its
    // button reports to this layer under the date tag.
    addLayer(makeNotice(message.empty() ? kDateChangeDefault : message, this, kDateChangeOkTag));
}
