/*
 * Sends random taps at the item box and then at the trophy book or the room, by turns over six
 * rounds, and takes down the views left open after each so that the next starts from the menu.
 */
#include "app/menu/VQAvatarLayer.h"
#include "items/VQItemLayer.h"
#include "items/VQRoomLayer.h"
#include "items/VQTrophyLayer.h"
#include "tests/items/play/ItemJourney.h"

namespace mirufo::test {
namespace {

// Random taps and drags on each screen, with a full box, find no fault.
TEST_F(ItemJourney, RandomTapsOnEveryItemScreenFindNoFault) {
    give({3, 4, 6, 7, 102, 103, 201, 204, 205, 206, 301, 302, 303, 303, 304, 304, 305});
    for (int round = 0; round < 6; ++round) {
        // Round 0 leaves the tutorial on; the later rounds skip it.
        openItemBox(round > 0);
        player->monkey(600);
        auto* menu = VQAvatarLayer::getInstance();
        while (menu->getCurrentView()) {
            menu->removeLayer(menu->getCurrentView());
            player->wait(0.5);
        }
        menu->addLayer(round % 2 ? static_cast<KelKit::KELView*>(VQTrophyLayer::create()) : VQRoomLayer::create(1));
        player->wait(1);
        player->monkey(300);
        while (menu->getCurrentView()) {
            menu->removeLayer(menu->getCurrentView());
            player->wait(0.5);
        }
    }
}

}  // namespace
}  // namespace mirufo::test
