#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// The kinds of property, each counted in its own unit.
enum VQGamePropertyListLayerPropertyType {
    VQGamePropertyListLayerPropertyTypeStock = 1,
    VQGamePropertyListLayerPropertyTypeHouse = 2,
    VQGamePropertyListLayerPropertyTypeOther = 3,
};

/// "枚" for stock, "件" for houses, "個" for the rest.
const char* propertyCountUnit(VQGamePropertyListLayerPropertyType type);

/// One property that the current life owns: how many, what it cost and what it is worth at the settlement.
class VQGamePropertyListData : public engine::Object {
public:
    static VQGamePropertyListData* create() { return engine::create<VQGamePropertyListData>(); }
    bool init() { return true; }
    /// An element of the owned property's "property": "h" is a house, "s" stock, anything else another asset.
    static VQGamePropertyListData* createFrom(const JsonReader& from);

    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }
    virtual std::string getDescription() const { return m_description; }
    virtual void setDescription(std::string text) { m_description = std::move(text); }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }
    virtual int getPrice() const { return m_price; }
    virtual void setPrice(int price) { m_price = price; }
    virtual int getRare() const { return m_rare; }
    virtual void setRare(int rare) { m_rare = rare; }
    virtual VQGamePropertyListLayerPropertyType getType() const { return m_type; }
    virtual void setType(VQGamePropertyListLayerPropertyType type) { m_type = type; }
    /// The value at the settlement.
    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }

private:
    int m_id = 0;
    std::string m_name;
    std::string m_description;
    int m_count = 0;
    int m_price = 0;
    int m_rare = 0;
    VQGamePropertyListLayerPropertyType m_type = VQGamePropertyListLayerPropertyTypeOther;
    int m_value = 0;
};

using VQGamePropertyList = std::vector<engine::Ref<VQGamePropertyListData>>;
