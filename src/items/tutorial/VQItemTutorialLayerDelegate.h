#pragma once

#include "engine/core/Object.h"

/// What the item and mix tutorial switches on the screen under it: each operation turns one control's touches on
/// or off. The item box answers the item switches, the mixing screen the mix switches; the others do nothing.
class VQItemTutorialLayerDelegate : public virtual engine::Watchable {
public:
    virtual void setTouchEnableItemClose(bool) {}
    virtual void setTouchEnableItemBack(bool) {}
    virtual void setTouchEnableItemPageNext(bool) {}
    virtual void setTouchEnableItemPagePrev(bool) {}
    virtual void setTouchEnableItemShop(bool) {}
    virtual void setTouchEnableItemChargeShop(bool) {}
    virtual void setTouchEnableItemWash(bool) {}
    virtual void setTouchEnableItemExp(bool) {}
    virtual void setTouchEnableItemAvatar(bool) {}
    virtual void setTouchEnableItemAvatarFoot(bool) {}
    virtual void setTouchEnableItemUse(bool) {}
    virtual void setTouchEnableItemScroll(bool) {}
    virtual void setTouchEnableMixClose(bool) {}
    virtual void setTouchEnableMixBack(bool) {}
    virtual void setTouchEnableMixPageNext(bool) {}
    virtual void setTouchEnableMixPagePrev(bool) {}
    virtual void setTouchEnableMixChargeShop(bool) {}
    virtual void setTouchEnableMixMix(bool) {}
    virtual void setTouchEnableMixMixNext(bool) {}
    virtual void setTouchEnableMixMixPrev(bool) {}
    virtual void setTouchEnableMixMixResult(bool) {}
    virtual void setTouchEnableMixMixScroll(bool) {}
    /// Goes to the previous recipe.
    virtual void onPrevMix() {}
};
