/*
 * Turns the entries of a server answer into shop objects, handing the value under each JSON key
 * read to one setter.
 */
#include "shop/VQChargingItemData.h"

#include "api/records/JsonReader.h"

VQChargingItemData* VQChargingItemData::createFrom(const JsonReader& entry) {
    VQChargingItemData* item = create();
    item->setID(entry.integer("id"));
    item->setMarketItemID(entry.integer("marketitemid"));
    item->setName(entry.text("name"));
    item->setDescription(entry.text("description"));
    item->setPrice(entry.integer("price"));
    item->setProductID(entry.text("productid"));
    item->setCoin(entry.integer("coin"));
    item->setExtraCoin(entry.integer("extracoin"));
    return item;
}

// Fills fields of the base class, with the price going to the coin price; the money price and the
// product ID keep their defaults.
VQItemShopData* VQItemShopData::createFrom(const JsonReader& entry) {
    VQItemShopData* item = create();
    item->setID(entry.integer("id"));
    item->setName(entry.text("name"));
    item->setDescription(entry.text("description"));
    item->setCoinPrice(entry.integer("coinprice"));
    item->setSoldout(entry.flag("soldout"));
    item->setFew(entry.flag("few"));
    return item;
}
