/*
 * Builds and runs the mixing screen of one box item. readRecipe turns the base's record and
 * m_mixIndex into m_mixDatas and m_materialTypes, and the grid cells, the detail panel and the mix
 * button all take their state from those two, so it has to run before any of them is built or
 * refreshed. Presses arrive in buttonEvent, a recipe step goes through changeMix, and a mix goes
 * from onMix to one of the two completion callbacks and on to composed. Closing the result window
 * then leads to toItemBox. While the tutorial is pending, stepTutorial moves its overlay along
 * with these events.
 */
#include "items/VQItemMixLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "engine/render/Sprite.h"
#include "items/VQItemLayer.h"
#include "items/VQItemRecipe.h"
#include "items/VQItemScreens.h"
#include "items/grid/VQItemCellLayer.h"
#include "items/tutorial/VQItemTutorialLayer.h"
#include "shop/VQShopLayer.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr int kFirstMixTutorialPage = 5;
constexpr Point kMixPlace{65, -5};
constexpr float kMaterialCellScale = 0.5f;
constexpr float kOtherCellScale = 0.25f;
constexpr std::uint8_t kDisabledOpacity = 128;

// A position in this list is a box index, which is what matchMaterials hands back, so no item may
// be skipped or reordered. Without a box the list is empty and every material stays unmatched.
std::vector<int> boxIDs() {
    std::vector<int> ids;
    if (const VQAvatarItemList* box = g_oAvatarItem.getAvatarItems()) {
        for (const auto& item : *box) ids.push_back(item->getID());
    }
    return ids;
}

}  // namespace

// ---- Building ----------------------------------------------------------------------------------------------

bool VQItemMixLayer::init(int index, int useIndex, int useFIndex) {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    m_page = 1;
    m_index = index;
    m_useIndex = useIndex;
    m_useFIndex = useFIndex;
    m_mixIndex = 0;
    m_isShowPrevMix = m_isShowNextMix = false;
    // Has to come before makeScroll and makeMenu: with m_mixDatas still empty, every cell except
    // the base would be drawn small and the mix button would start disabled.
    readRecipe();

    KELView* container = addScreenBase(this, this);
    container->addChild(makeScreenHeader("itembox_mix_back.png", this, kCloseButton, kReturnButton), 0, kHeaderTag);
    // The previous page has no arrow of its own, only a hit area of the arrow's size.
    container->addChild(makeGridView(makeScroll(), this, kNextPageButton, kPreviousPageButton, false), 0, kGridTag);
    container->addChild(makeMenu(), 0, kMenuTag);
    VQAvatarAnim::animBlowPopUp(placeButton(container, "itembox_btn_shop.png", this, kItemScreenShopPlace, kShopButton),
                                0);

    VQItemMixDetailLayer* panel = VQItemMixDetailLayer::create(m_index);
    const VQAvatarItemData* base = g_oAvatarItem.getItemData(m_index);
    // readRecipe keeps only the materials, so the result's fields are read from the record again.
    // A missing base gives a default recipe with result id 0 and an empty type.
    const VQItemRecipe recipe = base ? recipeAt(*base, m_mixIndex) : VQItemRecipe{};
    panel->setSubItems(&m_mixDatas, &m_materialTypes);
    panel->setMixResult(recipe.composedID, recipe.composedType, recipe.composedGotStatus);
    panel->setDelegate(this);
    container->addChild(panel, 0, kDetailTag);
    // The page label is looked up through the container, so this works only after the grid has
    // been added to it; earlier, the label would keep its initial "99/99".
    refreshPage();

    // Started last, because the switches at the end of this class find their buttons by tag and do
    // nothing for a button that does not exist yet.
    if (g_oAvatarItem.getTutorialType() == VQItemTutorialLayer::kPending) {
        VQItemTutorialLayer::showOver(this, this, kFirstMixTutorialPage);
    }
    return true;
}

KELScrollView* VQItemMixLayer::makeScroll() {
    return m_grid.build(g_oAvatarItem.getItemNum(), this, [this](int index, int) {
        VQItemCellLayer* cell = VQItemCellLayer::create(index, this);
        if (!cell) return cell;
        cell->setTag(kCellButton);
        cell->setTouchDownEffectEnable(false);
        // Gives a new cell the look of the current recipe at once; later recipe changes restyle it
        // from changeMix.
        changeCellDisplayPattern(cell);
        return cell;
    });
}

KELView* VQItemMixLayer::makeMenu() {
    KELView* menu = KELView::create();
    placeSprite(menu, "itembox_mix.png", {155, 305}, 0, kBackgroundTag);
    placeBoxCounter(menu);
    KELButtonView* previous =
        placeButton(menu, "itembox_btn_prev.png", this, kPreviousRecipePlace, kPreviousRecipeButton);
    // The screen opens on recipe 0, which has nothing before it. The hidden state must agree with
    // m_isShowPrevMix, which init has set to false, or popUpPrevMix would return without showing
    // the arrow.
    previous->setVisible(false);
    previous->setTouchEnable(false);
    KELButtonView* next = placeButton(menu, "itembox_btn_next.png", this, kNextRecipePlace, kNextRecipeButton);
    if (recipeTotal() < 2) {
        next->setVisible(false);
        next->setTouchEnable(false);
    } else {
        // popOutButton ignores a button whose flag is false, so without this the arrow would stay
        // on screen at the last recipe.
        m_isShowNextMix = true;
        VQAvatarAnim::animBlowPopUp(next, 0);
    }
    KELButtonView* mix = placeButton(menu, "itembox_btn_mix3.png", this, kMixPlace, kMixButton);
    VQAvatarAnim::animBlowPopUp(mix, 0);
    // The button is passed directly because the menu is not in the container yet, so a lookup with
    // screenButton would find nothing.
    refreshMixButtonOf(mix);
    return menu;
}

// ---- Finding the controls ----------------------------------------------------------------------------------

VQItemMixDetailLayer* VQItemMixLayer::detail() const {
    KELView* container = screenContainer(this);
    return container ? container->getChildByTag<VQItemMixDetailLayer>(kDetailTag) : nullptr;
}

// The shop button is a direct child of the container, not of one of its parts, so screenButton
// cannot reach it.
KELButtonView* VQItemMixLayer::shopButton() const {
    KELView* container = screenContainer(this);
    return container ? container->getChildByTag<KELButtonView>(kShopButton) : nullptr;
}

// ---- Leaving -----------------------------------------------------------------------------------------------

void VQItemMixLayer::end() {
    itemScreenLayer()->removeLayer(this);
}

void VQItemMixLayer::toItemBox() {
    itemScreenLayer()->addLayer(VQItemLayer::create());
    // Removal comes after the new screen has been added and as the last step, so nothing here uses
    // this layer once it has been taken out.
    end();
}

void VQItemMixLayer::toShop() {
    itemScreenLayer()->addLayer(VQShopLayer::create());
    end();
}

// ---- Recipes -----------------------------------------------------------------------------------------------

int VQItemMixLayer::recipeTotal() const {
    const VQAvatarItemData* base = g_oAvatarItem.getItemData(m_index);
    return base ? recipeCount(*base) : 0;
}

void VQItemMixLayer::readRecipe() {
    // Cleared before the base is checked, so a missing base leaves no materials of the previous
    // recipe behind and checkMix answers false.
    m_mixDatas.clear();
    m_materialTypes.clear();
    const VQAvatarItemData* base = g_oAvatarItem.getItemData(m_index);
    if (!base) return;
    const VQItemRecipe recipe = recipeAt(*base, m_mixIndex);
    // The base and the worn items are excluded so that a mix never counts them as materials. With
    // box ids 7, 7, 9, the base at 0 and a costume worn at 2, the materials 7 and 9 get index 1
    // and no match. A worn index of −1 excludes nothing, since box indexes start at 0.
    const std::vector<int> matched = matchMaterials(boxIDs(), recipe.materialIDs, {m_index, m_useIndex, m_useFIndex});
    // matched and materialTypes both hold one entry for each material id, so the three lists can
    // share the index i.
    for (std::size_t i = 0; i < recipe.materialIDs.size(); ++i) {
        VQItemMixData* material = VQItemMixData::create();
        material->m_itemID = recipe.materialIDs[i];
        material->m_index = matched[i];
        m_mixDatas.emplace_back(material);
        m_materialTypes.push_back(recipe.materialTypes[i]);
    }
}

bool VQItemMixLayer::checkIndexWasInSubIndex(int index) const {
    for (const auto& material : m_mixDatas) {
        // An unmatched material holds kUnmatchedIndex, which is negative and so never equals a
        // cell's box index.
        if (material->m_index == index) return false;
    }
    return true;
}

// False for a recipe without materials too, so a base with no recipes cannot be mixed.
bool VQItemMixLayer::checkMix() const {
    std::vector<int> matched;
    for (const auto& material : m_mixDatas) matched.push_back(material->m_index);
    return allMatched(matched);
}

void VQItemMixLayer::changeCellDisplayPattern(VQGridCellLayer* cell) {
    // A cell with nothing drawn has no look to change.
    engine::Node* picture = cell ? cell->getSprite() : nullptr;
    if (!picture) return;
    const int index = cell->getItemIndex();
    // The base is tested separately because readRecipe excludes it from the matching, so it never
    // appears among the materials. Mind the name: checkIndexWasInSubIndex is true when the index
    // is not a material.
    if (index != m_index && checkIndexWasInSubIndex(index)) {
        // The empty flag here means "not part of this recipe"; the cell still holds its item. Both
        // branches set flag and scale, because the same cell is restyled whenever the recipe
        // changes.
        cell->setIsEmpty(true);
        picture->setScale(kOtherCellScale);
    } else {
        cell->setIsEmpty(false);
        picture->setScale(kMaterialCellScale);
        cell->setTouchDownEffectEnable(false);
    }
}

void VQItemMixLayer::refreshMixButtonOf(KELButtonView* mix) const {
    if (!mix) return;
    const bool ready = checkMix();
    // Touch, colour and opacity are set in both directions, as one recipe may be complete and the
    // next one not.
    mix->setTouchEnable(ready);
    greyOut(mix, !ready);
    mix->setOpacity(ready ? 255 : kDisabledOpacity);
}

void VQItemMixLayer::changeMix() {
    // Everything below reads the materials, so they are replaced first.
    readRecipe();
    for (const auto& cell : m_grid.cells()) changeCellDisplayPattern(cell);
    // Only a hidden shop button is brought back; a visible one does not replay its animation at
    // each recipe step.
    if (KELButtonView* shop = shopButton(); shop && !shop->isVisible()) {
        shop->setVisible(true);
        shop->setTouchEnable(true);
        VQAvatarAnim::animBlowPopUp(shop, 0);
    }
    if (VQItemMixDetailLayer* panel = detail()) {
        const VQAvatarItemData* base = g_oAvatarItem.getItemData(m_index);
        const VQItemRecipe recipe = base ? recipeAt(*base, m_mixIndex) : VQItemRecipe{};
        panel->setSubItems(&m_mixDatas, &m_materialTypes);
        panel->setMixResult(recipe.composedID, recipe.composedType, recipe.composedGotStatus);
    }
    // With three recipes, index 0 shows only the next arrow, index 1 both and index 2 only the
    // previous one. With no recipes the second test is 0 < −1, so neither shows.
    if (m_mixIndex < 1) {
        popDownPrevMix();
    } else {
        popUpPrevMix();
    }
    if (m_mixIndex < recipeTotal() - 1) {
        popUpNextMix();
    } else {
        popDownNextMix();
    }
    refreshMixButtonOf(screenButton(this, kMenuTag, kMixButton));
}

void VQItemMixLayer::prevMix() {
    if (m_mixIndex - 1 >= 0 && m_mixIndex - 1 < recipeTotal()) {
        --m_mixIndex;
        changeMix();
    } else {
        popDownPrevMix();
    }
}

void VQItemMixLayer::nextMix() {
    if (m_mixIndex + 1 >= 0 && m_mixIndex + 1 < recipeTotal()) {
        ++m_mixIndex;
        changeMix();
    } else {
        popDownNextMix();
    }
    // Runs whether or not there was a further recipe to show; it has an effect only while the
    // tutorial is on page 11.
    stepTutorial(11);
}

// The flag goes by reference and the helper updates it. A call that changes nothing returns early,
// so changeMix can call these four methods at every step without restarting an animation.
void VQItemMixLayer::popUpPrevMix() {
    popUpButton(screenButton(this, kMenuTag, kPreviousRecipeButton), m_isShowPrevMix, kPreviousRecipePlace);
}

void VQItemMixLayer::popDownPrevMix() {
    popOutButton(screenButton(this, kMenuTag, kPreviousRecipeButton), m_isShowPrevMix, kPreviousRecipePlace);
}

void VQItemMixLayer::popUpNextMix() {
    popUpButton(screenButton(this, kMenuTag, kNextRecipeButton), m_isShowNextMix, kNextRecipePlace);
}

void VQItemMixLayer::popDownNextMix() {
    popOutButton(screenButton(this, kMenuTag, kNextRecipeButton), m_isShowNextMix, kNextRecipePlace);
}

// ---- Mixing ------------------------------------------------------------------------------------------------

void VQItemMixLayer::onMix() {
    if (g_oAvatarItem.getTutorialType() == VQItemTutorialLayer::kPending) {
        // The tutorial mixes a recipe of its own, whichever is shown.
        g_oAPI.onItemComposeTutorial(this);
        return;
    }
    const VQAvatarItemData* base = g_oAvatarItem.getItemData(m_index);
    if (!base) return;
    // The materials are sent as the record's own text, not rebuilt from the parsed ids.
    g_oAPI.onItemCompose(this, std::to_string(base->getID()), recipeAt(*base, m_mixIndex).materialText);
}

void VQItemMixLayer::onItemComposeCompleted(picojson::object* result, VQAPIError* error) {
    composed(result, error, false);
}

void VQItemMixLayer::onItemComposeTutorialCompleted(picojson::object* result, VQAPIError* error) {
    composed(result, error, true);
}

void VQItemMixLayer::composed(picojson::object* result, VQAPIError* error, bool tutorial) {
    const Answer answer{result, error};
    // On a failed answer the screen stays open on the same recipe, and a pending tutorial is not
    // marked as done.
    if (!answer.ok()) return;
    VQAvatarItemData* made = VQAvatarItemData::createFrom(answer.object("action").value_or(JsonReader()), kGotItemKeys);
    VQItemMixResultLayer* show = VQItemMixResultLayer::create(g_oAvatarItem.getItemData(m_index), made, m_mixIndex);
    // Closing the window calls didCloseResultLayer, which is what leaves this screen after a mix.
    show->setDelegate(this);
    addChild(show);
    if (!tutorial) return;
    if (auto* overlay = getChildByTag<VQItemTutorialLayer>(VQItemTutorialLayer::kTag)) overlay->refresh();
    VQItemTutorialLayer::rememberDone();
}

void VQItemMixLayer::didCloseResultLayer(VQItemMixResultLayer*) {
    toItemBox();
}

// Does nothing unless the overlay is on exactly the given page, so callers can report an event
// without knowing where the tutorial stands.
void VQItemMixLayer::stepTutorial(int from) {
    if (g_oAvatarItem.getTutorialType() != VQItemTutorialLayer::kPending) return;
    auto* overlay = getChildByTag<VQItemTutorialLayer>(VQItemTutorialLayer::kTag);
    if (overlay && overlay->getPage() == from) overlay->showTutorial(from + 1);
}

void VQItemMixLayer::vqItemMixDetailLayerResultWillShow() {
    // The result is looked at on two pages of the tutorial. From page 9 the first call moves on to
    // 10, which the second call does not match, so one look never advances two steps.
    stepTutorial(9);
    stepTutorial(12);
}

// ---- Paging ------------------------------------------------------------------------------------------------

void VQItemMixLayer::refreshPage() {
    showScreenPage(this, m_page, g_oAvatarItem.getItemNum());
}

void VQItemMixLayer::changePageNext() {
    VQItemGrid::scrollToNextPage(screenScroll(this), m_page, g_oAvatarItem.getItemNum());
}

void VQItemMixLayer::changePagePrev() {
    VQItemGrid::scrollToPreviousPage(screenScroll(this), m_page, g_oAvatarItem.getItemNum());
}

void VQItemMixLayer::kelScrollViewDidScroll(KELScrollView* view) {
    const int count = g_oAvatarItem.getItemNum();
    // Boxes of fewer than 10 items are not paged here. While init is still building, screenScroll
    // gives null, so early callbacks are dropped as well.
    if (count < 10 || view != screenScroll(this)) return;
    // Cells that the grid hands back while scrolling get the look of the current recipe through
    // the callback.
    const int page =
        m_grid.scrolled(view, count, {}, [this](VQGridCellLayer* cell) { changeCellDisplayPattern(cell); });
    if (page != m_page) {
        m_page = page;
        refreshPage();
    }
}

// ---- Buttons -----------------------------------------------------------------------------------------------

void VQItemMixLayer::buttonEvent(KELButtonView* pressed, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(pressed, event, [this](int tag) {
        switch (tag) {
            case kCloseButton:
                // The container is made untouchable before the closing step is handed on, so its
                // buttons take no further presses.
                if (KELView* container = screenContainer(this)) container->m_isTouchable = false;
                callNextStep(this, [this] { end(); });
                return true;
            case kReturnButton: callNextStep(this, [this] { toItemBox(); }); return true;
            case kMixButton: callNextStep(this, [this] { onMix(); }); return true;
            case kPreviousRecipeButton: callNextStep(this, [this] { prevMix(); }); return true;
            case kNextRecipeButton: callNextStep(this, [this] { nextMix(); }); return true;
            case kNextPageButton: changePageNext(); return true;
            case kPreviousPageButton: changePagePrev(); return true;
            case kShopButton: callNextStep(this, [this] { toShop(); }); return true;
            // Cells carry kCellButton and end up here: on this screen they only display.
            default: return false;
        }
    });
}

// ---- The tutorial's switches -------------------------------------------------------------------------------

void VQItemMixLayer::setTouchEnableMixClose(bool enable) {
    setTouchable(screenButton(this, kHeaderTag, kCloseButton), enable);
}

void VQItemMixLayer::setTouchEnableMixBack(bool enable) {
    setTouchable(screenButton(this, kHeaderTag, kReturnButton), enable);
}

void VQItemMixLayer::setTouchEnableMixPageNext(bool enable) {
    setTouchable(screenButton(this, kGridTag, kNextPageButton), enable);
}

void VQItemMixLayer::setTouchEnableMixPagePrev(bool enable) {
    setTouchable(screenButton(this, kGridTag, kPreviousPageButton), enable);
}

void VQItemMixLayer::setTouchEnableMixChargeShop(bool enable) {
    setTouchable(shopButton(), enable);
}

// Changes touch only, not the grey look, and holds until the next changeMix, where
// refreshMixButtonOf sets the touch state again from checkMix.
void VQItemMixLayer::setTouchEnableMixMix(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kMixButton), enable);
}

// Leaves visibility and m_isShowNextMix alone. If the flag is already true, popUpNextMix returns
// early and keeps the state set here.
void VQItemMixLayer::setTouchEnableMixMixNext(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kNextRecipeButton), enable);
}

void VQItemMixLayer::setTouchEnableMixMixPrev(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kPreviousRecipeButton), enable);
}

void VQItemMixLayer::setTouchEnableMixMixResult(bool enable) {
    VQItemMixDetailLayer* panel = detail();
    setTouchable(panel ? panel->getChildByTag<KELButtonView>(VQItemMixDetailLayer::kPreviewButton) : nullptr, enable);
}

void VQItemMixLayer::setTouchEnableMixMixScroll(bool enable) {
    if (KELScrollView* view = screenScroll(this)) view->m_isTouchable = enable;
}
