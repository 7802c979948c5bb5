#pragma once

#include <string>
#include <vector>

#include "data/Constants.h"

class VQGameEvent;

// How the result window of an event looks: its effect class, the frame animation and banner that the class brings,
// and the picture of the reward. Plain rules, decided by the event alone.

/// The class of an event's result, the first that holds in this order.
enum class EventEffect { kyuyo, points, gain, specialRise, rise, specialFall, fall, tickets, hearts, none };
EventEffect effectOf(const VQGameEvent& event);

/// A frame animation and the sections it plays, the last one looping; no file for none.
struct EventAnimation {
    std::string file;
    std::vector<std::string> sections;
};
EventAnimation animationOf(const VQGameEvent& event, EventEffect effect);

/// The banner over the window and the figure under it; empty names for none.
struct EventBanner {
    std::string top;
    std::string figure;
};
EventBanner bannerOf(const VQGameEvent& event, EventEffect effect);

/// What the event gives, as a picture: a property, an item, coins, LOVE tickets or points. A partner's hearts are
/// shown by the partner's figure instead, which `heart` says.
struct EventReward {
    std::string picture;
    Point centre{0, 0};
    bool heart = false;
    /// The window becomes the LOVE event window.
    bool loveWindow = false;
};
EventReward rewardOf(const VQGameEvent& event, const std::string& sex);

/// The banner and the figure of the event windows.
inline constexpr Point kBannerCentre{240, 286};
inline constexpr Point kFigureCentre{240, 97};
