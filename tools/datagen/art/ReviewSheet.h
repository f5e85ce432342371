// The contact sheets for reviewing the artwork: every picture of the data
// set on one PNG, and the same with the scenes' areas outlined (clicks in
// yellow, copied blocks in cyan, text places in red, stages in green), each picture
// on its own PNG, and the palette with its numbers.
#pragma once

#include <filesystem>

#include "datagen/Catalogue.h"

void writeContactSheets(const BuildContext& context, const std::filesystem::path& dataDirectory);
