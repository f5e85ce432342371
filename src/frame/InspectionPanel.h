// The scrolling list of the world's places and forces, six rows at a time.
// Some kinds are always listed; others once the party has stood on them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ground/Game.h"

constexpr int kInspectionCountLimit = 314;
constexpr int kInspectionRows = 6;

struct InspectionList {
    std::array<int16_t, kObjectCount> entries{};  // entry 0 unused, then the objects, then 0
    int count = 1;                                // one more than the objects listed, at most 314
};

InspectionList buildInspectionList(const GameState& state);

// One row as the panel writes it; object 0 is a blank row.
struct InspectionRow {
    std::string name;
    std::string x;
    std::string y;
    std::string label;
};

InspectionRow describeInspectionEntry(const GameState& state, int object);

// The first row shown after a click at row clickY of the scroll buttons,
// or nothing when the click hit none of them.
std::optional<int> scrollInspection(int top, int count, int clickY);

// Opens from the overworld's corner; returns when the close button is clicked.
void showInspectionPanel(Game& game);
