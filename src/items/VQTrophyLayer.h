#pragma once

#include <string>
#include <vector>

#include "daily/book/VQCollectionBookLayer.h"
#include "engine/core/Object.h"

class JsonReader;

/// One trophy of the book: earned when its got status is not 0.
class VQAvatarTrophy : public engine::Object {
public:
    static VQAvatarTrophy* create() { return engine::create<VQAvatarTrophy>(); }
    bool init() { return true; }
    /// A trophy of the book answer's list; keys that are missing or mistyped keep their defaults.
    static VQAvatarTrophy* createFrom(const JsonReader& from);

    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }
    virtual std::string getDescription() const { return m_description; }
    virtual void setDescription(std::string text) { m_description = std::move(text); }
    virtual int getGotStatus() const { return m_gotStatus; }
    virtual void setGotStatus(int status) { m_gotStatus = status; }

private:
    int m_id = 0;
    std::string m_name;
    std::string m_description;
    int m_gotStatus = 0;
};

/// The trophy book: every trophy of the game in an open book, three to a page, the earned ones with their picture,
/// name and description and the others as "？？？", and the count of earned ones in the header. It is the
/// collection book of trophies, whose pictures are frames of the trophy sheet.
class VQTrophyLayer : public VQCollectionBookLayer {
public:
    static VQTrophyLayer* create() { return engine::create<VQTrophyLayer>(); }
    bool init() override;

    void getTrophyBookCompleted(picojson::object* result, VQAPIError* error) override;

    const std::vector<engine::Ref<VQAvatarTrophy>>& getTrophies() const { return m_trophies; }

protected:
    void requestEntries() override;

private:
    std::vector<engine::Ref<VQAvatarTrophy>> m_trophies;
};
