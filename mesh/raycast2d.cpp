#include "mesh/raycast2d.h"

#include <cmath>

#include "maths/lerpers.h"
#include "mesh/mesh_log.h"

namespace QORMesh {

using engine::Vector2;
using engine::Vector3;

void Raycast2D::FaceGroup::AddTriangle(const Vector2& p0, const Vector2& p1, const Vector2& p2) {
    if (triangles.empty()) {
        fullOOBB.Init(p0);
    } else {
        fullOOBB.Update(p0);
    }
    fullOOBB.Update(p1);
    fullOOBB.Update(p2);
    triangles.emplace_back(p0, p1, p2);
}

Raycast2D::FaceGroup& Raycast2D::AddNewGroup(int triangleCount) {
    groups.push_back(std::make_unique<FaceGroup>(triangleCount));
    return *groups.back();
}

void Raycast2D::CalcOOBB() {
    if (groups.empty()) {
        MeshLog::Error("Raycast2D.CalcOOBB: no triangle group");
        return;
    }
    fullOOBB = groups.front()->fullOOBB;
    for (size_t g = 1; g < groups.size(); ++g) fullOOBB.Update(groups[g]->fullOOBB);
}

void Raycast2D::Clear() {
    for (auto& g : groups) g->triangles.clear();
}

void Raycast2D::RealignVerts(const Vector2& offset, const engine::Quaternion& rotation, float scale) {
    for (auto& g : groups) {
        for (QORMaths::Stuff::triangle2D& t : g->triangles) t.RealignTriangle(offset, rotation, scale);
        g->fullOOBB.RealignOOBB(offset, rotation, scale);
    }
    fullOOBB.RealignOOBB(offset, rotation, scale);
}

bool Raycast2D::IsHit(const Vector2& point, Vector2& hit) {
    for (auto& g : groups) {
        for (const QORMaths::Stuff::triangle2D& t : g->triangles) {
            Vector2 st;
            if (t.get2DPointOnTriangle(point, st)) {
                hit = t.point2DByCoords(st.x, st.y);
                return true;
            }
        }
    }
    hit = Vector2(0, 0);
    return false;
}

int Raycast2D::SampleCount(const Vector3& localStart, const Vector3& localEnd, float smallestStep) {
    float step = std::fmin(smallestStep, SHAPE_MINIMUM_SIZE_STEP);
    if (!(step > 0.0f)) {
        MeshLog::Error("Raycast2D: sampling step not positive, the largest step is used");
        step = SHAPE_MINIMUM_SIZE_STEP;
    }
    // In float, as the outlines were tuned with: 1 / 0.2f gives exactly 5.
    const float samples = std::floor((localEnd - localStart).magnitude() / step) + 1.0f;
    // A segment too long to sample (or not finite) is refused by the caller.
    if (!(samples < 1e7f)) return -1;
    return std::max(2, static_cast<int>(samples));
}

bool Raycast2D::IsLineHit(const Vector3& localStart, const Vector3& localEnd, const Vector2& zMinMax,
                          float smallestStep, Vector3& hit) {
    hit = Vector3(0, 0, 0);
    const int n = SampleCount(localStart, localEnd, smallestStep);
    if (n < 0) {
        MeshLog::Error("Raycast2D.IsLineHit: segment too long to sample");
        return false;
    }
    bool entered = false;
    for (int k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        const Vector3 p = Vector3::LerpUnclamped(localStart, localEnd, t);
        const bool inBand = zMinMax.x < p.z && p.z < zMinMax.y;
        if (!inBand) {
            if (entered) return false;  // left the band: the rest lies beyond the object
            continue;                   // not in the band yet: such a sample cannot touch the outline
        }
        entered = true;
        Vector2 flat;
        if (IsHit(Vector2(p.x, p.y), flat)) {
            hit = QORMaths::Lerpers::InverseLerpZFromXY(localStart, localEnd, flat);
            return true;
        }
    }
    return false;
}

}  // namespace QORMesh
