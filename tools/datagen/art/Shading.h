// Gradients and textures over the palette's ramps: ordered (Bayer) dithering
// between neighbouring ramp entries and deterministic value noise.
#pragma once

#include <cstdint>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

// The ramp entry for a level 0..1 at (x, y), dithered with a 4 x 4 matrix.
uint8_t ditheredShade(const Ramp& ramp, double level, int x, int y);

// A top-to-bottom gradient from level `top` to level `bottom`.
void verticalGradient(Canvas& canvas, Rect area, const Ramp& ramp, double top, double bottom);

// Smooth noise 0..1, repeatable for a seed; `scale` is the feature size in
// pixels. With a period (a multiple of the scale) the noise repeats every
// period pixels both ways, so map tiles join without seams.
double valueNoise(int x, int y, double scale, uint32_t seed, int period = 0);

// Noise with three octaves, 0..1.
double layeredNoise(int x, int y, double scale, uint32_t seed, int period = 0);

// Fills the area with the ramp between levels low and high, driven by noise.
// Levels are quantised to whole ramp steps (no dithering) so the texture
// stays in runs of equal colour.
void noiseTexture(Canvas& canvas, Rect area, const Ramp& ramp, double low, double high, double scale,
                  uint32_t seed, int period = 0);

// Scatters single pixels of a colour over the area, about `density` of them.
void sprinkle(Canvas& canvas, Rect area, uint8_t colour, double density, uint32_t seed);

// Re-tones the pixels of colour `base` inside the box as a rounded shape lit
// from the upper left: four flat steps of the ramp between levels low and
// high (lift brightens the whole shape).
void shadeRound(Canvas& canvas, Rect box, uint8_t base, const Ramp& ramp, double low, double high, double lift = 0.0);

// A hash of (x, y, seed), uniform in 0..1.
double hashUnit(int x, int y, uint32_t seed);
