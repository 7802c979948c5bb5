#pragma once

#include <string>

#include "love/games/VQGameBridalGameFrame.h"

/// The blind stopwatch: each player starts a clock with a tap and stops it with a second one. The digits show
/// only for the first three seconds, so the stop is made blind; the server compares the two times.
class VQGameBridalGameStopWatchLayer : public VQGameBridalGameFrame {
public:
    enum Tag {
        kStartAreaTag = 101,
        kStopAreaTag = 102,
        kCounterTag = 112,
        kDigitsTag = 113,
        kStartImageTag = 114,
        kStopImageTag = 115,
    };
    /// The digits are seen this long.
    static constexpr float kShownSeconds = 3;
    /// The clock stops itself here.
    static constexpr float kLongestSeconds = 30;

    static VQGameBridalGameStopWatchLayer* create(const std::string& nickName, int itemID, int fItemID, int heart,
                                                  int flag, bool restore) {
        return engine::create<VQGameBridalGameStopWatchLayer>(nickName, itemID, fItemID, heart, flag, restore);
    }
    VQGameBridalGameStopWatchLayer();
    using VQGameBridalGameFrame::init;
    bool init(const std::string& nickName, int itemID, int fItemID, int heart, int flag, bool restore);

    /// "SS:HH": whole seconds and hundredths, each cut, not rounded.
    static std::string timeText(float seconds);

    void start();
    void result(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                int nextTotalHeart, double nextUpveSalary, float time, float partnerTime, float averageTime);
    void disconnect() override;

    void startCountDown();
    void sc_setTime(float dt);
    void stopCountDown();
    void didEndCountDown();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    float getTime() const { return m_time; }

protected:
    void sendStart() override;
    void sendEnd() override;
    void addResultExtras(KelKit::KELView* resultView) override;

private:
    bool m_isStarted = false;
    float m_time = 0;
    float m_resultTime = 0;
    float m_resultPartnerTime = 0;
};
