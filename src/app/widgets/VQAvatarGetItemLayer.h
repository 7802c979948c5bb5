#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQAvatarItemData;

/// The popup that announces one reward (an item, coins, LOVE tickets, points or a trophy): its picture, rarity,
/// stat bonuses, salary, name and description in a window, and a button at the bottom. The main menu queues it.
///
/// Its content is also built on its own, by makeView, inside the windows of the gacha, the mixing result, the
/// campaign reward and the total-login bonus.
class VQAvatarGetItemLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag {
        /// The window itself: a tap anywhere on it closes the popup.
        kCloseTag = 500000,
        kToItemTag = 500001,
        kToTrophyTag = 500002,
    };

    static VQAvatarGetItemLayer* create() { return engine::create<VQAvatarGetItemLayer>(); }

    /// Builds the popup over a backdrop that swallows taps beside the window; without a delegate, the popup hears
    /// its own buttons.
    void prepare(KelKit::KELButtonViewDelegate* delegate, VQAvatarItemData* item);
    /// Names and describes a coin, LOVE ticket or point reward, and hides its count, salary and stats.
    static void checkData(VQAvatarItemData* item);
    /// The content of a reward, normalised first by checkData; the window and its button report to the delegate.
    static KelKit::KELView* makeView(KelKit::KELButtonViewDelegate* delegate, VQAvatarItemData* item);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    /// Leaves the layer it is shown on.
    void end();
    /// The item box comes up next, ahead of the popups that wait, and this one goes.
    void toItem();
    /// The same with the trophy book.
    void toTrophy();
};
