/*
 * Turns facts about a player into rows of a label picture and a text. The public methods pick the
 * picture and format the value, then hand both to addRow, which places them and counts the row in
 * m_rowCount. That count alone decides the height of the next row, so the order of the calls is
 * the order on the screen, from the bottom up.
 */
#include "app/widgets/VQGameBridalPlayerDetailLayer.h"

#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELStringUtil.h"

namespace {

constexpr Color kHeartColor{255, 41, 135};

std::string moneyText(std::int64_t money) {
    return KelKit::KELStringUtil::moneyFormat(money, "$", "");
}

}  // namespace

// The height of this row's own picture sets the step for all rows below it, so even spacing relies
// on pictures of equal height. With pictures 15 high, the rows start at 0, 20 and 40.
void VQGameBridalPlayerDetailLayer::addRow(const std::string& labelImage, const std::string& text, Color color) {
    engine::Sprite* label = engine::Sprite::create(labelImage);
    label->setAnchorPoint({0, 0});
    const Size size = label->getContentSize();
    const float y = (size.height + kRowGap) * static_cast<float>(m_rowCount);
    label->setPosition({0, y});
    addChild(label);
    // Text and picture are both anchored at their lower-left corner and share y, so their bottom
    // edges line up; a picture 40 wide puts the text at x 47.
    placeLabel(this, text, {.font = "Arial", .size = 13, .color = color, .anchor = {0, 0}}, {size.width + kTextGap, y});
    ++m_rowCount;
}

void VQGameBridalPlayerDetailLayer::addID(const std::string& id) {
    addRow("friend_detail_id.png", id);
}

void VQGameBridalPlayerDetailLayer::addName(const std::string& name) {
    addRow("friend_detail_name.png", name);
}

void VQGameBridalPlayerDetailLayer::addHeart(int hearts) {
    addRow("friend_detail_heart.png", "×" + std::to_string(hearts), kHeartColor);
}

void VQGameBridalPlayerDetailLayer::addMasu(int masu) {
    addRow("friend_detail_mas.png", std::to_string(masu) + "マス");
}

void VQGameBridalPlayerDetailLayer::addMarried(const std::string& partner) {
    addRow("friend_detail_married.png", partner);
}

void VQGameBridalPlayerDetailLayer::addMoney(std::int64_t money) {
    addRow("friend_detail_dollar.png", moneyText(money));
}

void VQGameBridalPlayerDetailLayer::addJob(const std::string& job) {
    addRow("friend_detail_job.png", job);
}

// Takes the sex as stored in the player record; VQBridalPlayer turns it into the name to show.
void VQGameBridalPlayerDetailLayer::addSex(const std::string& sex) {
    addRow("friend_detail_sex.png", VQBridalPlayer::getSexName(sex));
}

void VQGameBridalPlayerDetailLayer::addTotalAssets(std::int64_t total) {
    addRow("friend_detail_totalassets.png", moneyText(total));
}
