#pragma once
// AnimRotateBonus: keeps a bonus object's model turning, 10 x `angles` degrees per second about its local
// x, y and z axes (the current rotation followed by that turn), on the real frame time, so it also turns
// while the game is paused. It turns while enabled (Update phase). It sits on the model of the bonus
// pick-ups' templates (the items family's masters, under the root the course poses), so every placed
// coin and star turns. A copy shown by a UI view, which turns its own node, has its spinner disabled and
// its model at rest (the object mesh pool does this). Main thread only.
#include "core/lumo_behavior.h"
#include "engine/math/vector3.h"

namespace Helixor {

class AnimRotateBonus final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::Vector3 angles{1.13f, 2.2f, 2.89f};

    void OnUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor
