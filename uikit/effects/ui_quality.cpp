/*
 * Does all its work once, in Awake: it drops the listed effects' glow objects if needed, then
 * raises the hierarchy capacity.
 */
#include "uikit/effects/ui_quality.h"

#include "app/startup/device_info.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace QORUI {

void UIQuality::Awake() {
    PlainBehavior::Awake();
    if (!QORCore::DeviceInfo::isHighQualityGUI()) {
        for (const auto& effect : baseEffs) {
            if (effect) effect->destroyAndDisableGlowMesh(false);
        }
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        QORHelpers::ExtensionsRectTransforms::EnsureCapacity(*rect, UIRootHierarchyCapacity);
    // Last, since the steps above still read this component's fields.
    if (autoDestroyComponentAfterInit) engine::World::Instance().Destroy(*this);
}

}  // namespace QORUI
