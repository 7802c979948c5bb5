/*
 * Checks the rows of a player's detail panel: what each add method writes and where the rows end
 * up. Every add call appends two children, a label picture and then a text, and the tests rely on
 * that order to find them by index. The first test builds a fresh panel per row and compares
 * contents; the second stacks five rows in one panel and compares positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/widgets/VQGameBridalPlayerDetailLayer.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using Rows = VQGameBridalPlayerDetailLayer;

// The function object lets one table drive add methods that take different argument types.
struct Row {
    std::function<void(Rows*)> add;
    const char* picture;
    const char* text;
};

class PlayerDetailTest : public WidgetTest {};

TEST_F(PlayerDetailTest, EachRowHasItsLabelAndItsValueWrittenOut) {
    const Row rows[] = {
        {[](Rows* r) { r->addID("AB12CD"); }, "friend_detail_id.png", "AB12CD"},
        {[](Rows* r) { r->addName(""); }, "friend_detail_name.png", ""},
        {[](Rows* r) { r->addHeart(0); }, "friend_detail_heart.png", "×0"},
        {[](Rows* r) { r->addMasu(12); }, "friend_detail_mas.png", "12マス"},
        {[](Rows* r) { r->addMarried("たろう"); }, "friend_detail_married.png", "たろう"},
        {[](Rows* r) { r->addMoney(1234567); }, "friend_detail_dollar.png", "$1,234,567"},
        {[](Rows* r) { r->addMoney(0); }, "friend_detail_dollar.png", "$0"},
        {[](Rows* r) { r->addJob("パティシエ"); }, "friend_detail_job.png", "パティシエ"},
        {[](Rows* r) { r->addSex("f"); }, "friend_detail_sex.png", "女性"},
        {[](Rows* r) { r->addSex("-"); }, "friend_detail_sex.png", "???"},
        {[](Rows* r) { r->addTotalAssets(1000); }, "friend_detail_totalassets.png", "$1,000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        Rows* detail = Rows::create();
        row.add(detail);
        // Asserted rather than expected, because the children are indexed right below.
        ASSERT_EQ(detail->getChildrenCount(), 2u);
        auto* label = dynamic_cast<engine::Sprite*>(detail->getChildren()[0].get());
        auto* value = dynamic_cast<engine::Label*>(detail->getChildren()[1].get());
        ASSERT_TRUE(label && value);
        EXPECT_EQ(label->getPictureName(), row.picture);
        EXPECT_EQ(value->getString(), row.text);
        // The heart count alone has its own colour. Turning one side into a std::string makes this
        // compare the text and not two pointers.
        EXPECT_EQ(value->getColor(), row.picture == std::string("friend_detail_heart.png")
                                         ? (engine::Color{255, 41, 135})
                                         : (engine::Color{0, 0, 0}));
    }
}

TEST_F(PlayerDetailTest, RowsStackUpwardsFiveApartWithTheTextBesideTheLabel) {
    Rows* detail = Rows::create();
    detail->addName("はなこ");
    // An empty name must still take up a row, or the rows above it would slide down.
    detail->addName("");
    detail->addHeart(3);
    detail->addMasu(4);
    detail->addJob("先生");
    scene->addChild(detail);
    const auto& children = detail->getChildren();
    ASSERT_EQ(children.size(), 10u);
    // The first label's size stands for all of them, so the expected places hold only while the
    // label pictures are equally large.
    const engine::Size label = children[0]->getContentSize();
    for (std::size_t row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const float y = (label.height + 5) * static_cast<float>(row);
        EXPECT_EQ(children[2 * row]->getPosition(), (engine::Point{0, y}));
        // Label and text alternate, so row 2 owns children 4 and 5. Its text starts 7 to the right
        // of the label, at the same height of 2 × (label height + 5).
        EXPECT_EQ(children[2 * row + 1]->getPosition(), (engine::Point{label.width + 7, y}));
        EXPECT_EQ(children[2 * row + 1]->getAnchorPoint(), (engine::Point{0, 0}));
    }
    EXPECT_EQ(detail->getRowCount(), 5);
}

}  // namespace
}  // namespace mirufo::test
