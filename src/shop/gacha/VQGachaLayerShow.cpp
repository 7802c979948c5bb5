// The result show of the gacha: each drawn item through its sections of the frame animation, then the list of
// them all.

#include <algorithm>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "shop/ShopParts.h"
#include "shop/gacha/GachaRules.h"
#include "shop/gacha/VQGachaLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr Point kCardPlace{0, -7};
constexpr Point kSkipPlace{420, 15};
constexpr float kFadeSeconds = 0.25f;
// The show and the result list are both added at z 0, so the closing flash covers them both while
// they are swapped.
constexpr int kFlashZ = 1000;
constexpr float kDotSpeed = 10;
constexpr auto kLoopMark = "-loop";
constexpr auto kResultListSection = "result_list";

// An endless blink. The nodes that get it are set to opacity 0 beforehand, so that the first fade
// in starts from nothing. The skip button's 0.3, 1 and 0.3 make a cycle of 1.6 s.
engine::Action* blinking(float in, float hold, float out) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(in), engine::DelayTime::create(hold), engine::FadeOut::create(out)}));
}

/// Fades what a card or the list shows, all the way down.
void fadeTree(engine::Node* node) {
    // The node itself is not faded, only what hangs below it; the callers remove the node once the
    // fade is over.
    for (const auto& child : node->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child.get())) {
            // Endless actions such as the bounce or the blink would go on changing the sprite
            // during the fade, so they are stopped first.
            child->stopAllActions();
            child->runAction(engine::FadeOut::create(kFadeSeconds));
        } else if (dynamic_cast<engine::DigitLabel*>(child.get()) || dynamic_cast<engine::Label*>(child.get())) {
            child->runAction(engine::FadeOut::create(kFadeSeconds));
        }
        // A button that is fading out must not take another tap.
        if (auto* button = dynamic_cast<KELButtonView*>(child.get())) button->setTouchEnable(false);
        fadeTree(child);
    }
}

}  // namespace

// ---- A cell of the result list --------------------------------------------------------------------------------

bool VQGachaItemCellLayer::init(VQAvatarItemData* item) {
    // A null item fails the init, and showResult leaves out a cell that could not be created.
    if (!KELView::init() || !item) return false;
    // The rarity counts from 0 and the stars from 1: rarity 2 gives gacha_result_star3.png and the
    // digit 3.
    const int stars = item->getRare() + 1;
    placeSprite(this, "gacha_result_star" + std::to_string(stars) + ".png", kPointZero);
    const std::string picture =
        VQAvatarItem::getItemName(item->getID(), item->getType(), VQLife::getInstance()->getSex());
    engine::Sprite* look = placeSprite(this, picture, kPointZero);
    look->setScale(0.7f);
    look->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::JumpTo::create(0.4f, kPointZero, 12, 1), engine::DelayTime::create(1.5f)})));
    if (item->getNew()) {
        placeSprite(this, "gacha_result_new_back.png", {-33, 33})
            ->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(0.4f, 1.2f), engine::ScaleTo::create(0.4f, 1)})));
        placeSprite(this, "gacha_result_new.png", {-33, 33})
            ->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::RotateTo::create(0.4f, 30), engine::RotateTo::create(0.4f, 330)})));
    }
    placeSprite(this, "gacha_result_rare.png", {-8, -53});
    placeNumber(this, stars, kRarityDigits, kAnchorCentre, {8, -53});
    return true;
}

// ---- The show -------------------------------------------------------------------------------------------------

void VQGachaLayer::showCoinGachaAnim() {
    showCoinGacha();
    startShow("coin");
}

void VQGachaLayer::showPointGachaAnim() {
    showPointGacha();
    startShow("point");
}

// Sets up a fresh show over m_items, which has to be filled by then: with an empty list the
// handler of the section ends returns early and nothing follows "start". The kind goes into file
// names here and again in showResult, so "coin" loads gacha_coingacha.sam and later
// gacha_result_coingacha_back.png.
void VQGachaLayer::startShow(const char* kind) {
    m_index = 0;
    m_section.clear();
    m_kind = kind;
    m_isEnding = false;
    KELView* view = KELView::create();
    placeHitArea(view, {kPointZero, kDesignSize}, this, kTapArea);
    SuperAnim::SuperAnimNode* animation = makeFullScreenAnimation("gacha_" + m_kind + "gacha.sam", kAnimation, this);
    if (animation) view->addChild(animation, 0, kAnimation);
    m_queue.reset(animation);
    KELButtonView* skip =
        placeButton(view, "gacha_btn_skip.png", this, kSkipPlace, m_kind == "coin" ? kCoinSkip : kPointSkip);
    skip->setTouchDownEffectEnable(false);
    if (engine::Node* look = skip->getSprite()) {
        look->setOpacity(0);
        look->runAction(blinking(0.3f, 1, 0.3f));
    }
    // The view has to be added under kShow before playAnimNext runs, because that method does
    // nothing without it.
    m_queue.push("start");
    addChild(view, 0, kShow);
    playAnimNext();
}

void VQGachaLayer::playAnimNext() {
    // Once animRemove has taken the show away, a late call ends here.
    if (!getChildByTag(kShow)) return;
    const std::optional<std::string> played = m_queue.playNext();
    if (!played) return;
    const std::string& section = *played;
    m_section = section;
    const gacha::SectionSound sound = gacha::soundOf(section);
    // A negative effect means that the section has no sound. The others wait for their delay as an
    // action of this layer, not of the show's view.
    if (sound.effect >= 0) {
        const auto effect = static_cast<VQSoundEffect>(sound.effect);
        runAction(engine::Sequence::create({engine::DelayTime::create(sound.delay), engine::CallFunc::create([effect] {
                                                VQSoundManager::getInstance()->playEffect(effect, false);
                                            })}));
    }
    // The card goes up as its result section starts, not when it ends.
    if (gacha::isResultSection(section)) showGetItem();
}

// Drives one item through its sections: "start", then the effect for its rarity, then the result
// for its rarity and newness, then that result's loop. Each end queues the next section and plays
// it; moving on to another item is left to animNext.
void VQGachaLayer::OnAnimSectionEnd(int, const std::string& section) {
    m_section = section;
    if (m_index < 0 || m_index >= static_cast<int>(m_items.size())) return;
    VQAvatarItemData* item = m_items[m_index];
    if (section == "start") {
        if (auto next = gacha::effectSection(item->getRare())) {
            m_queue.push(*next);
            playAnimNext();
        }
    } else if (section.find("ef_star") != std::string::npos) {
        if (auto next = gacha::resultSection(item->getRare(), item->getNew() != 0)) m_queue.push(*next);
        playAnimNext();
    } else if (gacha::isResultSection(section)) {
        // It holds on its loop until the player taps.
        m_queue.push(section + kLoopMark);
        playAnimNext();
    }
}

void VQGachaLayer::showGetItem() {
    KELView* view = getChildByTag<KELView>(kShow);
    if (!view || m_index < 0 || m_index >= static_cast<int>(m_items.size())) return;
    VQAvatarItemData* item = m_items[m_index];
    // This is written to the item in m_items itself, not to a copy, so it outlasts the card.
    item->setShowType("hide");
    KELView* card = VQAvatarGetItemLayer::makeView(this, item);
    if (!card) return;
    card->setPosition(kCardPlace);
    view->addChild(card, 0, kCard);
}

// Moves on from a result section or from the list. During "start" or an effect section neither
// branch applies, and the call does nothing.
void VQGachaLayer::animNext() {
    if (m_isEnding) return;
    if (m_section.find("result_star") != std::string::npos) {
        // With ten items, index 9 is the last and leads to the end of the show; index 3 moves on
        // to 4.
        if (m_index >= static_cast<int>(m_items.size()) - 1) {
            callNextStep(this, [this] { animEnd(); });
            return;
        }
        // The index goes up before "start" is queued, since the section handler and showGetItem
        // both read the current item through it.
        ++m_index;
        m_queue.push("start");
        if (KELView* view = getChildByTag<KELView>(kShow)) {
            if (engine::Node* card = view->getChildByTag(kCard)) {
                // The old card gives up its tag, so that kCard stands for the next card while this
                // one fades. Its removal after 0.3 s leaves room for the fade of 0.25 s.
                card->setTag(-1);
                card->runAction(
                    engine::Sequence::create({engine::CallFunc::create([card] { fadeTree(card); }),
                                              engine::DelayTime::create(0.3f), engine::RemoveSelf::create()}));
            }
        }
        playAnimNext();
    } else if (m_section == kResultListSection) {
        KELView* list = getChildByTag<KELView>(kResultList);
        if (!list) return;
        unschedule<&VQGachaLayer::sc_update>();
        // Without its tag the list is not found by a second tap, which then returns above instead
        // of starting another fade.
        list->setTag(-1);
        list->runAction(engine::Sequence::create({engine::CallFunc::create([list] { fadeTree(list); }),
                                                  engine::DelayTime::create(0.3f), engine::RemoveSelf::create()}));
        // The 0.5 s outlast the list's removal at 0.3 s, so the tutorial's page comes back to a
        // screen without the list.
        if (tutorial()) {
            runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { showTutorial(); })}));
        }
    }
}

void VQGachaLayer::animEnd() {
    // The flash takes a moment; taps and skips meanwhile end nothing more.
    if (m_isEnding || !getChildByTag(kShow)) return;
    m_isEnding = true;
    engine::Sprite* flash = placeSprite(this, "common_overlay_white.png", kDesignCentre, kFlashZ);
    flash->setOpacity(0);
    // The swap happens under full white: after 0.4 s the show is removed and the list built one
    // right after the other, then the white holds for 0.1 s and fades for 0.2 s, 0.7 s in all.
    flash->runAction(
        engine::Sequence::create({engine::FadeIn::create(0.4f), engine::CallFunc::create([this] { animRemove(); }),
                                  engine::CallFunc::create([this] { showResult(); }), engine::DelayTime::create(0.1f),
                                  engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
}

void VQGachaLayer::animRemove() {
    removeChildByTag(kShow);
}

void VQGachaLayer::showResult() {
    // Opens animNext again, which ignores taps while the flash is under way.
    m_isEnding = false;
    // Set by hand, as no animation runs here; animNext knows by this name that the next tap closes
    // the list.
    m_section = kResultListSection;
    KELView* view = KELView::create();
    placeHitArea(view, {kPointZero, kDesignSize}, this, kTapArea);
    placeSprite(view, "gacha_result_" + m_kind + "gacha_back.png", kDesignCentre);
    KELView* dots = KELView::create();
    placeSprite(dots, "gacha_result_dot_back.png", {240, -160}, 0, kFirstDots);
    placeSprite(dots, "gacha_result_dot_back.png", {240, 160}, 0, kSecondDots);
    view->addChild(dots, 0, kDots);
    placeSprite(view, "gacha_result_line_back.png", kDesignCentre);
    // The grid has ten places; a larger draw shows its first ten.
    const int shown = std::min(static_cast<int>(m_items.size()), gacha::kGridPlaces);
    for (int i = 0; i < shown; ++i) {
        if (VQGachaItemCellLayer* cell = VQGachaItemCellLayer::create(m_items[i])) {
            // The place depends on the number shown as well as on the index, so a cell that failed
            // leaves a gap and the others keep their places.
            cell->setPosition(gacha::gridPlace(i, shown));
            view->addChild(cell);
        }
    }
    engine::Sprite* caption = placeSprite(view, "gacha_result_text.png", {240, 25});
    caption->setOpacity(0);
    caption->runAction(blinking(0.3f, 0.15f, 0.3f));
    addChild(view, 0, kResultList);
    schedule<&VQGachaLayer::sc_update>();
}

// Scrolls the two dot pictures down without end. One that has sunk by more than half its height
// below 0 goes on top of the other. If they are 320 high, a step of 0.1 s takes them from -160 and
// 160 to -161 and 159, and the first then moves to 159 + 320 = 479. Measuring from the other
// picture, not from a fixed height, keeps the overshoot from opening a gap.
void VQGachaLayer::sc_update(float elapsed) {
    KELView* list = getChildByTag<KELView>(kResultList);
    engine::Node* dots = list ? list->getChildByTag(kDots) : nullptr;
    engine::Node* first = dots ? dots->getChildByTag(kFirstDots) : nullptr;
    engine::Node* second = dots ? dots->getChildByTag(kSecondDots) : nullptr;
    if (!first || !second) return;
    for (engine::Node* sprite : {first, second}) {
        sprite->setPosition({sprite->getPositionX(), sprite->getPositionY() - kDotSpeed * elapsed});
    }
    const float firstHeight = first->getContentSize().height;
    const float secondHeight = second->getContentSize().height;
    if (first->getPositionY() < -firstHeight / 2) {
        first->setPosition({first->getPositionX(), second->getPositionY() + secondHeight});
    }
    if (second->getPositionY() < -secondHeight / 2) {
        second->setPosition({second->getPositionX(), first->getPositionY() + firstHeight});
    }
}
