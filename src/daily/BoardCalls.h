#pragma once

class VQAvatarItemData;

namespace KelKit {
class KELView;
}

// What the day's screens ask of the board and of the main-menu overlay, which are built after them: closing on
// their queues, the reward popups, and the values of the board's side panel. Only BoardCalls.cpp knows those two.

/// The screen leaves the board's queue, and the board goes on by the screen's tag.
void closeOnBoard(KelKit::KELView* screen);
/// The screen leaves the main-menu overlay's queue.
void closeOnOverlay(KelKit::KELView* screen);

/// Gives a coin, LOVE ticket or point reward the name and hint of its kind, as the reward popup shows it.
void normaliseReward(VQAvatarItemData* reward);
/// Queues the reward popup of the record on the main-menu overlay.
void queueRewardPopup(VQAvatarItemData* reward);

/// The counts of the board's side panel; a change pops a balloon there. The account is not touched.
enum class SidePanelValue { coin, loveTicket, point };
void showSidePanelChange(SidePanelValue value, int total, int change);
/// Every header value of the board again, from the life and the account.
void redrawBoardHeader();
