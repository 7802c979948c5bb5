/*
 * Creates the game screen for a given type, puts it on the overlay and passes the socket manager's
 * game messages on to it. The screen is not a child of this layer, which only keeps a reference
 * and asks whether the game is still open before using it. Messages for one kind of game go
 * through screen(), which drops them when another kind is running or the game has closed.
 * Connection changes go to whichever game is open.
 */
#include "love/games/VQGameBridalGameLayer.h"

#include "love/LoveBoardCalls.h"
#include "love/games/VQGameBridalGameMeetingLayer.h"
#include "love/games/VQGameBridalGameQuestionLayer.h"
#include "love/games/VQGameBridalGameStopWatchLayer.h"
#include "love/socket/VQSocketManager.h"

// A type without a game still returns true and leaves no game behind, so success here does not
// mean that one is running; isPlaying tells that.
bool VQGameBridalGameLayer::init(VQBridalGameType type, const std::string& nickName, int itemID, int fItemID,
                                 int /*car*/, int heart, bool flag) {
    if (!KELView::init()) return false;
    // Registered before the game is created, so this layer is already the delegate when the game
    // begins.
    VQSocketManager::getInstance()->setDelegateGame(this);
    m_gameType = type;
    VQGameBridalGameFrame* game = nullptr;
    switch (type) {
        case VQBridalGameTypeQuestion:
            game = VQGameBridalGameQuestionLayer::create(nickName, itemID, fItemID, heart, flag, false);
            break;
        case VQBridalGameTypeStopWatch:
            game = VQGameBridalGameStopWatchLayer::create(nickName, itemID, fItemID, heart, flag, false);
            break;
        case VQBridalGameTypeMeeting:
            game = VQGameBridalGameMeetingLayer::create(nickName, itemID, fItemID, heart, flag, false);
            break;
        default: break;
    }
    // Set before the screen is shown. Until this line the handlers below do not reach the new
    // game.
    m_gameLayer = game;
    if (game) showOnOverlay(game);
    return true;
}

// The cast has no check at run time. It holds because init creates exactly one class for each
// type, so a caller must pair the type with that class. A stopwatch message during a question game
// gets null here and is ignored.
template <class Screen>
Screen* VQGameBridalGameLayer::screen(VQBridalGameType type) const {
    VQGameBridalGameFrame* game = m_gameLayer;
    if (m_gameType != type || !game || !game->isOpen()) return nullptr;
    return static_cast<Screen*>(game);
}

bool VQGameBridalGameLayer::isPlaying() const {
    VQGameBridalGameFrame* game = m_gameLayer;
    return game && game->isOpen();
}

void VQGameBridalGameLayer::abandon() {
    // Needs no isOpen check, as the frame's own abandon returns early once it is closed.
    if (VQGameBridalGameFrame* game = m_gameLayer) game->abandon();
}

void VQGameBridalGameLayer::didEndGameConnect() {
    VQGameBridalGameFrame* game = m_gameLayer;
    // Every game has this method through the frame, so no type is compared.
    if (game && game->isOpen()) game->reconnect();
}

void VQGameBridalGameLayer::didEndGameDisconnect() {
    VQGameBridalGameFrame* game = m_gameLayer;
    if (game && game->isOpen()) game->disconnect();
}

void VQGameBridalGameLayer::didEndQuestionSend(int no, const std::string& question, const std::string& answers) {
    // A question that arrives after the screen has closed is dropped here.
    if (auto* game = screen<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion)) {
        game->start(no, question, answers);
    }
}

void VQGameBridalGameLayer::didEndQuestionAnswered(int answer, int partnerAnswer) {
    if (auto* game = screen<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion)) {
        game->answered(answer, partnerAnswer);
    }
}

void VQGameBridalGameLayer::didEndQuestionResult(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                                 double upveSalary, int nextTotalHeart, double nextUpveSalary) {
    if (auto* game = screen<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion)) {
        game->result(heart, propose, childrenM, childrenF, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary);
    }
}

void VQGameBridalGameLayer::didEndStopWatchStart() {
    if (auto* game = screen<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch)) game->start();
}

void VQGameBridalGameLayer::didEndStopWatchResult(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                                  double upveSalary, int nextTotalHeart, double nextUpveSalary,
                                                  float time, float partnerTime, float averageTime) {
    if (auto* game = screen<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch)) {
        // The first eight values are common to all three games; the times follow in the order own,
        // partner's, average. Several neighbours share a type, so the compiler would not notice a
        // swap.
        game->result(heart, propose, childrenM, childrenF, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary, time,
                     partnerTime, averageTime);
    }
}

void VQGameBridalGameLayer::didEndMeetingStart() {
    if (auto* game = screen<VQGameBridalGameMeetingLayer>(VQBridalGameTypeMeeting)) game->start();
}

void VQGameBridalGameLayer::didEndMeetingResult(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                                double upveSalary, int nextTotalHeart, double nextUpveSalary, int pos,
                                                int partnerPos) {
    if (auto* game = screen<VQGameBridalGameMeetingLayer>(VQBridalGameTypeMeeting)) {
        // The two positions come last, the player's own before the partner's.
        game->result(heart, propose, childrenM, childrenF, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary, pos,
                     partnerPos);
    }
}
