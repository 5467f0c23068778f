#pragma once
// PlainBehavior: the plain component base of the framework and the game. It adds only the creation step
// (Awake) that subclasses overriding it call: the place where the engine's immediate-mode GUI layout
// would be switched off; this engine has no such pass, so the step has nothing to do.
#include "engine/scene/component.h"

namespace QORCore {

class PlainBehavior : public engine::Component {
public:
    void Awake() override {}
};

}  // namespace QORCore
