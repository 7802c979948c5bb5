#pragma once

#include "engine/core/Geometry.h"

// What every screen places things with: the design space, the shared font and the size of the scrolling lists.

using engine::Color;
using engine::Point;
using engine::Rect;
using engine::Size;

/// Passed as a position, the zero point asks the window helpers for their own default place.
inline constexpr Point kPointZero{0, 0};
inline constexpr Size kSizeZero{0, 0};
inline constexpr Rect kRectZero{0, 0, 0, 0};
inline constexpr const char* kEmptyText = "";

/// The 480×320 points that every screen is laid out in, shown whole on any display.
inline constexpr Size kDesignSize{480, 320};
inline constexpr Point kDesignCentre{240, 160};

/// The font of the large number labels: board numbers, money, the roulette wheel, ratios in message windows.
inline constexpr const char* kTitleFont = "fonts/UbuntuTitling-Bold.ttf";

// The scrolling lists of the coin shop, the exchange shop and the proposal screens.
inline constexpr Size kListRowSize{453, 55};
/// The gap between two rows, kept as a size so that it adds to a row's size.
inline constexpr Size kListRowGap{0, 5};
inline constexpr Size kListFrameSize{453, 265};
