#pragma once
// The loop builder of one boolean group: init builds the group's cutting loops and the transforms
// that place them (parallel lists) and may be called again; the manager reads both lists after it.
// This base builds nothing; the cut-out builders derive from it.
#include <vector>

#include "core/plain_behavior.h"
#include "engine/scene/transform.h"
#include "shapes/looptools/strip_group_transform.h"

namespace QORUI {

class UIBooleanCreator : public QORCore::PlainBehavior {
public:
    using Loops = std::vector<QORMaths::QORLoopTools::StripGroupTransform*>;
    using TForms = std::vector<engine::Transform*>;

    virtual void init() {}
    const Loops& edgeLoops() const { return edgeLoops_; }
    const TForms& edgeTForms() const { return edgeTForms_; }

protected:
    Loops edgeLoops_;
    TForms edgeTForms_;
};

}  // namespace QORUI
