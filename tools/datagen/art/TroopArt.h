// The party's troops: portraits of the five troop types for the recruiting
// office, and the 13 x 13 battle figures of the six unit classes.
#pragma once

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"
#include "datagen/art/Sprites.h"

// Troop type 0..4 (EISSTOCKWERFER .. SCHLITTENFAHRERINNEN) as a 50 x 52
// portrait with its top-left at (x, y).
void drawTroopPortrait(Canvas& canvas, int troopType, int x, int y);

// Battle class 1..6 (ARBEITER, then troop types 0..4) facing right, in a
// 13 x 13 grid; 'c' is the coat, drawn in the side's colour.
const SpriteRows& unitFigure(int unitClass);
// The figure drawn at (x, y) in the coat colours of its side.
void drawUnit(Canvas& canvas, int unitClass, int x, int y, const Ramp& coat, bool facingLeft);
