#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// One property on offer at a property shop: a house ("h"), a stock ("s") or another asset, with its price, its
/// value at the settlement and its stock left. Its picture is "property" + id + ".png".
class VQGamePropertyShopData : public engine::Object {
public:
    static VQGamePropertyShopData* create() { return engine::create<VQGamePropertyShopData>(); }
    bool init() { return true; }
    /// An entry from an element of the shop's "list"; buyable when there is stock and `money` pays the price.
    static VQGamePropertyShopData* createFrom(const JsonReader& from, std::int64_t money);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    std::string getType() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string getDescription() const { return m_description; }
    void setDescription(std::string text) { m_description = std::move(text); }
    void setImageURL(std::string url) { m_imageURL = std::move(url); }
    int getPrice() const { return m_price; }
    void setPrice(int price) { m_price = price; }
    void setRare(int rare) { m_rare = rare == 1; }
    void setLimit(int limit) { m_limit = limit; }
    /// Negative when the stock is not counted.
    int getRemain() const { return m_remain; }
    void setRemain(int remain) { m_remain = remain; }
    bool getBuyable() const { return m_buyable; }
    void setBuyable(int buyable) { m_buyable = buyable == 1; }
    /// The value at the settlement.
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }
    bool getSoldout() const { return m_soldout; }
    /// Takes the stock left: sold out at 0.
    void setSoldout(int remain) { m_soldout = remain == 0; }

private:
    int m_id = -1;
    std::string m_type;
    std::string m_name;
    std::string m_description;
    std::string m_imageURL;
    int m_price = -1;
    bool m_rare = false;
    int m_limit = -1;
    int m_remain = -1;
    bool m_buyable = true;
    int m_value = 0;
    bool m_soldout = false;
};

using VQGamePropertyShopList = std::vector<engine::Ref<VQGamePropertyShopData>>;

/// The entries of a "propertyshop" object's "list", in order.
VQGamePropertyShopList readPropertyShop(const JsonReader& propertyShop, std::int64_t money);
