/*
 * Turns a reward record into what the screens draw: its kind, picture file, text, stars and stat
 * rows. rewardKindOf takes the first test that holds, and rewardPictureOf builds on it, while
 * rewardNameOf runs its own tests in the same order without the trophy case. The stat helpers
 * share one table of rows and one mapping from stat to pictures. Nothing here keeps state between
 * calls.
 */
#include "app/widgets/VQReward.h"

#include <fmt/format.h>

#include "api/records/VQAvatarItem.h"
#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "toolkit/views/KELStringUtil.h"
#include "toolkit/views/KELView.h"

namespace {

constexpr int kStars = 4;
constexpr float kStatScale = 0.8f;
constexpr float kStatIconFromPicture = 65;
constexpr float kStatDigitsFromPicture = 75;

struct StatRow {
    VQStat stat;
    float iconY;
    float digitsY;
};
// Heights are fixed in the parent's space, 20 apart, with the digits 6 below their icon; just the
// x follows the picture.
constexpr StatRow kStatRows[] = {
    {VQStat::chiryoku, 215, 209},
    {VQStat::tairyoku, 195, 189},
    {VQStat::miryoku, 175, 169},
};

struct StatPictures {
    const char* icon;
    const char* digits;
};

StatPictures picturesOf(VQStat stat) {
    switch (stat) {
        case VQStat::chiryoku: return {"main_status_parameter_chiryoku.png", "main_status_num_chiryoku.png"};
        case VQStat::tairyoku: return {"main_status_parameter_tairyoku.png", "main_status_num_tairyoku.png"};
        case VQStat::miryoku: return {"main_status_parameter_miryoku.png", "main_status_num_miryoku.png"};
    }
    // Reached for a value outside the enum, which gets the first stat's pictures.
    return picturesOf(VQStat::chiryoku);
}

int statOf(const VQAvatarItemData* item, VQStat stat) {
    switch (stat) {
        case VQStat::chiryoku: return item->getChiryoku();
        case VQStat::tairyoku: return item->getTairyoku();
        case VQStat::miryoku: return item->getMiryoku();
    }
    return -1;
}

}  // namespace

VQRewardKind rewardKindOf(const VQAvatarItemData* item) {
    if (!item) return VQRewardKind::none;
    // Tested first, as a trophy uses its id too and would otherwise pass as an item.
    if (item->getShowType() == "trophy") return VQRewardKind::trophy;
    if (item->getID() >= 1) return VQRewardKind::item;
    if (item->getCoin() >= 1) return VQRewardKind::coins;
    if (item->getLoveTicket() >= 1) return VQRewardKind::loveTickets;
    if (item->getPoint() >= 1) return VQRewardKind::points;
    return VQRewardKind::none;
}

std::string rewardPictureOf(const VQAvatarItemData* item, const std::string& sex) {
    switch (rewardKindOf(item)) {
        case VQRewardKind::trophy: return fmt::format("trophy{}.png", item->getID());
        case VQRewardKind::item: return VQAvatarItem::getItemName(item->getID(), item->getType(), sex);
        // 19 coins give picture 1 and 20 give picture 2; for tickets the step lies between 1 and
        // 2.
        case VQRewardKind::coins: return fmt::format("item_coin{}.png", item->getCoin() < 20 ? 1 : 2);
        case VQRewardKind::loveTickets: return fmt::format("item_loveticket{}.png", item->getLoveTicket() < 2 ? 1 : 2);
        case VQRewardKind::points: return "item_point1.png";
        case VQRewardKind::none: break;
    }
    return "";
}

std::string rewardNameOf(const VQAvatarItemData* item) {
    if (!item) return "";
    if (item->getID() >= 1) {
        return item->getCount() > 1 ? fmt::format("{} x {}", item->getName(), item->getCount()) : item->getName();
    }
    if (item->getCoin() >= 1) return fmt::format("{} {}枚", item->getName(), item->getCoin());
    if (item->getLoveTicket() >= 1) return fmt::format("{} {}枚", item->getName(), item->getLoveTicket());
    // Points put the amount before the name, the other way round from coins and tickets.
    if (item->getPoint() >= 1) return fmt::format("{}{}", item->getPoint(), item->getName());
    return "";
}

std::string salaryTextOf(int kyuyo) {
    return KelKit::KELStringUtil::moneyFormat(kyuyo, "給料 $", "");
}

KelKit::KELView* makeRarityColumn(int rare) {
    KelKit::KELView* column = KelKit::KELView::create();
    float height = 0;
    float width = 0;
    for (int i = 0; i < kStars; ++i) {
        // Rarity 1 fills stars 0 and 1; a rarity of 3 or more fills all four, a negative one none.
        engine::Sprite* star =
            engine::Sprite::create(i <= rare ? "common_avatar_rare_star.png" : "common_avatar_rare_base1.png");
        // Anchored at its corner, so that `height`, the sum of the stars below, is where its
        // bottom edge goes.
        star->setAnchorPoint({0, 0});
        star->setPosition({0, height});
        column->addChild(star, 0, i);
        height += star->getContentSize().height;
        width = star->getContentSize().width;
    }
    column->setContentSize({width, height});
    return column;
}

std::string statIconOf(VQStat stat) {
    return picturesOf(stat).icon;
}

std::string statDigitsOf(VQStat stat) {
    return picturesOf(stat).digits;
}

void placeStatRows(engine::Node* parent, const VQAvatarItemData* item, float pictureX) {
    for (const StatRow& row : kStatRows) {
        // All three are checked before anything is drawn, so the rows come complete or not at all;
        // a 0 is drawn as a value. The item must not be null, as statOf reads it unchecked.
        if (statOf(item, row.stat) < 0) return;
    }
    for (const StatRow& row : kStatRows) {
        placeSprite(parent, statIconOf(row.stat), {pictureX + kStatIconFromPicture, row.iconY})->setScale(kStatScale);
        placeDigits(parent, std::to_string(statOf(item, row.stat)), statDigitsOf(row.stat), kStatDigitCell,
                    kStatDigitFirst, {pictureX + kStatDigitsFromPicture, row.digitsY})
            ->setScale(kStatScale);
    }
}
