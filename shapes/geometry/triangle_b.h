#pragma once
// A triangle being cut by closed loops: a Triangle2D that remembers the corners it was built
// with (restored after a failed intersection enlarged it), plus the stages of its cut. The cut
// keeps, along each loop, the part of the triangle to the left of the loop's travel: a clockwise
// loop removes what it encloses. Static scratch: main thread only, not re-entrant.
#include <cstdint>
#include <vector>

#include "core/memory/recyclable.h"
#include "mesh/geometry/intersection_info.h"
#include "mesh/geometry/triangle2d.h"
#include "shapes/looptools/edge_strip_info.h"

namespace QORMesh::QORGeometry {

class TriangleGroup;

using CutStrip = std::vector<IntersectionInfo*>;
using CutLoopList = std::vector<QORMaths::QORLoopTools::EdgeStripInfo*>;

class TriangleB : public Triangle2D {
public:
    enum class ReturnValue2 {
        NoWorkNeededVisibleFully = 0,
        CulledCompletely = 1,
        Fail = 2,
        NeedsSplitting = 3
    };
    enum class StripDirection { Start = 0, End = 1 };
    static constexpr float ProblemExtrudeSize = -0.002f;
    static constexpr uint16_t INVALID_INDEX = 65535;

    // One point of a triangle's boundary walk: a corner, the end of a strip, or a polygon point.
    class TraversePoints : public QORCore::Recyclable {
    public:
        uint16_t atEdgeIndex = INVALID_INDEX;
        uint16_t imCornerIndex = INVALID_INDEX;
        const CutStrip* refStrip = nullptr;
        StripDirection stripDirection = StripDirection::Start;
        float sqrDistanceFromEdgeStart = 0.0f;
        engine::Vector2 coord{};
        engine::Vector2 uv{};
        engine::Color32 color{255, 255, 255, 255};

        static TraversePoints* New(const TraversePoints& copy);
        static TraversePoints* New(const engine::Vector2& coord, const engine::Vector2& uv,
                                   const engine::Color32& color);
        static TraversePoints* New(uint16_t atEdgeIndex, uint16_t imCornerIndex, const engine::Vector2& coord,
                                   const engine::Vector2& uv, const engine::Color32& color);
        static TraversePoints* New(uint16_t atEdgeIndex, const CutStrip* strip, StripDirection direction);
        void Recycle() override;
        void reset();
    };

    TriangleVector2 originalVerts;
    const engine::Vector2& orig0() const { return originalVerts.uv0; }
    const engine::Vector2& orig1() const { return originalVerts.uv1; }
    const engine::Vector2& orig2() const { return originalVerts.uv2; }
    void StoreOriginalVertices() { originalVerts = verts; }

    void Step2_Start(TriangleGroup& targetGroup, CutLoopList& allOpenEdgeLoops);

private:
    friend class TriangleGroup;
    void Step3_IntersectAllEdgeLoops(TriangleGroup& targetGroup, CutLoopList& allOpenEdgeLoops,
                                     std::vector<CutStrip*>& outAllOrderedLists_Recycle);
    ReturnValue2 Step4_GetIntersectionsWithTargetMesh(QORMaths::QORLoopTools::EdgeStripInfo& strip,
                                                      CutStrip& allMatches_Recycle);
    void Step5_ProcessToIndividualSplitEdges(CutStrip& allMatches_Recycle,
                                             std::vector<CutStrip*>& outAllOrderedLists_Recycle);
    void Step6_SplitIterator(TriangleGroup& targetGroup, std::vector<CutStrip*>& intersections_Recycle);
    void Step7_WalkClockWiseEventPoints(std::vector<CutStrip*>& intersections_Recycle);
    void Step8_TriangulateResultNGON(TriangleGroup& group, bool clockWiseDirection);
    void TriangleFAIL();
};

}  // namespace QORMesh::QORGeometry
