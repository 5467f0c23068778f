#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The cubic Hermite segment from k0 to k1 at a time t with k0.time <= t < k1.time.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float t) {
    const float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time; the Hermite basis wants them per segment.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // a stepped segment
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) { SetKeys(keys); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time)) return time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key later than time; the one before it is at or before time, so the segment
    // between them has a positive length even when keys share a time.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    keys_.clear();
    keys_.reserve(keys.size());
    for (const Keyframe& key : keys) {
        if (!std::isnan(key.time)) keys_.push_back(key);
    }
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    return InsertAt(at, key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || std::isnan(key.time)) return -1;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return InsertAt(std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

int AnimationCurve::InsertAt(std::vector<Keyframe>::iterator at, const Keyframe& key) {
    // The index is taken before inserting: a growing vector invalidates its iterators.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace engine
