#pragma once
// ScreenChangesWalk: the "screen_changes" developer scene's work. It starts the game's own chain and,
// hooked into the end of every frame, plays a player's road through the screen changes (the menu to
// the settings, the coin shop and the stage map and back, a forced advert's promotion video and its
// INSTALL, the run it lets start, the score screen, a retry through the promotion video again, a
// stage run straight from the menu and back to the menu), pressing the screens' buttons through the
// ordinary input road (its steps played by WalkSteps). Each change is filmed: with screenshotFolder set, the
// frames at a few points of its fade are written there as NN_change_fFFF.png (FFF: the frame since the press
// went down), and each written frame's state (panel, black-out, countdown, video time) is logged, so the
// change can be looked at frame by frame. A change whose target screen does not come in time is a fault.
//
// Each frame of a change the walk checks what a player must see: no screen that came in during the
// change draws while another one still plays out (hidden, canvas on, an element still showing); the
// score screen keeps the texts it showed until it has gone; the promotion's video is never more
// opaque than its screen's labels while the screen plays out; and, whenever the promotion counts down,
// its video never starts over and its countdown falls one frame's tick at a time (an INSTALL tap
// included). Each fault is logged as an error naming the change and the frame; at the end it prints
//   screen_changes: changes=N frames=N overlaps=N faults=N
// (frames: those written or logged; overlaps: the frames in which two screens drew at once), gives
// the developer check its verdict and ends the run. `--fixed-step 0.0166667` makes the frames repeat
// exactly from run to run. Main thread only.
#include <string>

namespace QORxDebugging {

class ScreenChangesWalk {
public:
    static inline std::string screenshotFolder;
    // Starts the game's chain and hooks the walk into the frame loop (from the scene's builder).
    static void Start();
};

}  // namespace QORxDebugging
