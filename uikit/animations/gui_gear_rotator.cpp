/*
 * Advances one gear's angle on each update and derives the linked gear's rotation from it, so the
 * pair stays in step.
 */
#include "uikit/animations/gui_gear_rotator.h"

#include "app/startup/device_info.h"
#include "core/qor_mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/rect_transform.h"

namespace QORAnimation {

// Null when the transform is not a RectTransform; the linked gear is still turned then.
void GUI_GearRotator::Start() { rtform = dynamic_cast<engine::RectTransform*>(&transform()); }

void GUI_GearRotator::OnUpdate() {
    angle = QORCore::QORMathf::ModDegCircle(
        angle + static_cast<float>(QORCore::DeviceInfo::dFrameTimeForFPS) * speed);
    if (rtform != nullptr) rtform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    if (linkedGear == nullptr) return;
    // Tested before the division below; the flag keeps the warning from repeating every frame.
    if (linkedTeethCount == 0) {
        if (!warnedNoTeeth)
            engine::Log::Warning(engine::LogChannel::Ui, "GUI_GearRotator '" + gameObject().name() +
                                                             "': the linked gear has no teeth");
        warnedNoTeeth = true;
        return;
    }
    // Divided as floats, since 10 / 20 in integers would give 0.
    const float ratio = static_cast<float>(myTeethCount) / static_cast<float>(linkedTeethCount);
    linkedGear->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -(linkedAngleOffset + angle) * ratio));
}

}  // namespace QORAnimation
