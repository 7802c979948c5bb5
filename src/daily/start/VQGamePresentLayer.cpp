/*
 * Shows the account's presents as pages on a strip and lets the player receive them one by one.
 * init sends the request, and its answer either builds the strip or, with nothing to show, closes
 * the screen. A receive button stores its index in m_selectedIndex, and the answer to that request
 * uses the index to find the present, mark its button and add the amounts to the account. Pages
 * and buttons carry tags of a base plus the index, which ties them to the order of m_presents.
 */
#include "daily/start/VQGamePresentLayer.h"

#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQReward.h"
#include "daily/BoardCalls.h"
#include "daily/start/PagedStrip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr PagedStripTags kTags{VQGamePresentLayer::kStripTag, VQGamePresentLayer::kCloseTag,
                               VQGamePresentLayer::kPreviousTag, VQGamePresentLayer::kNextTag};
constexpr Point kCloseCentre{406, 286};

constexpr auto kHeading = "present.png";
constexpr Point kHeadingCentre{240, 286};
constexpr auto kFrame = "event_item_back2.png";
constexpr Point kFrameCentre{238, 154};
constexpr Point kPictureCentre{240, 150};
constexpr auto kReceive = "event_present_btn_on.png";
constexpr auto kReceived = "event_present_btn_off.png";
constexpr float kReceiveBottom = 3;
constexpr auto kBoxFull = "itembox is full";
constexpr auto kNotice = "event_present_text.png";
constexpr float kNoticeBottom = 30;

/// The message of the sender, then what the present holds.
std::string presentText(const VQAvatarItemData* item) {
    // Without a name for the reward the whole text is empty; the sender's message is then left out
    // too.
    const std::string what = rewardNameOf(item);
    return what.empty() ? "" : item->getPresentDescription() + "\n" + what + " ゲット！";
}

}  // namespace

bool VQGamePresentLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    placeBackdrop(this, this);
    // Placed before the request, because the answer shows these buttons by their tags.
    placePagedStripButtons(this, this, kCloseCentre, kTags);
    g_oAPI.getPresent(this, VQAvatar::getInstance()->getMarketUserID());
    return true;
}

void VQGamePresentLayer::getPresentCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Without presents the start chain must not wait here.
    if (answer.ok()) {
        m_presents = readAll<VQAvatarItemData>(answer.objects("present"), [](const JsonReader& present) {
            return VQAvatarItemData::createFrom(present, kPresentItemKeys, "item");
        });
    }
    // A failed request leaves the list empty, so it takes the same way out as an answer with no
    // presents.
    if (m_presents.empty()) {
        // Closing is put off to the next step so that the layer does not go away in the middle of
        // its own callback.
        callNextStep(this, [this] { end(); });
        return;
    }
    showPagedStripButtons(this, kTags, static_cast<int>(m_presents.size()));
    addChild(makeScroll(), 0, kStripTag);
}

KELScrollView* VQGamePresentLayer::makeScroll() {
    // One screen width for each present. The page at index 2 therefore starts two screen widths
    // in, and the strip's paging lands exactly on the pages.
    KELScrollView* strip = makePagedStrip(this, kDesignSize.width * static_cast<float>(m_presents.size()));
    for (std::size_t i = 0; i < m_presents.size(); ++i) {
        KELView* page = makePresent(m_presents[i], static_cast<int>(i));
        page->setPosition({kDesignSize.width * static_cast<float>(i), 0});
        strip->addView(page);
    }
    return strip;
}

// Builds the page for one present. The index must be its place in m_presents, since it goes into
// the tags by which buttonEvent and receiveButton find their way back.
KELView* VQGamePresentLayer::makePresent(VQAvatarItemData* item, int index) {
    KELView* page = KELView::create();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addImage(kFrame, kFrameCentre, 1);
    window->addImage(rewardPictureOf(item, VQLife::getInstance()->getSex()), kPictureCentre, 1);
    window->addButtonBlock(this, kClearOverlayImage, kBlockTag);
    window->addContent(presentText(item), kPointZero);
    page->addChild(window);

    KELButtonView* receive = KELButtonView::buttonWithFile(kReceive, this);
    receive->setPosition({kDesignCentre.x - receive->getContentSize().width / 2, kReceiveBottom});
    // The button for index 2 has the tag kReceiveTag + 2. buttonEvent takes tags from kReceiveTag
    // upwards as receive buttons, so the tags of other buttons here have to stay below it, apart
    // from the close tag, which is tested first.
    page->addChild(receive, 0, kReceiveTag + index);
    page->setContentSize(kDesignSize);
    page->setTag(kPageTag + index);
    return page;
}

void VQGamePresentLayer::kelScrollViewDidScroll(KELScrollView* view) {
    updatePageArrows(this, kTags, view->getPage(), static_cast<int>(m_presents.size()));
}

void VQGamePresentLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag == kCloseTag) {
            callNextStep(this, [this] { end(); });
        } else if (tag >= kReceiveTag) {
            // Turns the tag back into the index. The request's answer is matched to its present
            // through this member alone.
            m_selectedIndex = tag - kReceiveTag;
            callNextStep(this, [this] { onPresentReceive(); });
        } else {
            return false;
        }
        return true;
    });
}

void VQGamePresentLayer::onPresentReceive() {
    // Guards the index before it is used, as it may not point at a present.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_presents.size())) return;
    g_oAPI.onPresentReceive(this, m_presents[static_cast<std::size_t>(m_selectedIndex)]->getPresentID());
}

// Goes from the strip to the page and from there to the button, giving null if a step is missing,
// for instance before the strip has been built.
KELButtonView* VQGamePresentLayer::receiveButton(int index) const {
    auto* strip = getChildByTag<KELScrollView>(kStripTag);
    engine::Node* page = strip ? strip->getViewByTag(kPageTag + index) : nullptr;
    return page ? page->getChildByTag<KELButtonView>(kReceiveTag + index) : nullptr;
}

void VQGamePresentLayer::onPresentReceiveCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed request ends here without a notice. An answer that came through but refuses the
    // present goes on to the next test, where a full item box is the one error that gets a
    // picture.
    if (answer.failed()) return;
    if (!answer.ok()) {
        if (answer.text("error") == kBoxFull) showError();
        return;
    }
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_presents.size())) return;
    VQAvatarItemData* item = m_presents[static_cast<std::size_t>(m_selectedIndex)];
    // The button changes its picture and stops taking touches, so a received present cannot be
    // asked for again. The present stays in m_presents, which keeps the page count and the indices
    // of the others unchanged.
    if (KELButtonView* button = receiveButton(m_selectedIndex)) {
        button->setTouchDownEffectEnable(false);
        button->setTouchEnable(false);
        button->setSpriteWithTexture(engine::TextureCache::shared().addImage(kReceived));
    }
    queueRewardPopup(item);
    VQAvatar* avatar = VQAvatar::getInstance();
    // The amounts are tested separately, so a present with both coins and points adds and shows
    // both. The account is raised first: with 100 coins and a present of 30, it is set to 130, and
    // the panel is given 130 and 30.
    if (item->getCoin() > 0) {
        avatar->setCoin(avatar->getCoin() + item->getCoin());
        showSidePanelChange(SidePanelValue::coin, avatar->getCoin(), item->getCoin());
    }
    if (item->getLoveTicket() > 0) {
        avatar->setLoveTicket(avatar->getLoveTicket() + item->getLoveTicket());
        showSidePanelChange(SidePanelValue::loveTicket, avatar->getLoveTicket(), item->getLoveTicket());
    }
    if (item->getPoint() > 0) {
        avatar->setPoint(avatar->getPoint() + item->getPoint());
        showSidePanelChange(SidePanelValue::point, avatar->getPoint(), item->getPoint());
    }
}

// Shows the notice of a full item box and hands it the receive buttons of all pages, not just the
// one tapped. An entry is null where a button could not be found.
void VQGamePresentLayer::showError() {
    std::vector<KELButtonView*> receiving;
    receiving.reserve(m_presents.size());
    for (int i = 0; i < static_cast<int>(m_presents.size()); ++i) receiving.push_back(receiveButton(i));
    // The picture's height is needed to place it by its lower edge: at a height of 60 its centre
    // lies at 60, so it reaches from 30 up to 90.
    const float height = engine::TextureCache::shared().addImage(kNotice)->getContentSize().height;
    showPictureNotice(this, kNotice, {kDesignCentre.x, height / 2 + kNoticeBottom}, receiving, kNoticeTag);
}

void VQGamePresentLayer::end() {
    closeOnBoard(this);
}
