/*
 * Builds property shop entries from JSON and works out for each, from its stock and the player's
 * money, whether it is sold out and can be bought. Both flags are fixed at reading, so they do not
 * follow later changes of money or stock.
 */
#include "api/records/VQGamePropertyShopData.h"

#include "api/records/JsonReader.h"

VQGamePropertyShopData* VQGamePropertyShopData::createFrom(const JsonReader& from, std::int64_t money) {
    VQGamePropertyShopData* entry = create();
    entry->setID(from.integer("id"));
    entry->setType(from.text("type"));
    entry->setName(from.text("name"));
    entry->setDescription(from.text("description"));
    entry->setImageURL(from.text("imageurl"));
    entry->setPrice(from.integer("price"));
    entry->setRare(from.integer("rare"));
    entry->setLimit(from.integer("limit"));
    entry->setRemain(from.integer("remain"));
    entry->setValue(from.integer("value"));
    entry->setSoldout(entry->getRemain());
    // Needs the stock and price set above. With a price of 500, money of 500 and a stock of -1
    // (not counted) it is buyable; money of 499 or a stock of 0 makes it not.
    entry->setBuyable(entry->getRemain() != 0 && money >= static_cast<std::int64_t>(entry->getPrice()) ? 1 : 0);
    return entry;
}

VQGamePropertyShopList readPropertyShop(const JsonReader& propertyShop, std::int64_t money) {
    return readAll<VQGamePropertyShopData>(propertyShop.objects("list"), [money](const JsonReader& element) {
        return VQGamePropertyShopData::createFrom(element, money);
    });
}
