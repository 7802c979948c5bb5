#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

class JsonReader;

/// One coin pack of the coin shop, and the base of the exchange shop's entries, which use its coin price and
/// sold-out state.
class VQChargingItemData : public engine::Object {
public:
    static VQChargingItemData* create() { return engine::create<VQChargingItemData>(); }
    virtual bool init() { return true; }
    /// A coin pack from an entry of "chargingitem".
    static VQChargingItemData* createFrom(const JsonReader& entry);

    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    /// Names the row's picture.
    virtual int getMarketItemID() const { return m_marketItemID; }
    virtual void setMarketItemID(int id) { m_marketItemID = id; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }
    virtual std::string getDescription() const { return m_description; }
    virtual void setDescription(std::string text) { m_description = std::move(text); }
    /// In yen.
    virtual int getPrice() const { return m_price; }
    virtual void setPrice(int price) { m_price = price; }
    virtual int getCoinPrice() const { return m_coinPrice; }
    virtual void setCoinPrice(int price) { m_coinPrice = price; }
    /// The store's name for the product.
    virtual std::string getProductID() const { return m_productID; }
    virtual void setProductID(std::string id) { m_productID = std::move(id); }
    virtual int getCoin() const { return m_coin; }
    virtual void setCoin(int coin) { m_coin = coin; }
    virtual int getExtraCoin() const { return m_extraCoin; }
    virtual void setExtraCoin(int coin) { m_extraCoin = coin; }
    virtual bool getConsumable() const { return m_consumable; }
    virtual void setConsumable(bool consumable) { m_consumable = consumable; }
    virtual bool getSoldout() const { return m_soldout; }
    virtual void setSoldout(bool soldout) { m_soldout = soldout; }
    virtual bool getFew() const { return m_few; }
    virtual void setFew(bool few) { m_few = few; }
    virtual bool getRestore() const { return m_restore; }
    virtual void setRestore(bool restore) { m_restore = restore; }

private:
    int m_id = 0;
    int m_marketItemID = 0;
    std::string m_name;
    std::string m_description;
    int m_price = 0;
    int m_coinPrice = 0;
    std::string m_productID;
    int m_coin = 0;
    int m_extraCoin = 0;
    bool m_consumable = false;
    bool m_soldout = false;
    bool m_few = false;
    bool m_restore = false;
};

/// One entry of the exchange shop: an item, a LOVE ticket or more room in the item box, for coins.
class VQItemShopData : public VQChargingItemData {
public:
    static VQItemShopData* create() { return engine::create<VQItemShopData>(); }
    /// An entry from an entry of "exchangeitem".
    static VQItemShopData* createFrom(const JsonReader& entry);
};
