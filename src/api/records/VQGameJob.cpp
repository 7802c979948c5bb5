/*
 * Holds the square table of the job-training board, builds training records from server list
 * elements, and keeps the state of the current run in one shared manager. The manager passes
 * through clear when it is first built, and each later clear also wipes the reward that setItem
 * stored, so a new reward has to be set after clearing.
 */
#include "api/records/VQGameJob.h"

#include "api/records/JsonReader.h"

// clang-format off
const std::array<const char*, kJobMapMasuCount> kJobMapMasuData = {
    "D", "+", "+", "+", "-", "+", "+", "+", "+", "+",
    "+", "+", "+", "+", "+", "+", "+", "+", "+", "+",
    "-", "+", "+", "-", "+", "+", "+", "+", "+", "+",
    "+", "+", "-", "+", "+", "+", "+", "+", "+", "+",
    "+", "-", "+", "+", "+", "+", "+", "+", "+", "+",
    "-", "+", "+", "+", "-", "+", "+", "+", "+", "+",
    "+", "+", "+", "-", "-", "-", "-", "+", "+", "+",
    "+", "+", "-", "+", "+", "-", "+", "+", "+", "+",
    "+", "+", "-", "+", "+", "+", "+", "+", "+", "+",
    "+", "+", "-", "-", "+", "+", "+", "+", "-", "-",
    "+", "+", "+", "+", "-", "+", "+", "+", "+", "G",
};
// clang-format on

VQGameJobData* VQGameJobData::createFrom(const JsonReader& from) {
    // Authority is not read here: the training stays closed until setAuthority opens it.
    VQGameJobData* job = create();
    job->setJobID(from.integer("jobid"));
    job->setJobGroupName(from.text("jobgroupname"));
    return job;
}

VQGameJobMapManager* VQGameJobMapManager::getInstance() {
    // The static local is built once, on the first call, and C++ guards that step against
    // concurrent first calls.
    static VQGameJobMapManager* const instance = [] {
        auto* manager = engine::immortal<VQGameJobMapManager>();
        manager->init();
        return manager;
    }();
    return instance;
}

void VQGameJobMapManager::clear() {
    m_masu = 0;
    m_heart = 0;
    m_key.clear();
    m_threshold = 0;
    m_itemID = 0;
    m_rank3ItemID = 0;
    m_itemType.clear();
    m_itemName.clear();
    m_itemDescription.clear();
    m_itemRare = 0;
    m_itemCount = 0;
    // The bonuses go back to -1, not 0, matching the member initialisers.
    m_itemKyuyo = -1;
    m_itemChiryoku = -1;
    m_itemTairyoku = -1;
    m_itemMiryoku = -1;
}

// Replaces the reward in one step, except the rank 3 item ID, which has its own setter. Six ints
// in a row mean that the compiler cannot notice swapped arguments.
void VQGameJobMapManager::setItem(int itemID, std::string itemType, std::string itemName, std::string itemDescription,
                                  int itemRare, int itemCount, int itemKyuyo, int itemChiryoku, int itemTairyoku,
                                  int itemMiryoku) {
    m_itemID = itemID;
    m_itemType = std::move(itemType);
    m_itemName = std::move(itemName);
    m_itemDescription = std::move(itemDescription);
    m_itemRare = itemRare;
    m_itemCount = itemCount;
    m_itemKyuyo = itemKyuyo;
    m_itemChiryoku = itemChiryoku;
    m_itemTairyoku = itemTairyoku;
    m_itemMiryoku = itemMiryoku;
}
