#pragma once

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "friends/ranking/VQRankingData.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQRankingCellLayer;

/// Hears a tap on a ranking row.
class VQRankingCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectRankingCell(VQRankingCellLayer* /*row*/) {}
};

/// One row of a ranking: the player's figure, rank, name, money and which life they are in; the player's own row
/// is marked.
class VQRankingCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr Size kRowSize{420, 31};

    static VQRankingCellLayer* create(VQRankingData* record, VQRankingCellLayerDelegate* delegate);
    using KelKit::KELView::init;
    virtual bool init(VQRankingData* record);
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    VQRankingData* getData() const { return m_data; }
    int getIndex() const { return m_index; }

    /// The texts of a row, as it writes them.
    static std::string rankText(const VQRankingData& record);
    static std::string moneyText(const VQRankingData& record);
    static std::string livesText(const VQRankingData& record);

private:
    engine::Ref<VQRankingData> m_data;
    engine::Weak<VQRankingCellLayerDelegate> m_delegate;
    int m_index = -1;
};
