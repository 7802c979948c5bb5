#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class JsonReader;
class VQGameWindow;

/// One LOVE time slot of the day: when it starts and ends, and the server's word on it, such as that it is on now.
class VQGameBridalListData : public engine::Object {
public:
    static VQGameBridalListData* create() { return engine::create<VQGameBridalListData>(); }
    bool init() { return true; }
    static VQGameBridalListData* createFrom(const JsonReader& slot);

    int getStartHour() const { return m_startHour; }
    void setStartHour(int hour) { m_startHour = hour; }
    int getStartMinute() const { return m_startMinute; }
    void setStartMinute(int minute) { m_startMinute = minute; }
    int getEndHour() const { return m_endHour; }
    void setEndHour(int hour) { m_endHour = hour; }
    int getEndMinute() const { return m_endMinute; }
    void setEndMinute(int minute) { m_endMinute = minute; }
    std::string getStatus() const { return m_status; }
    void setStatus(std::string status) { m_status = std::move(status); }

    /// "1回目：09:05〜09:30", with the status after it in angle brackets when there is one.
    std::string line(int number) const;

private:
    int m_startHour = 0;
    int m_startMinute = 0;
    int m_endHour = 0;
    int m_endMinute = 0;
    std::string m_status;
};

/// The day's LOVE time slots, which the board's LOVE button shows outside LOVE time: one line a slot, the slot
/// with a status in red. The close button takes the player back to the board.
class VQGameBridalListLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    enum Tag { kCloseTag = 0, kWindowTag = 1 };

    static VQGameBridalListLayer* create() { return engine::create<VQGameBridalListLayer>(); }
    bool init() override;

    VQGameWindow* makeView();
    /// The slot lines, centred as a block on the frame.
    void show();
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void getLoveTimeListCompleted(picojson::object* result, VQAPIError* error) override;

    const std::vector<engine::Ref<VQGameBridalListData>>& getListData() const { return m_listData; }

private:
    std::vector<engine::Ref<VQGameBridalListData>> m_listData;
};
