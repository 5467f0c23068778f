#pragma once
// Ear-clipping triangulation of one simple polygon at a time. The polygon is given clockwise
// (y up), each point tagged with a 16-bit corner index; the result lists corner indices, three
// per triangle, every triangle clockwise. All state is static scratch: main thread only, one
// polygon at a time. Calling order: Add for every corner, Triangulate, read, Recycle.
#include <cstdint>
#include <vector>

#include "core/memory/recyclable.h"
#include "engine/math/vector2.h"

namespace QORMesh {

class Triangulate2D {
public:
    static constexpr uint16_t INVALID_INDEX = 65535;
    // The largest corner index a caller may pass; 65535 is the unset marker.
    static constexpr int MAX_CORNER_INDEX = 65534;

    // One polygon corner; pooled, and a record taken from the pool keeps nothing of its last use
    // (New overwrites both fields).
    class Point2D : public QORCore::Recyclable {
    public:
        uint16_t imCornerIndex = INVALID_INDEX;
        engine::Vector2 coord{};

        static Point2D* New(const engine::Vector2& point, uint16_t index);
        static Point2D* New(const Point2D& copy);
        static void Warmup(int elementsCount);
        void Recycle() override;
        void reset() {
            imCornerIndex = INVALID_INDEX;
            coord = engine::Vector2(0.0f, 0.0f);
        }
    };

    // Appends a corner. An index outside 0..65534 is refused with a log line: it would alias
    // another corner once narrowed to 16 bits, and the next Triangulate answers false.
    static void Add(const engine::Vector2& point, int cornerIndex);
    static void Reverse();
    // Tests only the triples starting at 0, 3, 6, ...: true at the first one that is not
    // clockwise.
    static bool IsCCW();
    // True when the polygon was fully triangulated; on false the result holds the triangles
    // found so far.
    static bool Triangulate();
    static int IndiceCount() { return static_cast<int>(newTriangles_Recycle.size()); }
    static int TriangleCount() { return IndiceCount() / 3; }
    static int GetIndex(int i);
    static void Recycle();

    static bool IsCW_2D(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2);

    static int InputCount() { return static_cast<int>(nGON_Recycle.size()); }

private:
    static void recycleResult();
    static bool isEar(const Point2D& a, const Point2D& b, const Point2D& e);

    static constexpr bool ClockWiseDirection = true;
    static std::vector<Point2D*> newTriangles_Recycle;
    static std::vector<Point2D*> nGON_Recycle;
    static bool inputRefused;
};

}  // namespace QORMesh
