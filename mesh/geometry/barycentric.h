#pragma once
// Barycentric weights of a point against three corners: u for the first, v for the second,
// w for the third. A degenerate triangle has no guard and gives non-finite weights.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace QORMesh {

struct Barycentric {
    float u = 0.0f;
    float v = 0.0f;
    float w = 0.0f;

    Barycentric() = default;
    Barycentric(float u_, float v_, float w_) : u(u_), v(v_), w(w_) {}
    Barycentric(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c,
                const engine::Vector2& p) {
        Compute(a, b, c, p);
    }
    Barycentric(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                const engine::Vector3& p) {
        Compute(a, b, c, p);
    }
    Barycentric(const engine::Vector4& a, const engine::Vector4& b, const engine::Vector4& c,
                const engine::Vector4& p) {
        Compute(a, b, c, p);
    }
    Barycentric(const engine::Color& a, const engine::Color& b, const engine::Color& c,
                const engine::Color& p) {
        Compute(ToV4(a), ToV4(b), ToV4(c), ToV4(p));
    }

    bool IsInside() const { return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f && w >= 0.0f; }

    template <typename T>
    T Interpolate(const T& A, const T& B, const T& C) const {
        return A * u + B * v + C * w;
    }
    engine::Color Interpolate(const engine::Color& A, const engine::Color& B, const engine::Color& C) const {
        return engine::Color(A.r * u + B.r * v + C.r * w, A.g * u + B.g * v + C.g * w,
                             A.b * u + B.b * v + C.b * w, A.a * u + B.a * v + C.a * w);
    }

private:
    static engine::Vector4 ToV4(const engine::Color& c) { return engine::Vector4(c.r, c.g, c.b, c.a); }
    static float Dot(const engine::Vector2& a, const engine::Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Dot(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static float Dot(const engine::Vector4& a, const engine::Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    template <typename V>
    void Compute(const V& a, const V& b, const V& c, const V& p) {
        const V e0 = b - c;
        const V e1 = a - c;
        const V e2 = p - c;
        const float d00 = Dot(e0, e0);
        const float d01 = Dot(e0, e1);
        const float d11 = Dot(e1, e1);
        const float d20 = Dot(e0, e2);
        const float d21 = Dot(e1, e2);
        const float denom = d00 * d11 - d01 * d01;
        u = (d00 * d21 - d01 * d20) / denom;
        v = (d11 * d20 - d01 * d21) / denom;
        w = 1.0f - u - v;
    }
};

}  // namespace QORMesh
