#pragma once
// ScreensSurvey: every label a player sees on the frame as it stands, read as the screens check reads
// it. A label is shown when taking it away changes the frame (the frame is drawn again once per label,
// without it). For each one:
//   - its ink (every pixel its glyphs touch) must lie within its container: its own plate (a sibling
//     "<name>_Shadow"), else the plate it shares with its group (a sibling "Shadow"), else its parent;
//   - what it lays claim to (its plate when it has one, else its ink) must not cross another label's
//     nor a shown button it is not part of (labels on one plate compare their inks);
//   - its fully covered glyph pixels must stand out from what lies behind them at 3:1 or better, read
//     at their weakest tenth, unless the label is greyed on purpose (its own animator held below half
//     power: an offer the player cannot take yet), as the accessibility rule exempts inactive controls.
// A score gain is read while it shows; its flight into the total (the label "Flyer") passes in a blink
// and is left out. Main thread only; it draws with the running graphics device.
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/label_reading.h"

namespace engine {
class GameObject;
class RectTransform;
class Camera;
}  // namespace engine

namespace QORxDebugging::ScreensSurvey {

inline constexpr double kLeastContrast = 3.0;
// Pixels of slack for rounding where a box meets its container or a neighbour.
inline constexpr int kSlack = 1;
// A label's own animator held below this power greys it on purpose.
inline constexpr float kGreyedPower = 0.5f;
// The object name of a gain's flying copy.
inline constexpr const char* kFlyerName = "Flyer";

struct LabelFinding {
    std::string screen;  // the root canvas's object
    std::string name;    // the label's object
    std::string text;
    const void* object = nullptr;  // the label's transform
    LabelReading::PixelBox ink;
    LabelReading::PixelBox container;
    LabelReading::PixelBox claim;
    const void* plate = nullptr;  // the plate object it lies on, if any
    int fullPixels = 0;
    double contrast = 0.0;
    bool clipped = false;
    bool overlapping = false;
    bool greyed = false;
    std::string overlapsWith;
    bool lowContrast() const { return !greyed && contrast < kLeastContrast; }
    bool faulty() const { return clipped || overlapping || lowContrast(); }
};

struct ButtonBox {
    std::string screen;
    std::string name;
    LabelReading::PixelBox box;
    const void* object = nullptr;
};

// Marks the labels that cross one another or a button (pairs on one screen only). `ancestorsOf(i)`
// lists the objects label i lies under, so a button holding a label is not its neighbour; labels on
// the same plate compare inks.
void FindOverlaps(std::vector<LabelFinding>& labels, const std::vector<ButtonBox>& buttons,
                  const std::vector<std::vector<const void*>>& ancestors);

// The frame drawn again as it stands (canvases brought up to date first), read back as RGBA rows.
std::vector<std::uint8_t> RedrawFrame();
// The camera that draws the object's root canvas (none for an overlay canvas).
const engine::Camera* CameraOf(const engine::GameObject& object);
// The screen pixels a rect covers on its canvas.
LabelReading::PixelBox BoxOf(const engine::RectTransform& rect, const engine::Camera* camera);
// The active sibling of that name, or none.
engine::RectTransform* Sibling(const engine::RectTransform& of, const std::string& name);

// Reads the labels of the named root canvases (every active root canvas when none is named) and leaves
// the frame drawn as it stood.
std::vector<LabelFinding> ReadShownLabels(const std::vector<std::string>& screens);

}  // namespace QORxDebugging::ScreensSurvey
