/*
 * Shows the day's time slots in a window, one line for each slot. init() sends the request and
 * puts up the window with its pictures and close button, so the player sees an empty frame until
 * the answer arrives. The answer is read into m_listData, and show() then turns each record into a
 * label over the pictures. Closing hands the layer to leaveBoard().
 */
#include "love/VQGameBridalListLayer.h"

#include <fmt/format.h>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "love/LoveBoardCalls.h"

namespace {

constexpr auto kClose = "common_game_btn_close.png";

struct Picture {
    const char* file;
    Point offset;
};
/// From the centre of the screen, in the order they are laid.
constexpr Picture kPictures[] = {
    {"lovetime_info1.png", {0, 126}},         {"lovetime_info2.png", {-180, 126}},
    {"lovetime_info_back.png", {-2, -6}},     {"lovetime_info_frame.png", {0, 40}},
    {"window_avatar_lovetime.png", {0, -63}},
};

// Offsets from the centre of the screen: the left edge of the lines, and the height around which
// the block of lines is centred.
constexpr float kLineX = -80;
constexpr float kBlockCentreY = 40;
constexpr float kLinePitch = 18;
constexpr Color kOnColor{255, 0, 0};
constexpr Color kLineColor{0, 0, 0};
/// The longest line kept, in bytes; a longer status is cut at a whole character.
constexpr std::size_t kLineLimit = 255;

// Cuts by bytes without splitting a UTF-8 character. If a three-byte character fills bytes 254 to
// 256, byte 255 is a continuation byte, so the cut moves back to 254 and the whole character goes.
std::string cutToLimit(std::string text) {
    if (text.size() <= kLineLimit) return text;
    std::size_t end = kLineLimit;
    // Not inside a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

VQGameBridalListData* VQGameBridalListData::createFrom(const JsonReader& slot) {
    VQGameBridalListData* record = create();
    record->setStartHour(slot.integer("starthour"));
    record->setStartMinute(slot.integer("startminute"));
    record->setEndHour(slot.integer("endhour"));
    // The end minute travels under this key.
    record->setEndMinute(slot.integer("endtime"));
    record->setStatus(slot.text("status"));
    return record;
}

std::string VQGameBridalListData::line(int number) const {
    std::string text =
        fmt::format("{}回目：{:02}:{:02}〜{:02}:{:02}", number, m_startHour, m_startMinute, m_endHour, m_endMinute);
    // The limit applies to the finished line, brackets included, so an overlong status also loses
    // its closing bracket.
    if (!m_status.empty()) text += "＜" + m_status + "＞";
    return cutToLimit(std::move(text));
}

bool VQGameBridalListLayer::init() {
    if (!KELView::init()) return false;
    g_oAPI.getLoveTimeList(this);
    addChild(makeView(), 0, kWindowTag);
    return true;
}

VQGameWindow* VQGameBridalListLayer::makeView() {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeLoveEvent, nullptr, "", kOverlayImage);
    window->addButtonRightTop(this, kClose, kCloseTag);
    for (const Picture& picture : kPictures) window->addImage(picture.file, kDesignCentre + picture.offset, 1);
    return window;
}

// Labels are only added, never taken away, so this is meant to fill a window once; a second call
// would lay new lines over the old.
void VQGameBridalListLayer::show() {
    auto* window = getChildByTag<VQGameWindow>(kWindowTag);
    if (!window) return;
    const int count = static_cast<int>(m_listData.size());
    for (int i = 0; i < count; ++i) {
        const VQGameBridalListData& slot = *m_listData[i];
        const TextStyle style{.size = 14,
                              .color = slot.getStatus().empty() ? kLineColor : kOnColor,
                              .align = engine::TextAlign::left,
                              .anchor = {0, 0.5f}};
        // The first line sits half the block's height above the centre, and each later one a pitch
        // lower. Three slots give 58, 40 and 22; a single slot gives 40.
        const float y = kBlockCentreY + kLinePitch / 2 * static_cast<float>(count - 1) - kLinePitch * i;
        // Over the window's pictures.
        placeLabel(window->getContentView(), slot.line(i + 1), style, kDesignCentre + Point{kLineX, y},
                   VQGameWindow::kImageTag + 1);
    }
}

void VQGameBridalListLayer::end() {
    leaveBoard(this);
}

void VQGameBridalListLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event,
                                        engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        // Returning false tells onReleaseInside that the tag was not handled here.
        if (tag != kCloseTag) return false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQGameBridalListLayer::getLoveTimeListCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Without a good answer the window stays up with no lines, and the close button still works.
    if (!answer.ok()) return;
    m_listData = readAll<VQGameBridalListData>(answer.objects("lovetime"));
    show();
}
