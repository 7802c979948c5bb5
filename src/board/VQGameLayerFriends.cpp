// The players on the board: the friends answer, their cars on the board view, and a tap on a car.

#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQFriends.h"
#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMapLayer.h"
#include "board/VQGameStatusLayer.h"
#include "board/VQPlayerCar.h"
#include "friends/board/VQFriendListOnMapLayer.h"

// A failed answer returns before anything is replaced, so the earlier lists and cars stay. Both
// lists are set before the cars are drawn.
void VQGameLayer::getFriendCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    g_oFriends.setFriendDatas(readAll<VQFriendData>(answer.objects("friendlist")));
    // Both lists hold the same record type; the semi-friends differ in being built by their own
    // reader.
    g_oSemiFriends.setFriendDatas(readAll<VQFriendData>(
        answer.objects("semifriendlist"), [](const JsonReader& o) { return VQSemiFriendData::createFrom(o); }));
    drawFriendOnMap();
}

void VQGameLayer::drawFriendOnMap() {
    // With no map view the call does nothing, while the lists just received stay in the shared
    // objects.
    if (VQGameMapLayer* view = getMapView()) view->drawFriendCar();
}

void VQGameLayer::removeFriendOnMap() {
    if (VQGameMapLayer* view = getMapView()) view->removeOldFriendCar();
}

void VQGameLayer::updatePlayerCarPin() {
    if (VQGameMapLayer* view = getMapView()) view->updatePlayerCarPin();
}

// No car means no sound either. The two lists matter for a friend's car alone, and a car of
// another type gives just the sound.
void VQGameLayer::selectPlayerCarFromMap(VQPlayerCar* car, VQFriends* friends, VQSemiFriends* semiFriends) {
    if (!car) return;
    if (car->getType() == VQPlayerCarTypeOwn) {
        addLayer(VQGameStatusLayer::create());
    } else if (car->getType() == VQPlayerCarTypeFriends) {
        addLayer(VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(friends, semiFriends));
    }
    playButtonSound();
}
