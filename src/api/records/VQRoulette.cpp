/*
 * Stores the outcome of the last main board spin in one global record, which stays readable until
 * the next answer. Both overloads end in the same field-by-field copy of the "action" object, and
 * each call overwrites every field, so nothing of an earlier spin remains.
 */
#include "api/records/VQRoulette.h"

#include "api/records/JsonFraction.h"
#include "api/records/JsonReader.h"
#include "engine/core/Object.h"

VQRoulette& g_oRoulette = *engine::immortal<VQRoulette>();

void VQRoulette::setRouletteResult(const picojson::object& answer) {
    // The reader is built on the address of the answer and lives only for this call; the record
    // keeps plain values, so the answer may go afterwards.
    setRouletteResult(JsonReader(&answer));
}

void VQRoulette::setRouletteResult(const JsonReader& answer) {
    // An answer without "action" resets the record to zeros and empty text.
    const JsonReader action = answer.object("action").value_or(JsonReader());
    setDeme(action.integer("deme"));
    setKyuyoCount(action.integer("kyuyocount"));
    setKyuyo(action.integer("kyuyo"));
    setBonus(action.integer("bonus"));
    // The "ve" values are kept as doubles, so they are read as fractions and not through the
    // integer reader.
    setVESalary(readFraction(action, "vesalary"));
    setVESalarySeason(readFraction(action, "veseason"));
    setVEBonus(readFraction(action, "vebonus"));
    setGot(action.integer("got"));
    setStopMasuType(action.text("stopmasutype"));
    setMovedMasuCount(action.integer("movedmasucount"));
    setTensei(action.integer("tensei"));
    setGotKyuyo(action.integer("gotkyuyo"));
    setMarriage(action.integer("marriage"));
    setMarriageKyuyo(action.integer("marriagekyuyo"));
    setMarriageHeart(action.integer("marriageheart"));
    setVEMarriageSalary(readFraction(action, "vemarriagesalary"));
    setGotMarriageKyuyo(action.integer("gotmarriagekyuyo"));
    setChild(action.integer("child"));
    setChildKyuyo(action.integer("childkyuyo"));
    setGotChildKyuyo(action.integer("gotchildkyuyo"));
}
