// The twelve commands of the overworld's command bar. Each opens the scene
// for the object on the party's cell, or refuses with a message box.
#pragma once

#include <array>

#include "ground/Game.h"
#include "screen/Layout.h"
#include "screen/layout/CoreLayout.h"

// The commands by their place on the bar, left to right.
enum class Command {
    kGoods, kStatistics, kTalk, kTroops, kTeleport, kEnter,
    kScout, kAttack, kRaid, kMap, kDestroy, kVehicle,
};
constexpr int kCommandCount = 12;

constexpr const layout::Area& iconOf(Command command) { return layout::frame::kIcons[static_cast<int>(command)]; }

void runCommand(Game& game, Command command);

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
