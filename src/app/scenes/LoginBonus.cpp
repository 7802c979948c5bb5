/*
 * Forwards the login answer, unread, to the login-event manager's shared instance.
 */
#include "app/scenes/LoginBonus.h"

#include "api/records/JsonReader.h"
#include "api/records/VQGameLoginEventManager.h"

void handOverLoginBonus(const JsonReader& login) {
    VQGameLoginEventManager::getInstance()->fill(login);
}
