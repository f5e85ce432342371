/*
 * Cuts text to the line's 74 characters and ends it with a zero byte.
 */
#include "ground/Game.h"

#include <algorithm>

void setTextLine(TextLine& line, const std::string& text) {
    const size_t length = std::min(text.size(), line.size() - 1);
    std::copy_n(text.begin(), length, line.begin());
    line[length] = '\0';
}
