/*
 * Stacks an avatar out of sprites whose tag is also their drawing order, from the base up to the
 * foot item, with a tap area on top. The init call places the base, takes the layer's size from
 * it, and dresses the figure through updateAvatar, which swaps single parts by tag. Taps go from
 * the tap area through buttonEvent to the delegate.
 */
#include "app/widgets/VQAvatarCellLayer.h"

#include <fmt/format.h>

#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;

namespace {

constexpr auto kBaseImage = "avatar_base.png";
constexpr float kFootScale = 0.7f;
constexpr Point kFootCentre{-40, -60};
constexpr Color kGrey{166, 166, 166};
constexpr Color kUntinted{255, 255, 255};

}  // namespace

VQAvatarCellLayer* VQAvatarCellLayer::create(int id, int fid, const std::string& sex,
                                             VQAvatarCellLayerDelegate* delegate) {
    return engine::create<VQAvatarCellLayer>(id, fid, sex, delegate);
}

std::string VQAvatarCellLayer::pictureSex(const std::string& sex) {
    // Anything but "f", the unknown "-" included, is drawn as "m".
    return sex == "f" ? "f" : "m";
}

bool VQAvatarCellLayer::init(int id, int fid, const std::string& sex, VQAvatarCellLayerDelegate* delegate) {
    if (!KELView::init()) return false;
    m_delegate = delegate;
    const Size size = placeSprite(this, kBaseImage, kPointZero, kBase, kBase)->getContentSize();
    setContentSize(size);
    updateAvatar(id, fid, sex);

    // The pictures are centred on the origin, so the tap area starts half a size to the left and
    // below.
    KELButtonView* tapArea = placeHitArea(this, {{-size.width / 2, -size.height / 2}, size}, this, kTapArea, 0);
    tapArea->setTouchEnable(delegate != nullptr);
    return true;
}

void VQAvatarCellLayer::replacePart(int tag, const std::string& file, float scale, Point centre) {
    // The old sprite goes first, so that a tag names one part at a time and getChildByTag finds
    // the new one.
    removeChildByTag(tag, true);
    placeSprite(this, file, centre, tag, tag)->setScale(scale);
}

void VQAvatarCellLayer::updateAvatar(int id, int fid, const std::string& sex) {
    const std::string drawn = pictureSex(sex);
    // Face and hair are redrawn on each call, so setFaceID or setHairID shows after an update even
    // with both ids kUnchanged.
    if (m_faceID >= 0) replacePart(kFace, fmt::format("face{}_{}.png", m_faceID, drawn));
    if (m_hairID >= 0) replacePart(kHair, fmt::format("hair{}_{}.png", m_hairID, drawn));
    // kUnchanged is itself below 0, so it must be told apart before the test for nothing worn. A
    // kept costume also keeps the sex it was drawn for; pass its id again when the sex changes.
    if (id != kUnchanged) {
        m_id = id;
        removeChildByTag(kBody, true);
        removeChildByTag(kHead, true);
        if (id >= 0) {
            replacePart(kBody, fmt::format("item{}_body_{}.png", id, drawn));
            replacePart(kHead, fmt::format("item{}_head_{}.png", id, drawn));
        }
    }
    if (fid != kUnchanged) {
        m_fid = fid;
        removeChildByTag(kFoot, true);
        if (fid >= 0) replacePart(kFoot, fmt::format("item{}.png", fid), kFootScale, kFootCentre);
    }
}

void VQAvatarCellLayer::changeColor(bool grey) {
    // Relies on the part tags running without gaps from kBase to kFoot; parts not worn are
    // skipped. A part replaced later is a new sprite, so the tint has to be set again after
    // updateAvatar.
    for (int tag = kBase; tag <= kFoot; ++tag) {
        if (engine::Node* part = getChildByTag(tag)) part->setColor(grey ? kGrey : kUntinted);
    }
}

void VQAvatarCellLayer::changeOpacity(std::uint8_t opacity) {
    for (int tag = kBase; tag <= kFoot; ++tag) {
        if (engine::Node* part = getChildByTag(tag)) part->setOpacity(opacity);
    }
}

void VQAvatarCellLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || button->getTag() != kTapArea) return;
    // The delegate gets the cell itself, so one delegate can serve many cells and tell them apart.
    if (VQAvatarCellLayerDelegate* delegate = m_delegate) delegate->selectAvatarCell(this);
}
