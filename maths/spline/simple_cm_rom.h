#pragma once
// A small stand-alone Catmull-Rom spline: control points, a coarse table of five samples per
// segment, evaluation at a normalised parameter, forward directions, evenly spaced samples,
// resampling, spherical quadrangle interpolation and a search for the parameter of the point
// nearest a given point. n control points give n - 3 segments; points 0 and n - 1 only shape the
// ends. Fewer than three control points give no table; fewer than four evaluate to (0, 0, 0).
#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORSpline {

class SimpleCMRom {
public:
    struct SplinePoint {
        engine::Vector3 pos;
        engine::Vector3 left;
        engine::Vector3 right;
        float location = 0.0f;  // place along the sampled table, 0 <= location < 1
        float height = 0.0f;
    };

    class Spline {
    public:
        std::vector<engine::Vector3> samplesCache;
        std::vector<engine::Vector3> a_controlPoints;
        std::vector<SplinePoint> s_points;

        Spline() = default;
        explicit Spline(std::span<const engine::Vector3> a_in) { UpdateAllPoints(a_in); }

        void UpdateAllPoints(std::span<const engine::Vector3> newPoints);
        // Kept per segment; the sampling treats every segment as Catmull-Rom.
        void SetupModeFlags(const std::vector<bool>& flags);
        bool lerpLinear(int segmentIndex) const;
        int PointCount() const { return static_cast<int>(s_points.size()); }
        const std::vector<SplinePoint>& GetPoints() const { return s_points; }
        SplinePoint GetPoint(float s) const;
        engine::Vector3 GetForward(float s, float smoothness) const;
        // segments + 1 samples from 0 to 0.99999.
        void CacheSamplePoints(int segments);
        static engine::Vector3 evaluateCMRomSplineSegment3D(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                            engine::Vector3 p2, engine::Vector3 p3);
        std::vector<SplinePoint> process() const;
        static std::vector<SplinePoint> ReSampleCurve(const std::vector<SplinePoint>& a_source, int count);
        static engine::Quaternion Squad(float fT, engine::Quaternion rkA, engine::Quaternion rkP,
                                        engine::Quaternion rkQ, engine::Quaternion rkB);

    private:
        std::vector<bool> evaluationAsLinear;
    };

    // True when the search settled within maxIterations passes; outPoint is its parameter.
    static bool getClosestPointOnSpline(const Spline& spline, engine::Vector3 testPoint, float s1, float s2,
                                        float s3, int maxIterations, float& outPoint);
};

}  // namespace QORMaths::QORSpline
