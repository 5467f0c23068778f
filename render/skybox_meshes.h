#pragma once
// The sky's meshes (SkyboxCreator builds and moves them; the game never builds a sky):
//  - SkyboxBase: a component holding one static-kind EngineMesh; the ground grid's first tile is one,
//    its copies share its mesh and materials and hold none;
//  - SkyboxDistantMesh: one horizon band or sky or ground dome, lit through a Glows lookup texture, its
//    "_Power" the fade power's x times the mode's share times SkyboxCreator::SkyboxBrightness;
//  - Bake_DecorationMesh: a pyramid of the SkyboxItem kind.
// Each mesh takes its own material clones (registered with the render hub) and gives them back when
// destroyed. Main thread only.
#include <memory>

#include "engine/math/vector4.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/lumo_material_type.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh.h"
#include "render/lumo_material.h"

namespace Helixor {

class ISkyboxPower {
public:
    virtual ~ISkyboxPower() = default;
    virtual void SetPower(float power) = 0;
};

class SkyboxBase : public engine::Component, public ISkyboxPower {
public:
    SkyboxBase() = default;
    ~SkyboxBase() override;
    // The mesh this component draws with; null on copies (they share the original's).
    std::unique_ptr<QORMesh::EngineMesh> umesh;

    void SetPower(float) override {}
    // Cleans the mesh, if any, and forgets it (its clones go back to their store).
    void Clean();
    void OnDestroy() override { Clean(); }
    // A copy holds no mesh: the copied renderer draws the original's.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<SkyboxBase>(); }

protected:
    SkyboxBase(const SkyboxBase&) = delete;
};

class SkyboxDistantMesh final : public SkyboxBase {
public:
    enum class HorizonMode : int {
        Horizon_Stripes_Sun = 0,
        Horizon_Stripes_Dark = 1,
        Horizon_Gradient_Sun = 2,
        Horizon_Gradient_Dark = 3,
        SkySun = 4,
        SkyDark = 5,
        GroundSun = 6,
        GroundDark = 7,
    };
    // What a mode builds (R = meanRadius): a band of radius and height (shares of R) over 210 degrees, or
    // a dome of radius R over 180 degrees (sign -1 below the horizon).
    struct ModeInfo {
        bool hemisphere;
        float radiusShare;
        float heightShare;
        float sign;
        QORRendering::LumoMaterialType materialType;
        QORHelpers::ColorSet color;
        QORRendering::CurveGlowStore::CurveType glow;
        float powerFactor;
    };
    static const ModeInfo& Info(HorizonMode mode);

    HorizonMode mode = HorizonMode::Horizon_Stripes_Sun;
    // The store's wrapper of the mode's kind (not owned).
    QORRendering::LumoMaterial* lumoMaterial = nullptr;
    int radialSegments = 18;
    int heightSegments = 8;
    float meanRadius = 800.0f;

    // A new static scene object with the mesh of that mode, dark (fade power 0).
    static SkyboxDistantMesh* CreateHorizon(HorizonMode mode);
    // "_Power" = fadePower.x x the mode's power factor x SkyboxBrightness; "_Vignet" = fadePower.
    void SetShaderPower(engine::Vector4 fadePower);
    QORMesh::EngineMesh* HACK_umesh() const { return umesh.get(); }

    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    void init(HorizonMode m);
};

class Bake_DecorationMesh final : public SkyboxBase {
public:
    static inline float PyramidBrightness = 1.0f;
    QORRendering::LumoMaterial* lumoMaterial = nullptr;
    // Never set; kept for the editor.
    engine::Handle<engine::Transform> childEdges;

    // A new scene object with a pyramid of that width and height (no bottom), power 1.
    static engine::GameObject* CreatePyramid(float width, float height);
    // "_Power" = SkyboxBrightness x power x PyramidBrightness.
    void SetPower(float power) override;

    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }
};

}  // namespace Helixor
