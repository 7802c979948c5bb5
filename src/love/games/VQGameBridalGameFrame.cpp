/*
 * Builds the screen common to the games, keeps its background moving and carries a result through
 * to the closing of the screen. Most nodes are found by tag when needed, so the setters do nothing
 * while their node is absent, and buildFrame has to come before them. A result goes from
 * showResultPanel into the header lines, then into the panel and its queued animation, and last
 * into a delayed sequence made by runEnding. The m_closed flag lets only the first of close and
 * abandon take effect.
 */
#include "love/games/VQGameBridalGameFrame.h"

#include <algorithm>
#include <cmath>

#include "api/records/VQAvatar.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "love/LoveBoardCalls.h"
#include "love/socket/VQSocketManager.h"

namespace {

constexpr auto kWhiteBackdrop = "common_overlay_white.png";
constexpr auto kHeartWall = "lovegame_back_heart.png";
constexpr auto kHeaderBack = "lovegame_back1.png";
constexpr auto kMyName = "lovegame_my_name.png";
constexpr auto kYourName = "lovegame_your_name.png";
constexpr auto kCPUMark = "lovegame_cpu_mark.png";
constexpr auto kGotHeart = "lovegame_get_heart.png";
constexpr auto kHeart = "lovegame_heart.png";
constexpr auto kNoHeart = "lovegame_heart_empty.png";
constexpr auto kIntimacy = "lovegame_intimacy.png";

/// The wall of hearts falls this many points a second.
constexpr float kHeartFall = 10;
constexpr float kFigureScale = 0.5f;
constexpr std::uint8_t kComputerOpacity = 80;
/// Beyond this many hearts the result shows one heart and the count.
constexpr int kHeartSlots = 10;
// Caps only the printed number: a total of 120 reads as ×99.
constexpr int kMostHeartsShown = 99;
constexpr float kEndingSeconds = 7;
// Above the hearts and the header, which are added at 0.
constexpr int kWaitingZ = 10;
// Lets runEnding find and stop an ending that is already waiting.
constexpr int kEndingActionTag = 7000;

constexpr TextStyle kOwnNameStyle{.size = 11,
                                  .box = {140, 20},
                                  .align = engine::TextAlign::left,
                                  .verticalAlign = engine::TextVerticalAlign::centre,
                                  .anchor = {0, 0.5f}};
constexpr TextStyle kLineStyle{
    .size = 12, .color = {0, 0, 0}, .box = {400, 20}, .verticalAlign = engine::TextVerticalAlign::centre};
constexpr TextStyle kLeftLineStyle{.size = 12,
                                   .color = {0, 0, 0},
                                   .box = {400, 20},
                                   .align = engine::TextAlign::left,
                                   .verticalAlign = engine::TextVerticalAlign::centre,
                                   .anchor = {0, 0.5f}};
constexpr TextStyle kHeartCountStyle{
    .size = 17, .color = {255, 41, 135}, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

// Multiplies first and then drops the decimals: 0.129 becomes 12.9 and is written as 12.
long long VQBridalResultLines::percent(double fraction) {
    return static_cast<long long>(std::trunc(fraction * 100));
}

// Picks the first case that fits, so an allowance already reached wins over one still to reach.
// With heart 2, totalHeart 7, upveSalary 0, nextTotalHeart 10 and nextUpveSalary 0.05 the kind is
// toReach, and the second line says that 3 more hearts give 5 percent.
VQBridalResultLines VQBridalResultLines::of(const std::string& text, int heart, int totalHeart, double upveSalary,
                                            int nextTotalHeart, double nextUpveSalary) {
    VQBridalResultLines lines;
    // Starts with the particle が because setContentString puts a heart picture in front of it, and
    // the picture serves as the subject of the sentence.
    const std::string gained = "が" + std::to_string(heart) + "つ増えたよ！";
    if (upveSalary > 0) {
        lines.kind = Kind::reached;
        lines.first = gained;
        lines.second = "配偶者手当が" + std::to_string(percent(upveSalary)) + "％にアップ！";
    } else if (upveSalary == 0 && nextUpveSalary > 0) {
        lines.kind = Kind::toReach;
        lines.first = gained;
        lines.before = "あと";
        lines.second = std::to_string(nextTotalHeart - totalHeart) + "つで配偶者手当が" +
                       std::to_string(percent(nextUpveSalary)) + "％にアップ！";
    } else if (upveSalary == 0 && nextUpveSalary == 0 && heart >= 1) {
        lines.kind = Kind::hearts;
        lines.first = gained;
    } else {
        // The kind keeps its default, text. This is the way to show a plain message: pass zero
        // hearts and zero allowances along with it.
        lines.first = text;
    }
    return lines;
}

// ---- Building -------------------------------------------------------------------------------------------------

void VQGameBridalGameFrame::buildFrame(const std::string& partnerNickName, int partnerItemID, int partnerFItemID) {
    const Tags& tags = m_game.tags;
    placeBackdrop(this, this, kWhiteBackdrop, kBackdropTag);

    KELView* hearts = KELView::create();
    // Two copies of one picture, with their centres 320 points apart. Their tags 0 and 1 are what
    // sc_update looks up to move them.
    placeSprite(hearts, kHeartWall, {240, -160}, 0, 0);
    placeSprite(hearts, kHeartWall, {240, 160}, 0, 1);
    addChild(hearts, 0, tags.heartBack);

    KELView* top = KELView::create();
    engine::Sprite* back = placeSprite(top, kHeaderBack, kPointZero);
    // The height is known only once the sprite exists, so it is placed at zero and then moved
    // until its top edge meets the top of the screen: a picture 60 points high gets its centre 30
    // points below it.
    back->setPosition({240, kDesignSize.height - back->getContentSize().height / 2});
    // Both players sit in a view of their own, so that setCPU can reach the partner's figure and
    // mark by tag, and setContentString can replace the text beside it without touching them.
    KELView* players = KELView::create();
    const VQAvatar* avatar = VQAvatar::getInstance();
    placeSprite(players, kMyName, {55, 260});
    TextStyle own = kOwnNameStyle;
    own.color = VQBridalPlayer::getSexColorSelf();
    placeLabel(players, avatar->getNickName(), own, {10, 263}, 1);
    VQAvatarCellLayer* me =
        VQAvatarCellLayer::create(avatar->getItemID(), avatar->getFItemID(), VQBridalPlayer::getSexSelf(), nullptr);
    me->setScale(kFigureScale);
    me->setPosition({55, 220});
    players->addChild(me);
    placeSprite(players, kYourName, {425, 260});
    TextStyle partner = kOwnNameStyle;
    partner.size = 10;
    partner.color = VQBridalPlayer::getSexColorPartner();
    placeLabel(players, partnerNickName, partner, {368, 263}, 1);
    VQAvatarCellLayer* you =
        VQAvatarCellLayer::create(partnerItemID, partnerFItemID, VQBridalPlayer::getSexPartner(), nullptr);
    // The negative horizontal scale mirrors the partner's figure.
    you->setScale(-kFigureScale, kFigureScale);
    you->setPosition({425, 220});
    players->addChild(you, 0, tags.partnerFigure);
    // Hidden until setCPU(true) shows it.
    placeSprite(players, kCPUMark, {445, 240}, 1, tags.cpuMark)->setVisible(false);
    top->addChild(players, 1, tags.players);
    addChild(top, 0, tags.header);
}

// Call this after the game has added its own nodes. The waiting window goes up before the start
// message, so whatever answers that message finds the window there to remove. The interval of 0
// runs sc_update on each frame.
void VQGameBridalGameFrame::finishFrame() {
    setLoadingString(kWaitForPartner);
    sendStart();
    VQManualLayer::showOnce(m_game.helpSetting, m_game.helpPicture);
    schedule<&VQGameBridalGameFrame::sc_update>(0);
    VQSoundManager::getInstance()->changeBGMAvatar(VQSoundBGMLoveGame);
}

// ---- The frame's parts -----------------------------------------------------------------------------------------

void VQGameBridalGameFrame::sc_update(float dt) {
    KELView* hearts = view(m_game.tags.heartBack);
    if (!hearts) return;
    engine::Node* a = hearts->getChildByTag(0);
    engine::Node* b = hearts->getChildByTag(1);
    if (!a || !b) return;
    // Scaled by the time passed, so the speed does not depend on the frame rate: at 60 frames a
    // second a step is about 0.17 points.
    a->setPosition(a->getPosition() - Point{0, kHeartFall * dt});
    b->setPosition(b->getPosition() - Point{0, kHeartFall * dt});
    // Each picture that has fallen out of sight goes back on top of the other.
    if (a->getPosition().y < -a->getContentSize().height / 2) {
        // The new place is taken from the other picture and not from a fixed height, so the two
        // stay joined however far the last step went. If they are 320 points high and the other
        // one is at 159, this one goes to 479.
        a->setPosition({a->getPosition().x, b->getPosition().y + b->getContentSize().height});
    }
    if (b->getPosition().y < -b->getContentSize().height / 2) {
        b->setPosition({b->getPosition().x, a->getPosition().y + a->getContentSize().height});
    }
}

// Replaces the whole content view, so lines from an earlier call cannot remain under the new ones.
void VQGameBridalGameFrame::setContentString(const std::string& text, int heart, int totalHeart, double upveSalary,
                                             int nextTotalHeart, double nextUpveSalary) {
    KELView* top = header();
    if (!top) return;
    top->removeChildByTag(m_game.tags.content);
    KELView* content = KELView::create();
    top->addChild(content, 1, m_game.tags.content);
    const auto lines = VQBridalResultLines::of(text, heart, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary);
    using Kind = VQBridalResultLines::Kind;
    // Each heart sits ten points left of the words that follow it.
    const auto heartLine = [&](float y) {
        placeSprite(content, kGotHeart, {195, y});
        placeLabel(content, lines.first, kLeftLineStyle, {205, y});
    };
    switch (lines.kind) {
        case Kind::reached:
            heartLine(212);
            placeLabel(content, lines.second, kLineStyle, {240, 196});
            break;
        case Kind::toReach:
            heartLine(212);
            // A picture stands in the middle of this sentence, so its three pieces are set by hand
            // from left to right. A longer leading word would run into the heart at 170.
            placeLabel(content, lines.before, kLeftLineStyle, {137, 196});
            placeSprite(content, kGotHeart, {170, 196});
            placeLabel(content, lines.second, kLeftLineStyle, {180, 196});
            break;
        case Kind::hearts: heartLine(202); break;
        case Kind::text: placeLabel(content, lines.first, kLineStyle, {240, 202}); break;
    }
}

void VQGameBridalGameFrame::setLoadingString(const std::string& text) {
    // Removed before the check for empty text, so a new text replaces the old window instead of
    // stacking on it.
    removeChildByTag(m_game.tags.waiting);
    if (text.empty()) return;
    addChild(makeWaiting(text), kWaitingZ, m_game.tags.waiting);
}

void VQGameBridalGameFrame::setVisibleBody(bool visible) {
    if (KELView* game = body()) game->setVisible(visible);
}

// Works in both directions: false gives the figure its full opacity back and hides the mark, which
// is what reconnect relies on.
void VQGameBridalGameFrame::setCPU(bool cpu) {
    KELView* top = header();
    engine::Node* players = top ? top->getChildByTag(m_game.tags.players) : nullptr;
    if (!players) return;
    if (auto* partner = players->getChildByTag<VQAvatarCellLayer>(m_game.tags.partnerFigure)) {
        partner->changeOpacity(cpu ? kComputerOpacity : 255);
    }
    if (engine::Node* mark = players->getChildByTag(m_game.tags.cpuMark)) mark->setVisible(cpu);
}

// ---- The animation queue --------------------------------------------------------------------------------------

void VQGameBridalGameFrame::startAnimation(engine::Node* oldParent, engine::Node* parent,
                                           std::initializer_list<std::string> sections) {
    startAnimation(oldParent, parent, std::vector<std::string>(sections));
}

void VQGameBridalGameFrame::startAnimation(engine::Node* oldParent, engine::Node* parent,
                                           const std::vector<std::string>& sections) {
    // The old node is looked up under the parent the caller names, not under m_animParent, so
    // passing the wrong parent leaves it on screen.
    if (oldParent) {
        if (auto* old = oldParent->getChildByTag<SuperAnim::SuperAnimNode>(m_game.tags.anim)) {
            old->Pause();
            old->removeFromParent();
        }
    }
    // Cleared before the early returns below, so that after a null parent or a failed load
    // playAnimNext has no old node to play on.
    m_animQueue.reset();
    m_animParent = nullptr;
    if (!parent) return;
    SuperAnim::SuperAnimNode* node = makeFullScreenAnimation(m_game.animation, m_game.tags.anim, this);
    if (!node) return;
    parent->addChild(node, 0, m_game.tags.anim);
    m_animParent = parent;
    // The queue gets its node first, then all the sections, and only then does playback start.
    m_animQueue.reset(node);
    for (const std::string& section : sections) m_animQueue.push(section);
    playAnimNext();
}

void VQGameBridalGameFrame::playAnimNext() {
    m_animQueue.playNext();
}

// Reports from the node come here because startAnimation passes this object as its listener. The
// id and the name are ignored: the order of the queue alone decides what plays next.
void VQGameBridalGameFrame::OnAnimSectionEnd(int, const std::string&) {
    playAnimNext();
}

// ---- The result and the ending --------------------------------------------------------------------------------

void VQGameBridalGameFrame::showResultPanel(const VQBridalGameResult& result, engine::Node* oldParent) {
    setContentString("", result.heart, result.totalHeart, result.upveSalary, result.nextTotalHeart,
                     result.nextUpveSalary);
    setLoadingString("");
    setVisibleBody(false);
    afterResultTexts();

    KELView* panel = resultView();
    // Without a panel the header texts and the ending still run, and startAnimation below then
    // only removes the old animation.
    if (panel) {
        // The kept count plus this game's gain: 7 and 2 fill nine slots and leave one empty. Read
        // it, and the partner's name below, before runEnding, which may reset both.
        const int total = manager()->getHeart() + result.heart;
        if (total <= kHeartSlots) {
            for (int i = 0; i < kHeartSlots; ++i) {
                engine::Sprite* slot = placeSprite(panel, i < total ? kHeart : kNoHeart, kPointZero);
                // 4.5 is the middle of the indexes 0 to 9, which centres the row on 240; change it
                // together with kHeartSlots. With hearts 20 points wide the step is 22, so the row
                // runs from 141 to 339.
                slot->setPosition({240 + (static_cast<float>(i) - 4.5f) * (slot->getContentSize().width + 2), 162});
            }
        } else {
            placeSprite(panel, kHeart, {220, 162});
            placeLabel(panel, "×" + std::to_string(std::min(total, kMostHeartsShown)), kHeartCountStyle, {240, 162});
        }
        // The partner's name and the words after it, centred as one line.
        TextStyle nameStyle{.size = 12, .color = VQBridalPlayer::getSexColorPartner()};
        engine::Label* name = placeLabel(panel, manager()->getPartnerNickName(), nameStyle, {240, 140});
        engine::Sprite* words = placeSprite(panel, kIntimacy, {240, 140});
        const float nameWidth = name->getContentSize().width;
        const float wordsWidth = words->getContentSize().width;
        // Both widths are known only after the nodes are made, hence the second placing. With
        // widths 60 and 40, half is 55, the name is centred at 217.5 and the words at 272.5:
        // together they span 187.5 to 292.5, with 5 points between them.
        const float half = (nameWidth + wordsWidth + 10) / 2;
        name->setPosition({240 - half + (nameWidth + 5) / 2, 140});
        words->setPosition({240 + half - (wordsWidth + 5) / 2, 140});
        addResultExtras(panel);
    }
    std::vector<std::string> sections{"result_start"};
    // One heart plays three sections: result_start, result_heart1, result_heart1-loop. Other
    // counts go straight from the start to their loop.
    if (result.heart == 1) sections.emplace_back("result_heart1");
    sections.push_back("result_heart" + std::to_string(result.heart) + "-loop");
    startAnimation(oldParent, panel, sections);
    runEnding(result.propose, kEndingSeconds);
}

void VQGameBridalGameFrame::runEnding(int propose, float delay) {
    // The partner's data is reset at once, not after the delay, so code that still needs it must
    // read it before this call.
    if (propose != 1) {
        VQSocketManager* sockets = manager();
        sockets->setType(VQBridalGameTypeNone);
        sockets->setPartnerNickName("");
        sockets->setPartnerItemID(-1);
        sockets->setPartnerFItemID(-1);
        sockets->setHeart(-1);
    }
    // Stops an ending set earlier, so that a second call restarts the wait and the steps do not
    // run twice.
    stopActionByTag(kEndingActionTag);
    // The steps run in this order because close takes the screen off the overlay, so the proposal
    // and the end message have to come before it.
    engine::Action* ending = runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, propose] {
            // The captured number hides the method of the same name, so the call needs this->.
            if (propose == 1) this->propose();
        }),
        engine::CallFunc::create([this] { end(); }),
        engine::CallFunc::create([this] { close(); }),
    }));
    ending->setTag(kEndingActionTag);
}

// Asks the manager for the partner's present state instead of assuming that a person plays again.
void VQGameBridalGameFrame::reconnect() {
    setCPU(manager()->getPartnerCPU() != 0);
}

void VQGameBridalGameFrame::propose() {
    manager()->onBridalProposeSetup();
}

void VQGameBridalGameFrame::end() {
    unschedule<&VQGameBridalGameFrame::sc_update>();
    sendEnd();
}

void VQGameBridalGameFrame::close() {
    if (m_closed) return;
    // Set before the rest, so a further call to close or abandon returns at once.
    m_closed = true;
    // Repeated from end(), since close can also be called without it.
    unschedule<&VQGameBridalGameFrame::sc_update>();
    redrawCarPins();
    leaveOverlay(this);
}

void VQGameBridalGameFrame::abandon() {
    if (m_closed) return;
    m_closed = true;
    // Cancels a waiting ending too, which keeps its proposal and end message from going out later.
    stopAllActions();
    unschedule<&VQGameBridalGameFrame::sc_update>();
    leaveOverlay(this);
}
