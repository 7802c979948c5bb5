/*
 * Turns one JSON element of the answer into a property record and gives the unit in which its kind
 * is counted.
 */
#include "daily/property/VQGamePropertyListData.h"

#include "api/records/JsonReader.h"

// There is no default case, so a value outside the three kinds also ends at "個".
const char* propertyCountUnit(VQGamePropertyListLayerPropertyType type) {
    switch (type) {
        case VQGamePropertyListLayerPropertyTypeStock: return "枚";
        case VQGamePropertyListLayerPropertyTypeHouse: return "件";
        case VQGamePropertyListLayerPropertyTypeOther: break;
    }
    return "個";
}

VQGamePropertyListData* VQGamePropertyListData::createFrom(const JsonReader& from) {
    VQGamePropertyListData* property = create();
    property->setID(from.integer("id"));
    property->setName(from.text("name"));
    property->setDescription(from.text("description"));
    property->setPrice(from.integer("price"));
    property->setRare(from.integer("rare"));
    property->setCount(from.integer("count"));
    const std::string type = from.text("type");
    // The match is exact and case-sensitive: "h" and "s" are recognised, while "H" or an unknown
    // letter becomes Other and is counted in "個".
    property->setType(type == "h"   ? VQGamePropertyListLayerPropertyTypeHouse
                      : type == "s" ? VQGamePropertyListLayerPropertyTypeStock
                                    : VQGamePropertyListLayerPropertyTypeOther);
    property->setValue(from.integer("value"));
    return property;
}
