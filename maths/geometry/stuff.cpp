/*
 * Projects boxes to the viewport, casts screen samples and rays into the scene, and tests points
 * against triangles. The rectangle functions all lead to the matrix overload of CalcOnScreenBox,
 * which does the projecting. Both triangle classes turn their corners into linear terms in
 * preCalc, and the point tests read only those terms. After a direct write to a corner, preCalc
 * must therefore run before the next test.
 */
#include "maths/geometry/stuff.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/transform.h"
#include "maths/math_helpers.h"
#include "maths/vectors/extensions_vectors.h"

namespace QORMaths {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The barycentric terms shared by both triangle forms, from 2D corners (x, y) or (x, z).
struct Barycentric {
    bool isCW;
    float area, area1, s1, s2, s3, t1, t2, t3;
};

// g is twice the signed area. Corners (0, 0), (1, 0), (0, 1) give g = 1, s = x and t = y, so
// (0.25, 0.5) has s = 0.25 and t = 0.5 and lies inside. Collinear corners give g = 0: isCW is true
// and area1 infinite, so s becomes infinite or NaN.
Barycentric PreCalc(Vector2 p0, Vector2 p1, Vector2 p2) {
    const float g = p1.x * p2.y + p0.x * (p1.y - p2.y) + p0.y * (p2.x - p1.x) - p2.x * p1.y;
    Barycentric b{};
    b.isCW = g <= 0.0f;
    b.area = g * 0.5f;
    b.area1 = 1.0f / (b.area * 2.0f);
    b.s1 = p0.y * p2.x - p0.x * p2.y;
    b.s2 = p2.y - p0.y;
    b.s3 = p0.x - p2.x;
    b.t1 = p0.x * p1.y - p0.y * p1.x;
    b.t2 = p0.y - p1.y;
    b.t3 = p1.x - p0.x;
    return b;
}

// s first: t is computed only when s passes.
bool OnTriangle(float area1, float s1, float s2, float s3, float t1, float t2, float t3, Vector2 point) {
    const float s = area1 * (s1 + point.x * s2 + point.y * s3);
    // Written as a negated range test so that a NaN is rejected too.
    if (!(s >= 0.0f && s <= 1.0f)) return false;
    const float t = area1 * (t1 + point.x * t2 + point.y * t3);
    return t >= 0.0f && t <= 1.0f && s + t <= 1.0f;
}

// st is (0, 0) when s is out of range, but keeps the computed weights when only t or the sum
// fails, so read it together with the result.
bool PointOnTriangle(float area1, float s1, float s2, float s3, float t1, float t2, float t3, Vector2 point,
                     Vector2& st) {
    const float s = area1 * (s1 + point.x * s2 + point.y * s3);
    if (!(s >= 0.0f && s <= 1.0f)) {
        st = Vector2(0.0f, 0.0f);
        return false;
    }
    const float t = area1 * (t1 + point.x * t2 + point.y * t3);
    st = Vector2(s, t);
    return t >= 0.0f && t <= 1.0f && s + t <= 1.0f;
}

// A triangle is flat when one side is as long as the other two together.
bool IsThinTriangle(float a, float b, float c) {
    return MathHelpers::SimilarFloats(0.03f, a, b + c) || MathHelpers::SimilarFloats(0.03f, b, a + c) ||
           MathHelpers::SimilarFloats(0.03f, c, a + b);
}

}  // namespace

float Stuff::SteeringGammaValue(float val, float /*gamme*/) {
    // The power is taken of the absolute value because a negative base with a fractional exponent
    // gives NaN; the sign is put back after. 0.5 gives about 0.177, and values up to 0.05 in size
    // return unchanged.
    if (std::fabs(val) > 0.05f) return (val >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(val), 2.5f);
    return val;
}

bool Stuff::GetGUIRectangle(const engine::Transform& obj, const engine::Mesh& sharedMesh, Rect& rect) {
    return getViewportRectangle(obj, sharedMesh.bounds(), rect);
}

bool Stuff::getViewportRectangle(const engine::Transform& obj, const Bounds& bounds, Rect& rect) {
    const engine::Camera* camera = ViewServices::GameCamera();
    if (camera == nullptr) {
        rect = Rect();
        return false;
    }
    return CalcOnScreenBox(*camera, obj, bounds, rect);
}

bool Stuff::CalcOnScreenBox(const engine::Camera& cam, const engine::Transform& obj, const Bounds& bounds,
                            Rect& rect) {
    return CalcOnScreenBox(cam, obj.localToWorldMatrix(), bounds, rect);
}

bool Stuff::CalcOnScreenBox(const engine::Camera& cam, const Matrix4x4& localToWorld, const Bounds& bounds,
                            Rect& rect) {
    const Vector3 mn = bounds.min();
    const Vector3 mx = bounds.max();
    const Vector3 corners[8] = {{mn.x, mn.y, mn.z}, {mx.x, mn.y, mn.z}, {mn.x, mn.y, mx.z},
                                {mx.x, mn.y, mx.z}, {mn.x, mx.y, mn.z}, {mx.x, mx.y, mn.z},
                                {mn.x, mx.y, mx.z}, {mx.x, mx.y, mx.z}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0, minZ = 0;
    for (int i = 0; i < 8; ++i) {
        const Vector3 v = cam.WorldToViewportPoint(localToWorld.MultiplyPoint3x4(corners[i]));
        // The first corner seeds the extremes; otherwise the initial zeros would count as a
        // projected point.
        if (i == 0) {
            minX = maxX = v.x;
            minY = maxY = v.y;
            minZ = v.z;
            continue;
        }
        if (v.x < minX) minX = v.x;
        if (v.x > maxX) maxX = v.x;
        if (v.y < minY) minY = v.y;
        if (v.y > maxY) maxY = v.y;
        if (v.z < minZ) minZ = v.z;
    }
    rect = Rect(minX, minY, maxX - minX, maxY - minY);
    // Overlap with the 0..1 view is enough: a box spanning x from 0.8 to 1.3 passes, and rect
    // keeps its full width of 0.5, unclipped.
    return maxX >= 0.0f && minX <= 1.0f && maxY >= 0.0f && minY <= 1.0f && minZ >= cam.nearClipPlane;
}

bool Stuff::clickSample2World(Vector2 pixel, Vector3& wpos, RaycastFunction raycast) {
    wpos = Vector3(0.0f, 0.0f, 0.0f);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    // The ray wants y counted from the bottom: on a screen 1080 high, a sample at y = 100 becomes
    // 980.
    const engine::Ray ray = camera->ScreenPointToRay(
        Vector3(pixel.x, static_cast<float>(engine::Screen::height()) - pixel.y, 0.0f));
    RaycastHit hit;
    if (raycast == nullptr || !raycast(ray, 100.0f, hit)) return false;
    wpos = hit.point + hit.normal * 0.5f;
    return true;
}

// Meets the ray with the triangle's plane, then solves for the weights of the two edges from
// tri[0]. Entries after the third are not read. A plane hit outside the triangle returns 0 but
// still leaves hit and coords filled.
int Stuff::IntersectRayQuad(const engine::Ray& R, std::span<const Vector3> tri, Vector3& hit,
                            Vector2& coords) {
    hit = Vector3(0.0f, 0.0f, 0.0f);
    coords = Vector2(0.0f, 0.0f);
    if (tri.size() < 3) return 0;
    const Vector3 u = tri[1] - tri[0];
    const Vector3 v = tri[2] - tri[0];
    const Vector3 n = Vector3::Cross(u, v);
    const Vector3 w0 = R.origin - tri[0];
    const float a = Vector3::Dot(n, w0);
    const float b = Vector3::Dot(n, R.direction);
    // b is also 0 for a triangle without area, whose n is zero; the result is then 2, with hit and
    // coords left at zero.
    if (b == 0.0f) return a == 0.0f ? 2 : 0;
    const float r = -a / b;
    // A negative r means that the plane lies behind the ray's origin.
    if (r < 0.0f) return 0;
    hit = R.origin + R.direction * r;
    const float uu = Vector3::Dot(u, u);
    const float uv = Vector3::Dot(u, v);
    const float vv = Vector3::Dot(v, v);
    const Vector3 w = hit - tri[0];
    const float wu = Vector3::Dot(w, u);
    const float wv = Vector3::Dot(w, v);
    const float D = uv * uv - uu * vv;
    coords.x = (uv * wu - uu * wv) / D;
    coords.y = (uv * wv - vv * wu) / D;
    if (coords.y < 0.0f || coords.y > 1.0f) return 0;
    return coords.x >= 0.0f && coords.x + coords.y <= 1.0f ? 1 : 0;
}

// Flipping the vertical direction makes pixels.w the lower edge and pixels.y the upper. In a 100 x
// 100 texture, (11, 21, 30, 40) becomes (0.105, 0.595, 0.315, 0.805). Both sizes must be nonzero.
Vector4 Stuff::tformPixels2Texels(int textureWidth, int textureHeight, Vector4 pixels) {
    const float W = static_cast<float>(textureWidth);
    const float H = static_cast<float>(textureHeight);
    return {(pixels.x - 1.0f) / W + 0.5f / W, 1.0f - (pixels.w + 1.0f) / H + 0.5f / H,
            (pixels.z + 1.0f) / W + 0.5f / W, 1.0f - (pixels.y - 1.0f) / H + 0.5f / H};
}

Stuff::triangle2D::triangle2D(Vector2 a, Vector2 b, Vector2 c) : p0(a), p1(b), p2(c) { preCalc(); }

void Stuff::triangle2D::preCalc() {
    const Barycentric b = PreCalc(p0, p1, p2);
    isCW_ = b.isCW;
    area_ = b.area;
    area1_ = b.area1;
    s1 = b.s1, s2 = b.s2, s3 = b.s3, t1 = b.t1, t2 = b.t2, t3 = b.t3;
    tmin_ = Vector2::Min(Vector2::Min(p0, p1), p2);
    tmax_ = Vector2::Max(Vector2::Max(p0, p1), p2);
}

bool Stuff::triangle2D::is2DPointOnTriangle(Vector2 point) const {
    return OnTriangle(area1_, s1, s2, s3, t1, t2, t3, point);
}

bool Stuff::triangle2D::get2DPointOnTriangle(Vector2 point, Vector2& st) const {
    return PointOnTriangle(area1_, s1, s2, s3, t1, t2, t3, point, st);
}

// Measures the corners themselves, so it needs no preCalc after a corner was written.
bool Stuff::triangle2D::IsThin() const {
    return IsThinTriangle((p1 - p0).magnitude(), (p2 - p1).magnitude(), (p0 - p2).magnitude());
}

// Any index other than 0 or 1 writes p2.
void Stuff::triangle2D::SetCorner(int index, Vector2 value) {
    if (index == 0)
        p0 = value;
    else if (index == 1)
        p1 = value;
    else
        p2 = value;
}

// Moves the three corners before the single preCalc, so the terms never mix old and new corners.
void Stuff::triangle2D::RealignTriangle(Vector2 offset, engine::Quaternion rot, float scale) {
    p0 = QORHelpers::ExtensionsVectors::RealignPoint(p0, offset, rot, scale);
    p1 = QORHelpers::ExtensionsVectors::RealignPoint(p1, offset, rot, scale);
    p2 = QORHelpers::ExtensionsVectors::RealignPoint(p2, offset, rot, scale);
    preCalc();
}

Stuff::triangle3D::triangle3D(Vector3 a, Vector3 b, Vector3 c) : p0(a), p1(b), p2(c) { preCalc(); }

// Area, winding and weights come from the x-z projection, while tmin and tmax also cover y. A
// vertical triangle projects to a line and so contains no point.
void Stuff::triangle3D::preCalc() {
    const Barycentric b = PreCalc(Vector2(p0.x, p0.z), Vector2(p1.x, p1.z), Vector2(p2.x, p2.z));
    isCW_ = b.isCW;
    area_ = b.area;
    area1_ = b.area1;
    s1 = b.s1, s2 = b.s2, s3 = b.s3, t1 = b.t1, t2 = b.t2, t3 = b.t3;
    tmin_ = Vector3::Min(Vector3::Min(p0, p1), p2);
    tmax_ = Vector3::Max(Vector3::Max(p0, p1), p2);
}

bool Stuff::triangle3D::is2DPointOnTriangle(Vector2 point) const {
    return OnTriangle(area1_, s1, s2, s3, t1, t2, t3, point);
}

// With a true result, st fed to point3DByCoords gives the point of the triangle above or below (x,
// z).
bool Stuff::triangle3D::get2DPointOnTriangle(Vector2 point, Vector2& st) const {
    return PointOnTriangle(area1_, s1, s2, s3, t1, t2, t3, point, st);
}

// Uses full 3D lengths, so a steep triangle is not thin merely because its projection is.
bool Stuff::triangle3D::IsThin() const {
    return IsThinTriangle((p1 - p0).magnitude(), (p2 - p1).magnitude(), (p0 - p2).magnitude());
}

}  // namespace QORMaths
