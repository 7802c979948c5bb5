#pragma once

#include <string>

#include "engine/core/Object.h"

class JsonReader;

/// One property of the collection book: what it is, its price, rarity and stock, and whether the player has got it.
class VQGameProperty : public engine::Object {
public:
    static VQGameProperty* create() { return engine::create<VQGameProperty>(); }
    bool init() { return true; }
    /// A record from one element of the book's "property" array.
    static VQGameProperty* createFrom(const JsonReader& from);

    /// The book shows the picture "property" + id + ".png".
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    std::string getType() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string getDescription() const { return m_description; }
    void setDescription(std::string text) { m_description = std::move(text); }
    std::string getImageURL() const { return m_imageURL; }
    void setImageURL(std::string url) { m_imageURL = std::move(url); }
    int getPrice() const { return m_price; }
    void setPrice(int price) { m_price = price; }
    int getRare() const { return m_rare; }
    void setRare(int rare) { m_rare = rare; }
    int getLimit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    int getRemain() const { return m_remain; }
    void setRemain(int remain) { m_remain = remain; }
    bool getBuyable() const { return m_buyable; }
    void setBuyable(bool buyable) { m_buyable = buyable; }
    bool getGotStatus() const { return m_gotStatus; }
    void setGotStatus(bool got) { m_gotStatus = got; }

private:
    int m_id = 0;
    std::string m_type;
    std::string m_name;
    std::string m_description;
    std::string m_imageURL;
    int m_price = 0;
    int m_rare = 0;
    int m_limit = 0;
    int m_remain = 0;
    bool m_buyable = false;
    bool m_gotStatus = false;
};
