#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"

class VQItemMixData;

/// Hears the result preview of the recipe panel open and close.
class VQItemMixDetailLayerDelegate : public virtual engine::Watchable {
public:
    virtual void vqItemMixDetailLayerResultWillShow() {}
    virtual void vqItemMixDetailLayerResultDidEndShow() {}
    virtual void vqItemMixDetailLayerResultWillHide() {}
    virtual void vqItemMixDetailLayerResultDidEndHide() {}
};

/// The panel on the left of the mixing screen that shows one recipe: the base item in the middle, up to three
/// materials above it, dimmed while the box has none for them, and a button that shows for two seconds what the
/// recipe makes, black while the player has never owned it.
class VQItemMixDetailLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kPreviewButton = 6, kPreviewBack = 7, kPreviewPicture = 8 };
    static constexpr float kPreviewSeconds = 2.0f;

    static VQItemMixDetailLayer* create(int index) { return engine::create<VQItemMixDetailLayer>(index); }
    using KelKit::KELView::init;
    bool init(int index);

    void setDelegate(VQItemMixDetailLayerDelegate* delegate) { m_delegate = delegate; }
    void setSubItems(const std::vector<engine::Ref<VQItemMixData>>* materials, const std::vector<std::string>* types);
    void setMixResult(int id, const std::string& type, int owned);
    void showMixResult();
    void hideMixResult(float elapsed);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    void didEndPopUpAnim();
    void didEndPopDownAnim2();

    engine::Weak<VQItemMixDetailLayerDelegate> m_delegate;
};
