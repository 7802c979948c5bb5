/*
 * Lays out the description panel of one item, taken from the box by index or given as a record.
 * Both init methods check the item first and then share makeViews, which places everything once;
 * afterwards only the worn mark changes, through setUsing.
 */
#include "items/VQItemDetailLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQReward.h"

namespace {

constexpr float kLeft = 10;
// 10 + 90 = 100, the middle of the panel's width of 200.
constexpr float kMiddle = kLeft + 90;
constexpr Point kPicture{kMiddle, 210};
constexpr Color kNameColor{64, 89, 182};

const TextStyle kDescription{.font = "Arial",
                             .size = 12,
                             .color = {86, 86, 86},
                             .box = {180, 110},
                             .align = engine::TextAlign::centre,
                             .verticalAlign = engine::TextVerticalAlign::top,
                             .anchor = {0, 0}};
const TextStyle kSalary{.font = "Arial", .size = 12, .color = kNameColor, .anchor = {0.5f, 0}};
const TextStyle kName{.font = "Helvetica", .size = 12, .color = kNameColor, .anchor = {0.5f, 0}};

}  // namespace

VQItemDetailLayer* VQItemDetailLayer::create(int index) {
    return engine::create<VQItemDetailLayer>(index);
}

VQItemDetailLayer* VQItemDetailLayer::create(VQAvatarItemData* item) {
    return engine::create<VQItemDetailLayer>(item);
}

bool VQItemDetailLayer::init(int index) {
    // The index is looked up again in the box here, so one that the box does not hold makes init
    // fail and no panel appears.
    const VQAvatarItemData* item = g_oAvatarItem.getItemData(index);
    if (!item || !KELView::init()) return false;
    m_index = index;
    makeViews(item);
    return true;
}

bool VQItemDetailLayer::init(VQAvatarItemData* item) {
    if (!item || !KELView::init()) return false;
    // −1 is no place in the box, so code that reads the index back can tell that this item did not
    // come from there.
    m_index = -1;
    makeViews(item);
    return true;
}

void VQItemDetailLayer::makeViews(const VQAvatarItemData* item) {
    setContentSize({kWidth, 0});
    placeLabel(this, item->getDescription(), kDescription, {kLeft, -9});
    // A salary of 0 is still written; a negative one means no line at all.
    if (item->getKyuyo() >= 0) placeLabel(this, salaryTextOf(item->getKyuyo()), kSalary, {kMiddle, 110});
    std::string name = item->getName();
    // The count shows from two upwards: 3 adds " x 3" to the name, 1 adds nothing.
    if (item->getCount() > 1) name += " x " + std::to_string(item->getCount());
    placeLabel(this, name, kName, {kMiddle, 127});
    placeSprite(this, "common_avatar_rare.png", {kLeft + 18, 230});
    // The picture's name also depends on the sex of the current life, so the same item can look
    // different in another life.
    placeSprite(this, VQAvatarItem::getItemName(item->getID(), item->getType(), VQLife::getInstance()->getSex()),
                kPicture);
    KelKit::KELView* rarity = makeRarityColumn(item->getRare());
    // Placed relative to the picture, so moving kPicture takes the rarity column along, and the
    // stat rows sideways.
    rarity->setPosition(kPicture + kRarityFromPicture);
    addChild(rarity);
    placeStatRows(this, item, kPicture.x);
}

void VQItemDetailLayer::setUsing(bool inUse) {
    if (!inUse) {
        removeChildByTag(kInUseTag);
        return;
    }
    // The check makes a repeated call harmless: a second mark under the same tag would survive
    // when one is removed.
    if (!getChildByTag(kInUseTag)) placeSprite(this, "avatarroom_item_use.png", {kWidth / 2 + 2, 250}, 0, kInUseTag);
}
