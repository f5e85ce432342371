// The picture files: .MCP full screens, .MCB boxes and the raw .PIC page.
#pragma once

#include <string>

#include "ground/Game.h"

void loadPicture(Game& game, int loadPage, int targetPage, const std::string& name, int withPalette);
void loadBoxFile(Game& game, int page, const std::string& name);
void drawBox(Game& game, int sourcePage, int targetPage, uint32_t pixelCount, int width, int x, int y);
void loadRawPicture(Game& game, int page, const std::string& name);
