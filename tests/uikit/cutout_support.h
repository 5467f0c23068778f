#pragma once
// Small set-ups shared by the cut-out tests: a disc flare record on a flare generator (its outline is
// what the cut-outs drill with) and a creator's own corner markers.
#include <string>

#include "effects/flares/flare_mesh_parameters.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "uikit/booleans/ui_boolean_creator.h"

namespace uikit_test {

// A disc of `segments` segments and radius globalScale × 0.3 (the generator's scale), turned by `turn`
// degrees counter-clockwise: 4 segments turned by 45 make an axis-aligned square.
inline void AddDiscFlare(engine::GameObject& generator, const std::string& name, int segments, float turn,
                         float globalScale = 0.5f) {
    auto child = engine::GameObject::Create(name);
    child->transform().SetParent(&generator.transform(), false);
    auto& record = child->AddComponent<Helixor::Flares::FlareMeshParameters>();
    record.settings.refName = name;
    record.settings.meshType = Helixor::Flares::FlareMeshParameters::MeshType::Circle;
    record.settings.streakCount = segments;
    record.settings.globalScale = globalScale;
    record.settings.effectMinMaxValues = engine::Vector2(0.0f, 1.0f);
    record.settings.angleOffset = turn;
}

inline void SetCorners(QORUI::UIBooleanCreator& creator, engine::Vector2 lb, engine::Vector2 rt) {
    auto l = engine::GameObject::Create("leftBot");
    auto r = engine::GameObject::Create("rightTop");
    l->transform().SetLocalPosition(engine::Vector3(lb.x, lb.y, 0));
    r->transform().SetLocalPosition(engine::Vector3(rt.x, rt.y, 0));
    creator.leftBot = &l->transform();
    creator.rightTop = &r->transform();
}

}  // namespace uikit_test
