// Screen rectangles that answer clicks; both bounds are inclusive.
#pragma once

#include <initializer_list>

#include "core/Game.h"

constexpr bool inRange(int value, int low, int high) { return value >= low && value <= high; }

struct ClickArea {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const { return inRange(x, left, right) && inRange(y, top, bottom); }
};

// Whether the last click read into mouseX and mouseY lies in the area.
inline bool clickedIn(const Game& game, const ClickArea& area) {
    return area.contains(game.input.mouseX, game.input.mouseY);
}

// mouseButtonState of a click with the right button alone: back or cancel.
constexpr int kRightButtonAlone = 2;

// Debug aid (--show-hotspots): outlines the areas on the page with a dashed
// black and white line that shows on any picture. Does nothing otherwise.
void outlineClickAreas(Game& game, int page, std::initializer_list<ClickArea> areas);
