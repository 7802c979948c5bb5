#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "toolkit/views/KELBookView.h"
#include "toolkit/views/KELButtonView.h"

/// One entry of a collection book: what the player has got, or has still to find.
struct VQBookEntry {
    int id = 0;
    std::string name;
    std::string description;
    bool got = false;
};

/// What tells one collection book from another: its pictures and where an entry's picture comes from.
struct VQBookLook {
    /// The full-screen background and the title at its top left.
    std::string background;
    std::string title;
    /// The plate under an entry's name.
    std::string namePlate;
    /// An entry's picture is this, its number and ".png": the entry's id once got, 0 until then.
    std::string picturePrefix;
    /// The pictures are frames of a loaded sprite sheet, not files of their own.
    bool pictureInSheet = false;
    /// Where the picture's centre lies in the entry.
    Point pictureCentre;
};

/// A collection book on the main-menu overlay: a two-page book of three entries a page, those got with their
/// picture, name and description and the others as "？？？", and a count of those got against all. A book of one
/// kind of thing derives from it, sends its request from `requestEntries` and hands the answer's entries to
/// `showEntries`.
///
/// The book keeps its entries for its lifetime and builds a page whenever the book view asks for it. Either
/// corner button closes it.
class VQCollectionBookLayer : public KelKit::KELView,
                              public KelKit::KELButtonViewDelegate,
                              public VQAPIDelegate,
                              public KelKit::KELBookViewDelegate,
                              public KelKit::KELBookViewDataSource {
public:
    enum Tag {
        // Children of the book.
        kBlockerViewTag = 1,
        kContainerTag = 2,
        // Children of the container.
        kBackgroundTag = 1,
        kPageHolderTag = 2,
        kMenuTag = 3,
        // In the background view.
        kCounterTag = 4,
        // Both corner buttons.
        kCloseTag = 101,
        // Each entry on its page.
        kEntryTag = 106,
    };
    static constexpr int kEntriesPerPage = 3;
    static constexpr Size kSpreadSize{442, 281};

    using KelKit::KELView::init;
    /// Builds the book without entries, then sends the request.
    bool init(VQBookLook look);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelBookViewWillRemoveView(KelKit::KELBookView* book, KelKit::KELView* page) override;
    /// The slide sounds for every page that the book lets go.
    void kelBookViewDidRemoveView(KelKit::KELBookView* book, KelKit::KELView* page) override;
    /// The paper of its side with its entries and its number; null outside the book.
    KelKit::KELView* kelBookViewViewForPage(KelKit::KELBookView* book, int index) override;

    KelKit::KELView* makeMenuView();
    void makeBookView();
    /// "2/7個".
    void setNumber(int got, int total);
    KelKit::KELView* makeCell(const VQBookEntry& entry);
    int getPageCount() const;
    const std::vector<VQBookEntry>& getEntries() const { return m_entries; }
    void end();

protected:
    /// Sends the book's request, with the book as its delegate.
    virtual void requestEntries() = 0;
    /// The entries of a successful answer, in order: they make the pages and the counter.
    void showEntries(std::vector<VQBookEntry> entries);

private:
    VQBookLook m_look;
    std::vector<VQBookEntry> m_entries;
};
