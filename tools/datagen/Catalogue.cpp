#include "datagen/Catalogue.h"

#include "datagen/FontMaker.h"

const std::vector<DataFile>& catalogue() {
    static const std::vector<DataFile> files = {
        // Font
        {"C_Z88.FNT", "the game's 5 x 8 font: 256 glyphs, cp437 umlauts included", makeGameFont},
        // Pictures
        // World
        // Texts
        // Songs
    };
    return files;
}
