#pragma once
// A key-framed float curve: cubic Hermite segments between keys, constant outside the key range
// (the first key's value before it, the last key's value after it), 0 with no keys.
//
// Keys are kept sorted by time: every assignment sorts them (stable, so keys sharing a time keep
// their given order and make a jump). Keys whose time is not a number are dropped on assignment,
// because they have no place in the order.
//
// Evaluate is const and touches no hidden state (no segment cache), so any number of threads may
// evaluate one curve at once. Changing the keys while another thread evaluates is a data race:
// callers that share a curve across threads and also edit it serialise the two themselves.
// Evaluate never allocates.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::span<const Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat curve of value between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // The keys in time order. The view stays valid until the keys are next changed.
    std::span<const Keyframe> keys() const { return keys_; }
    void SetKeys(std::span<const Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // The key at index (0 <= index < length()).
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Inserts key in time order and returns its index; -1 (and no change) when a key already
    // has that time or the time is not a number.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index and re-sorts; returns the key's new index, or -1 (and no change)
    // when index is out of range, the time is not a number or another key already has that time.
    int MoveKey(int index, const Keyframe& key);
    // Removes the key at index; an index out of range changes nothing and returns false.
    bool RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    int InsertAt(std::vector<Keyframe>::iterator at, const Keyframe& key);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
