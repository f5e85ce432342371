// The review picture of a whole world: every cell coloured by its terrain,
// every overlay marked in its kind's colour, names of the places written
// beside them, a grid every ten cells with its coordinates.
#pragma once

#include "ground/GameState.h"
#include "datagen/FontMaker.h"
#include "datagen/world/TileTable.h"
#include "platform/PngShot.h"

RgbImage drawWorldPicture(const GameState& world, const TileTable& tiles, const GlyphTable& glyphs);
