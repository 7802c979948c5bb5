#pragma once

#include <vector>

#include "api/records/VQAvatarItem.h"
#include "engine/core/Object.h"

class JsonReader;
class VQGameEvent;

using VQGameEventList = std::vector<engine::Ref<VQGameEvent>>;

/// What the last successful login brought for the start of play: the login days, the two bonus lists and the
/// login events. The login fills it; the board's start chain and the two bonus windows read it. Each fill
/// replaces everything; the lists stay the same objects.
class VQGameLoginEventManager {
public:
    static VQGameLoginEventManager* getInstance();

    /// The six keys of a login answer, in the order the start chain needs them.
    void fill(const JsonReader& answer);

    virtual int getSerialLoginDays() const { return m_serialLoginDays; }
    virtual void setSerialLoginDays(int days) { m_serialLoginDays = days; }
    virtual const VQAvatarItemList& getSerialLoginBonus() const { return m_serialLoginBonus; }
    virtual int getTotalLoginDays() const { return m_totalLoginDays; }
    virtual void setTotalLoginDays(int days) { m_totalLoginDays = days; }
    virtual int getNextTotalLoginDays() const { return m_nextTotalLoginDays; }
    virtual void setNextTotalLoginDays(int days) { m_nextTotalLoginDays = days; }
    virtual const VQAvatarItemList& getTotalLoginBonus() const { return m_totalLoginBonus; }
    /// The events to show at login, in order, each of timing login.
    virtual const VQGameEventList& getLoginEvent() const { return m_loginEvent; }

    /// Each bonus entry is an item, or a coin, LOVE ticket or point reward; an absent number stores 0.
    void setSerialLoginBonus(const std::vector<JsonReader>& entries);
    void setTotalLoginBonus(const std::vector<JsonReader>& entries);
    void setLoginEvent(const std::vector<JsonReader>& events);

protected:
    VQGameLoginEventManager() = default;
    ~VQGameLoginEventManager() = default;

private:
    int m_serialLoginDays = 0;
    VQAvatarItemList m_serialLoginBonus;
    int m_totalLoginDays = 0;
    int m_nextTotalLoginDays = 0;
    VQAvatarItemList m_totalLoginBonus;
    VQGameEventList m_loginEvent;
};
