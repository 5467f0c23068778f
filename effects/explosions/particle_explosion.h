#pragma once
// ParticleExplosion: one triangle explosion on one scene object, either a hidden template (one per shape
// result mesh built with explosion data, holding the uploaded pieces) or a live explosion cloned from a
// template. The geometry never changes on the processor: every piece carries its own centre, spin and
// jittered normal in its vertex channels and the TriangleExplosion material moves it from two values,
// "_ExplosionTime" and "_ExplosionCenter".
//
// A template owns its mesh wrapper (mesh, renderer, material clones). A live explosion shares the
// template's uploaded mesh through its copied filter and owns its own material clones (element 0 drives
// its renderer), which it gives back when it finishes or is destroyed, whichever comes first. A copy starts
// with the component's defaults (time 0, colour Red, curve Laser1, no wrapper, no clones). Main thread.
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/scene/handle.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh.h"

namespace QORMesh {
class FastMeshData;
class MeshData;
}  // namespace QORMesh
namespace QORRendering {
class LumoMaterial;
class MeshRendererLinker;
}  // namespace QORRendering

namespace Helixor {

class ParticleExplosion final : public QORCore::PlainBehavior {
public:
    using ColorSet = QORHelpers::ColorSet;
    using LightningCurve = QORRendering::LightningCurveType;

    static constexpr int SelfMadeTriangleCount = 100;

    float currentTime = 0.0f;
    float lifetime = 3.0f;
    float shaderAnimationSpeed = 2.0f;
    engine::Handle<QORRendering::MeshRendererLinker> myMeshRenderLinker;
    std::unique_ptr<QORMesh::EngineMesh> umesh;
    QORMesh::MeshData* data = nullptr;
    std::vector<engine::Material*> clonedMaterials;
    float hackDistance2TimeOffset = 0.0f;
    float hackExplosionDirectionBoost = 0.0f;
    ColorSet color = ColorSet::Red;
    LightningCurve curve = LightningCurve::Laser1;

    ParticleExplosion() = default;
    // A copy is a live explosion to be: the defaults, not the template's private state.
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<ParticleExplosion>();
    }

    // The TriangleExplosion wrapper, fetched from the material store on first use and kept.
    QORRendering::LumoMaterial* lumoMat();

    // Makes this object a template of the shape modeller's explosion pieces (uploaded unchanged with the
    // given bounds; the CPU copy stays readable).
    void debugFill2EngineMesh(const QORMesh::FastMeshData& pieces, const engine::Bounds& bounds);
    // Makes this object a template of 100 random mass-centred triangles (engine random generator).
    void Init();
    // Starts a live explosion at a world point: its own material clones, the centre written once, the two
    // random values drawn from StaticRandoms slot Boss_Attack_1 (offset, then boost).
    void SetupNewExplosion(engine::Vector3 center, float life, float speed);
    // Advances by speed x gameTick; false once currentTime reaches lifetime.
    bool DoUpdateTick(float gameTick);
    // Moves the hit point with the floating origin and writes "_ExplosionCenter" again (the object itself
    // is moved by the handler).
    void ShiftCenter(engine::Vector3 offset);
    // Gives the live explosion's material clones back (the renderer shows none afterwards).
    void FreeClonedMaterials();

    engine::Vector3 center() const { return center_; }
    static engine::Vector4 getTimeParameter(float time, float offset, float boost) {
        return {time, offset, boost, 1.0f};
    }
    // The three corners of a random triangle about its mass centre, in a buffer the next call overwrites.
    static const engine::Vector3* createRandomMassCenteredTriangle();

    void OnDestroy() override;

private:
    void setTemplateValues();
    void writeCenter();

    engine::Vector3 center_;
    QORRendering::LumoMaterial* _lumoMat = nullptr;
};

}  // namespace Helixor
