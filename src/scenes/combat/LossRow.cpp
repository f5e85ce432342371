/*
 * Draws the whole row twice, shadow before words, because the second pass has to cover the shadow
 * where the two overlap by a pixel.
 */
#include "scenes/combat/LossRow.h"

#include "text/Font.h"

void drawLossRow(Game& game, const char* name, int loss, int y, int nameX, int endX, int colour, int shadowColour) {
    drawText(game, kScreenPage, name, nameX, y, shadowColour, kTransparent);
    drawNumberRight(game, kScreenPage, loss, endX, y, shadowColour, kTransparent);
    drawText(game, kScreenPage, name, nameX - 1, y - 1, colour, kTransparent);
    drawNumberRight(game, kScreenPage, loss, endX - 1, y - 1, colour, kTransparent);
}
