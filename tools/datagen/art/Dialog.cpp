/*
 * Paints a dialog over the whole canvas, with bevelled plate, title strip and sunken field, and
 * returns the field's inside for the caller to fill.
 */
#include "datagen/art/Dialog.h"

#include "datagen/art/Lettering.h"
#include "datagen/art/Widgets.h"

Rect drawDialog(Canvas& canvas, const std::string& title, const DialogLook& look) {
    const Rect all = canvas.bounds();
    drawBevel(canvas, all, look.plate);
    const Rect strip{4, 3, all.x1 - 4, 13};
    // Shades depend on the ramp's length, so an accent needs at least two entries.
    canvas.fill(strip, look.accent.at(look.accent.count / 2 - 1));
    canvas.fill({strip.x0, strip.y0, strip.x1, strip.y0}, look.accent.at(look.accent.count - 2));
    canvas.frame(strip.grown(1), colour::kInk);
    drawLabelCentred(canvas, title, strip, colour::kWhite);
    const Rect field{4, strip.y1 + 4, all.x1 - 4, all.y1 - 4};
    drawField(canvas, field, look.field);
    return field.grown(-1);
}
