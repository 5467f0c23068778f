#pragma once
// A UI graphic that draws one named GUI shape of the shape store fitted into its rect: the
// shape's fill mesh, its outlines as antialiased lines, and in two line modes the in-play
// distance meter. Vertices carry no colour: each is opaque white, its first UV a lighting
// lookup coordinate (u 1, v the power) into the lookup texture of guiColor, so v 0 is black.
//
// Rebuild rule: the mesh is cached per graphic and rebuilt only when the rect changed since
// the last build, or on every population in the line modes from 50 up. An edited field alone
// shows nothing until one of those happens. The scratch below is class-wide: one rebuild at a
// time, main thread only.
//
// Two further builders write into the same cached mesh: the glow (a full-power polygon around the
// centre of everything drawn, with a band fading to black outside it; plain, mitred or rounded
// corners) after every rebuild when glowSegmentCount is 3 or more, and the gradient panel, which
// replaces the store shape in the two gradient modes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_vertex.h"
#include "helpers/engine/color_set.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "mesh/fast_mesh_data.h"

namespace QORUI::Components {

class UIShapeSolid : public engine::MaskableGraphic {
public:
    using Strip = std::vector<engine::Vector2>;
    using Strips = std::vector<Strip>;

    enum class FitMode : std::int32_t {
        Default_FitHeight = 0,
        FitWidth = 1,
        FitAreaKeepAspect = 2,
        FitArea = 3,
        CenterWithScale = 4,
        SlicedFitCorners = 5,
        FitHeight_KeepLeftRight = 6,
        FitWidth_KeepTopBot = 7
    };
    // Bits.
    enum FlipMode : std::int32_t {
        FlipNone = 0,
        Horizontal = 1,
        Vertical = 2,
        Degrees_CW_90 = 4,
        Degrees_CCW_90 = 8,
        Degrees_180 = 16
    };
    enum class SlicingValueMode : std::int32_t { Absolute = 0, HeightRelative = 1 };
    enum class ShapeSolidMode : std::int32_t {
        None = 0,
        ShapeMesh = 1,
        GradientVertical = 2,
        GradientHorizontal = 3
    };
    enum class ShapeLineMode : std::int32_t {
        None = 0,
        LineLoops = 1,
        Every2ndLine = 2,
        SingleLine = 3,
        DottedLines = 4,
        CustomAlwaysUpdate = 50,
        HelixorTunnelAnim = 51,
        HelixorTunnelRed = 52
    };
    enum class LineWidthMode : std::int32_t { InPixels = 0, InGUICoords1080 = 1 };

    struct GlowPoint {
        engine::Vector2 point, extrNormals, incDir, outDir, miterNorm, prevPoint;
    };
    struct SegmentInfo {
        engine::Vector2 point;
        float segmentLength = 0.0f;
        engine::Vector2 segmentDirectionNormalized;
        engine::Vector2 rightNormal;
    };

    static constexpr int POINTS_IN_LINE_SEGMENT = 4;
    static constexpr int TRIS_PER_SEGMENT = 6;

    // Editor fields.
    std::string refNameGUI;
    QORHelpers::ColorSet guiColor = QORHelpers::ColorSet::Red;
    // The brightness curve of the lookup texture, by number (0 is Laser1).
    int guiCurve = 0;
    float zOffset = 0.0f;
    FitMode fitMode = FitMode::Default_FitHeight;
    std::int32_t flipMode = FlipNone;
    engine::Vector2 slicingSeparationCenter{0.5f, 0.5f};
    SlicingValueMode slicingValueMode = SlicingValueMode::Absolute;
    float slicingValue = 40.0f;
    bool initialAlign2FitPixelsByWidthOrHeight = false;
    int alignPixelSize = 50;
    ShapeSolidMode shapeMode = ShapeSolidMode::ShapeMesh;
    bool removeExtrudedTriangles = false;
    float effectScale = 1.0f;
    int gradientWidthInPixels = 0;
    engine::Vector2 gradientMinMaxValues{0.0f, 1.0f};
    ShapeLineMode lineMode = ShapeLineMode::None;
    int lineModeValue = 0;
    LineWidthMode lineWidthMode = LineWidthMode::InPixels;
    float lineWidth = 0.5f;
    float lineAntialiasWidth = 1.0f;
    float lineGlowWidth = 0.0f;
    float linePower = 1.0f;
    float lineGlowPower = 0.0f;
    int lineSubdivision = 500;
    float lineSideDimming = 0.0f;
    int lineGradientWidthInPixels = 0;
    engine::Vector2 lineGradientMinMaxValues{0.0f, 1.0f};
    int glowSegmentCount = 0;
    float glowInnerRadius = 16.0f;
    float glowOuterRadius = 80.0f;
    float glowBrightnessScale = 0.74f;
    float glowAspect = 1.0f;
    bool glowHalfAngleRotate = true;
    int glowCornerSmoothing = 0;
    engine::Vector2 glowCenterOffset{0.0f, 0.0f};
    int cloneCount = 0;
    float clonePlacing = 0.2f;
    float cloneSlicingValueStep = 0.0f;
    float cloneLinePowerStep = 0.0f;

    // Meter state (the two meter line modes).
    float meterCurrentLerpPosition = -1.0f;
    double currentSummedMeters = 0.0;
    double storedSpeedLimitedDistanceDrift = 0.0;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void OnEnable() override;
    engine::Texture* mainTexture() const override;
    // The shape never takes pointer events.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Camera* eventCamera) override;

    void SetBrightness(float brightness);
    void ForceChangeColor(QORHelpers::ColorSet color);
    bool hasFlag(std::int32_t flag) const { return (flipMode & flag) == flag; }
    bool isLineGlowEnabled() const { return linePower > 0.0f && lineGlowPower > 0.0f; }
    bool isSubdivisionEnabled() const { return lineSubdivision < 500; }
    bool isGlowEnabled() const { return glowSegmentCount > 2; }
    bool isMiterSmoothing() const { return glowCornerSmoothing == 1; }
    bool isGlowCornerSmoothing() const { return glowCornerSmoothing > 1; }

    static float LocalLeft() { return localCorners[0].x; }
    static float LocalRight() { return localCorners[2].x; }
    static float LocalBot() { return localCorners[0].y; }
    static float LocalTop() { return localCorners[1].y; }

    // Meter: keep the progress, restart the followed metres.
    void ResetMeter();
    void SetNewPos(double currentRealAbsoluteMeters, double totalLengthOfTheTunnel);
    void ResetRedLinePos();

    // The cached mesh of the last build (tests and the meter's users read it).
    const std::vector<engine::UIVertex>& CachedVerts() const { return cachedVerts; }
    const std::vector<int>& CachedTriangles() const { return cachedTriangles; }

    // The mapping of a shape point into the rect as the last rebuild set it up.
    engine::Vector2 transformPoint_gloop(engine::Vector2 p, const QORMaths::OOBB_2D_Thin& box) const;

    // Lines and caps: strips of shape points mapped into the rect through the box, appended to
    // the cached mesh (rebuildOneStrip: into the given lists, indices from their start).
    void doLine_gloop(const Strips& strips, const QORMaths::OOBB_2D_Thin& box);
    void rebuildLine(const Strip* strips, int stripCount, const QORMaths::OOBB_2D_Thin& box,
                     engine::Vector3 lineScales, bool disconnected);
    void rebuildOneStrip(const Strip& strip, const QORMaths::OOBB_2D_Thin& box, bool disconnected,
                         engine::Vector3 lineScales, std::vector<engine::UIVertex>& verts,
                         std::vector<int>& tris);
    void doHeadsTails(std::vector<engine::UIVertex>& verts, std::vector<int>& tris,
                      engine::Vector3 lineScales, int pointCount);

    // The meter's class-wide box and strips, forgotten (tests).
    static void ResetMeterStatics();

    // Glow: the box of the cached vertices (x, y), the corner table of the glow fields, and one
    // vertex per corner (the primary loop at centre + corner, a secondary one dist out of the
    // primary's corners along their mitre or radial direction).
    QORMaths::OOBB_2D_Thin calcOOBB() const;
    void preCalcCornerData();
    void addLoop(engine::Vector2 centre, float dist, bool secondaryLoop, engine::Vector4 uv);
    static const std::vector<GlowPoint>& CornerPoints() { return cornerPoints(); }
    // Four vertices per subdivision step of the cached line segment laserIndex appended to verts
    // (no triangles); k, the step count, goes to the log. Nothing in the system calls it.
    void doSubdivision(std::vector<engine::UIVertex>& verts, int laserIndex, engine::Vector3 lineScales,
                       int& finalStripPointsAdded);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void forceUpdateMaterial();
    void alignRectTransform2FitPixels();
    void forceRebuild_allMesh();
    void pointFlip(engine::Vector2& p, engine::Vector2& sc, const QORMaths::OOBB_2D_Thin& box) const;
    void doMesh(const QORMesh::FastMeshData& mesh, const QORMaths::OOBB_2D_Thin& box);
    void doGeneric_gloop(const QORMesh::FastMeshData& mesh, const QORMaths::OOBB_2D_Thin& box);
    void addVertex(engine::UIVertex v);
    void addTri(int a, int b, int c, bool flip);
    void addQuad(int a, int b, int c, int d, bool edgeRotate, bool flip);
    void doGlow();
    void doGradient_gloop();

    // Meter.
    void doTunnelMeter_Area(const QORMaths::OOBB_2D_Thin& ownBox);
    void doTunnelDistanceLeftEffect_Left2Right(const QORMaths::OOBB_2D_Thin& ownBox);
    // The first call in the run takes the calling graphic's strip box as the box of every meter.
    static void initMeter(const QORMaths::OOBB_2D_Thin& ownBox);
    static void calcMeterCorners();
    void drawConnectedLoop(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                           engine::Vector3 vidPow);
    void drawLine(engine::Vector2 p0, engine::Vector2 p1, engine::Vector3 vidPow);
    void drawGrid(float lerp, engine::Vector3 vidPow);
    static void clearMeter();
    void drawNow(engine::Vector3 vidPow, bool doDisconnected);

    engine::Rect lastRect;
    bool cacheCreated = false;
    std::vector<engine::UIVertex> cachedVerts;
    std::vector<int> cachedTriangles;

    // Class-wide scratch, valid during one rebuild.
    static inline std::array<engine::Vector3, 4> localCorners{};
    static inline float rectWidth = 0.0f, rectHeight = 0.0f, rectAspect = 0.0f;
    static inline float sourceWidth = 0.0f, sourceHeight = 0.0f, sourceAspect = 0.0f;
    static inline float rect2SourceScaleW = 0.0f, rect2SourceScaleH = 0.0f;
    static std::vector<GlowPoint>& cornerPoints();
    // The arc points of one rounded glow corner (reused, so a rebuild allocates nothing).
    static std::vector<engine::Vector2>& radialPoints();
    static std::vector<SegmentInfo>& segmentDirectionCache();
    static std::vector<Strip>& tempStrips_recycled();
    static std::vector<engine::UIVertex>& tempVerts();
    static std::vector<int>& tempTriangles();

public:
    // Meter constants and class-wide meter state.
    static constexpr float meterAreaWidth = 0.534f;
    static constexpr float meterAreaTop = 0.112f;
    static constexpr float meterAreaBot = 0.331f;
    static constexpr float meterOuterPadX = 0.0f;
    static constexpr float meterOuterPadY = 0.0f;
    static constexpr float meterOneRoundPerMetersTraveled = 35.0f;
    static constexpr float MeterMaxSpeed = meterOneRoundPerMetersTraveled * 0.1f;
    static constexpr float HACK_PROGRESS_LINE_EXTRAHEIGHT = 0.6f;
    static inline const engine::Vector3 meterEdgeLinePower{1.0f, 1.4f, 0.6f};
    static inline const engine::Vector3 meterDiagonalPower{1.0f, 1.0f, 0.35f};
    static inline const engine::Vector3 meterMovingLinesPower{0.9f, 1.0f, 0.8f};

private:
    static inline std::array<engine::Vector2, 4> meterLerped{};
    static inline bool meterInitialized = false;
    static std::vector<Strip>& meterEffectStrips();
    static inline QORMaths::OOBB_2D_Thin meterOOBB{};
    static inline std::array<engine::Vector2, 4> meterCenterCorners{};
    static inline std::array<engine::Vector2, 4> meterOuterCorners{};
};

}  // namespace QORUI::Components
