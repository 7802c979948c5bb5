/*
 * Requests the topics once the backdrop and buttons are up, then lays them out as pages of one
 * sideways strip. getTopicsCompleted() either fills m_topics and adds the strip or leaves through
 * end(). makeScroll() calls makeTopics() for each topic, which picks the page's form from the
 * topic's fields. A page's index in m_topics is also part of its link's tag, so the list must keep
 * its order while the pages are shown. A pressed link goes by way of m_selectedLink to
 * moveToURL(), which asks through the shared dialog.
 */
#include "daily/start/VQGameTopicsLayer.h"

#include <algorithm>
#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/BoardCalls.h"
#include "daily/start/PagedStrip.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr PagedStripTags kTags{VQGameTopicsLayer::kStripTag, VQGameTopicsLayer::kCloseTag,
                               VQGameTopicsLayer::kPreviousTag, VQGameTopicsLayer::kNextTag};
constexpr Point kCloseCentre{406.5f, 286.5f};

// A page is narrower than the screen and lies in its middle: the window, made for the whole screen, is moved
// left by half the difference.
constexpr float kPageInset = (480 - VQGameTopicsLayer::kPageWidth) / 2;
// A page and a gap make 343 + 137 = 480 points, so successive pages lie exactly one screen width
// apart.
constexpr float kPageGap = 137;
// Nearly kPageInset, which is 68.5, so that the first page begins in the middle of the screen.
constexpr float kPageMargin = 68;

constexpr auto kHeader = "info.png";
// Placed on the page and not in the window, hence the inset taken off: x is 240 - 68.5 = 171.5,
// half the page's width.
constexpr Point kHeaderCentre{240 - kPageInset, 160 + VQGameTopicsLayer::kPageHeight / 2 - 5};
constexpr Point kPictureCentre{240 - kPageInset - 2, 154};
constexpr Point kTitleCentre{240 - kPageInset, 233};
constexpr TextStyle kTitleStyle{.font = "Arial-Bold", .size = 13, .color = {0, 0, 0}, .box = {300, 30}};
constexpr Point kBodyTopLeft{20, 223};
constexpr TextStyle kBodyStyle{.font = "Arial",
                               .color = {0, 0, 0},
                               .box = {300, 170},
                               .align = engine::TextAlign::left,
                               .verticalAlign = engine::TextVerticalAlign::top,
                               .anchor = {0, 1}};

// The heart notice, in the window's own points.
constexpr Point kNickName{90, 248};
constexpr TextStyle kSentenceStyle{.size = 13, .color = kTextColor, .align = engine::TextAlign::left, .anchor = {0, 1}};
constexpr auto kGotHeart = "lovegame_get_heart.png";
constexpr Point kGotHeartCentre{183, 202};
constexpr TextStyle kGainStyle{
    .size = 12, .color = {0, 0, 0}, .box = {400, 20}, .verticalAlign = engine::TextVerticalAlign::centre};
constexpr Point kGainCentre{240, 202};
constexpr auto kHeart = "lovegame_heart.png";
constexpr auto kEmptyHeart = "lovegame_heart_empty.png";
// Totals up to this are drawn as a row of full and empty hearts; a larger one is written beside a
// single heart, held at kMostHeartsWritten.
constexpr int kHeartsDrawn = 10;
constexpr int kMostHeartsWritten = 99;
constexpr float kHeartsY = 172;
constexpr Point kOneHeartCentre{220, 172};
constexpr TextStyle kHeartCountStyle{.size = 17, .color = {255, 41, 135}, .anchor = {0, 0.5f}};
constexpr auto kIntimacy = "lovegame_intimacy.png";
constexpr float kIntimacyY = 150;
constexpr float kIntimacyGap = 5;
constexpr TextStyle kPartnerStyle{.size = 12};
constexpr auto kPartnerFigure = "window_avatar_plus.png";
constexpr Point kPartnerFigureCentre{240, 95};
constexpr TextStyle kDateStyle{.size = 9, .color = {0, 0, 0}, .align = engine::TextAlign::right, .anchor = {1, 0.5f}};
constexpr Point kDate{390, 58};

/// A topic's picture comes from the server: only a plain name among the game's own pictures is shown.
std::string topicPicture(const std::string& name) {
    // An absolute path or a name containing ".." is refused before the lookup, since either could
    // lead out of the picture folder. The empty result makes makeTopics() leave the page plain.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return "";
    return engine::Files::getInstance()->exists(name) ? name : "";
}

}  // namespace

// The strip's buttons are placed before the request goes out, because getTopicsCompleted() works
// on them by tag.
bool VQGameTopicsLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    placeBackdrop(this, this);
    placePagedStripButtons(this, this, kCloseCentre, kTags);
    g_oAPI.getTopics(this);
    return true;
}

void VQGameTopicsLayer::getTopicsCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Without topics the start chain must not wait here.
    if (answer.ok()) m_topics = readAll<VQGameTopicsItemData>(answer.objects("topicsinfo"));
    // A failed answer leaves the list empty, so failure and an answer without topics share this
    // way out.
    if (m_topics.empty()) {
        callNextStep(this, [this] { end(); });
        playButtonSound();
        return;
    }
    showPagedStripButtons(this, kTags, static_cast<int>(m_topics.size()));
    addChild(makeScroll(), kStripTag, kStripTag);
}

KELScrollView* VQGameTopicsLayer::makeScroll() {
    const auto count = static_cast<float>(m_topics.size());
    // The last page has no gap after it, and there is a margin at both ends: three topics give 480
    // * 3 - 137 + 136 = 1439 points.
    KELScrollView* strip = makePagedStrip(this, (kPageGap + kPageWidth) * count - kPageGap + 2 * kPageMargin);
    for (std::size_t i = 0; i < m_topics.size(); ++i) {
        KELView* page = makeTopics(m_topics[i], static_cast<int>(i));
        // Page 0 starts at x = 68, page 1 at 548, page 2 at 1028.
        page->setPosition({static_cast<float>(i) * (kPageWidth + kPageGap) + kPageMargin, 0});
        strip->addView(page);
    }
    return strip;
}

// The order of the tests decides the form: the heart type wins whatever else is filled in, then a
// text notice, and only then a picture. A text notice needs a title, a date and a positive font
// size, though the date itself is not drawn. A picture becomes a link only when it has both a
// button text and an address.
KELView* VQGameTopicsLayer::makeTopics(VQGameTopicsItemData* topic, int index) {
    KELView* page = KELView::create();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addButtonBlock(this, kClearOverlayImage, kBlockTag);
    window->setContentSize({kPageWidth, kPageHeight});
    window->setPosition({-kPageInset, 0});
    page->addChild(window);

    if (topic->getType() == VQGameTopicsItemData::kHeartType) {
        // Added to the window, whose origin lies 68.5 points left of the page's, so the notice can
        // use full-screen points: its x = 240 falls on the page's middle.
        window->addChild(makeHeartNotice(topic));
    } else if (!topic->getTitle().empty() && !topic->getDate().empty() && topic->getFontSize() > 0) {
        placeLabel(page, topic->getTitle(), kTitleStyle, kTitleCentre);
        TextStyle body = kBodyStyle;
        body.size = static_cast<float>(topic->getFontSize());
        placeLabel(page, topic->getBody(), body, kBodyTopLeft);
    } else if (const std::string picture = topicPicture(topic->getImagefile()); picture.empty()) {
        // A picture that the game does not have leaves the page plain.
    } else if (!topic->getButton().empty() && !topic->getUrl().empty()) {
        KELButtonView* link = KELButtonView::buttonWithFile(picture, this);
        const Size size = link->getContentSize();
        // The button is placed by its corner, so half its size is taken off the wanted centre: a
        // 300×200 picture goes to {19.5, 54}.
        link->setPosition({kPictureCentre.x - size.width / 2, kPictureCentre.y - size.height / 2});
        page->addChild(link, 0, kLinkTag + index);
    } else {
        placeSprite(page, picture, kPictureCentre);
    }
    placeSprite(page, kHeader, kHeaderCentre);
    page->setContentSize({kPageWidth, kPageHeight});
    return page;
}

// Builds the notice in the 480-point-wide coordinates of the window. Both places that name the
// partner share one colour, taken from the partner's sex.
KELView* VQGameTopicsLayer::makeHeartNotice(VQGameTopicsItemData* topic) {
    KELView* notice = KELView::create();
    const Color partnerColour = VQBridalPlayer::getSexColor(topic->getPartnerSex());
    TextStyle nameStyle = kSentenceStyle;
    nameStyle.color = partnerColour;
    engine::Label* name = placeLabel(notice, topic->getPartnerNickName(), nameStyle, kNickName);
    // The sentence carries on where the name ends, so the name's label has to exist and be
    // measured first.
    placeLabel(notice, " さんがハートを獲得してくれました！", kSentenceStyle,
               {kNickName.x + name->getContentSize().width, kNickName.y});

    placeSprite(notice, kGotHeart, kGotHeartCentre);
    placeLabel(notice, "が" + std::to_string(topic->getHeart()) + "つ増えたよ！", kGainStyle, kGainCentre);

    // A total of 3 gives three full hearts and seven empty ones, 10 a full row, and 11 switches to
    // one heart with "×11".
    if (topic->getToHeart() <= kHeartsDrawn) {
        for (int i = 0; i < kHeartsDrawn; ++i) {
            engine::Sprite* heart = placeSprite(notice, i < topic->getToHeart() ? kHeart : kEmptyHeart, kPointZero);
            // The factors run from -4.5 to 4.5, which centres the ten on x = 240: hearts 20 points
            // wide stand from 150 to 330.
            heart->setPosition({240 + (static_cast<float>(i) - 4.5f) * heart->getContentSize().width, kHeartsY});
        }
    } else {
        placeSprite(notice, kHeart, kOneHeartCentre);
        placeLabel(notice, "×" + std::to_string(std::min(topic->getToHeart(), kMostHeartsWritten)), kHeartCountStyle,
                   {240, kHeartsY});
    }

    TextStyle partnerStyle = kPartnerStyle;
    partnerStyle.color = partnerColour;
    engine::Label* partner = placeLabel(notice, topic->getPartnerNickName(), partnerStyle, kPointZero);
    engine::Sprite* intimacy = placeSprite(notice, kIntimacy, kPointZero);
    // The widths are known only once the label and the picture exist, so both start at the zero
    // point and are moved here. The pair is centred on x = 240: a name 60 wide and a picture 40
    // wide take 110 points, from 185 to 295, which puts the name at 217.5 and the picture at
    // 272.5.
    const float nameWidth = partner->getContentSize().width;
    const float pictureWidth = intimacy->getContentSize().width;
    const float left = 240 - (nameWidth + pictureWidth + 2 * kIntimacyGap) / 2;
    const float right = 240 + (nameWidth + pictureWidth + 2 * kIntimacyGap) / 2;
    partner->setPosition({left + (nameWidth + kIntimacyGap) / 2, kIntimacyY});
    intimacy->setPosition({right - (pictureWidth + kIntimacyGap) / 2, kIntimacyY});

    placeSprite(notice, kPartnerFigure, kPartnerFigureCentre);
    placeLabel(notice, topic->getLoveGameDate(), kDateStyle, kDate);
    return notice;
}

void VQGameTopicsLayer::kelScrollViewDidScroll(KELScrollView* view) {
    updatePageArrows(this, kTags, view->getPage(), static_cast<int>(m_topics.size()));
}

void VQGameTopicsLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag == kCloseTag) {
            callNextStep(this, [this] { end(); });
        } else if (tag >= kLinkTag) {
            // Kept in a field because moveToURL() takes no argument: tag 1002 selects topic 2.
            m_selectedLink = tag - kLinkTag;
            callNextStep(this, [this] { moveToURL(); });
        } else {
            return false;
        }
        return true;
    });
}

void VQGameTopicsLayer::moveToURL() {
    // The index comes from a button's tag, so it is checked against the list before use.
    if (m_selectedLink < 0 || m_selectedLink >= static_cast<int>(m_topics.size())) return;
    const VQGameTopicsItemData* topic = m_topics[static_cast<std::size_t>(m_selectedLink)];
    KelKit::KELDialog* dialog = KelKit::KELDialog::sharedDialog();
    // The dialog is shared, so this layer makes itself the delegate each time before it asks.
    dialog->setDelegate(this);
    dialog->show2ButtonWithURL(kLinkTag + m_selectedLink, "確認", "「" + topic->getButton() + "」に移動しますか？",
                               "キャンセル", "OK", topic->getUrl(), true);
}

// Neither answer changes anything in this layer; the address went to the dialog together with the
// question.
void VQGameTopicsLayer::onDialogButton(int, int, int) {}

void VQGameTopicsLayer::end() {
    closeOnBoard(this);
}
