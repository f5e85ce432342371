#include "scenes/story/MapOverview.h"

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"

namespace {

using namespace layout::mapOverview;

constexpr int kBlinkMs = 100;
constexpr int kLetGoLookMs = 5;
constexpr int kDrawnCells = kMapSize - 1;  // the last column and row stay undrawn

// The swatch of a cell by what the party knows of it; none for impassable ground.
const layout::Area* swatchFor(uint8_t terrain, uint8_t overlayByte) {
    if (terrain == 0) return nullptr;
    if ((overlayByte & kExploredBit) == 0) return &kUnexploredSwatch;
    const int overlay = overlayByte & kOverlayBits;
    if (overlay == 0) return terrain == 9 ? &kIceSwatch : &kLandSwatch;
    if (inRange(overlay, 1, 5) || inRange(overlay, 11, 15)) return &kTownSwatch;
    if (overlay == 20) return &kGeneratorSwatch;
    if (inRange(overlay, 21, 25)) return &kCampSwatch;
    if (overlay == 30) return &kSalanUnitSwatch;
    if (inRange(overlay, 31, 35)) return &kSalanPlaceSwatch;
    return &kOtherSwatch;
}

void copySwatch(Game& game, const layout::Area& swatch, int x, int y) {
    const layout::Rect& r = swatch.rect;
    copyBlock(game, kScenePage, r.left, r.top, r.width(), r.height(), kScenePage,
              kMap.rect.left + kCellPixels * x, kMap.rect.top + kCellPixels * y);
}

// A button down now, or a left click made and let go since the last look.
bool clicked(Game& game) {
    readLeftPress(game);
    return game.input.mouseButtonState != 0 || game.input.pressCount > 0;
}

}  // namespace

// The overview keeps its palette: the overworld is drawn in it afterwards.
void showMapOverview(Game& game) {
    const GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::mapOverview::kPicture);
    for (int x = 0; x < kDrawnCells; ++x)
        for (int y = 0; y < kDrawnCells; ++y)
            if (const layout::Area* swatch = swatchFor(terrainAt(state, x, y), state.objectMap[cellIndex(x, y)]))
                copySwatch(game, *swatch, x, y);
    copyPage(game, kScenePage, kComposePage);
    copySwatch(game, kPartySwatch, state.partyX, state.partyY);

    // The mark blinks until a fresh click; the button of the map command,
    // still held when the overview opens, does not end it at once.
    while (mouseButtons(game) != 0) pauseMs(game, kLetGoLookMs);
    readLeftPress(game);
    for (;;) {
        showPage(game, kScenePage);
        pauseMs(game, kBlinkMs);
        if (clicked(game)) break;
        showPage(game, kComposePage);
        pauseMs(game, kBlinkMs);
        if (clicked(game)) break;
    }
}
