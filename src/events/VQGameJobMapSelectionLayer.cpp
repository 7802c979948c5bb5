#include "events/VQGameJobMapSelectionLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "engine/render/Texture.h"
#include "events/BoardLink.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;

namespace {

constexpr auto kEntryImage = "job_select_back.png";
constexpr Color kClosedTint{166, 166, 166};
constexpr TextStyle kEntryText{.font = "Arial-Bold", .size = 14, .color = {255, 255, 255}};
/// Four entries and a third of a fifth show at once.
constexpr int kVisibleEntries = 4;
constexpr float kListBottom = 160 - 105;
constexpr auto kFullBoxError = "itembox is full";

}  // namespace

bool VQGameJobMapSelectionLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    showJobSelect1();
    g_oAPI.onJob(this);
    return true;
}

void VQGameJobMapSelectionLayer::showJobSelect1() {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage("job.png", {240, 274}, 1);
    window->addImage("job_select_text.png", {240, 245}, 1);
    window->addButtonRightTop(this, "common_game_btn_close.png", kCloseTag);
    addChild(window, 0, kWindowTag);
}

void VQGameJobMapSelectionLayer::onJobCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    const JsonReader job = answer.object("job").value_or(JsonReader());
    VQGameJobList entries;
    for (const JsonReader& each : job.objects("list")) {
        VQGameJobData* entry = VQGameJobData::create();
        entry->setJobID(each.integer("jobid"));
        entry->setJobGroupName(each.text("jobgroupname"));
        entry->setAuthority(each.flag("authority"));
        entries.emplace_back(entry);
    }
    m_jobs = VQGameJobs::create();
    m_jobs->setJobDatas(entries);
    removeChildByTag(kListTag);
    KELScrollView* list = makeScroll();
    list->setPosition({240 - list->getContentSize().width / 2, kListBottom});
    addChild(list, 0, kListTag);
}

KELScrollView* VQGameJobMapSelectionLayer::makeScroll() {
    engine::Texture* texture = engine::TextureCache::shared().addImage(kEntryImage);
    const Size entry = texture ? texture->getContentSize() : kSizeZero;
    const int count = m_jobs ? m_jobs->getJobsNum() : 0;
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_isPaging = false;
    const Size visible{entry.width, (entry.height + kEntryGap) * kVisibleEntries + entry.height / 3};
    list->setContentSize(visible);
    Size content = visible;
    if (count > kVisibleEntries) content.height = (entry.height + kEntryGap) * count - kEntryGap;
    list->setViewSize(content);
    list->setViewOffset({0, count > kVisibleEntries ? visible.height - content.height : 0});
    for (int i = 0; i < count && i < kEntryTagCount; ++i) {
        VQGameJobData* job = m_jobs->getJobData(i);
        KELButtonView* button = KELButtonView::buttonWithFile(kEntryImage, this);
        button->setPosition({0, content.height - entry.height * (i + 1) - kEntryGap * i});
        engine::Label* name = placeLabel(button, job->getJobGroupName(), kEntryText,
                                         {button->getContentSize().width / 2, button->getContentSize().height / 2 + 2});
        if (!job->getAuthority()) {
            button->setTouchEnable(false);
            button->setColor(kClosedTint);
            if (name) name->setColor(kClosedTint);
        }
        list->addView(button, 0, kEntryTag + i);
    }
    return list;
}

void VQGameJobMapSelectionLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag - kEntryTag >= 0 && tag - kEntryTag < kEntryTagCount) {
            m_selectedIndex = tag - kEntryTag;
            callNextStep(this, [this] { showJobSelect2(); });
            return;
        }
        switch (tag) {
            case kCloseTag: callNextStep(this, [this] { end(); }); break;
            case kYesTag:
                if (VQGameJobData* job = m_jobs ? m_jobs->getJobData(m_selectedIndex) : nullptr) {
                    g_oAPI.onJobSelection(this, job->getJobID());
                }
                break;
            case kNoTag:
            case kOkTag: callNextStep(this, [this] { refresh(); }); break;
            default: break;
        }
    });
}

void VQGameJobMapSelectionLayer::showJobSelect2() {
    VQGameJobData* job = m_jobs ? m_jobs->getJobData(m_selectedIndex) : nullptr;
    if (!job) return;
    VQGameWindow* window = makeQuestion(job->getJobGroupName() + "マップ に行きますか？", this, kYesTag, kNoTag);
    addChild(window, 0, kPopupTag);
    m_popup = window;
}

void VQGameJobMapSelectionLayer::onJobSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) return;
    if (answer.status() == "NG") {
        if (answer.text("error") == kFullBoxError) showJobSelect2NG();
        return;
    }
    if (answer.status() != "OK" || !answer.raw()) return;
    const auto key = answer.raw()->find("jobkey");
    if (key == answer.raw()->end() || !key->second.is<std::string>()) return;
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    run->clear();
    run->setKey(key->second.get<std::string>());
    run->setThreshold(answer.integer("jobthreshold"));
    run->setItemID(answer.integer("itemid"));
    run->setItemType(answer.text("itemtype"));
    run->setRank3ItemID(answer.integer("rank3itemid"));
    VQSoundManager::getInstance()->changeBGM(VQSoundBGMJobMap);
    boardlink::startJobMap();
    end();
}

void VQGameJobMapSelectionLayer::showJobSelect2NG() {
    VQGameWindow* window = makeNotice("アイテムボックスがいっぱいです。", this, kOkTag);
    addChild(window, 0, kPopupTag);
    m_question = m_popup;
    m_popup = window;
}

void VQGameJobMapSelectionLayer::refresh() {
    if (VQGameWindow* popup = m_popup) popup->runAction(engine::RemoveSelf::create());
    m_popup = nullptr;
    // The question stays under a refusal only until the refusal is read.
    if (VQGameWindow* question = m_question) question->runAction(engine::RemoveSelf::create());
    m_question = nullptr;
}

void VQGameJobMapSelectionLayer::end() {
    boardlink::closeOnBoard(this);
}
