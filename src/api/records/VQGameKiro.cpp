/*
 * Turns the server's "kiro" object into the choices of a career crossroads, kept in one record for
 * the whole run. Filling writes the current job, then the tutorial flag, then the list, which may
 * open with two built-in uniforms. The result fields are left alone and keep their values until
 * their own setters run.
 */
#include "api/records/VQGameKiro.h"

#include "api/records/JsonFraction.h"
#include "api/records/JsonReader.h"

VQGameKiro& g_oKiro = *engine::immortal<VQGameKiro>();

namespace {

// The three stats stay at their default 0, so a built-in uniform asks for none.
VQGameKiroItemData* uniform(int itemID, const char* itemName, int jobID, const char* jobName) {
    VQGameKiroItemData* choice = VQGameKiroItemData::create();
    choice->setItemID(itemID);
    choice->setItemName(itemName);
    choice->setType("1");
    choice->setJobID(jobID);
    choice->setJobName(jobName);
    return choice;
}

VQGameKiroItemData* offered(const JsonReader& from) {
    VQGameKiroItemData* choice = VQGameKiroItemData::create();
    choice->setItemID(from.integer("itemid"));
    choice->setItemName(from.text("itemname"));
    choice->setType(from.text("itemtype"));
    choice->setChiryoku(from.integer("chiryoku"));
    choice->setTairyoku(from.integer("tairyoku"));
    choice->setMiryoku(from.integer("miryoku"));
    choice->setJobID(from.integer("jobid"));
    choice->setJobName(from.text("jobname"));
    return choice;
}

}  // namespace

VQGameKiroItemList VQGameKiro::tutorialItemDatas() {
    return {uniform(21, "バイト見習いの服", 3, "バイト見習い"), uniform(24, "新入社員の服", 6, "新入社員")};
}

void VQGameKiro::fill(const JsonReader& kiro, bool adult) {
    VQGameKiroItemData* current = VQGameKiroItemData::create();
    // Without a "default" object an empty reader stands in, so the old job is still replaced, by
    // ID 0 and an empty name.
    const JsonReader job = kiro.object("default").value_or(JsonReader());
    current->setJobID(job.integer("jobid"));
    current->setJobName(job.text("jobname"));
    setDefaultItemData(current);
    // Any number but 0 asks for the tutorial, fractions too.
    setTutorial(readFraction(kiro, "tutorial") != 0);
    VQGameKiroItemList choices;
    if (getTutorial() && adult) choices = tutorialItemDatas();
    // With the two tutorial uniforms in front, the server's first choice has index 2; without them
    // it has index 0.
    for (const auto& choice : readAll<VQGameKiroItemData>(kiro.objects("list"), offered)) choices.push_back(choice);
    setItemData(choices);
}
