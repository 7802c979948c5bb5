#pragma once

#include <string>
#include <vector>

#include "board/VQPlayerCar.h"

class VQFriendData;

/// The car of the players who stand on one square of the board: friends and others, the first one's colour, and a
/// count when there are several.
class VQFriendCar : public VQPlayerCar {
public:
    enum Tag { kCountTag = 1000 };

    static VQFriendCar* createWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate);
    bool initWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate) override;

    void addFriendData(VQFriendData* player);
    const std::vector<engine::Ref<VQFriendData>>& getFriendsData() const { return m_friendsData; }
    /// The "×n" badge, for more than one player.
    void setNum(int count);

    // Stepping aside for the player's car, and back.
    void moveToAvoidAndReturn();
    void moveToAvoid();
    void returnToMasu();
    void setAvoiding();
    bool isAvoiding() const { return m_avoiding; }

    /// The nicknames, each followed by ", ".
    std::string description() const;

private:
    std::vector<engine::Ref<VQFriendData>> m_friendsData;
    bool m_avoiding = false;
};
