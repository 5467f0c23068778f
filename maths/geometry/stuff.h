#pragma once
// Small screen and ray utilities (the on-screen rectangle of a box, a tap turned into a world point,
// a ray against a triangle, pixel rectangles as texture coordinates, a steering response curve)
// and two triangle classes answering point-in-triangle questions from precomputed barycentric terms.
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/ray.h"
#include "maths/geometry/view_services.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace QORMaths {

struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
};

class Stuff {
public:
    static constexpr float InchInCm = 2.54f;

    // sign(val) * |val|^2.5 beyond a dead zone of 0.05; gamme is not read.
    static float SteeringGammaValue(float val, float gamme);
    // getViewportRectangle over the mesh's bounds.
    static bool GetGUIRectangle(const engine::Transform& obj, const engine::Mesh& sharedMesh,
                                engine::Rect& rect);
    // CalcOnScreenBox over the game camera (ViewServices: player 0's view camera); false without one.
    static bool getViewportRectangle(const engine::Transform& obj, const engine::Bounds& bounds,
                                     engine::Rect& rect);
    // The viewport rectangle of a box given in obj's local space. rect is always written; the result
    // is false when the box is off the view or a corner lies nearer than the near plane.
    static bool CalcOnScreenBox(const engine::Camera& cam, const engine::Transform& obj,
                                const engine::Bounds& bounds, engine::Rect& rect);
    static bool CalcOnScreenBox(const engine::Camera& cam, const engine::Matrix4x4& localToWorld,
                                const engine::Bounds& bounds, engine::Rect& rect);
    // A physics ray cast against all layers up to maxDistance: true and the nearest hit, or false.
    using RaycastFunction = bool (*)(const engine::Ray& ray, float maxDistance, RaycastHit& hit);
    // A screen sample (y counting down from the top) cast through the main camera up to 100 m with the
    // caller's ray cast (the engine has no physics of its own; null casts nothing): the hit point
    // lifted half a metre along the hit normal, or false and (0, 0, 0).
    static bool clickSample2World(engine::Vector2 pixel, engine::Vector3& wpos, RaycastFunction raycast);
    // 1 when the ray meets the triangle tri[0..2], 2 when it lies in the triangle's plane, else 0.
    // coords = (weight of tri[2], weight of tri[1]).
    static int IntersectRayQuad(const engine::Ray& R, std::span<const engine::Vector3> tri,
                                engine::Vector3& hit, engine::Vector2& coords);
    // Pixel rectangle (x0, y0, x1, y1), grown by a pixel and moved by half, as bottom-up texture
    // coordinates.
    static engine::Vector4 tformPixels2Texels(int textureWidth, int textureHeight, engine::Vector4 pixels);
    static bool isOverUnitPlane(engine::Vector2 p) { return p.x >= 0 && p.x < 1 && p.y >= 0 && p.y < 1; }

    // A 2D triangle. Every change of the corners through its operations ends with preCalc; the
    // public corners may also be written directly, and the derived terms then wait for preCalc.
    class triangle2D {
    public:
        engine::Vector2 p0, p1, p2;

        triangle2D(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
        void preCalc();
        // Edges and corners count as inside; a collinear triangle contains nothing.
        bool is2DPointOnTriangle(engine::Vector2 point) const;
        bool get2DPointOnTriangle(engine::Vector2 point, engine::Vector2& st) const;
        // s weights p1, t weights p2.
        engine::Vector2 point2DByCoords(float s, float t) const { return p0 + (p1 - p0) * s + (p2 - p0) * t; }
        bool IsThin() const;
        engine::Vector2 operator[](int index) const { return index == 0 ? p0 : (index == 1 ? p1 : p2); }
        // Writes a corner without preCalc.
        void SetCorner(int index, engine::Vector2 value);
        void RealignTriangle(engine::Vector2 offset, engine::Quaternion rot, float scale);
        bool isCW() const { return isCW_; }
        float area() const { return area_; }
        engine::Vector2 tmin() const { return tmin_; }
        engine::Vector2 tmax() const { return tmax_; }

    private:
        engine::Vector2 tmin_, tmax_;
        bool isCW_ = true;
        float area_ = 0, area1_ = 0, s1 = 0, s2 = 0, s3 = 0, t1 = 0, t2 = 0, t3 = 0;
    };

    // A 3D triangle tested on its x-z projection: a 2D point (a, b) means x = a, z = b.
    class triangle3D {
    public:
        engine::Vector3 p0, p1, p2;

        triangle3D(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
        void preCalc();
        bool is2DPointOnTriangle(engine::Vector2 point) const;
        bool get2DPointOnTriangle(engine::Vector2 point, engine::Vector2& st) const;
        engine::Vector3 point3DByCoords(float s, float t) const { return p0 + (p1 - p0) * s + (p2 - p0) * t; }
        bool IsThin() const;
        bool isCW() const { return isCW_; }
        float area() const { return area_; }
        engine::Vector3 tmin() const { return tmin_; }
        engine::Vector3 tmax() const { return tmax_; }

    private:
        engine::Vector3 tmin_, tmax_;
        bool isCW_ = true;
        float area_ = 0, area1_ = 0, s1 = 0, s2 = 0, s3 = 0, t1 = 0, t2 = 0, t3 = 0;
    };
};

}  // namespace QORMaths
