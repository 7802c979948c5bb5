#pragma once

#include <cstdint>
#include <string>

class VQAvatarItemData;

namespace KelKit {
class KELView;
}

// What the screens of a life's course (events, job training, the crossroads and the settlement) ask of the board
// and of the main-menu overlay, which are built after them. Only BoardLink.cpp knows those two.
namespace boardlink {

/// The screen leaves the board's queue, and the board goes on by the screen's tag.
void closeOnBoard(KelKit::KELView* screen);
/// The board leaves the scene with its relogin flag set, and the title logs in again.
void backToTitle();

/// The header's values, each written with the balloon of its change when asked.
enum class HeaderValue { intel, vital, charm, coin, loveTicket, point };
void showHeaderValue(HeaderValue value, int total, int change, bool animate = true);
void showHeaderMoney(std::int64_t money, int change, bool animate);
void showHeaderJobName(const std::string& name);
/// The pins of the player's car follow the life's spouse and children.
void redrawCarPins();
/// The board of the working age, with the same squares.
void showWorkingAgeMap();
/// The job map with its point header and its start window; and the main board again.
void startJobMap();
void endJobMap();
/// The board's avatar says the text at once.
void boardSays(const std::string& text);

/// The reward popup of the record, queued on the main-menu overlay.
void queueRewardPopup(VQAvatarItemData* reward);
/// A screen above the board and everything on it, on the main-menu overlay's queue; and away from it again.
void openOnOverlay(KelKit::KELView* screen);
void closeOnOverlay(KelKit::KELView* screen);

}  // namespace boardlink
