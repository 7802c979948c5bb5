#pragma once

#include <string>

#include "love/socket/VQSocketManagerDelegate.h"
#include "toolkit/views/KELView.h"

class VQGameBridalGameFrame;

/// Between the socket manager and one love game: it takes the game role, puts the screen of the agreed game on the
/// main-menu overlay and hands the server's game events on to it. It draws nothing; the lobby keeps it as a child
/// after the game, and its weak hold on the role lets go of it by itself when it dies, so that a newer container
/// keeps the role.
class VQGameBridalGameLayer : public KelKit::KELView, public VQSocketManagerDelegate {
public:
    static VQGameBridalGameLayer* create(VQBridalGameType type, const std::string& nickName, int itemID, int fItemID,
                                         int car, int heart, bool flag) {
        return engine::create<VQGameBridalGameLayer>(type, nickName, itemID, fItemID, car, heart, flag);
    }
    using KelKit::KELView::init;
    bool init(VQBridalGameType type, const std::string& nickName, int itemID, int fItemID, int car, int heart,
              bool flag);

    VQBridalGameType getGameType() const { return m_gameType; }
    /// The game's screen while it is open.
    VQGameBridalGameFrame* getGameLayer() const { return m_gameLayer; }
    /// The game's screen is open, on the overlay or waiting for it.
    bool isPlaying() const;
    /// The player's own connection is gone: the open screen closes without a word to the server.
    void abandon();

    void didEndGameConnect() override;
    void didEndGameDisconnect() override;
    void didEndQuestionSend(int no, const std::string& question, const std::string& answers) override;
    void didEndQuestionAnswered(int answer, int partnerAnswer) override;
    void didEndQuestionResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                              int nextTotalHeart, double nextUpveSalary) override;
    void didEndStopWatchStart() override;
    void didEndStopWatchResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                               int nextTotalHeart, double nextUpveSalary, float time, float partnerTime,
                               float averageTime) override;
    void didEndMeetingStart() override;
    void didEndMeetingResult(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                             int nextTotalHeart, double nextUpveSalary, int pos, int partnerPos) override;

private:
    /// The open screen when it is a game of that kind.
    template <class Screen>
    Screen* screen(VQBridalGameType type) const;

    VQBridalGameType m_gameType = VQBridalGameTypeNone;
    engine::Weak<VQGameBridalGameFrame> m_gameLayer;
};
