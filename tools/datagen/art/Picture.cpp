/*
 * Creates blank canvases that carry the game's glyphs and turns finished ones into file bytes. A
 * maker starts with screenCanvas or boxCanvas, draws, then passes the canvas to one encoder. Full
 * screens must be 320 x 200 or std::invalid_argument is thrown.
 */
#include "datagen/art/Picture.h"

#include <stdexcept>

#include "datagen/FontMaker.h"
#include "datagen/Pcx.h"
#include "datagen/art/Layouts.h"

Canvas screenCanvas(const BuildContext& context, uint8_t background) {
    return Canvas(320, 200, gameGlyphs(context.source), background);
}

Canvas boxCanvas(const BuildContext& context, int width, int height, uint8_t background) {
    return Canvas(width, height, gameGlyphs(context.source), background);
}

std::vector<uint8_t> mcpFile(const Canvas& screen) {
    if (screen.width() != 320 || screen.height() != 200) throw std::invalid_argument("an .MCP is 320 x 200");
    return encodeMcp(screen.pixels());
}

std::vector<uint8_t> picFile(const Canvas& screen) {
    if (screen.width() != 320 || screen.height() != 200) throw std::invalid_argument("a .PIC is 320 x 200");
    return screen.pixels();
}

std::vector<uint8_t> mcbFile(const Canvas& box, const std::string& name) {
    // The name only selects the origin stored beside the size; the pixels are encoded as they are.
    const BoxOrigin origin = boxOrigin(name);
    return encodeMcb(box.pixels(), box.width(), box.height(), origin.x, origin.y);
}
