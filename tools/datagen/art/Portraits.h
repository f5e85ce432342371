// The people who talk to the party, drawn large: head-and-shoulder busts
// for the strip where two speakers sit side by side, and the story
// keeper's face of the intro in the states his frames show.
#pragma once

#include <cstdint>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

enum class Headwear { Crown, Hood, Fur, Kerchief, Hair, Spikes, Cap };

struct BustLook {
    Ramp coat;
    Ramp hair;  // hair, or the headwear's colour
    Headwear headwear;
    Ramp skin;
    uint8_t eyes;
    bool beard;
    uint8_t trim;  // collar and badge; colour 0 for none
};

namespace bust {
extern const BustLook kPantra;
extern const BustLook kLeader;  // the party's leader, the other speaker
extern const BustLook kPrince;
extern const BustLook kSalanEnvoy;
extern const BustLook kCleaningLady;
extern const BustLook kNewspaperWoman;
extern const BustLook kActress;
extern const BustLook kDancer;
}  // namespace bust

// A bust about 58 wide and 62 high whose shoulders stand on row `bottom`.
// It keeps to the darker half of its ramps so white words typed over it
// still read.
void drawBust(Canvas& canvas, int centreX, int bottom, const BustLook& look);

// The strip along the bottom (rows 130..199) where two speakers sit side
// by side: the first at the left, the other in the area the game copies
// over the first when the other speaks. Both sit on the same flat ground,
// so the copy leaves no seam; right of them the ground stays calm for the
// words. Returns the ground colour.
uint8_t drawSpeakerStrip(Canvas& canvas, const BustLook& first, const BustLook& other);

// The story keeper's face in the intro, in the 75 x 71 area at its top-left
// (x, y); his mouth and eyes as the frames show them.
enum class Mouth { Shut, Half, Open, Wide };
void drawKeeperFace(Canvas& canvas, int x, int y, Mouth mouth, bool eyesClosed);
