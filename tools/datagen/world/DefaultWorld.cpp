/*
 * Builds the encoded world from the tile table and the text sources by reading, checking, drawing
 * and encoding in that order, with a failed check or picture thrown before any bytes are returned.
 */
#include "datagen/world/DefaultWorld.h"

#include <stdexcept>

#include "ground/WorldFiles.h"
#include "datagen/FontMaker.h"
#include "datagen/world/TileTable.h"
#include "datagen/world/WorldCheck.h"
#include "datagen/world/WorldPicture.h"
#include "datagen/world/WorldText.h"

std::vector<uint8_t> makeDefaultWorld(const BuildContext& context) {
    const TileTable tiles = readTileTable(context.source / "tiles.tsv");
    const GameState world = readWorldText(context.source / "world");
    const std::vector<std::string> problems = checkWorld(world, tiles);
    if (!problems.empty()) {
        std::string text = "the default world breaks the rules of a playable world:";
        for (const std::string& problem : problems) text += "\n  " + problem;
        throw std::runtime_error(text);
    }
    // Drawn after the check has passed, so a rejected world leaves an earlier picture as it was.
    const std::filesystem::path picture = context.review / "world-map.png";
    if (!writePng(picture.string(), drawWorldPicture(world, tiles, gameGlyphs(context.source))))
        throw std::runtime_error("cannot write " + picture.string());
    return encodeWorld(world);
}
