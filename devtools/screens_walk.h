#pragma once
// ScreensWalk: the "screens" developer scene's work. It starts the game's own chain and, hooked into
// the end of every frame, walks a player's road through every screen and popup (the menu, its gear
// row, the settings, the coin shop, the stage map, the daily bonus, the rating request, the gift, the
// advert, the promotion video, the HUD of a rush and of a stage, the score screen of both), tapping the
// screens' buttons through the ordinary input road. On each it reads the labels shown (ScreensSurvey)
// and logs every fault as an error naming the screen, the label and what is wrong; at the end it prints
//   screens: shown=N labels=N clipped=N overlapping=N min_contrast=X worst="..."
// (worst: the first fault's label, or the label of the lowest contrast when there is none), gives the
// developer check its verdict and ends the run. A screen that does not show in time is a fault and ends
// the walk there. With screenshotFolder set, each screen is written there as a PNG once it was read.
// Main thread only.
#include <string>

namespace QORxDebugging {

class ScreensWalk {
public:
    static inline std::string screenshotFolder;
    // Starts the game's chain and hooks the walk into the frame loop (from the scene's builder).
    static void Start();
};

}  // namespace QORxDebugging
