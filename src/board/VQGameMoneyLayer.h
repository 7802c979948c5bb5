#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The money of the life as six stacks of bank notes, from 1,000 to 100,000, each with its count below it: the
/// money is split from the largest note down. The popup shows the money it was made with; any tap closes it.
class VQGameMoneyLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr int kCloseTag = 0;
    static constexpr int kDenominations = 6;
    static constexpr std::array<std::int64_t, kDenominations> kValues{1000, 5000, 10000, 20000, 50000, 100000};
    static constexpr std::array<const char*, kDenominations> kNotes{"bill_1k.png",  "bill_5k.png",  "bill_10k.png",
                                                                    "bill_20k.png", "bill_50k.png", "bill_100k.png"};
    static constexpr auto kNoNote = "bill_none.png";
    /// A stack shows at most this many notes and one more; its count shows them all.
    static constexpr int kStackLimit = 50;

    static VQGameMoneyLayer* create() { return engine::create<VQGameMoneyLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void end();

    /// The notes of each value, greedily from the largest; what stays below 1,000 is not shown.
    static std::array<int, kDenominations> splitMoney(std::int64_t money);

    /// Where one column's notes lie on the line of notes, for notes `noteWidth` wide.
    struct Column {
        /// The centre of the column's empty mark, or of its first note less one step.
        float x = 0;
        float step = 0;
        /// The centres of the notes drawn, at most 51.
        std::vector<float> notes;
    };
    static Column layColumn(int index, int count, float noteWidth);
};
