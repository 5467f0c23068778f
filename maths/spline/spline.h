#pragma once
// A pooled uniform Catmull-Rom spline through a fixed number of keys, with the arc length of each
// segment computed on demand at a selectable quality. n keys give n - 3 segments; segment i runs
// from key i + 1 to key i + 2, so keys 0 and n - 1 only shape the ends. Setting the keys in
// ascending order leaves exact FINAL lengths after the last key; rigid moves keep the lengths.
// Key and length arrays come from the core Recycler and go back to it, so a warmed pool builds
// and recycles splines without allocating.
// Caller errors (fewer than four keys when evaluating, a key index out of range, lengths read
// before they exist) are logged and answer zero; nothing changes and nothing traps.
#include <mutex>
#include <vector>

#include "core/memory/object_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORSpline {

class Spline {
public:
    class PointDataSet {
    public:
        enum class QualityModes : int { INVALID = 0, LOW = 1, MEDIUM = 2, FINAL = 3 };
        // The parameter step of each quality.
        static constexpr float STEP_QUALITIES[4] = {1.0f, 0.05f, 0.02f, 0.01f};

        // Segments (keys - 3, never below 0), set when lengths are computed.
        int segmentLengths_Size = 0;
        QualityModes currentLengthQuality = QualityModes::INVALID;
        float SMALL_STEP_SIZE = 0.0f;

        // The arc length of each segment; may be longer than segmentLengths_Size.
        const std::vector<float>& segmentLengths_Recycle() const { return _segmentLengths_Recycle; }
        // Hands a replaced array back to the recycler.
        void set_segmentLengths_Recycle(std::vector<float>&& value);
        std::vector<engine::Vector3>& keyPoints() { return _keyPoints; }
        const std::vector<engine::Vector3>& keyPoints() const { return _keyPoints; }
        // Hands the replaced array back to the recycler and marks the lengths INVALID.
        void set_keyPoints(std::vector<engine::Vector3>&& value);
        float TotalLength() const { return _totalLength; }
        void SetTotalLength(float value) { _totalLength = value; }

        // Quality INVALID; the key array goes back and one of exactly keyCount keys is taken.
        void init(int keyCount);
        // Returns both arrays, total length 0.
        void recycle();
        void copyFrom(const PointDataSet& from);
        void calcSegmentLengths_NOW(QualityModes wantedQuality) { calcSegmentLengths(wantedQuality, false); }
        // Recomputes only when a finer quality than the current one is asked for. `immediate` has
        // no effect: the walk always runs at once on the calling thread.
        void calcSegmentLengths(QualityModes wantedQuality, bool immediate);
        // The length walk over segments threadIndex, threadIndex + threadCount, ...
        void worker(int threadIndex, int threadCount);

    private:
        std::vector<float> _segmentLengths_Recycle;
        std::vector<engine::Vector3> _keyPoints;
        float _totalLength = 0.0f;
        std::mutex locker;
    };

    PointDataSet pointData;

    static Spline* GetSpline(int keyCount);
    static void Warmup(int elementsCount, int splineSize);
    void Recycle();
    void init(int keyCount) { pointData.init(keyCount); }
    // Overwrites one key. After key n - 2 the total is the rough chord from key 1 to key n - 2
    // (quality LOW); after key n - 1 the lengths are computed at FINAL quality.
    void SetKey(int index, engine::Vector3 val);
    // Takes a copy of the points (reusing the key array when the count is unchanged); INVALID.
    void SetKeyArray(const std::vector<engine::Vector3>& newPoints);
    const std::vector<engine::Vector3>& KeyPoints() const { return pointData.keyPoints(); }
    int KeyCount() const { return static_cast<int>(pointData.keyPoints().size()); }
    engine::Vector3 FirstPoint() const;
    engine::Vector3 LastPoint() const;
    float TotalLength() const { return pointData.TotalLength(); }

    // s in 0..1 over all segments; outside it is held at the ends.
    engine::Vector3 Evaluate(float s) const;
    engine::Vector3 Tangent(float s) const;
    // Evaluate and Tangent of one parameter from one segment lookup (the same numbers as the two calls).
    bool EvaluateWithTangent(float s, engine::Vector3& point, engine::Vector3& tangent) const;
    // Metres of travel per unit of s at s.
    float Derivative(float lerp01) const;
    float debugCurvature(float speed, float lerp01) const { return Derivative(lerp01) * speed; }
    // The change of s that a travel of speed metres from s needs, to first order.
    float LerpDelta4Speed(float speed, float lerp01) const;

    void OrientKeys_Pos(engine::Vector3 pos);
    // key = rot * (key + pos).
    void OrientKeys_PosRot(engine::Vector3 pos, engine::Quaternion rot);
    // key = rot * key + pos.
    void OrientKeys_RotPos(engine::Vector3 pos, engine::Quaternion rot);
    void CalcSegmentLengths_NOW() { pointData.calcSegmentLengths(PointDataSet::QualityModes::FINAL, false); }

    static void recycle(Spline* s);
    static int PooledCount() { return pooled().CountSpare(); }

private:
    static QORCore::ObjectPool_SAFE<Spline>& pooled();
    // Maps s onto a segment and its local t; false (logged) with fewer than four keys.
    bool calcLerp(float s, int& index0, float& t, const char* operation) const;
    // |Der| at s and the segment; false when the spline cannot be evaluated.
    bool derivativeAt(float s, int& index0, float& speed, const char* operation) const;
};

}  // namespace QORMaths::QORSpline
