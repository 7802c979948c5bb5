/*
 * Feeds the trophy list into the shared collection book. init() hands the base class the artwork,
 * requestEntries() sends the request, and the answer is turned first into trophy records, which
 * the layer keeps, and then into the plain entries that showEntries() takes.
 */
#include "items/VQTrophyLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"

VQAvatarTrophy* VQAvatarTrophy::createFrom(const JsonReader& from) {
    VQAvatarTrophy* trophy = create();
    trophy->setID(from.integer("id"));
    trophy->setName(from.text("name"));
    trophy->setDescription(from.text("description"));
    trophy->setGotStatus(from.integer("gotstatus"));
    return trophy;
}

bool VQTrophyLayer::init() {
    return VQCollectionBookLayer::init({.background = "trophy_back.png",
                                        .title = "trophy.png",
                                        .namePlate = "trophy_name_back.png",
                                        .picturePrefix = "trophy",
                                        .pictureInSheet = true,
                                        .pictureCentre = {30.5f, 29.5f}});
}

void VQTrophyLayer::requestEntries() {
    g_oAPI.getTrophyBook(this);
}

void VQTrophyLayer::getTrophyBookCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed answer leaves the trophies already held, and the entries shown, as they were.
    if (!answer.ok()) return;
    m_trophies = readAll<VQAvatarTrophy>(answer.objects("trophy"));
    std::vector<VQBookEntry> entries;
    entries.reserve(m_trophies.size());
    for (const auto& trophy : m_trophies) {
        // Any status other than 0 counts as earned, so 1 and 2 both give true.
        entries.push_back({trophy->getID(), trophy->getName(), trophy->getDescription(), trophy->getGotStatus() != 0});
    }
    showEntries(std::move(entries));
}
