#pragma once
// ScreensElements: every element a player sees drawn on the screens' canvases as the frame stands, read
// as the screens check reads it (element_reading.h holds the rules):
//   - the GUI shapes (icons, bars, frames and rings, the plates under labels and icons) that draw with
//     some power, each where its mesh lays light or shadow (read from its lighting texture, so its fading
//     fringe does not count), whole, past the window's edges too;
//   - the images that are not clear (backdrops, plates, the video area), each over its rect;
//   - the 3D objects shown in the UI (coins, stars), each where taking it away changes the frame;
//   - the labels the label survey found, by their ink.
// An element is part of the button (a press or scriptable button) it lies under, lies on the plate laid
// for it (a sibling "<name>_Shadow", else "Shadow"), and must keep within that button or else that plate.
// Main thread only; it draws with the running graphics device and leaves the frame as it stood.
#include <string>
#include <vector>

#include "devtools/element_reading.h"
#include "devtools/screens_survey.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace QORxDebugging::ScreensElements {

// A graphic's mesh as drawn by that camera, in screen pixels.
std::vector<ElementReading::MeshTriangle> TrianglesOf(const engine::Graphic& graphic,
                                                      const engine::Camera* camera);
// The light a graphic's texture lays down: a shape's lighting lookup at its brightest channel (its v
// where the lookup cannot be read).
ElementReading::LightAt LightOf(const engine::Graphic& graphic);

std::vector<ElementReading::DrawnElement> ReadShownElements(
    const std::vector<std::string>& screens, const std::vector<ScreensSurvey::LabelFinding>& labels);

}  // namespace QORxDebugging::ScreensElements
