#pragma once

#include <vector>

#include "toolkit/views/KELView.h"

/// How addLayer treats a layer that already shows a view.
enum VQLayerShowType {
    /// Behind the views that wait already.
    VQLayerShowTypeQueue = 0,
    /// In place of the shown view and of every waiting one.
    VQLayerShowTypeReplace = 1,
    /// Only on an idle layer; dropped otherwise.
    VQLayerShowTypeIfIdle = 2,
};

/// How a view comes onto the layer and goes.
enum VQLayerAnimationType {
    VQLayerAnimationTypeNone = 0,
    /// Swells past its size and settles; swells and shrinks away.
    VQLayerAnimationTypeScale = 1,
    /// Shown and hidden at once, as with none.
    VQLayerAnimationTypePlain = 2,
    VQLayerAnimationTypeFromBelow = 3,
    VQLayerAnimationTypeFromAbove = 4,
    VQLayerAnimationTypeFromRight = 5,
    VQLayerAnimationTypeFromLeft = 6,
};

/// A full-screen view that shows one screen or popup at a time above its own children, and keeps those that
/// arrive meanwhile in a queue, oldest first: when the shown one is removed, the next comes up.
///
/// The board and the main menu are layers; nearly every screen of the game is handed to one of them and closes
/// itself with removeLayer. The hooks tell a layer of each view that comes and goes. The "Will" hooks run inside
/// the call; the "Did" hooks run once the view's animation has ended, on a later action step, never inside it.
class VQLayer : public KelKit::KELView {
public:
    /// The key of a waiting view's user dictionary that holds the animation it is to be shown with.
    static constexpr auto kAnimationKey = "VQLayerAnimationType";

    static VQLayer* create() { return engine::create<VQLayer>(); }
    ~VQLayer() override;
    bool init() override;

    /// Shows the view at once when nothing is shown, and says so; else queues it.
    bool addLayer(KelKit::KELView* view, VQLayerShowType show = VQLayerShowTypeQueue,
                  VQLayerAnimationType animation = VQLayerAnimationTypeNone);
    /// Puts the view into the queue at the index, 0 being the next to come up. On an idle layer it does nothing.
    bool insertLayer(KelKit::KELView* view, int index);
    /// The shown view goes and the next waiting one comes up; a waiting view is only taken out of the queue.
    void removeLayer(KelKit::KELView* view, VQLayerAnimationType animation = VQLayerAnimationTypeNone);
    /// The shown view goes; the waiting ones keep waiting.
    void removeCurrentLayer(VQLayerAnimationType animation = VQLayerAnimationTypeNone);
    /// The shown view goes, and the waiting ones are dropped.
    void removeAllLayer(VQLayerAnimationType animation = VQLayerAnimationTypeNone);
    /// The shown view when it bears the tag; otherwise every waiting view that bears it.
    void removeLayerWithTag(int tag, VQLayerAnimationType animation = VQLayerAnimationTypeNone);

    /// The shown view when it bears the tag, else the oldest waiting one that does.
    KelKit::KELView* getLayerWithTag(int tag) const;
    /// The waiting views, the shown one not counted.
    int getQueueCount() const { return static_cast<int>(m_queue.size()); }
    KelKit::KELView* getCurrentView() const { return m_currentView; }

protected:
    virtual void layerWillAppear(KelKit::KELView* /*view*/) {}
    virtual void layerDidAppear(KelKit::KELView* /*view*/) {}
    virtual void layerWillDisappear(KelKit::KELView* /*view*/) {}
    virtual void layerDidDisappear(KelKit::KELView* /*view*/) {}

private:
    void showLayerWithAnimation(KelKit::KELView* view, VQLayerAnimationType animation);
    void hideLayerWithAnimation(KelKit::KELView* view, VQLayerAnimationType animation);
    void didEndAnimationAddLayer(KelKit::KELView* view);
    void didEndAnimationRemoveLayer(KelKit::KELView* view);
    static VQLayerAnimationType storedAnimation(const KelKit::KELView* view);

    engine::Ref<KelKit::KELView> m_currentView;
    std::vector<engine::Ref<KelKit::KELView>> m_queue;
    /// Views on their way out, held until their hide has ended.
    std::vector<engine::Ref<KelKit::KELView>> m_leaving;
};
