#pragma once

#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"

class VQAvatarItemData;
class VQItemMixResultLayer;

/// Hears that the player has closed the mix result.
class VQItemMixResultLayerDelegate : public virtual engine::Watchable {
public:
    virtual void didCloseResultLayer(VQItemMixResultLayer*) {}
};

/// The show of a successful mix: the materials jump onto the base, the press comes down and flattens them with a
/// burst of sparks, and as it rises the base has become the new item; then the reward window shows it. A skip
/// button goes straight to the window. Closing the window tells the owner.
class VQItemMixResultLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag {
        kOverlayTag = 1,
        kSceneTag = 2,
        kRewardTag = 3,
        // In the press scene.
        kPressBackTag = 1,
        kBaseTag = 2,
        kPressWindowTag = 3,
        kPressFrontTag = 4,
        kFirstMaterialTag = 5,
        // Buttons.
        kBackdropButton = 1001,
        kSkipButton = 1002,
    };

    /// The base and the result of the mix, and the recipe that was mixed.
    static VQItemMixResultLayer* create(VQAvatarItemData* base, VQAvatarItemData* result, int recipe) {
        return engine::create<VQItemMixResultLayer>(base, result, recipe);
    }
    using KelKit::KELView::init;
    bool init(VQAvatarItemData* base, VQAvatarItemData* result, int recipe);
    void setDelegate(VQItemMixResultLayerDelegate* delegate) { m_delegate = delegate; }

    void moveZoderItem(int material);
    void animPressDown();
    void animPressing();
    void animPressUp();
    /// Once only: the press scene goes and the reward window comes.
    void showResult();
    void callDelegateDidCloseResultLayer();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    KelKit::KELView* scene() const { return getChildByTag<KelKit::KELView>(kSceneTag); }

    engine::Weak<VQItemMixResultLayerDelegate> m_delegate;
    engine::Ref<VQAvatarItemData> m_itemData;
    engine::Ref<VQAvatarItemData> m_newItemData;
};
