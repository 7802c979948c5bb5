/*
 * Shows one view at a time on a layer and holds later ones back until it goes. addLayer shows a
 * view or queues it with its animation noted in its user dictionary; removeLayer hides the shown
 * view and brings up the front of the queue with that noted animation. Showing and hiding both run
 * an action sequence on the view whose last step calls back here. A hidden view moves from
 * m_currentView to m_leaving, so an outgoing and an incoming view can overlap on screen.
 */
#include "app/widgets/VQLayer.h"

#include <algorithm>
#include <climits>

#include "data/Constants.h"
#include "engine/actions/Action.h"

using KelKit::KELView;

namespace {

constexpr int kTopmost = INT_MAX;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kSwell = 1.3f;

// Where a sliding view comes from, relative to its place; it leaves the same way, on past its place.
Point slideOffset(VQLayerAnimationType animation) {
    switch (animation) {
        case VQLayerAnimationTypeFromBelow: return {0, -kDesignSize.height};
        case VQLayerAnimationTypeFromAbove: return {0, kDesignSize.height};
        case VQLayerAnimationTypeFromRight: return {kDesignSize.width, 0};
        case VQLayerAnimationTypeFromLeft: return {-kDesignSize.width, 0};
        default: return kPointZero;
    }
}

// Relies on the slide values standing side by side in the enum, 3 to 6; a value put between them
// would count as a slide too.
bool slides(VQLayerAnimationType animation) {
    return animation >= VQLayerAnimationTypeFromBelow && animation <= VQLayerAnimationTypeFromLeft;
}

}  // namespace

VQLayer::~VQLayer() = default;

bool VQLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    return true;
}

// ---- The queue -----------------------------------------------------------------------------------------------

bool VQLayer::addLayer(KELView* view, VQLayerShowType show, VQLayerAnimationType animation) {
    if (!view) return false;
    // Leaves neither a shown nor a waiting view, so the test below finds the layer idle and shows
    // the new view at once.
    if (show == VQLayerShowTypeReplace) removeAllLayer(animation);
    if (!m_currentView) {
        showLayerWithAnimation(view, animation);
        return true;
    }
    if (show != VQLayerShowTypeIfIdle) {
        // Kept as a plain int, since storedAnimation reads it with any_cast<int>, which matches
        // that exact type and would miss a stored enum.
        view->getUserDictionary()[kAnimationKey] = static_cast<int>(animation);
        m_queue.emplace_back(view);
    }
    return false;
}

bool VQLayer::insertLayer(KELView* view, int index) {
    if (!view || !m_currentView) return view != nullptr;
    view->getUserDictionary()[kAnimationKey] = static_cast<int>(VQLayerAnimationTypeNone);
    // With two views waiting, an index of 5 becomes 2, the end of the queue, and -1 becomes 0, the
    // front.
    const int at = std::clamp(index, 0, getQueueCount());
    m_queue.insert(m_queue.begin() + at, engine::Ref<KELView>(view));
    return false;
}

void VQLayer::removeLayer(KELView* view, VQLayerAnimationType animation) {
    if (!view) return;
    if (view != m_currentView.get()) {
        const auto queued = std::find(m_queue.begin(), m_queue.end(), view);
        if (queued != m_queue.end()) m_queue.erase(queued);
        return;
    }
    removeCurrentLayer(animation);
    if (m_queue.empty()) return;
    // Comes up with its own noted animation, not the one passed in for the view that goes. Showing
    // it runs layerWillAppear, which may change the queue, so it is searched for afterwards
    // instead of popped from the front.
    const engine::Ref<KELView> next = m_queue.front();
    showLayerWithAnimation(next, storedAnimation(next));
    const auto shown = std::find(m_queue.begin(), m_queue.end(), next.get());
    if (shown != m_queue.end()) m_queue.erase(shown);
}

void VQLayer::removeCurrentLayer(VQLayerAnimationType animation) {
    if (!m_currentView) return;
    const engine::Ref<KELView> view = m_currentView;
    // m_currentView is still set while the layerWillDisappear hook runs, so a view queued from
    // there waits its turn instead of showing over the one that goes.
    hideLayerWithAnimation(view, animation);
    // Cleared at once, so that the next view can come up while this one is still on its way out.
    m_currentView = nullptr;
}

void VQLayer::removeAllLayer(VQLayerAnimationType animation) {
    removeCurrentLayer(animation);
    m_queue.clear();
}

void VQLayer::removeLayerWithTag(int tag, VQLayerAnimationType animation) {
    if (m_currentView && m_currentView->getTag() == tag) {
        removeCurrentLayer(animation);
        return;
    }
    std::erase_if(m_queue, [tag](const engine::Ref<KELView>& view) { return view->getTag() == tag; });
}

KELView* VQLayer::getLayerWithTag(int tag) const {
    if (m_currentView && m_currentView->getTag() == tag) return m_currentView;
    for (const auto& view : m_queue) {
        if (view->getTag() == tag) return view;
    }
    return nullptr;
}

VQLayerAnimationType VQLayer::storedAnimation(const KELView* view) {
    const auto& dictionary = view->getUserDictionary();
    const auto found = dictionary.find(kAnimationKey);
    if (found == dictionary.end()) return VQLayerAnimationTypeNone;
    const int* value = std::any_cast<int>(&found->second);
    return value ? static_cast<VQLayerAnimationType>(*value) : VQLayerAnimationTypeNone;
}

// ---- Showing and hiding --------------------------------------------------------------------------------------

void VQLayer::showLayerWithAnimation(KELView* view, VQLayerAnimationType animation) {
    // A view shown again while it is still on its way out stays: its hide is called off.
    const auto leaving = std::find(m_leaving.begin(), m_leaving.end(), view);
    if (leaving != m_leaving.end()) {
        // Drops the pending callback too; otherwise didEndAnimationRemoveLayer would take the view
        // off the layer after it had been shown again.
        view->stopAllActions();
        m_leaving.erase(leaving);
    }
    m_currentView = view;
    layerWillAppear(view);
    addChild(view, kTopmost, view->getTag());

    std::vector<engine::Ref<engine::Action>> steps;
    if (animation == VQLayerAnimationTypeScale) {
        // The resting scale is read before it is zeroed. A view at 0.5 grows from 0 to 0.65, then
        // settles at 0.5.
        const float scale = view->getScale();
        view->setScale(0);
        steps.emplace_back(engine::ScaleTo::create(kSwellSeconds, kSwell * scale));
        steps.emplace_back(engine::ScaleTo::create(kSettleSeconds, scale));
    } else if (slides(animation)) {
        const Point offset = slideOffset(animation);
        view->setPosition(view->getPosition() + offset);
        steps.emplace_back(engine::MoveBy::create(kSlideSeconds, {-offset.x, -offset.y}));
    }
    const engine::Weak<VQLayer> self(this);
    KELView* const shown = view;
    // Added for every animation, so None and Plain, which have no other step, still reach the Did
    // hook through the action. The layer is held weakly, as it may be gone before the action ends.
    steps.emplace_back(engine::CallFunc::create([self, shown] {
        if (VQLayer* layer = self) layer->didEndAnimationAddLayer(shown);
    }));
    view->runAction(engine::make<engine::Sequence>(std::move(steps)));
}

void VQLayer::hideLayerWithAnimation(KELView* view, VQLayerAnimationType animation) {
    layerWillDisappear(view);
    m_leaving.emplace_back(view);

    std::vector<engine::Ref<engine::Action>> steps;
    if (animation == VQLayerAnimationTypeScale) {
        steps.emplace_back(engine::ScaleTo::create(kSwellSeconds, kSwell * view->getScale()));
        steps.emplace_back(engine::ScaleTo::create(kSettleSeconds, 0));
    } else if (slides(animation)) {
        // Away in the direction it came from, turned round: a view that rose from below rises on out.
        const Point offset = slideOffset(animation);
        steps.emplace_back(engine::MoveBy::create(kSlideSeconds, {-offset.x, -offset.y}));
    }
    const engine::Weak<VQLayer> self(this);
    KELView* const leaving = view;
    steps.emplace_back(engine::CallFunc::create([self, leaving] {
        if (VQLayer* layer = self) layer->didEndAnimationRemoveLayer(leaving);
    }));
    view->runAction(engine::make<engine::Sequence>(std::move(steps)));
}

void VQLayer::didEndAnimationAddLayer(KELView* view) {
    layerDidAppear(view);
}

void VQLayer::didEndAnimationRemoveLayer(KELView* view) {
    // Leaving the parent and m_leaving drops references to the view; this one holds it through the
    // hook and to the end of the function.
    const engine::Ref<KELView> keep(view);
    view->removeFromParent(true);
    layerDidDisappear(view);
    // Looked up after the hook: if the hook showed the view again, showLayerWithAnimation has
    // already taken it out.
    const auto held = std::find(m_leaving.begin(), m_leaving.end(), view);
    if (held != m_leaving.end()) m_leaving.erase(held);
    view->keepForFrame();
}
