#include "daily/start/DailyRewards.h"

#include "api/records/VQAvatar.h"
#include "daily/BoardCalls.h"

namespace {

// From this many coins on, the picture shows a pile; from two tickets on, a bundle.
constexpr int kCoinPile = 20;
constexpr int kTicketBundle = 2;

}  // namespace

std::string rewardPicture(const VQAvatarItemData& reward, const std::string& sex) {
    if (reward.getID() > 0) return VQAvatarItem::getItemName(reward.getID(), reward.getType(), sex);
    if (reward.getCoin() > 0) return reward.getCoin() < kCoinPile ? "item_coin1.png" : "item_coin2.png";
    if (reward.getLoveTicket() > 0) {
        return reward.getLoveTicket() < kTicketBundle ? "item_loveticket1.png" : "item_loveticket2.png";
    }
    if (reward.getPoint() > 0) return "item_point1.png";
    return "";
}

std::string rewardText(const VQAvatarItemData& reward) {
    if (reward.getID() > 0) {
        return reward.getCount() > 1 ? reward.getName() + " x " + std::to_string(reward.getCount()) : reward.getName();
    }
    if (reward.getCoin() > 0) return reward.getName() + " " + std::to_string(reward.getCoin()) + "枚";
    if (reward.getLoveTicket() > 0) return reward.getName() + " " + std::to_string(reward.getLoveTicket()) + "枚";
    if (reward.getPoint() > 0) return std::to_string(reward.getPoint()) + reward.getName();
    return "";
}

void handOutBonuses(const VQAvatarItemList& bonuses) {
    const VQAvatar* avatar = VQAvatar::getInstance();
    for (const auto& bonus : bonuses) {
        queueRewardPopup(bonus);
        if (bonus->getCoin() > 0) {
            showSidePanelChange(SidePanelValue::coin, avatar->getCoin(), bonus->getCoin());
        } else if (bonus->getLoveTicket() > 0) {
            showSidePanelChange(SidePanelValue::loveTicket, avatar->getLoveTicket(), bonus->getLoveTicket());
        } else if (bonus->getPoint() > 0) {
            showSidePanelChange(SidePanelValue::point, avatar->getPoint(), bonus->getPoint());
        }
    }
}
