#include "screen/RiseReveal.h"

#include <algorithm>

#include "screen/Blocks.h"
#include "screen/Pages.h"

namespace {

// Each frame is held for as long as its page copies took on the machines of
// its day, about a refresh of the display (70 a second): without it the
// window, which shows the screen at delays and reads, would show only the
// last frame.
constexpr int kFrameMs = 14;

}  // namespace

void riseReveal(Display& display, const layout::Rise& rise) {
    const layout::Rect& strip = rise.strip->rect;
    traceScene(display, trace::rise, int{strip.left}, int{strip.top}, strip.width(), strip.height(), int{rise.background}, int{rise.x},
               int{rise.fromRow}, int{rise.aboveRow}, int{rise.step});
    int height = 1;
    for (int y = rise.fromRow; y > rise.aboveRow; y -= rise.step) {
        copyPage(display, rise.background, kComposePage);
        copyBlockTransparent(display, kFramePage, strip.left, strip.top, strip.width(), height, kComposePage, rise.x, y);
        copyPage(display, kComposePage, kScreenPage);
        display.platform.delayMs(kFrameMs);
        if (height < strip.height()) height = std::min(height + rise.step, strip.height());
    }
}
