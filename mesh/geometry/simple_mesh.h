#pragma once
// A small self-contained mesher for one simple clockwise 2D polygon: ear clipping, neighbour
// links, and the quad operations (merge two neighbours, flip their shared diagonal). Shares no
// code with the main triangulator. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector2.h"

namespace QORMesh {

class SimpleMesh {
public:
    class triangle2D {
    public:
        int debugIndex = 0;
        std::array<int, 3> index{0, 0, 0};
        engine::Vector2 p0{}, p1{}, p2{};
        std::array<triangle2D*, 3> a_neighbours{nullptr, nullptr, nullptr};
        bool isCW = true;
        float area = 0, area1 = 0, s1 = 0, s2 = 0, s3 = 0, t1 = 0, t2 = 0, t3 = 0;

        triangle2D(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
        void preCalc();
        void storeIndices(int i0, int i1, int i2) { index = {i0, i1, i2}; }
        bool isMine(int i) const { return index[0] == i || index[1] == i || index[2] == i; }
        void removeNeighbour(const triangle2D* t);
        bool isPointOnTriangle(const engine::Vector2& p) const;
        std::vector<int> getCommonPoints(const triangle2D& with) const;
        // -1 when every index is excluded.
        int getPointOtherThan(const std::vector<int>& a_not) const;
        engine::Vector2 pointByCoords(float s, float t) const { return p0 + (p1 - p0) * s + (p2 - p0) * t; }
        void getShrinked(float amount, engine::Vector2& outp0, engine::Vector2& outp1,
                         engine::Vector2& outp2) const;
        bool IsThin() const;
        static bool similarValues(float perc, float v, float to) {
            return v - perc * to <= to && to <= v + perc * to;
        }
    };

    class triangleGroup2D {
    public:
        explicit triangleGroup2D(std::vector<engine::Vector2> polygon);
        std::vector<engine::Vector2> a_vertices;
        std::vector<std::unique_ptr<triangle2D>> l_triangles;

        void processNGon();
        void removeEar(const std::vector<engine::Vector2>& a_points, std::vector<int>& l_i);
        void processNeighbours() { processNeighboursInList(rawTriangles()); }
        static void processNeighboursInList(const std::vector<triangle2D*>& list);
        static void edgeFillNeighbour(int e, triangle2D& tri, triangle2D& to);
        static bool sharedEdge(int a, int b, int to0, int to1) {
            return (a == to0 && b == to1) || (a == to1 && b == to0);
        }
        bool isCWNGon(const std::vector<int>& indices) const;
        bool isConvexQuad(const std::array<int, 4>& quad) const;
        std::optional<std::array<int, 4>> quadFromTriangles(const triangle2D& tri,
                                                            const triangle2D& nei) const;
        void reIndexTriangle(triangle2D& tri, int a, int b, int c) const;
        void spinEdges(triangle2D& tri, triangle2D& nei, const std::array<int, 4>& quad, bool forceSpin);
        std::vector<triangle2D*> rawTriangles() const;

    private:
        int nextDebugIndex = 1;
    };
};

}  // namespace QORMesh
