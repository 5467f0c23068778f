#include "mesh/raycast2d.h"

#include <cmath>
#include <utility>

#include "core/lerpers.h"
#include "engine/scene/log.h"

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
        engine::Log::Error(engine::LogChannel::Mesh, "Raycast2D.CalcOOBB: no triangle group");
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
        engine::Log::Error(engine::LogChannel::Mesh,
                           "Raycast2D: sampling step not positive, the largest step is used");
        step = SHAPE_MINIMUM_SIZE_STEP;
    }
    // In float, as the outlines were tuned with: 1 / 0.2f gives exactly 5.
    const float samples = std::floor((localEnd - localStart).magnitude() / step) + 1.0f;
    // A segment too long to sample (or not finite) is refused by the caller.
    if (!(samples < 1e7f)) return -1;
    return std::max(2, static_cast<int>(samples));
}

namespace {

// The part of the segment from depth z0 to z1 that lies strictly inside the band, as the segment
// parameters [enter, leave] with enter < leave. False when no part does (the segment misses the
// band, only touches one of its faces, the band is empty, or a value is not a number).
bool ClipToBand(float z0, float z1, const Vector2& band, float& enter, float& leave) {
    if (!(band.x < band.y)) return false;
    const float dz = z1 - z0;
    if (dz == 0.0f) {
        enter = 0.0f;
        leave = 1.0f;
        return band.x < z0 && z0 < band.y;
    }
    float a = (band.x - z0) / dz;
    float b = (band.y - z0) / dz;
    if (b < a) std::swap(a, b);
    enter = a > 0.0f ? a : 0.0f;
    leave = b < 1.0f ? b : 1.0f;
    return enter < leave;
}

}  // namespace

bool Raycast2D::IsLineHit(const Vector3& localStart, const Vector3& localEnd, const Vector2& zMinMax,
                          float smallestStep, Vector3& hit) {
    hit = Vector3(0, 0, 0);
    float enter = 0.0f;
    float leave = 0.0f;
    if (!ClipToBand(localStart.z, localEnd.z, zMinMax, enter, leave)) return false;
    const Vector3 inStart = Vector3::LerpUnclamped(localStart, localEnd, enter);
    const Vector3 inEnd = Vector3::LerpUnclamped(localStart, localEnd, leave);
    const int n = SampleCount(inStart, inEnd, smallestStep);
    if (n < 0) {
        engine::Log::Error(engine::LogChannel::Mesh, "Raycast2D.IsLineHit: segment too long to sample");
        return false;
    }
    // The centres of n equal pieces of the part inside the band: never on the band's faces, less
    // than a step apart, and however thin the band, at least one of them lies inside it.
    for (int k = 0; k < n; ++k) {
        const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
        const Vector3 p = Vector3::LerpUnclamped(inStart, inEnd, t);
        // Rounding can still put a sample of a sliver-thin crossing on a face: only points strictly
        // inside the band count.
        if (!(zMinMax.x < p.z && p.z < zMinMax.y)) continue;
        Vector2 flat;
        if (IsHit(Vector2(p.x, p.y), flat)) {
            hit = QORMaths::Lerpers::InverseLerpZFromXY(localStart, localEnd, flat);
            return true;
        }
    }
    return false;
}

}  // namespace QORMesh
