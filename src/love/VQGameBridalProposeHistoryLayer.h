/*
 * Declares a view that is its own delegate for buttons, scrolling, text boxes, list cells and
 * server answers, so all these events come back to one object. The words and the category are
 * fields of the view rather than of a page, so they outlast the change from one page to the next.
 * The records are held apart from the cells that draw them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQRowWindow.h"
#include "engine/text/EditBox.h"
#include "love/propose/VQGameBridalProposeHistoryData.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

// Named here only through pointers and a weak reference, so a file that calls into the window has
// to include its header itself.
class VQGameWindow;

/// The proposal history, opened from the board: past proposals as the server lists them, and a form that sends the
/// server words of the player's own for proposals and for OK and NG answers, with a confirmation and a thanks page.
class VQGameBridalProposeHistoryLayer : public KelKit::KELView,
                                        public KelKit::KELButtonViewDelegate,
                                        public KelKit::KELScrollViewDelegate,
                                        public engine::EditBoxListener,
                                        public VQGameBridalProposeHistoryCellLayerDelegate,
                                        public VQAPIDelegate {
public:
    // Windows, buttons and text boxes share one numbering, so a new value must differ from the
    // rest.
    enum Tag {
        kHistoryWindowTag = 0,
        kListTag = 1,
        kCloseTag = 2,
        kPostTag = 3,
        kPostBackTag = 4,
        kProposalWordsTag = 5,
        kOKWordsTag = 6,
        kNGWordsTag = 7,
        kCheckTag = 8,
        kConfirmTag = 9,
        kConfirmBackTag = 10,
        kSubmitTag = 11,
        kWordsBoxTag = 12,
    };
    /// What the posted words are for.
    enum Category { kNoCategory = 0, kProposalWords = 1, kOKWords = 2, kNGWords = 3 };
    static constexpr Size kListSize{280, 200};
    static constexpr int kWordsLength = 20;

    static VQGameBridalProposeHistoryLayer* create() { return engine::create<VQGameBridalProposeHistoryLayer>(); }
    bool init() override;

    void showHistory();
    void showPost();
    void showPostConf();
    void showPostThanks();
    void selectCategory();
    void setData(const std::vector<engine::Ref<VQGameBridalProposeHistoryData>>& records);
    void rebuild();
    KelKit::KELScrollView* makeScroll();
    void refresh();
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void textChanged(engine::EditBox* box, const std::string& text) override;
    void editingReturned(engine::EditBox* box) override;
    // Empty on purpose of the interface: choosing a record has no effect in this layer.
    void selectProposeHistoryCell(VQGameBridalProposeHistoryData*) override {}

    void getLoveProposeHistoryCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveProposePostCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveProposeAnswerPostCompleted(picojson::object* result, VQAPIError* error) override;

    VQGameWindow* getWindow() const { return m_window; }
    const std::string& getWords() const { return m_words; }
    int getCategory() const { return m_category; }
    int getFirstRow() const { return m_rows.getFirst(); }
    const std::vector<engine::Ref<VQGameBridalProposeHistoryCellLayer>>& getCells() const { return m_cells; }

private:
    /// A new page of the type in place of the shown one.
    VQGameWindow* newPage(int type, KelKit::KELButtonViewDelegate* body, const std::string& identifier);
    void postAnswered(picojson::object* result, VQAPIError* error);
    int contentHeight() const;

    // No value and an empty vector are different states: the first means that no list has been
    // set, the second a list without records. Check for a value before reading it.
    std::optional<std::vector<engine::Ref<VQGameBridalProposeHistoryData>>> m_historyDatas;
    std::vector<engine::Ref<VQGameBridalProposeHistoryCellLayer>> m_cells;
    // With 95 points from row to row, a list 200 points high can touch four rows at once: from
    // offset 90 it covers 90 to 290, parts of rows 0 to 3. Change these numbers together with
    // kListSize.
    VQRowWindow m_rows{{.attached = 4, .step = 95}};
    // Weak, so this field does not keep the page alive, and getWindow() can return null.
    engine::Weak<VQGameWindow> m_window;
    std::string m_words;
    int m_category = kNoCategory;
    int m_attentionFontSize = 0;
    std::string m_attentionDescription;
};
