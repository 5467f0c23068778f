/*
 * Builds and measures splines whose keys and segment lengths live in a PointDataSet. A spline is
 * taken from the pool, given its keys, measured, read and then given back. Setting keys only marks
 * the lengths stale, while calcSegmentLengths walks the curve and refills the per-segment lengths
 * and the total. Position and tangent reads need only the keys, but Derivative and LerpDelta4Speed
 * also need computed lengths. Both kinds of read go through calcLerp, which picks the segment and
 * the local t.
 */
#include "maths/spline/spline.h"

#include <cmath>
#include <string>

#include "core/jobs/recycler.h"
#include "engine/scene/log.h"
#include "maths/spline/catmul.h"

namespace QORMaths::QORSpline {

using engine::Quaternion;
using engine::Vector3;
using QORCore::QORMemory::Recycler;
using Quality = Spline::PointDataSet::QualityModes;

namespace {
// Metres per unit of t below which the length walk no longer slows down.
constexpr float kMinWalkSpeed = 0.01f;
}  // namespace

void Spline::PointDataSet::set_segmentLengths_Recycle(std::vector<float>&& value) {
    // An empty array is not handed to the recycler, so the first assignment and repeated clearing
    // give nothing back.
    if (!_segmentLengths_Recycle.empty()) Recycler::Recycle_Small(std::move(_segmentLengths_Recycle));
    _segmentLengths_Recycle = std::move(value);
}

void Spline::PointDataSet::set_keyPoints(std::vector<Vector3>&& value) {
    // Without this test, passing the set its own array would send that array to the recycler and
    // leave no keys. The lengths are marked INVALID in either case.
    if (&value != &_keyPoints) {
        if (!_keyPoints.empty()) Recycler::Recycle_Small(std::move(_keyPoints));
        _keyPoints = std::move(value);
    }
    currentLengthQuality = QualityModes::INVALID;
}

void Spline::PointDataSet::init(int keyCount) {
    if (keyCount < 0) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "Spline: a negative key count " + std::to_string(keyCount) + " is taken as 0");
        keyCount = 0;
    }
    currentLengthQuality = QualityModes::INVALID;
    set_keyPoints(Recycler::GetVector3Array_Small(keyCount));
}

void Spline::PointDataSet::recycle() {
    // Assigning an empty array makes the setter hand the old one back. segmentLengths_Size has to
    // drop to 0 with it, because derivativeAt uses that count to decide whether a length may be
    // read.
    set_segmentLengths_Recycle({});
    segmentLengths_Size = 0;
    set_keyPoints({});
    _totalLength = 0.0f;
}

void Spline::PointDataSet::copyFrom(const PointDataSet& from) {
    // The keys are copied into a fresh array before the old one is released, so the source is
    // still intact while it is read, even if it is this same set. Lengths are not copied: the
    // quality ends as INVALID and the segment count as 0, so they must be computed again.
    std::vector<Vector3> keys = Recycler::GetVector3Array_Small(static_cast<int>(from._keyPoints.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = from._keyPoints[i];
    set_keyPoints(std::move(keys));
    set_segmentLengths_Recycle({});
    segmentLengths_Size = 0;
}

void Spline::PointDataSet::calcSegmentLengths(QualityModes wantedQuality, bool /*immediate*/) {
    // The enum values rise with precision, so a set already at FINAL ignores a request for LOW or
    // MEDIUM. Every change of key shape must therefore reset the mark to INVALID, or the old
    // lengths would stay.
    if (currentLengthQuality >= wantedQuality) return;
    // The quality, the step, the zeroed total and the array must all be in place before worker
    // runs: it reads the first two, adds to the third and writes into the last.
    currentLengthQuality = wantedQuality;
    SMALL_STEP_SIZE = STEP_QUALITIES[static_cast<int>(wantedQuality)];
    _totalLength = 0.0f;
    // Six keys give three segments; three keys or fewer give none, and the total then stays 0.
    const int segments = static_cast<int>(_keyPoints.size()) - 3;
    segmentLengths_Size = segments > 0 ? segments : 0;
    set_segmentLengths_Recycle(Recycler::GetFloatArray_Small_Capacity(segmentLengths_Size));
    worker(0, 1);
}

// Adds up chord lengths along every threadCount-th segment, starting at threadIndex. With a count
// of 2, index 0 takes segments 0, 2, 4 and index 1 takes 1, 3, 5, so no two calls write the same
// slot. The call with (0, 1) covers them all.
void Spline::PointDataSet::worker(int threadIndex, int threadCount) {
    if (threadCount < 1 || threadIndex < 0) return;
    // At LOW the step is 1, so each segment is measured as one straight chord between its two end
    // keys.
    const bool uniform = currentLengthQuality == QualityModes::LOW;
    float partial = 0.0f;
    for (int i = threadIndex; i < segmentLengths_Size; i += threadCount) {
        const Vector3 p0 = _keyPoints[static_cast<std::size_t>(i)];
        const Vector3 p1 = _keyPoints[static_cast<std::size_t>(i + 1)];
        const Vector3 p2 = _keyPoints[static_cast<std::size_t>(i + 2)];
        const Vector3 p3 = _keyPoints[static_cast<std::size_t>(i + 3)];
        float t = 0.0f;
        Vector3 previous = Catmul::Cmr(0.0f, p0, p1, p2, p3);
        float sum = 0.0f;
        while (true) {
            float step = SMALL_STEP_SIZE;
            if (!uniform) {
                // The step follows the speed of the parametrisation. A vanishing derivative (coincident
                // keys) would stall the walk, so the speed is floored at kMinWalkSpeed: at most
                // 1 / (kMinWalkSpeed * step) chords per segment, and no real track segment (metres per
                // unit of t) comes near the floor.
                float speed = Catmul::Der(t, p0, p1, p2, p3).magnitude();
                // Written as a negated comparison so that a NaN speed is also replaced by the
                // floor.
                if (!(speed > kMinWalkSpeed)) speed = kMinWalkSpeed;
                // At FINAL, a steady speed of 5 gives a step of 5 * 0.01 = 0.05, or about twenty
                // chords for the segment.
                step = speed * SMALL_STEP_SIZE;
            }
            float next = t + step;
            // The last step is cut to land exactly on t = 1, so the sum ends at the segment's end
            // key and the loop is sure to stop.
            if (!(next < 1.0f)) next = 1.0f;
            const Vector3 point = Catmul::Cmr(next, p0, p1, p2, p3);
            sum += (point - previous).magnitude();
            previous = point;
            t = next;
            if (t >= 1.0f) break;
        }
        _segmentLengths_Recycle[static_cast<std::size_t>(i)] = sum;
        partial += sum;
    }
    // The total is the only value that calls with different indices share, so each sums privately
    // and takes the lock once at the end.
    std::lock_guard<std::mutex> hold(locker);
    _totalLength += partial;
}

QORCore::ObjectPool_SAFE<Spline>& Spline::pooled() {
    // Never destroyed: splines may come back while the program exits.
    static auto* pool = new QORCore::ObjectPool_SAFE<Spline>(nullptr, &Spline::recycle);
    return *pool;
}

Spline* Spline::GetSpline(int keyCount) {
    Spline* spline = pooled().Get();
    // init sizes the key array but writes no key values, so the caller has to set every key before
    // evaluating.
    spline->init(keyCount);
    return spline;
}

void Spline::Warmup(int elementsCount, int splineSize) {
    if (elementsCount <= 0) return;
    std::vector<Spline*> taken;
    taken.reserve(static_cast<std::size_t>(elementsCount));
    // All splines are held before any is returned; releasing each one inside this loop would let
    // the pool hand out the same one again.
    for (int i = 0; i < elementsCount; ++i) taken.push_back(GetSpline(splineSize));
    for (Spline* s : taken) s->Recycle();
}

void Spline::Recycle() { pooled().Release(this); }

void Spline::recycle(Spline* s) {
    if (s != nullptr) s->pointData.recycle();
}

void Spline::SetKey(int index, Vector3 val) {
    std::vector<Vector3>& keys = pointData.keyPoints();
    const int n = static_cast<int>(keys.size());
    if (index < 0 || index >= n) {
        engine::Log::Error(engine::LogChannel::Maths, "Spline::SetKey: index " + std::to_string(index) +
                                                          " outside 0.." + std::to_string(n - 1));
        return;
    }
    // Any key change makes the lengths stale, so the mark is cleared first. That also guarantees
    // that the FINAL request below is not turned away by an earlier FINAL mark.
    keys[static_cast<std::size_t>(index)] = val;
    pointData.currentLengthQuality = Quality::INVALID;
    // The rough chord needs keys 1 and n - 2.
    const bool hasChord = n >= 2;
    // With six keys, setting key 4 stores the distance from key 1 to key 4 as a provisional total,
    // and setting key 5 replaces it with the measured one.
    if (index == n - 2 && hasChord) {
        pointData.SetTotalLength(Vector3::Distance(keys[1], keys[static_cast<std::size_t>(n - 2)]));
        pointData.currentLengthQuality = Quality::LOW;
    }
    if (index == n - 1) {
        if (hasChord)
            pointData.SetTotalLength(Vector3::Distance(keys[1], keys[static_cast<std::size_t>(n - 2)]));
        pointData.calcSegmentLengths(Quality::FINAL, false);
    }
}

void Spline::SetKeyArray(const std::vector<Vector3>& newPoints) {
    std::vector<Vector3>& keys = pointData.keyPoints();
    if (keys.size() != newPoints.size()) {
        pointData.set_keyPoints(Recycler::GetVector3Array_Small(static_cast<int>(newPoints.size())));
    }
    std::vector<Vector3>& target = pointData.keyPoints();
    for (std::size_t i = 0; i < newPoints.size(); ++i) target[i] = newPoints[i];
    // Needed for the case where the count is unchanged: the keys are then overwritten in place and
    // set_keyPoints, which would clear the mark, is not called. Lengths are not recomputed here.
    pointData.currentLengthQuality = Quality::INVALID;
}

Vector3 Spline::FirstPoint() const {
    const auto& keys = pointData.keyPoints();
    if (keys.size() < 2) {
        engine::Log::Error(engine::LogChannel::Maths, "Spline::FirstPoint: fewer than two keys");
        return Vector3::zero();
    }
    // The curve starts at key 1, since key 0 only shapes the first segment.
    return keys[1];
}

Vector3 Spline::LastPoint() const {
    const auto& keys = pointData.keyPoints();
    if (keys.size() < 2) {
        engine::Log::Error(engine::LogChannel::Maths, "Spline::LastPoint: fewer than two keys");
        return Vector3::zero();
    }
    return keys[keys.size() - 2];
}

bool Spline::calcLerp(float s, int& index0, float& t, const char* operation) const {
    const int n = KeyCount();
    if (n < 4) {
        index0 = 0;
        t = 0.0f;
        engine::Log::Error(
            engine::LogChannel::Maths,
            std::string(operation) + ": a spline needs four keys, this one has " + std::to_string(n));
        return false;
    }
    // Each segment gets an equal share of s, whatever its length. With six keys, s = 0.5 gives x =
    // 1.5, hence segment 1 and t = 0.5.
    const float x = s * static_cast<float>(n - 3);
    // Clamped in float first, so that no out-of-range value (or NaN) is converted to int.
    float segment = std::floor(x);
    if (!(segment >= 0.0f)) segment = 0.0f;
    // At s = 1 with six keys, x is 3 but the last segment is 2; capping it makes t = 3 - 2 = 1,
    // the end of the curve, and keeps index0 + 3 within the keys.
    if (segment > static_cast<float>(n - 4)) segment = static_cast<float>(n - 4);
    index0 = static_cast<int>(segment);
    t = x - segment;
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return true;
}

Vector3 Spline::Evaluate(float s) const {
    int i = 0;
    float t = 0.0f;
    if (!calcLerp(s, i, t, "Spline::Evaluate")) return Vector3::zero();
    const auto& k = pointData.keyPoints();
    return Catmul::Cmr(t, k[i], k[i + 1], k[i + 2], k[i + 3]);
}

Vector3 Spline::Tangent(float s) const {
    int i = 0;
    float t = 0.0f;
    if (!calcLerp(s, i, t, "Spline::Tangent")) return Vector3::zero();
    const auto& k = pointData.keyPoints();
    return Catmul::Der(t, k[i], k[i + 1], k[i + 2], k[i + 3]).normalized();
}

bool Spline::EvaluateWithTangent(float s, Vector3& point, Vector3& tangent) const {
    int i = 0;
    float t = 0.0f;
    if (!calcLerp(s, i, t, "Spline::EvaluateWithTangent")) {
        point = Vector3::zero();
        tangent = Vector3::zero();
        return false;
    }
    const auto& k = pointData.keyPoints();
    point = Catmul::Cmr(t, k[i], k[i + 1], k[i + 2], k[i + 3]);
    tangent = Catmul::Der(t, k[i], k[i + 1], k[i + 2], k[i + 3]).normalized();
    return true;
}

bool Spline::derivativeAt(float s, int& index0, float& speed, const char* operation) const {
    float t = 0.0f;
    if (!calcLerp(s, index0, t, operation)) return false;
    // The count is 0 until lengths are computed, so even segment 0 is refused then and the callers
    // never index an empty array.
    if (index0 >= pointData.segmentLengths_Size) {
        engine::Log::Error(engine::LogChannel::Maths,
                           std::string(operation) + ": segment lengths have not been computed");
        return false;
    }
    const auto& k = pointData.keyPoints();
    speed = Catmul::Der(t, k[index0], k[index0 + 1], k[index0 + 2], k[index0 + 3]).magnitude();
    return true;
}

float Spline::Derivative(float lerp01) const {
    int i = 0;
    float speed = 0.0f;
    if (!derivativeAt(lerp01, i, speed, "Spline::Derivative")) return 0.0f;
    // With a local speed of 12, a total of 30 and a segment length of 10, the result is 12 * 30 /
    // 10 = 36.
    return speed * pointData.TotalLength() / pointData.segmentLengths_Recycle()[static_cast<std::size_t>(i)];
}

float Spline::LerpDelta4Speed(float speed, float lerp01) const {
    int i = 0;
    float der = 0.0f;
    if (!derivativeAt(lerp01, i, der, "Spline::LerpDelta4Speed")) return 0.0f;
    // This is speed divided by what Derivative returns: with the same numbers and a speed of 0.6,
    // 10 * 0.6 / 30 / 12 is about 0.0167, which equals 0.6 / 36.
    return pointData.segmentLengths_Recycle()[static_cast<std::size_t>(i)] * speed / pointData.TotalLength() /
           der;
}

void Spline::OrientKeys_Pos(Vector3 pos) {
    // The keys are moved in place and the quality mark is left alone, because a shift changes no
    // distance between them.
    for (Vector3& key : pointData.keyPoints()) key = key + pos;
}

void Spline::OrientKeys_PosRot(Vector3 pos, Quaternion rot) {
    // The offset is turned together with the key. For key (1, 0, 0), offset (2, 0, 0) and a half
    // turn about y this gives (-3, 0, 0), where OrientKeys_RotPos gives (1, 0, 0).
    for (Vector3& key : pointData.keyPoints()) key = rot * (key + pos);
}

void Spline::OrientKeys_RotPos(Vector3 pos, Quaternion rot) {
    for (Vector3& key : pointData.keyPoints()) key = rot * key + pos;
}

}  // namespace QORMaths::QORSpline
