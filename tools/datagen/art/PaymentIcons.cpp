// EISK9A.MCP: the recruiting office's payment icons in one row, goods 0..7
// at (32 k, 0) and the chips at (256, 0).
#include "datagen/art/GoodsIcons.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"

std::vector<uint8_t> makePaymentIcons(const BuildContext& context) {
    Canvas canvas = screenCanvas(context, colour::kInk);
    for (int icon = 0; icon <= kChipsIcon; ++icon) drawGoodsIcon(canvas, icon, 32 * icon, 0);
    drawLabel(canvas, "BEZAHLUNG: WAREN UND CHIPS", 8, 40, ramp::kSnow.at(10));
    return mcpFile(canvas);
}
