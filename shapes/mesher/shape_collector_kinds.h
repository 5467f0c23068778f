/*
 * Holds the options that steer the mesher, which finds the concrete collector by dynamic_cast and
 * takes its 3D or 2D path from that. The small getters settle how options interact: a primitive
 * switches off extrusion and mirroring, and lengths are multiplied by globalScale. Code that needs
 * the effective value should call the getter, since the raw field knows nothing of either rule.
 */
#pragma once
// The two specialised collectors: the single-mesh collector (a 3D object: extrusion, UV
// modes, normals, explosion pieces) and the 2D collector (a flat shape with an outline
// fringe). Plain fields with the editor's defaults.
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "mesh/mesher_helper.h"
#include "shapes/mesher/edge_rule_settings.h"
#include "shapes/mesher/inset_settings.h"
#include "shapes/mesher/selection_settings.h"
#include "shapes/mesher/shape_collector.h"

namespace QORMaths::QORShape {

class ShapeCollector_SingleMesh : public ShapeCollector {
public:
    enum class UVCreationMode1 { None = 0, FitEachFace = 1, FirAllFaces = 2, World = 3 };
    enum class UVCreationMode2 { Quads = 0, RunAround = 1 };
    enum class UVCreationMode3 {
        Quads = 0,
        QuadsStretchedFullLength = 1,
        RunAround = 2,
        RunAroundStretchedFullLength = 3
    };
    enum class UVCreationInsetMode { Quads = 0, RunAround = 1, RunAroundStretchedFullLength = 2 };
    enum class NormalMode {
        Remove = 0,
        Ignore = 1,
        HardEdges = 2,
        SmoothAll = 3,
        SmoothBevel = 4,
        SmoothExtrusion = 5,
        SmoothBevelAndExtrusion = 6
    };

    QORMesh::MesherHelper::PrimitiveTypes imPrimitive = QORMesh::MesherHelper::PrimitiveTypes::None;
    bool makeFlippedMirrorSideAlso = false;
    UVCreationMode1 uvFrontMode = UVCreationMode1::FitEachFace;
    // The flip vectors scale a UV about 0.5, so 1 keeps an axis and -1 mirrors it: u 0.25 becomes
    // 0.75.
    engine::Vector2 flipFaceUV{1, 1};
    // Applies to faces copied as mirrored, which includes the flat faces made by the inset effect.
    bool flipBackFace = false;
    engine::Vector2 uvWorldScale{1, 1};
    UVCreationMode2 uvBevelMode = UVCreationMode2::Quads;
    engine::Vector2 flipBevelUV{1, 1};
    UVCreationMode3 uvExtrudeMode = UVCreationMode3::Quads;
    engine::Vector2 flipExtrudeUV{1, 1};
    UVCreationMode3 uvInsetMode = UVCreationMode3::Quads;
    engine::Vector2 flipInsetUV{1, 1};
    UVCreationInsetMode uvInsetBaseMode = UVCreationInsetMode::Quads;
    engine::Vector2 flipInsetBaseUV{1, 1};
    float extrusionDistance = 0.0f;
    // Not owned. Null gives a single extrusion ring at full depth.
    const engine::AnimationCurve* extrusionCurve = nullptr;
    float extrusionCurveScale = 1.0f;
    NormalMode normalSmoothing = NormalMode::Remove;
    // Blend from the smooth normal (0) to the triangle's own normal (1); triangles marked flat use
    // 1 whatever is set here.
    float normalFlatness = 0.0f;
    bool keepFacesFlat = true;
    // Bit mask of the mesher's alignment flags, tested through hasFlag.
    int partPreAlignment = 0;
    float partPreScale = 1.0f;
    float insetEffectScale = 0.01f;
    // Above 0 an explosion mesh is made, so the default makes one; from 100 upwards
    // IsExplosionNoSubdivide holds as well.
    float explosionTriangleSize = 10.0f;
    bool createRaycast2D = false;
    // Face selection and inset of the shape (not owned); the inset needs both.
    SelectionSettings* selectionSettings = nullptr;
    InsetSettings* insetSettings = nullptr;
    // Laser edge rules of the shape (not owned); none means no laser edges.
    EdgeRuleSettings* edgeRuleSettings = nullptr;

    bool IsPrimitive() const { return imPrimitive != QORMesh::MesherHelper::PrimitiveTypes::None; }
    bool MakeFlippedMirrorSideAlso() const { return !IsPrimitive() && makeFlippedMirrorSideAlso; }
    float ExtrusionDistance() const { return IsPrimitive() ? 0.0f : extrusionDistance * globalScale; }
    float InsetEffectScale() const { return insetEffectScale * globalScale; }
    bool IsExplosion() const { return explosionTriangleSize > 0.0f; }
    bool IsExplosionNoSubdivide() const { return explosionTriangleSize >= 100.0f; }
    // Every bit of the flag must be set: a mask of 5 has flag 4 but not flag 2. A flag of 0 is
    // true for any mask.
    bool hasFlag(int flag) const { return (partPreAlignment & flag) == flag; }
};

class ShapeCollector_2D : public ShapeCollector {
public:
    float BakeAntialiasingDistance = 0.037f;
    bool killFrontFaceNGON = false;
};

}  // namespace QORMaths::QORShape
