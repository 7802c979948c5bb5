#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bench/Tour.h"

namespace mirufo::tour {

/// One screen of the journey through every screen, and the picture that says it is on show.
struct Sight {
    std::string name;
    /// Empty for the quiet board, which the journey names itself once the start of play is over.
    std::string shows;
    /// Shows only when the server's draw gives it, in some journeys and not in others.
    bool drawn = false;
};

/// Every screen of the game, in the order a new player first meets them: the start, the board's own, those the
/// board's menus open, those of LOVE time, and those of a life's course, which come by themselves as a life is
/// played.
const std::vector<Sight>& everyScreen();

/// How the journey went: the screens of `everyScreen()` it saw, in the order it saw them, and where it stopped
/// short, when it did.
struct Journey {
    std::vector<std::string> seen;
    std::string failure;
};

/// From a new install through real taps: the registration and a new life, every screen that opens from the quiet
/// board, LOVE time with the computer players until each of its screens has shown (tickets and coins bought as
/// they run short), and then whole lives, each played to the next one's start, until every screen of a life's
/// course has shown, three at most. While no login event of its own banner has shown, she comes back the next day
/// at each turn's end, so that the next turn sends her to log in again. `atSight` is called the first time each
/// screen of `everyScreen()` is on show, while it is.
Journey visitEveryScreen(Player& player, const std::function<void(const std::string& name)>& atSight);

}  // namespace mirufo::tour
