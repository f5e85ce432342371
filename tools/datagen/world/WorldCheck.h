// The design rules of a playable world: what the story, the view, the
// marching Salan and the new world order rely on. Each violation is one
// line of plain text; a world that passes yields none.
#pragma once

#include <string>
#include <vector>

#include "ground/GameState.h"
#include "datagen/world/TileTable.h"

std::vector<std::string> checkWorld(const GameState& world, const TileTable& tiles);

// The fighters of the five fighting types an object holds.
int fightersOf(const WorldObject& object);
// An enemy camp the hired party of the loyalty test beats with men to spare.
bool isWeakCamp(const WorldObject& object);
// The men the Salan's castle gathers at worst: every camp but the eight
// weakest, the workers counted eight times.
long salanCastleMenAtWorst(const GameState& world);
