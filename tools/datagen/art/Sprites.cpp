/*
 * Paints sprites from text grids as filled squares. A character missing from the legend throws,
 * and the squares painted before it stay on the canvas.
 */
#include "datagen/art/Sprites.h"

#include <stdexcept>

void drawSprite(Canvas& canvas, const SpriteRows& rows, const Legend& legend, int x, int y, int scale,
                bool mirrored) {
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string& line = rows[row];
        for (size_t column = 0; column < line.size(); ++column) {
            const char cell = line[column];
            if (cell == '.' || cell == ' ') continue;
            const auto found = legend.find(cell);
            if (found == legend.end()) throw std::invalid_argument(std::string("sprite colour '") + cell + "' has no legend");
            // Mirroring goes by each row's own length (in a row of 5, column 0 lands on 4), so
            // rows must be equally long to flip as one.
            const int gridX = mirrored ? int(line.size() - 1 - column) : int(column);
            canvas.fill(block(x + gridX * scale, y + int(row) * scale, scale, scale), found->second);
        }
    }
}
