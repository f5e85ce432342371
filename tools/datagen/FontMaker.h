#pragma once

#include <cstdint>
#include <vector>

#include "datagen/Catalogue.h"

std::vector<uint8_t> makeGameFont(const BuildContext& context);
