#include "settlement/VQGameKessanLayer.h"

#include "api/records/VQAvatar.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "events/BoardLink.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELStringUtil;

namespace {

constexpr auto kNextButton = "common_game_btn_next.png";
constexpr auto kResultTitle = "assets_result1.png";
constexpr Point kTitleCentre{240, 274};
constexpr Point kRewardBack{238, 154};
constexpr Color kBlack{0, 0, 0};
constexpr Color kOrange{255, 127, 0};

constexpr TextStyle text(float size, Color color) {
    return {.font = "Helvetica", .size = size, .color = color};
}
constexpr TextStyle leftText(float size, Color color) {
    return {.font = "Helvetica", .size = size, .color = color, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};
}
constexpr TextStyle rightText(float size, Color color) {
    return {.font = "Helvetica", .size = size, .color = color, .align = engine::TextAlign::right, .anchor = {1, 0.5f}};
}

std::string dollars(std::int64_t value) {
    return KELStringUtil::moneyFormat(value, "$", "");
}

/// A fraction of the salary as the pages write it: in per cent, cut toward zero.
int percentOf(double fraction) {
    return static_cast<int>(fraction * 100.0);
}

// The rows of the asset breakdown: an icon, a count and a sum, one row 15 under the other.
constexpr float kRowIconX = 110;
constexpr float kRowCountX = 240;
constexpr float kRowMoneyX = 365;
constexpr float kFirstRowY = 245;
constexpr float kRowStep = 15;
constexpr Size kTotalDigitCell{18, 26};

}  // namespace

VQGameKessanLayer* VQGameKessanLayer::createWithKessan(VQGameKessan* kessan) {
    auto* screen = engine::make<VQGameKessanLayer>();
    return screen->initWithKessan(kessan) ? screen : nullptr;
}

bool VQGameKessanLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    return true;
}

bool VQGameKessanLayer::initWithKessan(VQGameKessan* kessan) {
    if (!init() || !kessan) return false;
    m_itemDataArray = kessan->getItemDataArray();
    // Nothing under the settlement takes a tap, and a tap on this does nothing.
    placeBackdrop(this, this, kClearOverlayImage);
    setKessan(kessan);
    showMessage();
    return true;
}

void VQGameKessanLayer::setKessan(VQGameKessan* kessan) {
    m_kessan = kessan;
}

void VQGameKessanLayer::refresh() {
    if (VQGameWindow* window = m_currentWindow) window->runAction(engine::RemoveSelf::create());
    m_currentWindow = nullptr;
}

void VQGameKessanLayer::end() {
    boardlink::closeOnBoard(this);
}

VQGameWindow* VQGameKessanLayer::showPage(const std::string& title, int nextTag, const std::string& name) {
    refresh();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeEvent, this, name, kOverlayImage);
    window->addImage(title, kTitleCentre, 1);
    window->addButton(this, kNextButton, nextTag, "", 0);
    addChild(window);
    m_currentWindow = window;
    return window;
}

// ---- The results ---------------------------------------------------------------------------------------------

void VQGameKessanLayer::showMessage() {
    refresh();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, this, "", kOverlayImage);
    window->addContent("ゴールしました！おめでとうございます！\n人生の総決算です！アナタの結果は・・・！", kPointZero);
    window->addButton(this, kClearOverlayImage, kGoalNextTag, "", 0);
    // Every tap beside the window goes on too.
    window->addButtonBlock(this, kClearOverlayImage, 0);
    addChild(window);
    m_currentWindow = window;
}

void VQGameKessanLayer::showKessan() {
    VQGameWindow* window = showPage(kResultTitle, kKessanNextTag, "kessan");
    const VQGameKessan& kessan = *m_kessan;
    struct Row {
        const char* icon;
        std::string count;
        std::optional<std::int64_t> money;
    };
    const Row rows[] = {
        {"assets_result_dollar.png", "", kessan.getMoney()},
        {"assets_result_retirement.png", "", kessan.getJobMoney()},
        {"assets_result_house.png", std::to_string(kessan.getHouseCount()) + "棟", kessan.getHouseMoney()},
        {"assets_result_stock.png", std::to_string(kessan.getStockCount()) + "件", kessan.getStockMoney()},
        {"assets_result_assets.png", std::to_string(kessan.getOtherCount()) + "件", kessan.getOtherMoney()},
        {"assets_result_spouse.png", kessan.getMateName(), kessan.getMateMoney()},
        {"assets_result_child.png", std::to_string(kessan.getChildrenCount()) + "人", kessan.getChildrenMoney()},
        {"assets_result_tensei.png", std::to_string(kessan.getTenseiCount()) + "回", std::nullopt},
    };
    float y = kFirstRowY;
    for (const Row& row : rows) {
        placeSprite(window, row.icon, {kRowIconX, y});
        if (!row.count.empty()) placeLabel(window, row.count, rightText(13, kBlack), {kRowCountX, y});
        if (row.money) placeLabel(window, dollars(*row.money), rightText(13, kBlack), {kRowMoneyX, y});
        y -= kRowStep;
    }
    placeSprite(window, "assets_result.png", {240, 112});
    engine::DigitLabel* total = placeDigits(window, KELStringUtil::moneyFormat(kessan.getTotal(), "", ""),
                                            "assets_result_num.png", kTotalDigitCell, ',', kPointZero);
    if (total) {
        const float width = total->getContentSize().width;
        total->setAnchorPoint({1, 0.5f});
        total->setPosition({240 + width / 2 + 16.5f, 82});
        placeSprite(window, "assets_result_dollarlabel.png", {total->getPosition().x - width - 20, 82})
            ->setAnchorPoint({1, 0.5f});
    }
}

void VQGameKessanLayer::showOwnRanking() {
    VQGameWindow* window = showPage("assets_ranking.png", kRankingNextTag, "ranking");
    const VQGameKessan& kessan = *m_kessan;
    placeSprite(window, "assets_rank.png", {240, 225});
    placeLabel(window, VQAvatar::getInstance()->getNickName() + " さんの順位は", text(13, kBlack), {240, 235});
    placeLabel(window, std::to_string(kessan.getRank()) + "位", text(17, kOrange), {240, 213});
    placeSprite(window, "assets_rank_line.png", {240, 145});
    placeLabel(window, "今までの獲得金額", leftText(12, kBlack), {105, 180});
    placeLabel(window, dollars(kessan.getPastLifeTotalMoney()), rightText(14, kOrange), {365, 180});
    placeLabel(window, "今回の獲得金額", leftText(12, kBlack), {105, 160});
    placeLabel(window, dollars(kessan.getTotal()), rightText(14, kOrange), {365, 160});
    placeLabel(window, "生涯獲得金額", leftText(12, kBlack), {105, 130});
    placeLabel(window, dollars(kessan.getTotal() + kessan.getPastLifeTotalMoney()), rightText(14, kOrange), {365, 130});
    placeSprite(window, "assets_totalrank.png", {240, 94});
    placeLabel(window, std::to_string(kessan.getTotalRank()) + "位", text(17, kOrange), {240, 86});
}

void VQGameKessanLayer::showGotTenseiBonus() {
    const double up = m_kessan->getUpVESalary();
    const double next = m_kessan->getNextVESalary();
    if (up == 0.0 && next == 0.0) {
        showGotItem();
        return;
    }
    VQGameWindow* window = showPage(kResultTitle, kTenseiBonusNextTag, "gottenseibonus");
    const std::string step = "あと" + std::to_string(m_kessan->getNextTenseiCount() - m_kessan->getTenseiCount()) +
                             "回転生すれば給料が" + std::to_string(percentOf(next)) + "％アップするよ！";
    if (up > 0.0) {
        window->addImage("event_item_back2.png", kRewardBack, 1);
        placeLabel(window, "クリアボーナス！", text(13, kBlack), {240, 245});
        placeLabel(window, "給料" + std::to_string(percentOf(up)) + "％", text(24, kOrange), {240, 222});
        placeLabel(window, "アップ！", text(13, kBlack), {240, 201});
        placeLabel(window, step, text(13, kBlack), {240, 86});
        placeSprite(window, "item_pay1.png", {240, 145});
    } else if (up == 0.0) {
        window->addImage("event4.png", kRewardBack, 1);
        window->addImage("assets_pay.png", {240, 130}, 1);
        placeLabel(window, step, text(13, kBlack), {240, 245});
    }
}

void VQGameKessanLayer::showGotItem() {
    if (m_itemDataArray.empty()) {
        showGotCoin();
        return;
    }
    VQGameWindow* window = showPage(kResultTitle, kItemNextTag, "gotitem");
    window->addImage("event_item_back2.png", kRewardBack, 1);
    placeLabel(window, "クリアボーナス！アバターアイテム", text(13, kBlack), {240, 210});
    placeLabel(window, m_itemDataArray.front()->getName(), text(24, kOrange), {240, 184.5f});
    placeLabel(window, "をゲット！", text(13, kBlack), {240, 159.5f});
}

void VQGameKessanLayer::showGotCoin() {
    if (!m_itemDataArray.empty()) boardlink::queueRewardPopup(m_itemDataArray.front());
    if (m_kessan->getCoin() <= 0) {
        showGotPoint();
        return;
    }
    VQGameWindow* window = showPage(kResultTitle, kCoinNextTag, "gotcoin");
    window->addImage("event_item_back2.png", kRewardBack, 1);
    placeLabel(window, "結婚ボーナス！コイン", text(13, kBlack), {240, 245});
    placeLabel(window, std::to_string(m_kessan->getCoin()) + "枚", text(24, kOrange), {240, 222});
    placeLabel(window, "ゲット！", text(13, kBlack), {240, 201});
    placeSprite(window, "item_coin3.png", {240, 145});
}

void VQGameKessanLayer::showGotPoint() {
    if (m_kessan->getCoin() > 0) creditCoins();
    if (m_kessan->getPoint() <= 0) {
        showGotJob();
        return;
    }
    VQGameWindow* window = showPage(kResultTitle, kPointNextTag, "gotpoint");
    window->addImage("event_item_back2.png", kRewardBack, 1);
    placeLabel(window, "クリアボーナス！", text(13, kBlack), {240, 245});
    placeLabel(window, std::to_string(m_kessan->getPoint()) + "ポイント", text(24, kOrange), {240, 222});
    placeLabel(window, "ゲット！", text(13, kBlack), {240, 201});
    placeSprite(window, "item_point1.png", {240, 145});
}

void VQGameKessanLayer::showGotJob() {
    if (m_kessan->getPoint() > 0) creditPoints();
    const VQGameJobList& jobs = m_kessan->getJobDataArray();
    if (jobs.empty()) {
        showEventContributionTop();
        return;
    }
    VQGameWindow* window = showPage(kResultTitle, kJobNextTag, "gotjob");
    placeLabel(window, "クリアボーナス！職業訓練", text(15, kBlack), {240, 210});
    float y = 184.5f;
    for (const auto& job : jobs) {
        placeLabel(window, job->getJobGroupName(), text(24, kOrange), {240, y});
        y -= 26;
    }
    placeLabel(window, "がオープン！", text(15, kBlack), {240, y + 26 - 25});
}

void VQGameKessanLayer::creditCoins() {
    const int coins = m_kessan->getCoin();
    VQAvatarItemData* reward = VQAvatarItemData::create();
    reward->setCoin(coins);
    boardlink::queueRewardPopup(reward);
    VQAvatar* avatar = VQAvatar::getInstance();
    avatar->setCoin(avatar->getCoin() + coins);
    boardlink::showHeaderValue(boardlink::HeaderValue::coin, avatar->getCoin(), coins);
}

void VQGameKessanLayer::creditPoints() {
    const int points = m_kessan->getPoint();
    VQAvatarItemData* reward = VQAvatarItemData::create();
    reward->setPoint(points);
    boardlink::queueRewardPopup(reward);
    VQAvatar* avatar = VQAvatar::getInstance();
    avatar->setPoint(avatar->getPoint() + points);
    boardlink::showHeaderValue(boardlink::HeaderValue::point, avatar->getPoint(), points);
}

// ---- Taps ----------------------------------------------------------------------------------------------------

void VQGameKessanLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this, button](int tag) {
        if (tag == VQGameWindow::kBodyTag) {
            const auto* name = std::any_cast<std::string>(&button->getUserObject());
            if (!name) return false;
            if (*name == "kessan")
                tag = kKessanNextTag;
            else if (*name == "ranking")
                tag = kRankingNextTag;
            else if (*name == "gottenseibonus")
                tag = kTenseiBonusNextTag;
            else if (*name == "gotitem")
                tag = kItemNextTag;
            else if (*name == "gotcoin")
                tag = kCoinNextTag;
            else if (*name == "gotpoint")
                tag = kPointNextTag;
            else if (*name == "gotjob")
                tag = kJobNextTag;
            else if (*name == "thanks")
                tag = kThanksNextTag;
            else
                return false;
        } else if (tag == kKessanNextTag) {
            // The goal message's backdrop bears the breakdown's tag: while the message shows, it opens the breakdown.
            VQGameWindow* shown = m_currentWindow;
            if (shown && shown->getType() == VQGameWindowTypeText) tag = kGoalNextTag;
        }
        switch (tag) {
            case kGoalNextTag: showKessan(); return true;
            case kKessanNextTag: showOwnRanking(); return true;
            case kRankingNextTag: showGotTenseiBonus(); return true;
            case kTenseiBonusNextTag: showGotItem(); return true;
            case kItemNextTag: showGotCoin(); return true;
            case kCoinNextTag: showGotPoint(); return true;
            case kPointNextTag: showGotJob(); return true;
            case kJobNextTag: showEventContributionTop(); return true;
            case kRetryTag: callNextStep(this, [this] { end(); }); return true;
            case kBuyTag: showChargingItem(); return true;
            case kPostEntryTag: showEventContributionAgreement(); return true;
            case kPostSkipTag: showEventContributionCancel(); return true;
            case kSkipYesTag:
                if (engine::Node* question = getChildByTag(kSkipQuestionTag)) {
                    question->runAction(engine::RemoveSelf::create());
                }
                showTenseiBoard();
                return true;
            case kSkipNoTag:
                if (engine::Node* question = getChildByTag(kSkipQuestionTag)) {
                    question->runAction(engine::RemoveSelf::create());
                }
                return true;
            case kAgreeTag: showEventContributionInput(); return true;
            case kAgreementBackTag: showEventContributionTop(); return true;
            case kInputConfirmTag: acceptInput(); return true;
            case kInputBackTag: showEventContributionAgreement(); return true;
            case kSubmitTag: sendPost(); return true;
            case kConfirmBackTag: showEventContributionInput(); return true;
            case kThanksNextTag: showTenseiBoard(); return true;
            default: return false;
        }
    });
}
