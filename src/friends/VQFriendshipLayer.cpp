#include "friends/VQFriendshipLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

void VQFriendshipLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
