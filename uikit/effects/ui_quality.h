#pragma once
// Strips the glow objects of a UI tree at creation on devices without high-quality UI (they are
// destroyed rather than kept hidden), raises the tree's hierarchy capacity, and removes itself.
#include <vector>

#include "core/plain_behavior.h"
#include "engine/scene/handle.h"
#include "uikit/effects/ui_effect_pars.h"

namespace QORUI {

class UIQuality : public QORCore::PlainBehavior {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    bool autoDestroyComponentAfterInit = true;
    // Empty entries are skipped.
    std::vector<engine::Handle<UIEffectPars>> baseEffs;
    int UIRootHierarchyCapacity = 1900;

    void Awake() override;
};

}  // namespace QORUI
