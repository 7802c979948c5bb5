/*
 * Turns the server's settlement object into a VQGameKessan in a single pass: plain numbers and
 * texts first, then the two reward lists, then the optional form. Nothing is computed or
 * cross-checked on the way, so totals and ranks are the server's own figures. The reward items go
 * through a local builder, because their keys are mapped here.
 */
#include "api/records/VQGameKessan.h"

#include "api/records/JsonFraction.h"
#include "api/records/JsonReader.h"

namespace {

/// A settlement's reward item: the keys of a received item, an absent number reading 0.
VQAvatarItemData* rewardItem(const JsonReader& from) {
    // A new item is made for each call, so list elements never share one.
    VQAvatarItemData* item = VQAvatarItemData::create();
    item->setID(from.integer("id"));
    item->setType(from.text("type"));
    item->setName(from.text("name"));
    item->setDescription(from.text("description"));
    item->setCount(from.integer("count"));
    item->setRare(from.integer("rare"));
    // A bonus left out ends as 0 here, whereas a fresh VQGameEvent holds -1 for its item bonuses.
    item->setKyuyo(from.integer("kyuyo"));
    item->setChiryoku(from.integer("chiryoku"));
    item->setTairyoku(from.integer("tairyoku"));
    item->setMiryoku(from.integer("miryoku"));
    return item;
}

}  // namespace

// Starts from a fresh record, so unlike VQGameEvent there are no earlier values for a missing key
// to keep.
VQGameKessan* VQGameKessan::createFrom(const JsonReader& kessan) {
    VQGameKessan* record = create();
    // This amount, the past-life total and the final total are read as 64-bit numbers; the single
    // asset amounts are read as int.
    record->setMoney(kessan.integer64("money"));
    record->setPastLifeTotalMoney(kessan.integer64("pastlifetotalmoney"));
    record->setJobMoney(kessan.integer("jobmoney"));
    record->setFixedProperty(kessan.integer("fixedproperty"));
    // The stock and the other assets each come once and are kept twice.
    record->setStock(kessan.integer("stockmoney"));
    record->setStockMoney(kessan.integer("stockmoney"));
    record->setOtherProperty(kessan.integer("othermoney"));
    record->setOtherMoney(kessan.integer("othermoney"));
    // The "marriage" keys fill the fields called Mate here.
    record->setMateName(kessan.text("marriagename"));
    record->setChildrenCount(kessan.integer("childrencount"));
    record->setChildrenMoney(kessan.integer("childrenmoney"));
    record->setHouseCount(kessan.integer("housecount"));
    record->setHouseMoney(kessan.integer("housemoney"));
    record->setStockCount(kessan.integer("stockcount"));
    record->setOtherCount(kessan.integer("othercount"));
    record->setMateMoney(kessan.integer("marriagemoney"));
    record->setJobName(kessan.text("jobname"));
    // Taken as sent, not added up from the amounts above.
    record->setTotal(kessan.integer64("totalmoney"));
    record->setIntel(kessan.integer("chiryoku"));
    record->setVital(kessan.integer("tairyoku"));
    record->setAppeal(kessan.integer("miryoku"));
    // The "init" keys fill the Succeeded fields, apart from the three abilities just above.
    record->setSucceededIntel(kessan.integer("initchiryoku"));
    record->setSucceededVital(kessan.integer("inittairyoku"));
    record->setSucceededAppeal(kessan.integer("initmiryoku"));
    record->setTenseiCount(kessan.integer("tenseicount"));
    // Both salary values are kept as fractions, so they go through readFraction instead of the
    // integer reader.
    record->setUpVESalary(readFraction(kessan, "upvesalary"));
    record->setNextTenseiCount(kessan.integer("nexttenseicount"));
    record->setNextVESalary(readFraction(kessan, "nextvesalary"));
    record->setRank(kessan.integer("rank"));
    record->setTotalRank(kessan.integer("totalrank"));
    record->setCoin(kessan.integer("coin"));
    record->setPoint(kessan.integer("point"));
    // rewardItem is passed as the builder that turns one list element into one item.
    record->setItemDataArray(readAll<VQAvatarItemData>(kessan.objects("itemlist"), rewardItem));
    record->setJobDataArray(readAll<VQGameJobData>(kessan.objects("joblist")));
    // Without this object the record's form stays empty, and getEventContributionData returns
    // null. Only the font size and the note come from the server; the player's choices keep the
    // form's defaults.
    if (const auto note = kessan.object("postattention")) {
        VQGameKessanEventContributionData* form = VQGameKessanEventContributionData::create();
        form->setFontSize(note->integer("fontsize"));
        form->setDescription(note->text("description"));
        record->setEventContributionData(form);
    }
    return record;
}
