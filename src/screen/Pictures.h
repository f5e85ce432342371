// The picture files: .MCP full screens, .MCB boxes and the raw .PIC page.
#pragma once

#include <string>

#include "screen/Display.h"

void loadPicture(Display& display, int loadPage, int targetPage, const std::string& name, int withPalette);
void loadBoxFile(Display& display, int page, const std::string& name);
void drawBox(Display& display, int sourcePage, int targetPage, uint32_t pixelCount, int width, int x, int y);
void loadRawPicture(Display& display, int page, const std::string& name);
