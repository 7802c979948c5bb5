#include "items/VQTrophyLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQLayer.h"
#include "engine/render/Sprite.h"
#include "items/VQItemScreens.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr auto kUnknown = "？？？";
constexpr Point kBookPlace{18, 5};

const TextStyle kCounterStyle{.font = "Helvetica-Bold", .size = 12, .color = {74, 74, 74}};
const TextStyle kPageNumberStyle{.font = "Helvetica-Bold", .size = 12, .color = {85, 153, 170}};
const TextStyle kNameStyle{.font = "Helvetica-Bold",
                           .size = 11,
                           .color = {64, 89, 182},
                           .align = engine::TextAlign::left,
                           .anchor = {0, 0.5f}};
const TextStyle kDescriptionStyle{.font = "Helvetica-Bold",
                                  .size = 11,
                                  .color = {86, 86, 86},
                                  .box = {120, 52},
                                  .align = engine::TextAlign::left,
                                  .verticalAlign = engine::TextVerticalAlign::top,
                                  .anchor = {0, 1}};

}  // namespace

VQAvatarTrophy* VQAvatarTrophy::createFrom(const JsonReader& from) {
    VQAvatarTrophy* trophy = create();
    trophy->setID(from.integer("id"));
    trophy->setName(from.text("name"));
    trophy->setDescription(from.text("description"));
    trophy->setGotStatus(from.integer("gotstatus"));
    return trophy;
}

bool VQTrophyLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    KELView* blocker = KELView::create();
    placeHitArea(blocker, {0, 0, kDesignSize.width, kDesignSize.height}, this);
    addChild(blocker, 0, kBlockerTag);

    KELView* container = KELView::create();
    KELView* header = KELView::create();
    placeSprite(header, "trophy_back.png", kDesignCentre);
    placeSprite(header, "trophy.png", {150, 305});
    placeLabel(header, "", kCounterStyle, {260, 304}, 0, kCounterTag);
    container->addChild(header, 0, kHeaderTag);
    container->addChild(KELView::create(), 0, kBookHolderTag);
    container->addChild(makeMenuView(), 0, kMenuTag);
    addChild(container, 0, kContainerTag);
    g_oAPI.getTrophyBook(this);
    return true;
}

KELView* VQTrophyLayer::makeMenuView() {
    KELView* menu = KELView::create();
    KELButtonView* close = placeButton(menu, "common_avatar_btn_back.png", this, {0, 0}, kCloseButton);
    close->setPosition(
        {kDesignSize.width - close->getContentSize().width, kDesignSize.height - close->getContentSize().height});
    KELButtonView* back = placeButton(menu, "common_avatar_btn_return.png", this, {0, 0}, kCloseButton);
    back->setPosition({5, kDesignSize.height - back->getContentSize().height - 5});
    return menu;
}

KELView* VQTrophyLayer::part(int tag) const {
    KELView* container = getChildByTag<KELView>(kContainerTag);
    return container ? container->getChildByTag<KELView>(tag) : nullptr;
}

void VQTrophyLayer::end() {
    itemScreenLayer()->removeLayer(this);
}

void VQTrophyLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kCloseButton) return false;
        if (KELView* container = getChildByTag<KELView>(kContainerTag)) container->m_isTouchable = false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQTrophyLayer::getTrophyBookCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    m_trophies = readAll<VQAvatarTrophy>(answer.objects("trophy"));
    int earned = 0;
    for (const auto& trophy : m_trophies) earned += trophy->getGotStatus() != 0 ? 1 : 0;
    makeBookView();
    setNumber(earned, static_cast<int>(m_trophies.size()));
}

void VQTrophyLayer::setNumber(int got, int total) {
    KELView* header = part(kHeaderTag);
    if (auto* counter = header ? header->getChildByTag<engine::Label>(kCounterTag) : nullptr) {
        counter->setString(std::to_string(got) + "/" + std::to_string(total) + "個");
    }
}

void VQTrophyLayer::makeBookView() {
    KELView* holder = part(kBookHolderTag);
    if (!holder) return;
    holder->removeAllChildren();
    KelKit::KELBookView* book = KelKit::KELBookView::create();
    book->m_delegate = this;
    book->m_dataSource = this;
    book->setViewSize(kBookSize);
    book->setContentSize(kBookSize);
    book->setPosition(kBookPlace);
    holder->addChild(book);
}

KELView* VQTrophyLayer::kelBookViewViewForPage(KelKit::KELBookView*, int index) {
    const int count = static_cast<int>(m_trophies.size());
    const int pages = count / kPerPage + (count % kPerPage ? 1 : 0);
    if (index < 0 || index > pages - 1) return nullptr;
    KELView* page = KELView::create();
    engine::Sprite* paper = placeSprite(page, index % 2 == 0 ? "book_paper_l.png" : "book_paper_r.png", {0, 0});
    paper->setAnchorPoint({0, 0});
    page->setContentSize(paper->getContentSize());
    for (int k = kPerPage * index; k < kPerPage * (index + 1) && k < count; ++k) {
        KELView* block = makeCell(m_trophies[static_cast<std::size_t>(k)]);
        block->setPosition({10, 80.f * static_cast<float>(2 - k % kPerPage) + 30});
        page->addChild(block, 0, kBlockTag);
    }
    placeLabel(page, std::to_string(index + 1) + " / " + std::to_string(pages), kPageNumberStyle,
               {paper->getContentSize().width / 2 + 7, 20});
    return page;
}

KELView* VQTrophyLayer::makeCell(const VQAvatarTrophy* trophy) {
    KELView* block = KELView::create();
    const bool earned = trophy->getGotStatus() != 0;
    placeSheetSprite(block, "trophy" + std::to_string(earned ? trophy->getID() : 0) + ".png", {30.5f, 29.5f})
        ->setScale(0.6f);
    placeSprite(block, "trophy_name_back.png", {0, 67})->setAnchorPoint({0, 0.5f});
    placeLabel(block, "【" + (earned ? trophy->getName() : std::string(kUnknown)) + "】", kNameStyle, {-5, 67});
    placeLabel(block, earned ? trophy->getDescription() : kUnknown, kDescriptionStyle, {65, 54});
    return block;
}

void VQTrophyLayer::kelBookViewDidRemoveView(KelKit::KELBookView*, KELView*) {
    VQSoundManager::getInstance()->playEffect(VQSoundEffectSlide, false);
}
