/*
 * Evaluates a Catmull-Rom curve straight from its control points and keeps a coarse table of
 * samples beside it. GetPoint is the core: GetForward, CacheSamplePoints and the nearest-point
 * search all sample the curve through it. The table is rebuilt by process when UpdateAllPoints or
 * SetupModeFlags runs, so control points written directly leave it behind the curve. The search
 * takes only the table's size, which sets its step.
 */
#include "maths/spline/simple_cm_rom.h"

#include <cmath>

#include "engine/scene/log.h"

namespace QORMaths::QORSpline {

using engine::Quaternion;
using engine::Vector3;

namespace {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// Leaves samplesCache alone: call CacheSamplePoints again after changing the points.
void SimpleCMRom::Spline::UpdateAllPoints(std::span<const Vector3> newPoints) {
    a_controlPoints.assign(newPoints.begin(), newPoints.end());
    s_points = process();
}

void SimpleCMRom::Spline::SetupModeFlags(const std::vector<bool>& flags) {
    evaluationAsLinear = flags;
    s_points = process();
}

// An index outside the list answers false, so the list may be shorter than the curve.
bool SimpleCMRom::Spline::lerpLinear(int segmentIndex) const {
    return segmentIndex >= 0 && static_cast<std::size_t>(segmentIndex) < evaluationAsLinear.size() &&
           evaluationAsLinear[static_cast<std::size_t>(segmentIndex)];
}

// At t = 0 the sum is 2 p1 and at t = 1 it is 2 p2, so the segment meets both inner points. The
// slope at p1 is (p2 - p0) / 2, which the preceding segment shares at its end, so joints have no
// kink.
Vector3 SimpleCMRom::Spline::evaluateCMRomSplineSegment3D(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                          Vector3 p3) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
}

// Spreads s evenly over the segments, not over length. With 6 points and s = 0.5, u is 1.5, l is 2
// and t is 0.5: halfway between points 2 and 3, shaped by points 1 and 4.
SimpleCMRom::SplinePoint SimpleCMRom::Spline::GetPoint(float s) const {
    SplinePoint point;
    point.left = Vector3(-1, 0, 0);
    point.right = Vector3(1, 0, 0);
    const int n = static_cast<int>(a_controlPoints.size());
    if (n <= 3) return point;
    const float u = Clamp(s, 0.0f, 1.0f) * static_cast<float>(n - 3);
    int l = static_cast<int>(std::floor(u)) + 1;  // u is clamped: no out-of-range conversion
    if (l < 1) l = 1;
    // Needed at s = 1: with 6 points u is 3 and l would be 4, reading point 6. Pulled back to 3, t
    // becomes 1 and the curve ends on point 4.
    if (l + 2 >= n) l = n - 3;
    const float t = Clamp(u - static_cast<float>(l - 1), 0.0f, 1.0f);
    const auto& cp = a_controlPoints;
    point.pos = evaluateCMRomSplineSegment3D(
        t, cp[static_cast<std::size_t>(l - 1)], cp[static_cast<std::size_t>(l)],
        cp[static_cast<std::size_t>(l + 1)], cp[static_cast<std::size_t>(l + 2)]);
    return point;
}

// Takes the chord across s. Near the ends GetPoint clamps one side, so the chord shortens but
// still points along the curve. A smoothness of 0 subtracts a point from itself and leaves no
// direction.
Vector3 SimpleCMRom::Spline::GetForward(float s, float smoothness) const {
    return (GetPoint(s + smoothness).pos - GetPoint(s - smoothness).pos).normalized();
}

void SimpleCMRom::Spline::CacheSamplePoints(int segments) {
    if (segments < 0) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "SimpleCMRom::CacheSamplePoints: a negative segment count");
        samplesCache.clear();
        return;
    }
    if (samplesCache.size() != static_cast<std::size_t>(segments) + 1)
        samplesCache.assign(static_cast<std::size_t>(segments) + 1, Vector3());
    float a = 0.0f;
    const float step = 1.0f / static_cast<float>(segments);
    // Four segments sample 0, 0.25, 0.5, 0.75 and 0.99999. With 0 segments the step is infinite,
    // but the single pass uses a = 0 before the step is added.
    for (int k = 0; k <= segments; ++k) {
        samplesCache[static_cast<std::size_t>(k)] = GetPoint(Clamp(a, 0.0f, 0.99999f)).pos;
        a += step;
    }
}

// Six points give 3 segments and 16 entries: 15 at t = 0, 0.2, 0.4, 0.6 and 0.8 of each segment,
// plus the end. Three points give one entry, the middle point.
std::vector<SimpleCMRom::SplinePoint> SimpleCMRom::Spline::process() const {
    const int n = static_cast<int>(a_controlPoints.size());
    std::vector<SplinePoint> table;
    if (n < 3) return table;
    const int m = n - 3;
    table.resize(static_cast<std::size_t>(5 * m + 1));
    const auto& cp = a_controlPoints;
    for (int c = 0; c < m; ++c) {
        for (int j = 0; j < 5; ++j) {
            table[static_cast<std::size_t>(5 * c + j)].pos = evaluateCMRomSplineSegment3D(
                static_cast<float>(j) * 0.2f, cp[static_cast<std::size_t>(c)],
                cp[static_cast<std::size_t>(c + 1)], cp[static_cast<std::size_t>(c + 2)],
                cp[static_cast<std::size_t>(c + 3)]);
        }
    }
    // The loop stops at t = 0.8, so the curve's end is added here.
    table.back().pos = cp[static_cast<std::size_t>(n - 2)];
    // Counts entries, not distance: the last of 16 gets 15/16 = 0.9375.
    for (std::size_t j = 0; j < table.size(); ++j)
        table[j].location = static_cast<float>(j) / static_cast<float>(table.size());
    return table;
}

// Steps by L / count, so the last source entry may not be reached: 16 entries resampled to 4 take
// 0, 4, 8 and 12. Only pos is filled in.
std::vector<SimpleCMRom::SplinePoint> SimpleCMRom::Spline::ReSampleCurve(
    const std::vector<SplinePoint>& a_source, int count) {
    std::vector<SplinePoint> table;
    if (count <= 0) return table;
    table.resize(static_cast<std::size_t>(count));
    const int L = static_cast<int>(a_source.size());
    if (L == 0) return table;
    const float step = static_cast<float>(L) / static_cast<float>(count);
    float a = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int index = static_cast<int>(std::floor(a));
        // The last source entry has no successor to blend with, so positions from there on repeat
        // it: 16 entries resampled to 32 end at 15.5, which gives entry 15.
        if (index + 1 < L) {
            const float fraction = a - std::floor(a);
            table[static_cast<std::size_t>(i)].pos =
                Vector3::Lerp(a_source[static_cast<std::size_t>(index)].pos,
                              a_source[static_cast<std::size_t>(index + 1)].pos, fraction);
        } else {
            table[static_cast<std::size_t>(i)].pos = a_source.back().pos;
        }
        a += step;
    }
    return table;
}

Quaternion SimpleCMRom::Spline::Squad(float fT, Quaternion rkA, Quaternion rkP, Quaternion rkQ,
                                      Quaternion rkB) {
    return Quaternion::Slerp(Quaternion::Slerp(rkP, rkQ, fT), Quaternion::Slerp(rkA, rkB, fT),
                             2.0f * fT * (1.0f - fT));
}

// Each pass fits a parabola to the squared distance at three parameters, takes its turning point
// and refines it with one Newton step. The three starting parameters must differ, since P divides
// by their differences. The result is a nearby minimum, which depends on the start.
bool SimpleCMRom::getClosestPointOnSpline(const Spline& spline, Vector3 testPoint, float s1, float s2,
                                          float s3, int maxIterations, float& outPoint) {
    if (maxIterations < 1) {
        outPoint = 0.0f;
        return false;
    }
    const int L = spline.PointCount();
    if (L == 0) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "getClosestPointOnSpline: the spline has no sampled table");
        outPoint = 0.0f;
        return false;
    }
    float S[3] = {s1, s2, s3};
    // Serves both as the step for the differences and as the settling tolerance: 16 entries give
    // 1/16000.
    const float eps = 1.0f / static_cast<float>(L * 1000);
    float previous = 0.0f;
    const auto f = [&](float x) { return (spline.GetPoint(x).pos - testPoint).sqrMagnitude(); };
    float s = 0.0f;
    for (int iteration = 0;;) {
        const float D[3] = {f(S[0]), f(S[1]), f(S[2])};
        const float numerator = (S[1] * S[1] - S[2] * S[2]) * D[0] + (S[2] * S[2] - S[0] * S[0]) * D[1] +
                                (S[0] * S[0] - S[1] * S[1]) * D[2];
        const float denominator = (S[1] - S[2]) * D[0] + (S[2] - S[0]) * D[1] + (S[0] - S[1]) * D[2];
        // Turning point of the parabola: S = 0, 0.5, 1 with D = 1, 0, 1 gives 0.5 * -1 / -1 = 0.5.
        // Three equal distances can give 0 / 0, and the previous result then stands in.
        s = 0.5f * numerator / denominator;
        if (std::isnan(s)) s = previous;
        // Leaves room for s - eps and s + eps inside 0..1, where GetPoint would otherwise clamp
        // and distort the differences.
        s = Clamp(s, eps, 1.0f - eps);
        const float fMinus = f(s - eps), f0 = f(s), fPlus = f(s + eps);
        const float second = ((fPlus - f0) / eps - (f0 - fMinus) / eps) / eps;
        // Newton step on the slope; a zero second difference would divide by zero, so s is kept.
        if (second != 0.0f) s = Clamp(s - ((fPlus - fMinus) / (2.0f * eps)) / second, 0.0f, 1.0f);
        // The first pass has no earlier result to compare with, so maxIterations = 1 answers
        // false, though outPoint is set.
        if (iteration > 0 && std::fabs(s - previous) <= eps) {
            outPoint = s;
            return true;
        }
        // The parabola through the three samples at S0, S1, S2 and s: replace the largest.
        const auto P = [&](float x) {
            return D[0] * (x - S[1]) * (x - S[2]) / ((S[0] - S[1]) * (S[0] - S[2])) +
                   D[1] * (x - S[0]) * (x - S[2]) / ((S[1] - S[0]) * (S[1] - S[2])) +
                   D[2] * (x - S[0]) * (x - S[1]) / ((S[2] - S[0]) * (S[2] - S[1]));
        };
        const float values[4] = {P(S[0]), P(S[1]), P(S[2]), P(s)};
        int largest = 0;
        for (int k = 1; k < 4; ++k) {
            if (values[k] > values[largest]) largest = k;
        }
        // If s itself is the largest, the samples stay as they are.
        if (largest < 3) {
            S[largest] = s;
            for (int j = 0; j < 3; ++j) {
                for (int k = j + 1; k < 3; ++k) {
                    // Coinciding samples would make P divide by zero. The shift goes towards the
                    // middle, staying inside 0..1: a second 0.3 becomes 0.3001.
                    if (S[j] == S[k]) S[k] = S[j] < 0.5f ? S[j] + 0.0001f : S[j] - 0.0001f;
                }
            }
        }
        ++iteration;
        if (iteration >= maxIterations) {
            outPoint = s;
            return false;
        }
        previous = s;
    }
}

}  // namespace QORMaths::QORSpline
