/*
 * Copies an answer's account object into the one shared record. fill() passes no fallbacks, so a
 * missing text key empties the old text, while fields it does not name, such as hair and face,
 * keep their values.
 */
#include "api/records/VQAvatar.h"

#include "api/records/JsonReader.h"
#include "engine/core/Object.h"

VQAvatar* VQAvatar::getInstance() {
    return engine::immortal<VQAvatar>();
}

void VQAvatar::fill(const JsonReader& avatar) {
    setNickName(avatar.text("nickname"));
    setExp(avatar.integer("exp"));
    setCoin(avatar.integer("coin"));
    setICode(avatar.text("icode"));
    setItemID(avatar.integer("itemid"));
    setFItemID(avatar.integer("fitemid"));
    setItemMax(avatar.integer("itemmax"));
    setPushKey(avatar.text("pushkey"));
    setLoveTicket(avatar.integer("loveticket"));
    setPoint(avatar.integer("point"));
}
