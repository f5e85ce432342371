// The makers of the default data set's pictures, one source file each.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/Catalogue.h"

std::vector<uint8_t> makeTerrainSheet(const BuildContext& context);   // EISK1.MCP
std::vector<uint8_t> makeOverlaySheet(const BuildContext& context);   // EISK2.MCP
std::vector<uint8_t> makeOverworldFrame(const BuildContext& context); // EISK0.MCP
std::vector<uint8_t> makeAlarmFrame(const BuildContext& context);     // EISK0A.MCP
