#pragma once

#include <string>

class VQAvatarItemData;

namespace KelKit {
class KELView;
}

// What the LOVE time screens ask of the board and of the main-menu overlay, which are built after them: closing on
// their queues, the car's seats, the side panel's counts and the music. Only LoveBoardCalls.cpp knows the board.

/// The screen leaves the board's queue.
void leaveBoard(KelKit::KELView* screen);
/// The screen goes on the main-menu overlay, at once when it shows nothing, else behind what waits there.
void showOnOverlay(KelKit::KELView* screen);
/// The screen leaves the main-menu overlay's queue.
void leaveOverlay(KelKit::KELView* screen);
/// The overlay's shown view goes; those that wait keep waiting.
void leaveOverlayCurrent();
/// Whether the screen is the one the overlay shows now.
bool isOverlayCurrent(const KelKit::KELView* screen);

/// Queues the reward popup of a present on the main-menu overlay.
void queuePresentPopup(VQAvatarItemData* present);

/// The spouse and the children on the player's car, from the life.
void redrawCarPins();

/// The counts of the board's side panel; a change pops a balloon there. The account is not touched.
enum class LovePanelValue { coin, loveTicket, point };
void showLovePanelChange(LovePanelValue value, int total, int change);
