#pragma once
// ScreensAtRest: whether the screens have come to rest, so that a frame read is one the player sees for
// as long as the screen stays, not a moment of its coming or going. At rest means: no panel switch
// running or queued, no black-out showing or going, no screen waiting to hand over, playing its pages
// in or still drawn while it plays out (the popup overlay and the coin strip among them), the coin
// strip not about to come in with the screen switched to, and the advert card shown exactly while the
// advert runs. Main thread only.
#include <optional>
#include <string>

namespace QORxDebugging::ScreensAtRest {

// What still plays, for a log line ("the panel switch", "Screen_config waiting to hand over",
// "Screen_MainMenu playing out", ...), or nothing once everything is at rest.
std::optional<std::string> StillPlaying();

}  // namespace QORxDebugging::ScreensAtRest
