#pragma once
// A shape's flat triangles (its front face in the shape's own 2D space), kept in groups, with a
// point test and a sampled segment test within a depth band. Built once per shape, realigned
// with the shape's placement, then only read.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "maths/geometry/stuff.h"

namespace QORMesh {

class Raycast2D {
public:
    // The largest distance between two samples of IsLineHit.
    static constexpr float SHAPE_MINIMUM_SIZE_STEP = 0.2f;

    class FaceGroup {
    public:
        explicit FaceGroup(int triangleCount) {
            triangles.reserve(static_cast<size_t>(std::max(triangleCount, 0)));
        }
        void AddTriangle(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2);
        const QORMaths::OOBB_2D_Thin& GetOOBB() const { return fullOOBB; }
        std::vector<QORMaths::Stuff::triangle2D> triangles;

    private:
        friend class Raycast2D;
        QORMaths::OOBB_2D_Thin fullOOBB{};
    };

    explicit Raycast2D(int groupCount = 1) { groups.reserve(static_cast<size_t>(std::max(groupCount, 0))); }

    FaceGroup& AddNewGroup(int triangleCount);
    // The box of all groups; logged and left alone without a group.
    void CalcOOBB();
    const QORMaths::OOBB_2D_Thin& GetOOBB() const { return fullOOBB; }
    void Clear();
    void RealignVerts(const engine::Vector2& offset, const engine::Quaternion& rotation, float scale);

    // The first triangle (groups in order) whose inclusive barycentric test accepts the point.
    bool IsHit(const engine::Vector2& point, engine::Vector2& hit);
    // Clips the segment to the open depth band (zMinMax.x, zMinMax.y), then tests the clipped part
    // at the centres of SampleCount equal pieces of it: points less than min(smallestStep, 0.2)
    // apart, none on the band's faces. So a segment that crosses the band, however thin, tests at
    // least one point inside it, and no point outside the band is tested. The hit gets the
    // segment's depth at that point.
    bool IsLineHit(const engine::Vector3& localStart, const engine::Vector3& localEnd,
                   const engine::Vector2& zMinMax, float smallestStep, engine::Vector3& hit);
    // max(2, floor(length / min(smallestStep, 0.2)) + 1); -1 for a segment too long to sample.
    static int SampleCount(const engine::Vector3& localStart, const engine::Vector3& localEnd,
                           float smallestStep);

    std::vector<std::unique_ptr<FaceGroup>> groups;

private:
    QORMaths::OOBB_2D_Thin fullOOBB{};
};

}  // namespace QORMesh
