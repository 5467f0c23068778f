#pragma once
// ScreensWalk: the "screens" developer scene's work. It starts the game's own chain and, hooked into
// the end of every frame, walks a player's road through every screen and popup (the menu, its gear
// row with the music on and off, the settings with either steering mode chosen, the coin shop, the
// stage map, the daily bonus, the rating request, the gift, the advert, the promotion video, the HUD of
// a rush (with a rush, a shield and a coin's gain running) and of a stage, the score screen of both),
// tapping the screens' buttons through the ordinary input road (its steps played by WalkSteps). On each it
// reads the labels shown (ScreensSurvey) and every other drawn element (ScreensElements), and logs every
// fault as an error naming the screen, the element and what is wrong. Over both runs' first seconds it reads
// the steering hint over the flight (ScreensHint), keeping the brightest and the darkest stretch of tunnel
// behind it. At the end it prints
//   screens: shown=N labels=N elements=N clipped=N overlapping=N off_screen=N min_contrast=X worst="..."
//   hint: near_white=F crosshair_hidden=F bright=L dark=L
// (elements counts the labels too; worst: the first fault, or the label of the lowest contrast when there
// is none; the hint's figures are its worst moment read, L the light behind it over its brightest and its
// darkest stretch), gives the developer check its verdict and ends the run. A screen that does not show in
// time is a fault and ends the walk there. With screenshotFolder set, each screen is written there as a PNG
// once it was read. Main thread only.
#include <string>

namespace QORxDebugging {

class ScreensWalk {
public:
    static inline std::string screenshotFolder;
    // Starts the game's chain and hooks the walk into the frame loop (from the scene's builder).
    static void Start();
};

}  // namespace QORxDebugging
