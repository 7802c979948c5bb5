/*
 * Builds a collection book record from one JSON element, key by key.
 */
#include "api/records/VQGameProperty.h"

#include "api/records/JsonReader.h"

VQGameProperty* VQGameProperty::createFrom(const JsonReader& from) {
    VQGameProperty* property = create();
    property->setID(from.integer("id"));
    property->setType(from.text("type"));
    property->setName(from.text("name"));
    property->setDescription(from.text("description"));
    property->setPrice(from.integer("price"));
    property->setRare(from.integer("rare"));
    property->setLimit(from.integer("limit"));
    property->setRemain(from.integer("remain"));
    property->setGotStatus(from.flag("gotstatus"));
    // The image URL and the buyable flag are not read here; they stay empty and false until a
    // caller sets them.
    return property;
}
