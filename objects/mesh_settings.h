#pragma once
// The two value records of an object mesh request: how the mesh is built (MeshSettings) and how one
// placed copy is coloured (VisualSettings), with their presets. Both are plain values, copied wherever
// they go; nobody holds a reference to one.
#include <cmath>
#include <cstdint>

#include "engine/math/vector2.h"
#include "game/decoration/curve_types.h"
#include "game/decoration/lumo_material_type.h"
#include "helpers/engine/color_set.h"

namespace Helixor {

// The colour sets of the lookup textures.
using ColorSet = QORHelpers::ColorSet;

// The tilt of a bevel, which sets how far the bevel reaches along z.
enum class BevelTiltAngle : std::int32_t {
    Degrees_45 = 0,
    Default = 0,
    Degrees_225 = 1,
    Degrees_2656 = 2,
    Degrees_634 = 3,
    Degrees_71565 = 4,
    Degrees_775 = 5
};

// How a mesh request is built: its 2D size (for the trigger "event" the distances from its box centre to
// its faces), extrusion depth, bevel, effect angle and index, hole and outline subdivision. A plain value
// copied wherever it goes; the Set operations change the record and return a copy of it.
struct MeshSettings {
    static constexpr float DEFAULT_WALL_THICKNESS = 0.1f;
    enum class ExtrusionMode : std::int32_t { ExactExtrusionBevelsExtra = 0, MaxDepthBevelIncluded = 1 };
    enum class DefaultModes : std::int32_t { Wall = 0, Default = 0 };

    engine::Vector2 dim{0.0f, 0.0f};
    float extrusionDepth = 0.0f;
    float thicknessBevel = 0.0f;
    std::int32_t bevelAngle = 0;
    float effectAngle = 0.0f;
    engine::Vector2 holeSizing{0.0f, 0.0f};
    std::int32_t subdivisionCount = 0;
    // 1 teeth, 2 saw or slice, other values none.
    std::int32_t effectIndex = 0;

    // Depth and bevel 0.1, 45 degrees, 16 subdivisions, everything else 0.
    static MeshSettings empty() {
        MeshSettings m;
        m.Empty();
        return m;
    }
    static MeshSettings emptyDim(engine::Vector2 dim) {
        MeshSettings m = empty();
        m.dim = dim;
        return m;
    }
    // Every field but effectIndex to the values of empty().
    MeshSettings Empty() {
        dim = {0.0f, 0.0f};
        extrusionDepth = 0.1f;
        thicknessBevel = 0.1f;
        bevelAngle = static_cast<std::int32_t>(BevelTiltAngle::Degrees_45);
        effectAngle = 0.0f;
        holeSizing = {0.0f, 0.0f};
        subdivisionCount = 16;
        return *this;
    }
    MeshSettings SetDim(engine::Vector2 size) {
        dim = size;
        return *this;
    }
    // The tunnel's full width and height: its half extents times 2.
    MeshSettings SetDimFromRadius(engine::Vector2 rawRadius) {
        dim = {rawRadius.x * 2.0f, rawRadius.y * 2.0f};
        return *this;
    }
    MeshSettings SetExtrusion(float depth, float bevelThickness, ExtrusionMode mode, BevelTiltAngle angle) {
        thicknessBevel = bevelThickness;
        bevelAngle = static_cast<std::int32_t>(angle);
        if (mode == ExtrusionMode::ExactExtrusionBevelsExtra) {
            extrusionDepth = depth;
        } else if (mode == ExtrusionMode::MaxDepthBevelIncluded) {
            const float d = depth - 2.0f * CalcBevelZShift();
            extrusionDepth = d > 0.1f ? d : 0.1f;
        }
        return *this;
    }
    MeshSettings SetExtrusion(DefaultModes) {
        extrusionDepth = 0.1f;
        return *this;
    }
    void bevelAngleFromInt(std::int32_t value) { bevelAngle = value; }

    // How far the bevel reaches along z: the bevel thickness times the tilt's factor.
    float CalcBevelZShift() const {
        switch (static_cast<BevelTiltAngle>(bevelAngle)) {
            case BevelTiltAngle::Degrees_225:
                return thicknessBevel * 0.4142135f;
            case BevelTiltAngle::Degrees_2656:
                return thicknessBevel * 0.5f;
            case BevelTiltAngle::Degrees_634:
                return thicknessBevel * 2.0f;
            case BevelTiltAngle::Degrees_71565:
                return thicknessBevel * 3.0f;
            case BevelTiltAngle::Degrees_775:
                return thicknessBevel * 4.5107083f;
            default:
                return thicknessBevel;
        }
    }
    // The id of the mesh these settings build: a weighted sum in 32-bit floats, each product floored,
    // summed as 32-bit integers (wrapping) from 52215. Bevel, tilt, subdivisions and effect index do not
    // enter it, and different settings can share an id: the mesh pool compares whole records.
    std::uint32_t CalcUniqueID() const {
        auto term = [](float value, float weight) {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(value * weight)));
        };
        return term(effectAngle, 10.0f) + term(holeSizing.x, 79.5f) + term(holeSizing.y, 111.3f) +
               term(dim.x, 79.5f) + term(dim.y, 111.3f) + term(extrusionDepth, 100.0f) + 52215u;
    }
    friend bool operator==(const MeshSettings&, const MeshSettings&) = default;
};

// The triangle wall's hole as the wall creators choose it: the angle its effect is turned by and the
// hole's size, which they write into MeshSettings (effectAngle, holeSizing). Plain names and values.
struct WallTriangleSettings {
    enum class TriangleAngle : std::int32_t {
        Angle_Horizontal = 0,
        Angle_22_5 = 1,
        Angle_45 = 2,
        Angle_67_5 = 3,
        Angle_Vertical = 4,
        Angle_Circle = 5
    };
    enum class TriangleHoleSize : std::int32_t {
        None = 0,
        Wide_2_1 = 1,
        Rectangle_18_13 = 2,
        Square_25_25 = 3
    };
    // Degrees; Angle_Horizontal and any other value 0.
    static float AngleHelper(TriangleAngle angle) {
        switch (angle) {
            case TriangleAngle::Angle_22_5:
                return 22.5f;
            case TriangleAngle::Angle_45:
                return 45.0f;
            case TriangleAngle::Angle_67_5:
                return 67.5f;
            case TriangleAngle::Angle_Vertical:
                return 90.0f;
            case TriangleAngle::Angle_Circle:
                return 360.0f;
            default:
                return 0.0f;
        }
    }
    // The hole's 2D size; None and any other value (0, 0).
    static engine::Vector2 HoleSizeHelper(TriangleHoleSize hole) {
        switch (hole) {
            case TriangleHoleSize::Wide_2_1:
                return {2.0f, 1.0f};
            case TriangleHoleSize::Rectangle_18_13:
                return {1.8f, 1.3f};
            case TriangleHoleSize::Square_25_25:
                return {2.5f, 2.5f};
            default:
                return {0.0f, 0.0f};
        }
    }
};

// How one placed copy is coloured: its material kind, the lookup textures of its surface and of its edge
// laser, and whether these colours win over the object kind's defaults (the catalogue writes mainColor
// and laserEdgeColor where the override is off). A plain value copied wherever it goes.
struct VisualSettings {
    using LumoMaterialType = QORRendering::LumoMaterialType;
    using LightningCurveType = QORRendering::LightningCurveType;

    bool overrideMain = false;
    bool overrideEdge = false;
    // No preset sets it and nothing reads it.
    bool overrideEdge2 = false;
    LumoMaterialType mainMaterial = LumoMaterialType::LevelObjects;
    ColorSet mainColor = ColorSet::Brown;
    LightningCurveType mainFalloff = LightningCurveType::Laser4;
    ColorSet laserEdgeColor = ColorSet::Red;
    LightningCurveType laserEdgeFalloff = LightningCurveType::Laser4;
    bool use2ndEdgeLaserColor = false;
    ColorSet laserEdgeColor2nd = ColorSet::Yellow;
    LightningCurveType laserEdgeFalloff2nd = LightningCurveType::Laser3;

    // Level-object material, a brown surface with a red edge, no overrides.
    static VisualSettings empty() { return {}; }
    static VisualSettings red() { return empty(); }
    static VisualSettings blue() {
        VisualSettings v;
        v.mainColor = ColorSet::Metallic;
        v.laserEdgeColor = ColorSet::Blue;
        v.laserEdgeColor2nd = ColorSet::Aqua;
        return v;
    }
    static VisualSettings green() {
        VisualSettings v;
        v.mainColor = ColorSet::Green;
        v.laserEdgeColor = ColorSet::Yellow;
        v.laserEdgeColor2nd = ColorSet::Aqua;
        return v;
    }
    // A wall in one colour, surface and edge, both overriding the kind's colours.
    static VisualSettings DefaultWall(ColorSet color) {
        VisualSettings v;
        v.mainMaterial = LumoMaterialType::LevelWalls;
        v.mainColor = color;
        v.laserEdgeColor = color;
        v.overrideMain = true;
        v.overrideEdge = true;
        return v;
    }
    static VisualSettings DefaultEnemy(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                       ColorSet edgeColor) {
        VisualSettings v = looked(overrideMain, mainColor, overrideEdge, edgeColor);
        v.mainMaterial = LumoMaterialType::LevelEnemy;
        return v;
    }
    static VisualSettings DefaultItem(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                      ColorSet edgeColor) {
        return looked(overrideMain, mainColor, overrideEdge, edgeColor);
    }
    void SetMainColorOverride(ColorSet color) {
        overrideMain = true;
        mainColor = color;
    }
    void SetEdgeColorOverride(ColorSet color) {
        overrideEdge = true;
        laserEdgeColor = color;
    }
    friend bool operator==(const VisualSettings&, const VisualSettings&) = default;

private:
    static VisualSettings looked(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                 ColorSet edgeColor) {
        VisualSettings v;
        v.mainColor = mainColor;
        v.laserEdgeColor = edgeColor;
        v.overrideMain = overrideMain;
        v.overrideEdge = overrideEdge;
        return v;
    }
};

}  // namespace Helixor
