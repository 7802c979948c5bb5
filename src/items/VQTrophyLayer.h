#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELBookView.h"
#include "toolkit/views/KELButtonView.h"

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
/// name and description and the others as "？？？", and the count of earned ones in the header.
class VQTrophyLayer : public KelKit::KELView,
                      public KelKit::KELButtonViewDelegate,
                      public VQAPIDelegate,
                      public KelKit::KELBookViewDelegate,
                      public KelKit::KELBookViewDataSource {
public:
    enum Tag {
        kBlockerTag = 1,
        kContainerTag = 2,
        // In the container.
        kHeaderTag = 1,
        kBookHolderTag = 2,
        kMenuTag = 3,
        // In the header, and on a page.
        kCounterTag = 4,
        kBlockTag = 106,
        kCloseButton = 101,
    };
    static constexpr int kPerPage = 3;
    static constexpr Size kBookSize{442, 281};

    static VQTrophyLayer* create() { return engine::create<VQTrophyLayer>(); }
    bool init() override;
    void end();

    void setNumber(int got, int total);
    KelKit::KELView* makeCell(const VQAvatarTrophy* trophy);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void getTrophyBookCompleted(picojson::object* result, VQAPIError* error) override;
    void kelBookViewWillRemoveView(KelKit::KELBookView*, KelKit::KELView*) override {}
    void kelBookViewDidRemoveView(KelKit::KELBookView* book, KelKit::KELView* page) override;
    KelKit::KELView* kelBookViewViewForPage(KelKit::KELBookView* book, int index) override;

    const std::vector<engine::Ref<VQAvatarTrophy>>& getTrophies() const { return m_trophies; }

private:
    KelKit::KELView* makeMenuView();
    void makeBookView();
    KelKit::KELView* part(int tag) const;

    std::vector<engine::Ref<VQAvatarTrophy>> m_trophies;
};
