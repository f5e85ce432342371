// The steps of the combat scenes as the scene trace records them, besides
// those of every scene (support/TraceSteps.h): a row of losses with its shadow.
#pragma once

#include <algorithm>
#include <string>

#include "ground/Game.h"
#include "platform/SceneTrace.h"
#include "support/TraceSteps.h"

// A row of losses straight on the screen: the name and the loss in black,
// then in white one row up and one column left.
inline SceneTrace lossRow(const std::string& name, int loss, int y, int nameX, int endX) {
    return {trace::drawn(name, kScreenPage, nameX, y, 0), numberEndingAt(loss, kScreenPage, endX, y, 0),
            trace::drawn(name, kScreenPage, nameX - 1, y - 1, 255),
            numberEndingAt(loss, kScreenPage, endX - 1, y - 1, 255)};
}
