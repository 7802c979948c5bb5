/*
 * Reads one entry of the proposal history from JSON and draws it as a cell with the proposer on
 * the left and the partner on the right. createFrom fills the record; the cell's init then places
 * the shared background, heart and arrow and calls placeSide for each side, with the Side
 * constants holding the differences in position, mirroring and name size. The cell keeps the
 * record and gives it to the delegate when tapped.
 */
#include "love/propose/VQGameBridalProposeHistoryData.h"

#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr auto kBack = "propose_history_back.png";
constexpr auto kHeart = "propose_history_heart.png";
constexpr auto kBrokenHeart = "propose_history_brokenheart.png";
constexpr auto kArrow = "propose_history_rightarrow.png";
constexpr auto kBalloon = "propose_history_fukidashi.png";
constexpr auto kNamePlate = "friend_list_name.png";
constexpr Point kHeartCentre{140, 65};
constexpr Point kArrowCentre{140, 35};
constexpr float kFigureScale = 0.5f;
constexpr float kFigureY = 45;
constexpr float kNameY = 12;

/// One side of the cell: the figure, the balloon and the name.
struct Side {
    float figureX;
    float balloonX;
    float wordsX;
    bool mirrored;
    float nameSize;
};
// wordsX is a left edge, balloonX a centre. With a words box 110 wide, the proposer's words run
// from 5 to 115 around 60 and the partner's from 165 to 275 around 220, so the two numbers of a
// side must move together.
constexpr Side kProposer{67, 60, 5, false, 11};
constexpr Side kPartner{213, 220, 165, true, 12};

constexpr TextStyle kWordsStyle{.size = 10,
                                .color = {0, 0, 0},
                                .box = {110, 40},
                                .align = engine::TextAlign::left,
                                .verticalAlign = engine::TextVerticalAlign::centre,
                                .anchor = {0, 0.5f}};

void placeSide(KelKit::KELView* cell, const Side& side, int itemID, int fItemID, const std::string& sex,
               const std::string& words, const std::string& name) {
    VQAvatarCellLayer* figure = VQAvatarCellLayer::create(itemID, fItemID, sex, nullptr);
    figure->setPosition({side.figureX, kFigureY});
    // A negative horizontal scale turns the partner's figure round: -0.5 across and 0.5 up leave
    // its size the same.
    figure->setScale(side.mirrored ? -kFigureScale : kFigureScale, kFigureScale);
    cell->addChild(figure);
    engine::Sprite* balloon = placeSprite(cell, kBalloon, kPointZero);
    // Half the image's height below the cell's top, so that the balloon's upper edge meets it: a
    // balloon 50 high has its centre 25 below.
    const float balloonY = VQGameBridalProposeHistoryCellLayer::kSize.height - balloon->getContentSize().height / 2;
    balloon->setPosition({side.balloonX, balloonY});
    if (side.mirrored) balloon->setScaleX(-1);
    // The words are added to the cell and not to the balloon, whose flip would turn them into
    // mirror writing.
    placeLabel(cell, words, kWordsStyle, {side.wordsX, balloonY + 5});
    placeSprite(cell, kNamePlate, {side.figureX, kNameY});
    const TextStyle nameStyle{.size = side.nameSize,
                              .color = VQBridalPlayer::getSexColor(sex),
                              .box = {140, 20},
                              .verticalAlign = engine::TextVerticalAlign::centre};
    placeLabel(cell, name, nameStyle, {side.figureX, kNameY});
}

}  // namespace

VQGameBridalProposeHistoryData* VQGameBridalProposeHistoryData::createFrom(const JsonReader& entry) {
    VQGameBridalProposeHistoryData* record = create();
    record->setID(entry.integer("id"));
    record->setFromAvatarID(entry.integer("fromavatarid"));
    record->setFromNickName(entry.text("fromnickname"));
    record->setFromItemID(entry.integer("fromitemid"));
    record->setFromFItemID(entry.integer("fromfitemid"));
    // The record's own initial value is passed as the fallback, so an entry without this key
    // leaves the sex as create() set it.
    record->setFromSex(entry.text("fromsex", record->getFromSex()));
    record->setFromWords(entry.text("fromwords"));
    record->setToAvatarID(entry.integer("toavatarid"));
    record->setToNickName(entry.text("tonickname"));
    record->setToItemID(entry.integer("toitemid"));
    record->setToFItemID(entry.integer("tofitemid"));
    record->setToSex(entry.text("tosex", record->getToSex()));
    record->setToWords(entry.text("towords"));
    // Only the exact text "OK" counts as success and earns the whole heart; any other text gives
    // the broken one.
    record->setResult(entry.text("result") == "OK");
    record->setDateTime(entry.text("datetime"));
    return record;
}

bool VQGameBridalProposeHistoryCellLayer::init(VQGameBridalProposeHistoryData* record,
                                               VQGameBridalProposeHistoryCellLayerDelegate* delegate) {
    if (!KELView::init()) return false;
    m_historyData = record;
    m_delegate = delegate;
    setContentSize(kSize);
    // A cell without a record is allowed: it keeps its size but gets no button, so there is no tap
    // to report for it.
    if (!record) return true;
    placeButton(this, kBack, this, kPointZero)->setTouchDownEffectEnable(false);
    placeSprite(this, record->getResult() ? kHeart : kBrokenHeart, kHeartCentre);
    placeSprite(this, kArrow, kArrowCentre);
    placeSide(this, kProposer, record->getFromItemID(), record->getFromFItemID(), record->getFromSex(),
              record->getFromWords(), record->getFromNickName());
    placeSide(this, kPartner, record->getToItemID(), record->getToFItemID(), record->getToSex(), record->getToWords(),
              record->getToNickName());
    return true;
}

void VQGameBridalProposeHistoryCellLayer::buttonEvent(KelKit::KELButtonView*, KelKit::KELButtonViewEvent event,
                                                      engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside) return;
    if (VQGameBridalProposeHistoryCellLayerDelegate* delegate = m_delegate) {
        delegate->selectProposeHistoryCell(m_historyData);
    }
}
