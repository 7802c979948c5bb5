/*
 * Shows the properties that the player owns in a scrolling list, with a detail card over it for
 * the one tapped. init sends the request and puts up the window; the answer fills m_rows and adds
 * the list to the frame. A tapped row reports back through selectPropertyCell, which remembers the
 * entry and opens the card. While the card is up the window's close button is hidden, and the
 * card's back button brings it back, so the two are not offered together.
 */
#include "daily/property/VQGamePropertyListLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/BoardCalls.h"
#include "daily/property/PropertyCard.h"
#include "engine/actions/Action.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr auto kHeading = "status_headline_aseets.png";
constexpr Point kHeadingCentre{240, 274};
constexpr auto kSubHeading = "status_text_assets.png";
constexpr Point kSubHeadingCentre{240, 245};
constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kBack = "common_game_btn_back.png";

}  // namespace

bool VQGamePropertyListLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    g_oAPI.getProperty(this);
    addChild(makeStatusPropertyView(), 0, kFrameTag);
    return true;
}

KELView* VQGamePropertyListLayer::makeStatusPropertyView() {
    KELView* frame = KELView::create();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addImage(kSubHeading, kSubHeadingCentre, 1);
    window->addButtonRightTop(this, kClose, kCloseTag);
    frame->addChild(window, 0, kWindowTag);
    return frame;
}

void VQGamePropertyListLayer::getPropertyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed answer leaves the window as it is, without a list but with its close button.
    if (!answer.ok()) return;
    // The rows have to be set before the scroll view is made, because its size and starting offset
    // depend on their number.
    setStatusData(readAll<VQGamePropertyListData>(answer.objects("property")));
    // The list hangs on the frame, next to the window. Without a frame the rows are kept but no
    // list is made.
    if (engine::Node* frame = getChildByTag(kFrameTag)) {
        KELScrollView* list = makeScrollStatusPropertyView();
        list->setPosition(PropertyRows::kListPosition);
        frame->addChild(list, 0, kListTag);
    }
}

void VQGamePropertyListLayer::setStatusData(const VQGamePropertyList& entries) {
    m_entries = entries;
    std::vector<engine::Ref<KELView>> rows;
    for (const auto& entry : m_entries) {
        // Each row gets this layer as its listener, which is what makes it tappable.
        rows.emplace_back(VQGamePropertyListCellLayer::create(entry, this, VQGamePropertyListCellLayerTypeRow));
    }
    m_rows.setRows(rows);
}

KELScrollView* VQGamePropertyListLayer::makeScrollStatusPropertyView() {
    return m_rows.makeScroll(this, 0);
}

// Passes each scroll report on so that the attached rows keep up with the offset; without it, rows
// further down a long list would not be attached.
void VQGamePropertyListLayer::kelScrollViewDidScroll(KELScrollView* view) {
    m_rows.follow(view);
}

void VQGamePropertyListLayer::kelScrollViewDidMotion(KELScrollView*) {}

void VQGamePropertyListLayer::selectPropertyCell(VQGamePropertyListData* entry) {
    // Stored first, since showConfirm takes its entry from m_selected.
    m_selected = entry;
    showConfirm();
    playButtonSound();
}

void VQGamePropertyListLayer::showConfirm() {
    VQGamePropertyListData* selected = m_selected;
    // Returns before the close button is hidden, so that it does not vanish without a card to
    // bring it back.
    if (!selected) return;
    hideCloseButton();
    KELView* confirm = KELView::create();
    // The null listener makes the card display only: a tap on it does not open another card.
    confirm->addChild(VQGamePropertyListCellLayer::create(selected, nullptr, VQGamePropertyListCellLayerTypeDetail));
    // Five points inside the card's top-left corner.
    KELButtonView* back = placeButton(confirm, kBack, this, kPointZero, kBackTag);
    const Size size = back->getContentSize();
    const Size card = VQGamePropertyListCellLayer::kCardSize;
    back->setPosition({kDesignCentre.x - card.width / 2 - size.width / 2 + 5,
                       kDesignCentre.y + card.height / 2 - size.height / 2 - 5});
    addChild(confirm, 0, kConfirmTag);
}

// Looks the button up afresh through frame and window, and gives null when either is absent, which
// setCloseButtonShown accepts.
KELButtonView* VQGamePropertyListLayer::getCloseButton() const {
    engine::Node* frame = getChildByTag(kFrameTag);
    auto* window = frame ? frame->getChildByTag<VQGameWindow>(kWindowTag) : nullptr;
    return window ? window->getButton(kCloseTag) : nullptr;
}

void VQGamePropertyListLayer::showCloseButton() {
    setCloseButtonShown(getCloseButton(), true);
}

void VQGamePropertyListLayer::hideCloseButton() {
    setCloseButtonShown(getCloseButton(), false);
}

void VQGamePropertyListLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag == kBackTag) {
            showCloseButton();
            // The button that reports this event is inside the confirm view, so the view's removal
            // is given to an action instead of being done directly here.
            if (engine::Node* confirm = getChildByTag(kConfirmTag)) confirm->runAction(engine::RemoveSelf::create());
        } else if (tag == kCloseTag) {
            callNextStep(this, [this] { end(); });
        } else {
            // Tells onReleaseInside that the tag is not one of this layer's two buttons.
            return false;
        }
        return true;
    });
}

void VQGamePropertyListLayer::end() {
    closeOnBoard(this);
}
