#include "maths/paths/paths.h"

#include <cmath>

#include "core/lerpers.h"
#include "core/qor_mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "maths/geometry/points_and_lines.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths::QORPaths {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 Right(Vector2 v) { return {v.y, -v.x}; }
}  // namespace

float Paths::CircleLength4Radius(float radius) { return radius * 3.1415927f * 0.5f; }

float Paths::ArcLength4RadiusAngle(float radius, float angleDegrees) {
    if (angleDegrees == 0.0f) return 0.0f;
    return radius * 3.1415927f * 0.5f / (360.0f / std::fabs(angleDegrees));
}

Vector2 Paths::Segment::GetLerpPos(float /*lerp*/, Vector2& rightVector) const {
    rightVector = Vector2(1.0f, 0.0f);
    return incomingPoint;
}

Vector2 Paths::Straight::GetLerpPos(float lerp, Vector2& rightVector) const {
    rightVector = right;
    const float t = lerp < 0.0f ? 0.0f : (lerp > 1.0f ? 1.0f : lerp);
    return incomingPoint + (outgoingPoint - incomingPoint) * t;
}

Vector2 Paths::Corner::GetLerpPos(float lerp, Vector2& rightVector) const {
    if (curveRadius == 0.0f) {
        rightVector = Right(incomingNormal);
        const float t = lerp < 0.0f ? 0.0f : (lerp > 1.0f ? 1.0f : lerp);
        return incomingPoint + (outgoingPoint - incomingPoint) * t;
    }
    const Vector2 a = (incomingPoint - circleCenterPoint).normalized();
    const Vector2 b = (outgoingPoint - circleCenterPoint).normalized();
    const Vector3 turned = Vector3::Slerp(Vector3(a.x, 0.0f, a.y), Vector3(b.x, 0.0f, b.y), lerp);
    const Vector2 d(turned.x, turned.z);
    const float sign =
        Vector2::Dot(Right(incomingNormal), (outgoingPoint - incomingPoint).normalized()) >= 0.0f ? -1.0f
                                                                                                  : 1.0f;
    rightVector = d * sign;
    return circleCenterPoint + d * curveRadius;
}

std::vector<Paths::Corner> Paths::CreatePathCorneringParameters(std::span<const Vector2> pnts,
                                                                float cornerMinRandom,
                                                                float cornerMaxRandom) {
    std::vector<Corner> corners;
    const int n = static_cast<int>(pnts.size());
    corners.reserve(pnts.size());
    for (int i = 0; i < n; ++i) {
        const Vector2 p = pnts[static_cast<std::size_t>(i)];
        const Vector2 prev = pnts[static_cast<std::size_t>(QORCore::QORMathf::Mod(i - 1, n))];
        const Vector2 next = pnts[static_cast<std::size_t>(QORCore::QORMathf::Mod(i + 1, n))];
        const Vector2 inV = p - prev;
        const Vector2 outV = next - p;
        const float r = engine::Random::Range(cornerMinRandom, cornerMaxRandom);
        const float size = std::fmin(r * inV.magnitude(), r * outV.magnitude());
        Corner c;
        c.incomingNormal = inV.normalized();
        c.outgoingNormal = outV.normalized();
        c.cornerPoint = p;
        c.curveAngle = QORVectors::AngleBetweenNormalsInRad(c.incomingNormal, c.outgoingNormal) * 57.29578f;
        c.incomingPoint = p - c.incomingNormal * size;
        c.outgoingPoint = p + c.outgoingNormal * size;
        if (PointsAndLines::FindInfiniteLineIntersectionPoint(
                c.incomingPoint, c.incomingPoint - Right(c.incomingNormal), c.outgoingPoint,
                c.outgoingPoint - Right(c.outgoingNormal), c.circleCenterPoint)) {
            c.curveRadius = (c.circleCenterPoint - c.incomingPoint).magnitude();
        } else {
            // A straight run: no circle. The corner point stands in for the centre, with radius 0.
            c.circleCenterPoint = p;
            c.curveRadius = 0.0f;
        }
        c.circleLength = CircleLength4Radius(c.curveRadius);
        c.length = ArcLength4RadiusAngle(c.curveRadius, c.curveAngle);
        corners.push_back(c);
    }
    return corners;
}

void Paths::Path::BuildPathLayout() {
    const std::size_t n = tempCorners2.size();
    if (n < 3) {
        fullPath.clear();
        hasLayout = false;
        return;
    }
    fullPath.clear();
    hasLayout = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& corner = tempCorners2[i];
        const Corner& next = tempCorners2[(i + 1) % n];
        fullPath.push_back(corner.Copy());
        auto straight = std::make_unique<Straight>();
        straight->incomingPoint = corner.outgoingPoint;
        straight->outgoingPoint = next.incomingPoint;
        straight->length = (straight->outgoingPoint - straight->incomingPoint).magnitude();
        straight->vec = (straight->outgoingPoint - straight->incomingPoint).normalized();
        straight->right = Right(straight->vec);
        fullPath.push_back(std::move(straight));
    }
    // The straight that closes the loop into corner 0 goes first.
    std::unique_ptr<Segment> closing = std::move(fullPath.back());
    fullPath.pop_back();
    fullPath.insert(fullPath.begin(), std::move(closing));
    pathTotalLength = 0.0f;
    for (const auto& piece : fullPath) {
        piece->lengthStart = pathTotalLength;
        piece->lengthEnd = piece->lengthStart + piece->length;
        pathTotalLength += piece->length;
    }
}

const Paths::Segment* Paths::Path::FindStartSegment(float lerpInTotalLength, float& segLerp) const {
    for (const auto& piece : fullPath) {
        if (piece->lengthStart <= lerpInTotalLength && lerpInTotalLength < piece->lengthEnd) {
            segLerp = Lerpers::Inverse_Clamp(piece->lengthStart, piece->lengthEnd, lerpInTotalLength);
            return piece.get();
        }
    }
    segLerp = 1.0f;
    return fullPath.empty() ? nullptr : fullPath.back().get();
}

}  // namespace QORMaths::QORPaths
