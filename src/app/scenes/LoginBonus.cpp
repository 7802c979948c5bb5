#include "app/scenes/LoginBonus.h"

#include "api/records/JsonReader.h"

void handOverLoginBonus(const JsonReader& /*login*/) {
    // TODO: the board brings the login-event manager: "seriallogindays", "totallogindays" and
    // "nexttotalloginbonusdays", then the arrays "serialloginbonus", "totalloginbonus" and "event", in that order.
}
