/*
 * Shows short texts in a speech balloon, or a LOVE time notice in its place, fading each in,
 * holding it and fading it out. Visibility is the shared state: when the balloon, notice and text
 * are all hidden the layer is idle and a talk starts at once, otherwise what shows is faded out
 * first and the request is taken up again from the callback. While LOVE time is open, talk shows
 * the notice instead of its text. A timer or a tap starts the final fade, which ends in talkEnd
 * and tells the delegate.
 */
#include "app/widgets/VQAvatarTalkLayer.h"

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;

namespace {

constexpr auto kBackImage = "talk_back.png";
constexpr auto kNoticeImage = "lovetime_info.png";
constexpr auto kLoveTimeEnded = "LOVEタイムが終了したよ！";
constexpr Point kTextAt{16, 17};
constexpr Color kTalkColor{255, 41, 135};

engine::Action* fadeAway(std::function<void()> then = {}) {
    if (!then)
        return engine::Sequence::create(
            {engine::FadeOut::create(VQAvatarTalkLayer::kFadeSeconds), engine::Hide::create()});
    // Hide comes before the callback, because the callback may call talk or startLoveTimeTalk, and
    // both ask isIdle, which looks at visibility and not at opacity.
    return engine::Sequence::create({engine::FadeOut::create(VQAvatarTalkLayer::kFadeSeconds), engine::Hide::create(),
                                     engine::CallFunc::create(std::move(then))});
}

engine::Action* showAWhile(std::function<void()> then) {
    return engine::Sequence::create({engine::FadeIn::create(VQAvatarTalkLayer::kFadeSeconds),
                                     engine::DelayTime::create(VQAvatarTalkLayer::kShowSeconds),
                                     engine::CallFunc::create(std::move(then))});
}

void appear(engine::Node* node) {
    node->setVisible(true);
    // Starts fully transparent, so that the node does not flash at full opacity before FadeIn
    // takes hold.
    node->setOpacity(0);
}

}  // namespace

const std::vector<std::string>& VQAvatarTalkLayer::sharedListFixed() {
    static const std::vector<std::string> texts{"さっそく左下の\nルーレットを回そう！"};
    return texts;
}

const std::vector<std::string>& VQAvatarTalkLayer::sharedListRandom() {
    static const std::vector<std::string> texts{
        "次はどんな職業に\n就こうかな？",
        "社会人になると\n職業訓練ができるよ！",
        "まずはフレンドを\n増やそうね！",
        "みんな仲良く\nプレイしようね！",
        "フレンド申請で\nより楽しい人生にしよう！",
        "いろんな人に\nフレンド申請してみよう！",
        "服を身に着けて\nフレンドに自慢しよう！",
        "ちゃんと\nアイテム合成できてる？",
        "いい職業に就くには\nアイテム合成が不可欠！",
        "ステータスを上げると\n様々な職業に就けるよ！",
        "余ったアイテムは合成して\nJETにしよう！",
        "トロフィーを集めて\nみんなに自慢しよう！",
        "資産の中には超レアな\n限定物があるらしい...",
        "ルーレットで１０を出すと\nなんだか嬉しい！",
        "お金は計画的に使おうね！",
        "ゲームは\n１日１時間までにしよう！",
        "今日もはりきっていこう！",
        "コマをタップして\nステータスを確認しよう！",
        "LOVEチケットを使って\nLOVEゲームをしよう！",
        "LOVEゲームで\nハートを増やそう！",
        "LOVEタイムは毎日\n特定の時間に発生するよ！",
        "LOVEタイムに参加して\n結婚相手をみつけよう！",
        "職業服は\n男性用と女性用があるよ！",
        "結婚すると給料日に\n配偶者手当がもらえるよ！",
        "子供が産まれると給料日に\n子供手当がもらえるよ！",
        "ハートが10個以上で\nプロポーズができるよ！",
        "コインでいろんな\nアイテムが買えるよ！",
        "コインガチャで\nレアなアイテムをGET！",
        "ポイントを貯めて\nポイントガチャを回そう！",
        "毎日ログインすると\nボーナスがもらえるよ！",
        "いらないアイテムは\n売ることができるよ！",
        "プロポーズの台詞を投稿し\nプレゼントをGETしよう！",
        "結婚組数はキリ番で\nいいことがあるよ！",
        "結婚してゴールすると\nいいことがあるよ！",
        "レアマスで特別なJETが\nもらえるかも！？",
        "結婚後のLOVEゲームで\n子供が産まれるかも...",
        "アイテム合成で\n服がランクアップするよ！",
        "CPUとのLOVEゲームでは\n子供は産まれないよ...",
    };
    return texts;
}

bool VQAvatarTalkLayer::init() {
    if (!KELView::init()) return false;
    engine::Sprite* back = placeSprite(this, kBackImage, kPointZero, 0, kBack);
    back->setAnchorPoint({0, 0});
    // Balloon, notice and text all start hidden, so the layer is idle from the start and the first
    // talk needs no fade before it.
    back->setVisible(false);
    const Size size = back->getContentSize();
    setContentSize(size);
    engine::Sprite* notice = placeSprite(this, kNoticeImage, kPointZero, 0, kLoveTimeNotice);
    notice->setAnchorPoint({0, 0});
    notice->setVisible(false);
    // The text box has the size of the balloon, and the anchor at its left middle puts kTextAt on
    // the balloon's left side.
    const TextStyle style{.font = "Arial-Bold",
                          .size = 10,
                          .color = kTalkColor,
                          .box = size,
                          .align = engine::TextAlign::left,
                          .verticalAlign = engine::TextVerticalAlign::centre,
                          .anchor = {0, 0.5f}};
    placeLabel(this, "", style, kTextAt, 0, kText)->setVisible(false);
    KELButtonView* tapArea = placeHitArea(this, {kPointZero, size}, this, kTapArea);
    tapArea->setVisible(false);
    tapArea->setTouchEnable(false);
    return true;
}

bool VQAvatarTalkLayer::isIdle() const {
    // These children are used without a null check here and in the methods below, so init must
    // have succeeded first.
    for (const int tag : {kBack, kLoveTimeNotice, kText}) {
        if (getChildByTag(tag)->isVisible()) return false;
    }
    return true;
}

void VQAvatarTalkLayer::setTapArea(bool on) {
    getChildByTag<KELButtonView>(kTapArea)->setTouchEnable(on);
}

// ---- Talking -------------------------------------------------------------------------------------------------

void VQAvatarTalkLayer::talk(const std::string& text) {
    // The text is dropped, not queued, while LOVE time is open.
    if (VQLife::getInstance()->getLtOpen()) {
        startLoveTimeTalk();
        return;
    }
    engine::Node* back = getChildByTag(kBack);
    auto* label = getChildByTag<engine::Label>(kText);
    if (isIdle()) {
        label->setString(text);
        appear(back);
        appear(label);
        setTapArea(true);
        back->runAction(showAWhile([this] { fadeOut(); }));
        // Balloon and text run the same timer. The one that finishes first calls fadeOut, which
        // stops the actions of both, so the other's callback does not start a second fade.
        label->runAction(showAWhile([this] { fadeOut(); }));
        return;
    }
    // What shows fades first; the new text follows once all is hidden.
    m_pendingText = text;
    back->stopAllActions();
    label->stopAllActions();
    // No tap may come in during the fade, as it would call fadeOut and replace the callback that
    // brings the pending text.
    setTapArea(false);
    back->runAction(fadeAway());
    getChildByTag(kLoveTimeNotice)->runAction(fadeAway());
    // The text node carries the callback even when only the notice was showing, since a hidden
    // node still runs its actions. If another talk comes during the fade, it overwrites the
    // pending text and the fade starts anew, so the latest text wins.
    label->runAction(fadeAway([this] { fadeOutEndInterrupt(); }));
}

void VQAvatarTalkLayer::fadeOutEndInterrupt() {
    if (!m_pendingText) return;
    const std::string text = std::move(*m_pendingText);
    // Emptied before talk runs, because talk stores the text here again if something still shows;
    // clearing it afterwards would lose that text.
    m_pendingText.reset();
    talk(text);
}

void VQAvatarTalkLayer::fixedTalk(int index) {
    const auto& texts = sharedListFixed();
    // An index out of range is ignored without a word; with one text in the list, only 0 speaks.
    if (index < 0 || index >= static_cast<int>(texts.size())) return;
    talk(texts[index]);
}

void VQAvatarTalkLayer::randomTalk() {
    const auto& texts = sharedListRandom();
    int index = 0;
    // Draws again until the text differs from the last one. The list needs at least two texts:
    // with a single one, the second call would never leave this loop.
    do {
        index = engine::random::below(static_cast<int>(texts.size()));
    } while (index == m_lastRandomIndex);
    m_lastRandomIndex = index;
    talk(texts[index]);
}

void VQAvatarTalkLayer::fadeOut() {
    engine::Node* back = getChildByTag(kBack);
    engine::Node* label = getChildByTag(kText);
    // Does nothing while the notice shows, because the balloon and text are hidden then;
    // fadeOutLoveTime handles that case.
    if (!back->isVisible() || !label->isVisible()) return;
    back->stopAllActions();
    label->stopAllActions();
    setTapArea(false);
    back->runAction(fadeAway());
    // Only this normal end of a text reaches talkEnd. A text cut off by a new talk has its actions
    // stopped, and the delegate hears once the later one is over.
    label->runAction(fadeAway([this] { talkEnd(); }));
}

// ---- LOVE time -----------------------------------------------------------------------------------------------

void VQAvatarTalkLayer::startLoveTimeTalk() {
    engine::Node* back = getChildByTag(kBack);
    engine::Node* notice = getChildByTag(kLoveTimeNotice);
    engine::Node* label = getChildByTag(kText);
    if (isIdle()) {
        appear(notice);
        setTapArea(true);
        notice->runAction(showAWhile([this] { fadeOutLoveTime(); }));
        return;
    }
    back->stopAllActions();
    notice->stopAllActions();
    label->stopAllActions();
    setTapArea(false);
    back->runAction(fadeAway());
    notice->runAction(fadeAway());
    // Calls itself again after the fade and then finds the layer idle, so the notice appears on
    // the second pass.
    label->runAction(fadeAway([this] { startLoveTimeTalk(); }));
}

void VQAvatarTalkLayer::endLoveTimeTalk() {
    // Goes through talk, so the LOVE time flag must already be off; otherwise the notice would
    // come up again in place of this text.
    talk(kLoveTimeEnded);
}

void VQAvatarTalkLayer::fadeOutLoveTime() {
    engine::Node* notice = getChildByTag(kLoveTimeNotice);
    if (!notice->isVisible()) return;
    notice->stopAllActions();
    setTapArea(false);
    notice->runAction(fadeAway([this] { talkEnd(); }));
}

void VQAvatarTalkLayer::talkEnd() {
    // Drops a text still waiting from a talk that the LOVE time notice overtook, so that it cannot
    // turn up later.
    m_pendingText.reset();
    // Forgotten before it is told, so that a delegate may set itself again for the next talk.
    VQAvatarTalkLayerDelegate* delegate = m_delegate;
    m_delegate = nullptr;
    if (delegate) delegate->didEndTalk();
}

void VQAvatarTalkLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || button->getTag() != kTapArea) return;
    // Both are called without asking what shows: each returns at once unless its own nodes are
    // visible, so a tap ends whichever is up.
    fadeOut();
    fadeOutLoveTime();
}
