#pragma once
// ScreensHint: the steering hint over the flight as the screens check reads it (hint_reading.h holds the
// figures): the HUD's shown hint and the marker HUD's crosshair are taken away in turn and the frame is
// drawn four times (as it stands, without the hint, without the crosshair, without both). Main thread
// only; it leaves the frame as it stood.
#include <optional>
#include <string>

#include "devtools/hint_reading.h"

namespace QORxDebugging::ScreensHint {

struct HintReadout {
    HintReading::HintFigures figures;
    std::string hint;  // the shown hint's object
};

// None while the HUD shows no hint, or there is no crosshair to take away.
std::optional<HintReadout> ReadShownHint();

}  // namespace QORxDebugging::ScreensHint
