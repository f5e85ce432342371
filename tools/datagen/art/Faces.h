// Large faces of the ones the party deals with in an encounter: the Salan
// commander, the neutral prince's captain and a gang's boss. About 70 x 80
// pixels, head and shoulders, centred at (centreX, top).
#pragma once

#include "datagen/art/Canvas.h"

enum class Speaker { SalanCommander, CastleCaptain, GangBoss };

void drawSpeakerFace(Canvas& canvas, Speaker speaker, int centreX, int top);
