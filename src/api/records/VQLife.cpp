/*
 * Copies a "life" object from the server into the one shared record of the player's life. Values
 * pass through the setters, which hold stats within 0 to 99 and money at 0 or more, so a chiryoku
 * of 120 is stored as 99. The reserve flag of the LOVE time opening is not part of the answer and
 * survives a fill.
 */
#include "api/records/VQLife.h"

#include "api/records/JsonReader.h"
#include "engine/core/Object.h"

VQLife* VQLife::getInstance() {
    return engine::immortal<VQLife>();
}

void VQLife::fill(const JsonReader& life, std::time_t now) {
    setID(life.integer("id"));
    setTensei(life.integer("tensei"));
    setCar(life.integer("car"));
    setSex(life.text("sex"));
    setChiryoku(life.integer("chiryoku"));
    setTairyoku(life.integer("tairyoku"));
    setMiryoku(life.integer("miryoku"));
    setMoney(life.integer64("money"));
    setMasu(life.integer("masu"));
    setMarriage(life.integer("marriage"));
    setMarriageName(life.text("marriagename"));
    setSon(life.integer("son"));
    setDoughter(life.integer("daughter"));
    setKukanID(life.integer("kukanid"));
    setKukan(life.text("kukan"));
    setJobID(life.integer("jobid"));
    setJob(life.text("job"));
    setHouseCount(life.integer("housecount"));
    setStockCount(life.integer("stockcount"));
    setOtherCount(life.integer("othercount"));
    setTotalAssets(life.integer64("pastlifetotalmoney"));
    setReLogin(life.flag("relogin"));
    setReLoginMessage(life.text("reloginmessage"));
    setRoulette(life.integer("roulette"));
    setRemain(life.integer("remain"));
    setNextDeme(life.integer("nextdeme"));
    setAnnounce(life.flag("announce"));
    setLtOpen(life.flag("ltopen"));
    // Stored as a moment, not a duration: with now at 1000 and 60 seconds left it holds 1060. The
    // sum is made in 64 bits.
    setLtRemain(static_cast<std::int64_t>(now) + life.integer("ltremain"));
}
