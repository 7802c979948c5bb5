#include "api/records/StatusFill.h"

#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "engine/core/Clock.h"

void fillAvatarAndLife(const JsonReader& answer) {
    if (const auto avatar = answer.object("avatar")) VQAvatar::getInstance()->fill(*avatar);
    // "ltremain" counts from the moment the answer is read.
    if (const auto life = answer.object("life")) VQLife::getInstance()->fill(*life, engine::clock::now());
}
