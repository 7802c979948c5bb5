#pragma once

#include <string>

#include "love/games/VQGameBridalGameFrame.h"

/// The fields of a meeting-place result, as the game keeps them until the arrival has played.
struct VQGameBridalGameMeetingResult {
    int m_heart = 0;
    int m_propose = 0;
    int m_pos = 0;
    /// Kept as a float, read back as a whole number.
    float m_partnerPos = 0;
    int m_childrenM = 0;
    int m_childrenF = 0;
    int m_totalHeart = 0;
    double m_upveSalary = 0;
    int m_nextTotalHeart = 0;
    double m_nextUpveSalary = 0;
};

/// The meeting place: the man flicks his car off to the left, and the strength of the flick's last step decides
/// where it stops, at the cafe, the park or the station; the woman guesses where they will meet and taps it. The
/// car's arrival plays for four seconds before the result.
class VQGameBridalGameMeetingLayer : public VQGameBridalGameFrame {
public:
    enum Tag {
        kBackgroundTag = 2,
        kCafeTag = 101,
        kParkTag = 102,
        kStationTag = 103,
        kFigureTag = 113,
    };
    static constexpr float kDriveSeconds = 1.5f;
    static constexpr float kArrivalSeconds = 4;

    static VQGameBridalGameMeetingLayer* create(const std::string& nickName, int itemID, int fItemID, int heart,
                                                int flag, bool restore) {
        return engine::create<VQGameBridalGameMeetingLayer>(nickName, itemID, fItemID, heart, flag, restore);
    }
    VQGameBridalGameMeetingLayer();
    using VQGameBridalGameFrame::init;
    bool init(const std::string& nickName, int itemID, int fItemID, int heart, int flag, bool restore);

    /// The place that the last movement step of a flick chooses, 0 for none; nothing when the step leaves the
    /// place as it was.
    static std::optional<int> placeOfStep(Point previous, Point current);
    /// The arrival section, before the car's colour, of the man's and the woman's places; empty outside 1 to 3.
    static std::string arrivalSection(int manPlace, int womanPlace);

    void start();
    void result(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                int nextTotalHeart, double nextUpveSalary, int pos, int partnerPos);
    void disconnect() override;

    void setPlace(int tag);
    void showPlace(int place);
    void startAction();
    void endAction(int place);
    void startActionResult();
    void endActionResult();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    int getPlace() const { return m_place; }

protected:
    void sendStart() override;
    void sendEnd() override;
    void afterResultTexts() override;

private:
    static bool isMan();
    KelKit::KELView* places() const { return body(); }
    void placeFigure(int itemID, int fItemID, const std::string& sex, int place, float y);

    bool m_isStarted = false;
    int m_place = 0;
    bool m_resultIn = false;
    VQGameBridalGameMeetingResult m_result;
};
