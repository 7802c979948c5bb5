#pragma once

#include "engine/core/Object.h"

/// The switches the gacha tutorial works its host with, so that only the button a page points at can be pressed.
/// The main menu is the host of the first pages and implements the menu half; the gacha screen implements the
/// other half.
class VQGachaTutorialLayerDelegate : public virtual engine::Watchable {
public:
    virtual void openAvatarMenu() {}
    virtual void setTouchEnableMenu(bool /*on*/) {}
    virtual void setTouchEnableShop(bool /*on*/) {}
    virtual void setTouchEnableGacha(bool /*on*/) {}
    virtual void setTouchEnableItem(bool /*on*/) {}
    virtual void setTouchEnableRanking(bool /*on*/) {}
    virtual void setTouchEnableFriend(bool /*on*/) {}
    virtual void setTouchEnableOther(bool /*on*/) {}
    virtual void setTouchEnableGameLayer(bool /*on*/) {}
    virtual void setTouchEnableGachaClose(bool /*on*/) {}
    virtual void setTouchEnableGachaBack(bool /*on*/) {}
    virtual void setTouchEnableGachaCoinGacha(bool /*on*/) {}
    virtual void setTouchEnableGachaPointGacha(bool /*on*/) {}
    virtual void setTouchEnableGachaCoinGachaBack(bool /*on*/) {}
    virtual void setTouchEnableGachaCoinGachaSingle(bool /*on*/) {}
    virtual void setTouchEnableGachaCoinGachaSerial(bool /*on*/) {}
};
