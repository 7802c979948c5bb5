/*
 * Lists ten fixed messages and posts the one the player taps. init builds the window through
 * showTweet1, and makeScroll gives each row a tag that carries the index of its message;
 * buttonEvent turns the tag back into the index and sends the text of getTweet. The answer arrives
 * in onTweetCompleted. The close button and an accepted message both lead to end, which takes the
 * screen off the board.
 */
#include "daily/VQGameTweetLayer.h"

#include <array>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/BoardCalls.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;

namespace {

constexpr auto kHeading = "tweet_text.png";
constexpr Point kHeadingCentre{240, 274};
constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kRow = "job_select_back.png";
constexpr float kRowGap = 3;
constexpr float kListBottom = 65;
// Four rows show whole, and a third of the fifth tells that the list goes on.
constexpr float kRowsShown = 4;
constexpr TextStyle kMessageStyle{.font = "Arial-Bold", .size = 14, .color = {255, 255, 255}};
constexpr float kMessageRaise = 2;

// Message 5 writes its long vowel with U+2015 and message 9 its wave with U+FF5E, as the game always has.
constexpr std::array<const char*, VQGameTweetLayer::kMessageCount> kMessages = {
    "LOVEゲームお待ちしてます！",   "誰か私と結婚してください！",       "結婚してくれてありがとう！",
    "フレンド承認ありがとう！",     "転生したよ！次の人生もよろしく！", "みんな私のアバタ―を見て！",
    "今日はとってもいい調子！",     "今日は少し運がわるいなぁ。",       "おはよう！今日も早速ルーレット！",
    "借金生活突入～。誰か助けて！",
};

}  // namespace

bool VQGameTweetLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    showTweet1();
    return true;
}

std::string VQGameTweetLayer::getTweet(int index) {
    return kMessages[index >= 0 && index < kMessageCount - 1 ? index : kMessageCount - 1];
}

// m_window is cleared at once, while the window itself leaves when its action runs.
void VQGameTweetLayer::refresh() {
    if (VQGameWindow* window = m_window) window->runAction(engine::RemoveSelf::create());
    m_window = nullptr;
}

void VQGameTweetLayer::showTweet1() {
    refresh();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addButtonRightTop(this, kClose, kCloseTag);
    KELScrollView* list = makeScroll();
    list->setPosition({kDesignCentre.x - list->getContentSize().width / 2, kListBottom});
    window->addChild(list);
    addChild(window);
    m_window = window;
}

KELScrollView* VQGameTweetLayer::makeScroll() {
    KELScrollView* list = KELScrollView::create();
    const Size row = engine::Sprite::create(kRow)->getContentSize();
    // With rows 48 high, 51 * 4 + 16 = 220 points show of a content of 51 * 10 - 3 = 507; the last
    // row has no gap after it.
    const float shown = (row.height + kRowGap) * kRowsShown + row.height / 3;
    const float content = (row.height + kRowGap) * kMessageCount - kRowGap;
    list->setContentSize({row.width, shown});
    list->m_isClip = true;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_isPaging = false;
    list->setViewSize({row.width, content});
    // Heights count from the bottom, so the list starts at 220 - 507 = -287 to show its top.
    list->setViewOffset({0, shown - content});
    for (int i = 0; i < kMessageCount; ++i) {
        KELButtonView* button = KELButtonView::buttonWithFile(kRow, this);
        // In the same example row 0 sits at 507 - 48 = 459 and row 9 at 507 - 480 - 27 = 0.
        button->setPosition({0, content - row.height * static_cast<float>(i + 1) - kRowGap * static_cast<float>(i)});
        placeLabel(button, getTweet(i), kMessageStyle, {row.width / 2, row.height / 2 + kMessageRaise});
        list->addView(button, 0, kMessageTag + i);
    }
    return list;
}

void VQGameTweetLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag == kCloseTag) {
            // Put off by a step, so that the button's event is over before its screen goes.
            callNextStep(this, [this] { end(); });
        } else if (tag >= kMessageTag && tag < kMessageTag + kMessageCount) {
            // The screen stays open here until the answer comes.
            g_oAPI.onTweet(this, getTweet(tag - kMessageTag));
        } else {
            return false;
        }
        return true;
    });
}

void VQGameTweetLayer::onTweetCompleted(picojson::object* result, VQAPIError* error) {
    // After a failure the list stays, and the player can tap again.
    if (!Answer{result, error}.ok()) return;
    callNextStep(this, [this] { end(); });
    playButtonSound();
}

void VQGameTweetLayer::end() {
    closeOnBoard(this);
}
