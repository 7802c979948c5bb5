/*
 * Runs the item box screen: a paged grid of cells, a menu of actions and a panel for the selected
 * item. The selection has no field of its own; it is the index held by the detail panel, and
 * selectedItem() looks it up in g_oAvatarItem whenever an action needs it. Presses come in through
 * buttonEvent and either change the screen, send a request or leave for the shop, room or mix
 * screen. When the box's answer arrives, boxAnswered finds the worn items again, rebuilds the grid
 * and selects a cell, in that order.
 */
#include "items/VQItemLayer.h"

#include <climits>
#include <cstdlib>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "items/VQItemDetailLayer.h"
#include "items/VQItemMixLayer.h"
#include "items/VQItemRecipe.h"
#include "items/VQItemScreens.h"
#include "items/VQRoomLayer.h"
#include "items/grid/VQItemCellLayer.h"
#include "items/tutorial/VQItemTutorialLayer.h"
#include "shop/VQShopLayer.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr int kTutorialDone = 0;
constexpr int kFirstBoxPage = 1;
constexpr int kFirstTutorialPage = 1;
/// The page that greets the player back in the box after the tutorial's mix.
constexpr int kAfterMixTutorialPage = 15;

constexpr float kShopPopDelay = 0.1f;

/// Item types as the box reads them.
enum ItemType { kCostume = 1, kCostumeToo = -15, kFoot = 2, kUsable = 6, kNeither = 9, kNeitherToo = -1 };

}  // namespace

// ---- Building ----------------------------------------------------------------------------------------------

bool VQItemLayer::init() {
    if (!KELView::init()) return false;
    // Until the setting is stored, the box is asked for by the tutorial's request. The choice
    // matters later, because the two answers reach boxAnswered with a different flag.
    if (!engine::Settings::getInstance()->getBool(VQItemTutorialLayer::kDoneSetting, false)) {
        g_oAPI.getItemTutorial(this);
    } else {
        g_oAPI.getItem(this);
    }
    setContentSize(kDesignSize);
    m_page = kFirstBoxPage;
    // The screen is built straight away from what g_oAvatarItem holds now; boxAnswered repeats
    // these two checks and rebuilds the grid once the answer is there.
    checkUseIndex();
    checkUseFIndex();

    // The three parts are added under fixed tags, which is how screenPart and screenButton find
    // them later.
    KELView* container = addScreenBase(this, this);
    container->addChild(makeScreenHeader("itembox_back.png", this, kCloseButton, kReturnButton), 0, kHeaderTag);
    container->addChild(makeGridView(makeScroll(), this, kNextPageButton, kPreviousPageButton, true), 0, kGridTag);
    container->addChild(makeMenu(), 0, kMenuTag);
    refreshPage();
    return true;
}

KELScrollView* VQItemLayer::makeScroll() {
    return m_grid.build(g_oAvatarItem.getItemNum(), this, [this](int index, int) {
        VQItemCellLayer* cell = VQItemCellLayer::create(index, this);
        // All cells share this tag, so buttonEvent has to look at the pressed cell itself to learn
        // which item is meant.
        if (cell) cell->setTag(kCellButton);
        return cell;
    });
}

KELView* VQItemLayer::makeMenu() {
    KELView* menu = KELView::create();
    placeSprite(menu, "item.png", {155, 305}, 0, kBackgroundTag);
    placeBoxCounter(menu);
    KELButtonView* shop = placeButton(menu, "itembox_btn_shop.png", this, kItemScreenShopPlace, kShopButton);
    VQAvatarAnim::animBlowPopUp(shop, kShopPopDelay);
    // The avatar, foot and use buttons share kWearPlace, so no more than one of them may be shown
    // at a time; selectItem sees to that.
    const std::pair<const char*, std::pair<Point, int>> hidden[] = {
        {"itembox_btn_mix1.png", {kMixPlace, kMixButton}},
        {"itembox_btn_sell.png", {kSellPlace, kSellButton}},
        {"itembox_btn_avatar1.png", {kWearPlace, kAvatarButton}},
        {"itembox_btn_show1.png", {kWearPlace, kAvatarFootButton}},
        {"itembox_btn_use.png", {kWearPlace, kUseButton}},
    };
    for (const auto& [file, where] : hidden) {
        KELButtonView* button = placeButton(menu, file, this, where.first, where.second);
        // Hidden and deaf to touches from the start, in step with the m_isShow flags, until a
        // selection brings them up.
        button->setVisible(false);
        button->setTouchEnable(false);
    }
    return menu;
}

// ---- The selection -----------------------------------------------------------------------------------------

VQItemDetailLayer* VQItemLayer::getDetail() const {
    return getChildByTag<VQItemDetailLayer>(kDetailTag);
}

VQAvatarItemData* VQItemLayer::selectedItem() const {
    VQItemDetailLayer* detail = getDetail();
    // Null has two causes: nothing is selected, or the box no longer has an item at the panel's
    // index. Callers have to check for it.
    return detail ? g_oAvatarItem.getItemData(detail->getIndex()) : nullptr;
}

void VQItemLayer::freeze() {
    // Stops touches on the whole container, so that no second press can start another way out
    // before the next step runs.
    if (KELView* container = screenContainer(this)) container->m_isTouchable = false;
}

// ---- Leaving -----------------------------------------------------------------------------------------------

void VQItemLayer::end() {
    // A warp waiting on the board is started as the screen goes. Removing this layer comes last,
    // since nothing here should be used after it.
    if (VQGameLayer* board = itemBoard(); board && board->getWarp()) board->startWarp();
    itemScreenLayer()->removeLayer(this);
}

void VQItemLayer::toShop() {
    // The new screen is added before this one is removed, and the same order holds for the room
    // and the mix screen.
    itemScreenLayer()->addLayer(VQShopLayer::create());
    end();
}

void VQItemLayer::toRoom() {
    // The room opens on the kind whose wear button is showing: the foot item first, then the
    // costume, and 0 when neither is shown.
    const int kind = m_isShowAvatarFoot ? VQAvatarItemTypeTagFoot : m_isShowAvatar ? VQAvatarItemTypeTagCostume : 0;
    itemScreenLayer()->addLayer(VQRoomLayer::create(kind));
    end();
}

void VQItemLayer::toMix() {
    VQItemDetailLayer* detail = getDetail();
    const VQAvatarItemData* item = selectedItem();
    // Only an item with a recipe can be mixed, whatever the buttons say.
    if (!detail || !item || recipeCount(*item) == 0) return;
    // What is handed over are places in the box, not item IDs, so they hold only as long as the
    // box keeps its order.
    itemScreenLayer()->addLayer(VQItemMixLayer::create(detail->getIndex(), m_useIndex, m_useFIndex));
    end();
}

// ---- Worn items --------------------------------------------------------------------------------------------

void VQItemLayer::checkUseIndex() {
    // −1 stays when nothing matches. If the box holds the worn ID twice, the first match counts.
    m_useIndex = -1;
    const VQAvatarItemList* box = g_oAvatarItem.getAvatarItems();
    if (!box) return;
    // The tutorial's base leads the box and may be the very costume that is worn; it stays free to mix.
    const int from = g_oAvatarItem.getTutorialType() == VQItemTutorialLayer::kPending ? 1 : 0;
    // With the tutorial pending and the worn ID at places 0 and 4, the search starts at 1 and
    // finds 4; if it is at 0 alone, no costume counts as worn.
    const int worn = VQAvatar::getInstance()->getItemID();
    for (int i = from; i < static_cast<int>(box->size()); ++i) {
        if ((*box)[static_cast<std::size_t>(i)]->getID() == worn) {
            m_useIndex = i;
            return;
        }
    }
}

// Works like checkUseIndex for the foot item, but searches from place 0 in the tutorial as well.
void VQItemLayer::checkUseFIndex() {
    m_useFIndex = -1;
    const VQAvatarItemList* box = g_oAvatarItem.getAvatarItems();
    if (!box) return;
    const int worn = VQAvatar::getInstance()->getFItemID();
    for (int i = 0; i < static_cast<int>(box->size()); ++i) {
        if ((*box)[static_cast<std::size_t>(i)]->getID() == worn) {
            m_useFIndex = i;
            return;
        }
    }
}

// ---- Paging ------------------------------------------------------------------------------------------------

void VQItemLayer::refreshItemScroll() {
    KELView* grid = screenPart(this, kGridTag);
    if (!grid) return;
    // The old view has to go before the new one takes the same tag, or a search by tag could still
    // find the old one.
    if (KELScrollView* old = screenScroll(this)) old->removeFromParent();
    KELScrollView* fresh = makeScroll();
    fresh->setPosition(VQItemGrid::kPosition);
    grid->addChild(fresh, 0, kScrollTag);
    if (KELView* menu = screenPart(this, kMenuTag)) {
        if (auto* counter = menu->getChildByTag<engine::Label>(kCounterTag)) counter->setString(boxCounterText());
    }
    // The new view starts at its beginning, so the page number must go back with it before the
    // page display is refreshed.
    m_page = kFirstBoxPage;
    refreshPage();
}

void VQItemLayer::refreshPage() {
    showScreenPage(this, m_page, g_oAvatarItem.getItemNum());
}

void VQItemLayer::changePageNext() {
    VQItemGrid::scrollToNextPage(screenScroll(this), m_page, g_oAvatarItem.getItemNum());
}

void VQItemLayer::changePagePrev() {
    VQItemGrid::scrollToPreviousPage(screenScroll(this), m_page, g_oAvatarItem.getItemNum());
}

void VQItemLayer::kelScrollViewDidScroll(KELScrollView* view) {
    const int count = g_oAvatarItem.getItemNum();
    // A box of fewer than 10 items needs no paging. Events from a view that is no longer the
    // current one, such as one just replaced, are ignored.
    if (count < 10 || view != screenScroll(this)) return;
    const VQItemDetailLayer* detail = getDetail();
    // INT_MIN matches no cell, while −1 is an index that a panel can really have.
    const int selected = detail ? detail->getIndex() : INT_MIN;
    // The two callbacks tie the wobble to the selected index rather than to a cell object, so it
    // is stopped and started as that item's cell changes during scrolling.
    const int page = m_grid.scrolled(
        view, count,
        [this, selected](VQGridCellLayer* cell) {
            if (cell->getItemIndex() == selected) stopSelectAnim(selected);
        },
        [selected](VQGridCellLayer* cell) {
            if (cell->getItemIndex() == selected) VQItemGrid::startWobble(cell);
        });
    // Scrolling reports many small moves; the page display is redrawn only when the page number
    // really changes.
    if (page != m_page) {
        m_page = page;
        refreshPage();
    }
}

// ---- Selection ---------------------------------------------------------------------------------------------

void VQItemLayer::selectAnim(VQItemCellLayer* cell) {
    VQItemGrid::startWobble(cell);
}

void VQItemLayer::stopSelectAnim(int index) {
    m_grid.stopWobble(index);
}

void VQItemLayer::selectItem(VQItemCellLayer* cell) {
    // A cell may still show an entry of a box that a refused answer has emptied since.
    const VQAvatarItemData* item = cell ? g_oAvatarItem.getItemData(cell->getItemIndex()) : nullptr;
    if (!item) return;
    const int index = cell->getItemIndex();
    if (VQItemDetailLayer* old = getDetail()) {
        // Choosing the selected item again changes nothing, so its panel and wobble are not
        // restarted.
        if (old->getIndex() == index) return;
        const int oldIndex = old->getIndex();
        old->removeFromParent();
        // The old wobble is stopped by index; a panel with −1 has no cell in the grid.
        if (oldIndex >= 0) stopSelectAnim(oldIndex);
    }
    selectAnim(cell);
    VQItemDetailLayer* detail = VQItemDetailLayer::create(index);
    if (!detail) return;
    addChild(detail, 0, kDetailTag);
    // Being worn as costume or foot item also bars mixing and selling further down.
    const bool worn = index == m_useIndex || index == m_useFIndex;
    detail->setUsing(worn);

    KELButtonView* avatar = screenButton(this, kMenuTag, kAvatarButton);
    KELButtonView* foot = screenButton(this, kMenuTag, kAvatarFootButton);
    KELButtonView* use = screenButton(this, kMenuTag, kUseButton);
    // The type is stored as text. Text that is no number reads as 0, which falls to the default
    // and leaves the wear buttons as they were.
    switch (std::atoi(item->getType().c_str())) {
        case kCostume:
        case kCostumeToo:
            popUpButton(avatar, m_isShowAvatar, kWearPlace);
            hideButton(foot, m_isShowAvatarFoot);
            hideButton(use, m_isShowUse);
            break;
        case kFoot:
            hideButton(avatar, m_isShowAvatar);
            popUpButton(foot, m_isShowAvatarFoot, kWearPlace);
            hideButton(use, m_isShowUse);
            break;
        case kUsable:
            hideButton(avatar, m_isShowAvatar);
            hideButton(foot, m_isShowAvatarFoot);
            popUpButton(use, m_isShowUse, kWearPlace);
            if (use) {
                const std::string warning = item->getWarning();
                // The warning travels on the button: buttonEvent finds a string there and shows
                // it, or finds nothing and goes on to use the item.
                use->setUserObject(warning.empty() ? std::any() : std::any(warning));
                use->setTouchDownEffectEnable(warning.empty());
                // With a warning the button looks grey but still takes touches, since pressing it
                // is how the player gets to read the reason.
                greyOut(use, !warning.empty());
            }
            break;
        case kNeither:
        case kNeitherToo:
            // No other button takes the place here, so the old one pops out; where a different one
            // moves in, the cases above simply hide it.
            popOutButton(avatar, m_isShowAvatar, kWearPlace);
            popOutButton(foot, m_isShowAvatarFoot, kWearPlace);
            popOutButton(use, m_isShowUse, kWearPlace);
            break;
        default: break;
    }
    const VQAvatarItemData::Texts* recipes = item->getMaterialItems();
    // Mixing needs a recipe and an item that is not worn. The flag m_isShowWash belongs to the mix
    // button, and m_isShowExp to the sell button.
    if (recipes && !recipes->empty() && !worn) {
        popUpButton(screenButton(this, kMenuTag, kMixButton), m_isShowWash, kMixPlace);
    } else {
        popOutButton(screenButton(this, kMenuTag, kMixButton), m_isShowWash, kMixPlace);
    }
    // A price of 0 or less means the item cannot be sold. A worn item priced at 500 gets no sell
    // button either.
    if (item->getSaleMoney() >= 1 && !worn) {
        popUpButton(screenButton(this, kMenuTag, kSellButton), m_isShowExp, kSellPlace);
    } else {
        popOutButton(screenButton(this, kMenuTag, kSellButton), m_isShowExp, kSellPlace);
    }
}

// ---- Buttons -----------------------------------------------------------------------------------------------

void VQItemLayer::buttonEvent(KELButtonView* pressed, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(pressed, event, [this, pressed](int tag) {
        switch (tag) {
            case kCloseButton:
            case kReturnButton:
                freeze();
                callNextStep(this, [this] { end(); });
                return true;
            // If the pressed button is not an item cell the cast gives null, which selectItem
            // ignores.
            case kCellButton: selectItem(dynamic_cast<VQItemCellLayer*>(pressed)); return true;
            case kShopButton:
                freeze();
                callNextStep(this, [this] { toShop(); });
                return true;
            case kAvatarButton:
            case kAvatarFootButton: {
                const VQAvatarItemData* item = selectedItem();
                const bool costume = tag == kAvatarButton;
                const int worn = costume ? VQAvatar::getInstance()->getItemID() : VQAvatar::getInstance()->getFItemID();
                // Something already worn, or no selection at all, leads to the room; otherwise the
                // server is asked to change the outfit first.
                if (!item || item->getID() == worn) {
                    freeze();
                    callNextStep(this, [this] { toRoom(); });
                } else if (costume) {
                    // −1 fills the part that was not chosen: a costume with ID 12 is sent as 12
                    // and −1, a foot item as −1 and 12.
                    g_oAPI.onAvatarCostumeSelection(this, item->getID(), -1);
                } else {
                    g_oAPI.onAvatarCostumeSelection(this, -1, item->getID());
                }
                return true;
            }
            case kUseButton:
                // The pointer form of any_cast gives null for an empty or different value instead
                // of throwing, so a button without a warning takes the other branch.
                if (const auto* warning = std::any_cast<std::string>(&pressed->getUserObject())) {
                    onUseWarning(*warning);
                } else {
                    onUse();
                }
                return true;
            case kUseOkButton:
                if (const VQAvatarItemData* item = selectedItem()) g_oAPI.onItemUse(this, item->getID());
                return true;
            case kUseCancelButton: closeThen([this] { closeUse(); }, [this] { closedUse(); }); return true;
            case kWarningCloseButton:
                closeThen([this] { closeUseWarning(); }, [this] { closedUseWarning(); });
                return true;
            case kUseResultOkButton:
                closeThen([this] { closeUseResult(); }, [this] { closedUseResult(); });
                return true;
            case kSellButton: callNextStep(this, [this] { onExp(); }); return true;
            case kSaleOkButton:
                if (const VQAvatarItemData* item = selectedItem()) {
                    // Rarity 0 or 1 is sold on this press; from 2 upwards a second question comes
                    // first, and its own button sends the sale.
                    if (item->getRare() <= 1) {
                        g_oAPI.onItemSale(this, item->getID());
                    } else {
                        callNextStep(this, [this] { makeExpRare(); });
                    }
                }
                return true;
            case kSaleCancelButton: closeThen([this] { closeExp(); }, [this] { closedExp(true); }); return true;
            case kRareSaleOkButton:
                if (const VQAvatarItemData* item = selectedItem()) g_oAPI.onItemSale(this, item->getID());
                return true;
            case kRareSaleCancelButton: closeThen([this] { closeExpRare(); }, [this] { closedExp(true); }); return true;
            case kSaleEndButton:
            case kSaleEndCloseButton: closeThen([this] { closeExpEnd(); }, [this] { closedExp(false); }); return true;
            case kMixButton: callNextStep(this, [this] { toMix(); }); return true;
            case kNextPageButton: callNextStep(this, [this] { changePageNext(); }); return true;
            case kPreviousPageButton: callNextStep(this, [this] { changePagePrev(); }); return true;
            default: return false;
        }
    });
}

void VQItemLayer::closeThen(const std::function<void()>& closer, std::function<void()> remover) {
    // The closer runs now and the remover 0.3 seconds later. The remover is moved into the action
    // because it has to outlive this call.
    closer();
    runAction(
        engine::Sequence::create({engine::DelayTime::create(0.3f), engine::CallFunc::create(std::move(remover))}));
}

// ---- The tutorial's switches -------------------------------------------------------------------------------

void VQItemLayer::setTouchEnableItemClose(bool enable) {
    // The header, paging and shop switches pass the value straight on, as their buttons do not
    // depend on the selection.
    setTouchable(screenButton(this, kHeaderTag, kCloseButton), enable);
}

void VQItemLayer::setTouchEnableItemBack(bool enable) {
    setTouchable(screenButton(this, kHeaderTag, kReturnButton), enable);
}

void VQItemLayer::setTouchEnableItemPageNext(bool enable) {
    setTouchable(screenButton(this, kGridTag, kNextPageButton), enable);
}

void VQItemLayer::setTouchEnableItemPagePrev(bool enable) {
    setTouchable(screenButton(this, kGridTag, kPreviousPageButton), enable);
}

void VQItemLayer::setTouchEnableItemChargeShop(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kShopButton), enable);
}

// The buttons that come and go with the selection take touches only while they are shown: a hidden one must not
// mix an item without a recipe, nor sell a worn one.
void VQItemLayer::setTouchEnableItemWash(bool enable) {
    // Switching off works in any state, but switching on needs the flag as well: true with
    // m_isShowWash false leaves the button deaf.
    setTouchable(screenButton(this, kMenuTag, kMixButton), enable && m_isShowWash);
}

void VQItemLayer::setTouchEnableItemExp(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kSellButton), enable && m_isShowExp);
}

void VQItemLayer::setTouchEnableItemAvatar(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kAvatarButton), enable && m_isShowAvatar);
}

void VQItemLayer::setTouchEnableItemAvatarFoot(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kAvatarFootButton), enable && m_isShowAvatarFoot);
}

void VQItemLayer::setTouchEnableItemUse(bool enable) {
    setTouchable(screenButton(this, kMenuTag, kUseButton), enable && m_isShowUse);
}

void VQItemLayer::setTouchEnableItemScroll(bool enable) {
    if (KELScrollView* view = screenScroll(this)) view->m_isTouchable = enable;
}

// ---- The box's answers -------------------------------------------------------------------------------------

void VQItemLayer::getItemCompleted(picojson::object* result, VQAPIError* error) {
    boxAnswered(result, error, false);
}

void VQItemLayer::getItemTutorialCompleted(picojson::object* result, VQAPIError* error) {
    boxAnswered(result, error, true);
}

void VQItemLayer::boxAnswered(picojson::object* result, VQAPIError* error, bool tutorial) {
    const Answer answer{result, error};
    // A refused answer ends here, so the grid, the panel and the tutorial state stay as they are
    // on the screen.
    if (!answer.ok()) return;
    if (tutorial) {
        // Has to come before checkUseIndex, which reads the tutorial type to decide whether the
        // first entry counts.
        g_oAvatarItem.setTutorialType(answer.integer("tutorial"));
    } else {
        m_isShowAvatar = m_isShowAvatarFoot = m_isShowUse = m_isShowExp = m_isShowWash = false;
    }
    // The worn places must be known before selectItem runs below, because it compares the chosen
    // index with them for the mark and the mix and sell buttons.
    checkUseIndex();
    checkUseFIndex();
    refreshItemScroll();
    // The size test keeps the access to cell 3 within the list; a grid of three cells or fewer
    // starts with no new selection.
    if (g_oAvatarItem.getItemNum() > 0 && m_grid.cells().size() > 3) {
        selectItem(dynamic_cast<VQItemCellLayer*>(m_grid.cells()[3].get()));
    }
    const int state = g_oAvatarItem.getTutorialType();
    if (tutorial) {
        if (state == VQItemTutorialLayer::kPending) {
            startTutorial(kFirstTutorialPage);
        } else if (state == kTutorialDone) {
            VQItemTutorialLayer::rememberDone();
        } else if (state == -1) {
            // −1 is treated as done for this session, but without the rememberDone() call that a
            // real 0 gets.
            g_oAvatarItem.setTutorialType(kTutorialDone);
        }
    } else if (state == VQItemTutorialLayer::kPending) {
        // Cleared before the page is shown, so that a later plain answer does not start it again.
        // From then on checkUseIndex also counts the first entry.
        g_oAvatarItem.setTutorialType(kTutorialDone);
        startTutorial(kAfterMixTutorialPage);
    }
}

void VQItemLayer::startTutorial(int page) {
    VQItemTutorialLayer::showOver(this, this, page);
}
