// The twelve commands of the overworld's command bar. Each opens the scene
// for the object on the party's cell, or refuses with a message box.
#pragma once

#include <array>

#include "ground/Game.h"
#include "screen/Layout.h"

constexpr int kCommandCount = 12;

// Command 0..11 by its place on the bar, left to right.
void runCommand(Game& game, int command);

// A button of the right-hand panel or a command icon, with the name the
// panel's note field and the help page give it.
struct NamedButton {
    const layout::Area* area;
    const char* name;
};
constexpr int kPanelButtonCount = 8;
// The eight panel buttons, then the twelve icons left to right.
const std::array<NamedButton, kPanelButtonCount + kCommandCount>& namedButtons();
// The name of the button or icon at screen (x, y), or nullptr.
const char* buttonNameAt(int x, int y);
