/*
 * Counts a timer down from 1 to 0 and maps it linearly onto a uniform scale; a timer at 0 means
 * idle.
 */
#include "uikit/animators/ui_flash_scale.h"

#include <algorithm>

#include "core/tick.h"
#include "engine/ui/rect_transform.h"

namespace QORUI::Components {

void UIFlashScale::StartFlash() {
    bounceTimer01 = 1.0f;
    scaleUpdate(0.0f);
}

void UIFlashScale::StopFlash() {
    bounceTimer01 = 0.0f;
    scaleUpdate(0.0f);
}

void UIFlashScale::OnUpdate() {
    if (bounceTimer01 <= 0.0f) return;
    // At 0.3 seconds a tick of 0.03 takes off 0.1. Clamping to 0 makes the last step write exactly
    // scaleStartSize before updates go idle.
    bounceTimer01 =
        std::clamp(bounceTimer01 - QORCore::Tick::fDeltaUnpausedTick() / animLengthInSeconds, 0.0f, 1.0f);
    scaleUpdate(bounceTimer01);
}

void UIFlashScale::scaleUpdate(float x) {
    const float scale = scaleStartSize + (scaleMaxSize - scaleStartSize) * x;
    if (myTform != nullptr) myTform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace QORUI::Components
