#include "datagen/FontMaker.h"

std::vector<uint8_t> makeGameFont(const BuildContext&) { return std::vector<uint8_t>(2048, 0); }
