/*
 * Draws the outlines of click areas into a page while showHotspots is on.
 */
#include "core/ClickArea.h"

namespace {

void plotDash(uint8_t* page, int x, int y) {
    // Points off the page are dropped, since an area may reach past its edge.
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    // Sums 0 and 1 give black, 2 and 3 white, making dashes two pixels long.
    page[y * kScreenWidth + x] = ((x + y) / 2) % 2 ? 255 : 0;
}

}  // namespace

void outlineClickAreas(Game& game, int page, std::initializer_list<ClickArea> areas) {
    if (!game.showHotspots) return;
    uint8_t* pixels = game.page(page);
    for (const ClickArea& area : areas) {
        for (int x = area.left; x <= area.right; ++x) {
            plotDash(pixels, x, area.top);
            plotDash(pixels, x, area.bottom);
        }
        for (int y = area.top; y <= area.bottom; ++y) {
            plotDash(pixels, area.left, y);
            plotDash(pixels, area.right, y);
        }
    }
}
