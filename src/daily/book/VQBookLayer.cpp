/*
 * Fills the collection book with properties: init hands the base class the pictures,
 * requestEntries asks the server, and the answer is turned into entries for showEntries.
 */
#include "daily/book/VQBookLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"

bool VQBookLayer::init() {
    return VQCollectionBookLayer::init({.background = "book_back.png",
                                        .title = "book.png",
                                        .namePlate = "book_name_back.png",
                                        .picturePrefix = "property",
                                        .pictureCentre = {30.5f, 27.5f}});
}

void VQBookLayer::requestEntries() {
    g_oAPI.getPropertyBook(this);
}

void VQBookLayer::getPropertyBookCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed answer leaves m_properties and the entries on show as they were.
    if (!answer.ok()) return;
    m_properties = readAll<VQGameProperty>(answer.objects("property"));
    std::vector<VQBookEntry> entries;
    entries.reserve(m_properties.size());
    // Keeps the order of the answer, so entry i belongs to m_properties[i].
    for (const auto& property : m_properties) {
        entries.push_back(
            {property->getID(), property->getName(), property->getDescription(), property->getGotStatus()});
    }
    showEntries(std::move(entries));
}
