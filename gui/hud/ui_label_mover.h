#pragma once
// UILabelMover: shows the score gains of one source on the in-play HUD. Gains are summed for a few
// seconds after the last one in a gain label that reads "+" and the sum and flashes at each gain; when
// nobody adds for collectSeconds, the sum flies from the gain label's place to the target (the total
// score) in flyTimeInSeconds, fading as it goes. Its screen ticks it (it takes no frame phase of its
// own). Numbers go into the labels through the allocation-free writers. Main thread only.
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/math/vector2.h"
#include "helpers/engine/color_set.h"

namespace engine {
class RectTransform;
}
namespace QORUI {
class UITextMeshExtruder;
}
namespace QORUI::Components {
class UIAnimatorBase;
}

namespace Helixor {

class UILabelMover : public QORCore::LumoBehavior {
public:
    // Where the sum flies to, and the gain label's rect (where it starts).
    engine::RectTransform* tformMoveToLocation = nullptr;
    engine::RectTransform* tformNew = nullptr;
    QORUI::UITextMeshExtruder* labelNew = nullptr;         // found under tformNew
    QORUI::Components::UIAnimatorBase* animNew = nullptr;  // found under tformNew
    float collectSeconds = 3.0f;
    float flySpeed = 10.0f;  // kept for the layouts that set it; the flight's length is its time
    // The flying labels; only the first flies.
    std::vector<engine::RectTransform*> rootFlyers;
    std::vector<QORUI::UITextMeshExtruder*> labelFlyers;         // found, one per rect
    std::vector<QORUI::Components::UIAnimatorBase*> animFlyers;  // found, one per rect
    float flyTimeInSeconds = 0.4f;
    float flashInSeconds = 0.3f;
    QORHelpers::ColorSet flyerColor = QORHelpers::ColorSet::Green;
    float newValueFlashBrightness = 0.4f;
    // The gain label after its flash, and a flyer when it leaves.
    float newValueNormalBrightness = 0.2f;
    engine::Vector2 fromAnchor{0.0f, 0.0f};
    engine::Vector2 toAnchor{0.0f, 0.0f};
    int currentFlyersIndex = 0;
    int collectedValue = 0;
    float timerCollected = 0.0f;
    float flashTimer = 0.0f;  // 1 down to 0 during the gain label's flash
    bool flyerActive = false;
    float timerFlyerTick = 0.0f;  // 1 down to 0 during a flight

    // Fills the found fields from the rects (the screen calls it from its own initRefs).
    void initRefs();
    // Fills the found fields and takes the two anchored positions.
    void Start() override;
    void Warmup() {}

    // A gain; negative ones are ignored.
    void AddValue(int value);
    // One frame: collect, flash, start a flight once the collecting time is over, fly. The two flags
    // are the screen's state; the mover behaves the same in every mode.
    void UpdateFlyers(bool panelVisible, bool endlessLevel, float tick);
    void Prepare4GameMode(bool /*endlessLevel*/) { reset(); }
    void ResetAndHidePanel() { reset(); }

    bool IsCollecting() const { return collectedValue > 0; }

private:
    void reset();
    void startFlight(int value);
    void advanceFlight(float tick);
    QORUI::UITextMeshExtruder* flyerLabel() const;
};

}  // namespace Helixor
