/*
 * Draws one bar of proposal words from a record, picking the bar and the mark by the kind of
 * answer, and hands that record to the delegate when the bar is tapped.
 */
#include "love/propose/VQGameBridalProposeData.h"

#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"

namespace {

constexpr auto kOKBar = "propose_answer_back_ok.png";
constexpr auto kNGBar = "propose_answer_back_ng.png";
constexpr auto kOKMark = "propose_answer_ok.png";
constexpr auto kNGMark = "propose_answer_ng.png";
constexpr TextStyle kWordsStyle{
    .size = 13, .color = {255, 255, 255}, .box = {268, 20}, .verticalAlign = engine::TextVerticalAlign::centre};

}  // namespace

bool VQGameBridalProposeCellLayer::init(VQGameBridalProposeData* record,
                                        VQGameBridalProposeCellLayerDelegate* delegate) {
    if (!KELView::init() || !record) return false;
    m_proposeData = record;
    m_delegate = delegate;
    setContentSize(kSize);
    const int response = record->getResponse();
    // Only an NG answer changes the bar. A proposal (-1) takes the OK bar without a mark, and an
    // OK answer (1) takes the OK bar with one.
    const bool ng = response == VQGameBridalProposeData::kAnswerNG;
    KelKit::KELButtonView* bar = placeButton(this, ng ? kNGBar : kOKBar, this, kPointZero);
    bar->setTouchDownEffectEnable(false);
    const Size size = bar->getContentSize();
    // The answer's mark hangs from the bar's top edge, its left edge on the bar's.
    if (response != VQGameBridalProposeData::kProposal) {
        engine::Sprite* mark = placeSprite(this, ng ? kNGMark : kOKMark, kPointZero, 1);
        mark->setPosition({mark->getContentSize().width / 2, size.height});
    }
    // The label is a child of the bar, so its middle is measured from the bar's own corner.
    placeLabel(bar, record->getWord(), kWordsStyle, {size.width / 2, size.height / 2}, 1);
    return true;
}

void VQGameBridalProposeCellLayer::buttonEvent(KelKit::KELButtonView*, KelKit::KELButtonViewEvent event,
                                               engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside) return;
    // The weak hold is read once into a local pointer; with no delegate left, the tap is dropped.
    if (VQGameBridalProposeCellLayerDelegate* delegate = m_delegate) delegate->selectProposeCell(m_proposeData);
}
