/*
 * Walks the bonus list in order, queues a popup for each entry and shows a side panel change for
 * entries that carry coins, love tickets or points, without altering the account.
 */
#include "daily/start/DailyRewards.h"

#include "api/records/VQAvatar.h"
#include "daily/BoardCalls.h"

void handOutBonuses(const VQAvatarItemList& bonuses) {
    const VQAvatar* avatar = VQAvatar::getInstance();
    for (const auto& bonus : bonuses) {
        queueRewardPopup(bonus);
        // The first positive amount wins: a bonus of 10 coins and 5 points shows the coins alone.
        if (bonus->getCoin() > 0) {
            showSidePanelChange(SidePanelValue::coin, avatar->getCoin(), bonus->getCoin());
        } else if (bonus->getLoveTicket() > 0) {
            showSidePanelChange(SidePanelValue::loveTicket, avatar->getLoveTicket(), bonus->getLoveTicket());
        } else if (bonus->getPoint() > 0) {
            showSidePanelChange(SidePanelValue::point, avatar->getPoint(), bonus->getPoint());
        }
    }
}
