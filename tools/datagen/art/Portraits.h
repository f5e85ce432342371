// The people who talk to the party, drawn large: head-and-shoulder busts
// for the strip of a talk of two speakers and the cease-fire, and the story
// keeper's face of the intro in the states his frames show.
#pragma once

#include <cstdint>
#include <string>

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
extern const BustLook kPrince;
extern const BustLook kSalanEnvoy;
extern const BustLook kCleaningLady;
extern const BustLook kNewspaperWoman;
extern const BustLook kActress;
extern const BustLook kDancer;
}  // namespace bust

// A bust about 60 wide and 62 high whose shoulders stand on row `bottom`,
// lit from the left.
void drawBust(Canvas& canvas, int centreX, int bottom, const BustLook& look);

// The strip along the bottom (rows 130..199) of a talk of two speakers:
// the first speaker's bust framed in its place left of the words (the
// picture's "first speaker's bust"), plain ground under the words and in the
// block the game copies over the bust while the other one speaks.
void drawSpeakerStrip(Canvas& canvas, const std::string& picture, const BustLook& first);

// Two busts side by side along the bottom, where no words run.
void drawBustPair(Canvas& canvas, const BustLook& left, const BustLook& right);

// The story keeper's face in the intro, in the 75 x 71 area at its top-left
// (x, y); his mouth and eyes as the frames show them.
enum class Mouth { Shut, Half, Open, Wide };
void drawKeeperFace(Canvas& canvas, int x, int y, Mouth mouth, bool eyesClosed);
