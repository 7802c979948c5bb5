/*
 * Draws one ranking row from its record, with the rank, money and life texts worked out by static
 * helpers that need no row. The figure and labels are built once in init, so a later change to the
 * record does not reach the screen. A tap, where the button lets one through, goes from
 * buttonEvent to the delegate with the row itself.
 */
#include "friends/ranking/VQRankingCellLayer.h"

#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELStringUtil.h"

namespace {

constexpr auto kOwnMark = "ranking_oneself.png";
// Half of the row's height of 31, so everything anchored at its left middle is centred in the row.
constexpr float kMiddle = 15.5f;
constexpr Point kOwnMarkAt{0, kMiddle + 3};
constexpr Point kFigureAt{13, kMiddle};
constexpr float kFigureScale = 0.2f;
constexpr float kRankX = 33;
constexpr float kNameX = 108;
constexpr float kMoneyX = 243;
constexpr float kLivesX = 338;
constexpr Point kLeftMiddle{0, 0.5f};

TextStyle rowText(Color color = {0, 0, 0}) {
    return {.font = "Helvetica", .size = 12, .color = color, .anchor = kLeftMiddle};
}

}  // namespace

VQRankingCellLayer* VQRankingCellLayer::create(VQRankingData* record, VQRankingCellLayerDelegate* delegate) {
    auto* row = engine::make<VQRankingCellLayer>();
    // The fields are filled after init succeeds, so init has to work from its argument and not
    // from m_data. A null record fails here, before it is read below.
    if (!row->init(record)) return nullptr;
    row->m_data = record;
    row->m_index = record->getIndex();
    row->m_delegate = delegate;
    return row;
}

bool VQRankingCellLayer::init(VQRankingData* record) {
    if (!KELView::init() || !record) return false;
    auto* inner = KELView::create();
    addChild(inner);
    // Index 0 is the player's own row in its tab, and it alone gets the mark.
    if (record->getIndex() == 0) {
        auto* mark = placeSprite(inner, kOwnMark, kOwnMarkAt);
        mark->setAnchorPoint(kLeftMiddle);
    }
    // A figure that cannot be made is left out; the row still stands with its texts.
    if (auto* avatar =
            VQAvatarCellLayer::create(record->getItemID(), record->getFItemID(), record->getSex(), nullptr)) {
        avatar->setPosition(kFigureAt);
        avatar->setScale(kFigureScale);
        inner->addChild(avatar);
    }
    placeLabel(inner, rankText(*record), rowText(), {kRankX, kMiddle});
    placeLabel(inner, record->getName(), rowText(VQBridalPlayer::getSexColor(record->getSex())), {kNameX, kMiddle});
    placeLabel(inner, moneyText(*record), rowText(), {kMoneyX, kMiddle});
    placeLabel(inner, livesText(*record), rowText(), {kLivesX, kMiddle});
    // Rows take no taps: the button is there for a row that one day will.
    auto* button = placeHitArea(inner, {kPointZero, kRowSize}, this, 0);
    button->setTouchEnable(false);
    setContentSize(kRowSize);
    return true;
}

void VQRankingCellLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    // The tag 0 is the one given to the hit area in init.
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != 0) return;
    if (m_delegate) m_delegate->selectRankingCell(this);
}

// The dash is for the own row alone: there a rank of 0 gives " - 位", while a listed row with 0
// would read "0位". A rank of 12 gives "12位" in both.
std::string VQRankingCellLayer::rankText(const VQRankingData& record) {
    // The player's own row has no rank before the first life.
    if (record.getIndex() == 0 && record.getRank() < 1) return " - 位";
    return std::to_string(record.getRank()) + "位";
}

std::string VQRankingCellLayer::moneyText(const VQRankingData& record) {
    // On tab "5" the own row shows its past lives' money, which listed rows do not carry. With a
    // total of 100 and a past total of 900 it shows 900 there and 100 on the other tabs.
    const bool pastLives = record.getIndex() == 0 && record.getType() == "5";
    return KelKit::KELStringUtil::moneyFormat(pastLives ? record.getPastLifeTotal() : record.getTotal(), "$", "");
}

std::string VQRankingCellLayer::livesText(const VQRankingData& record) {
    return std::to_string(record.getTensei()) + "回目の人生";
}
