#pragma once
// QORMemory::Recycler: the static locked array pools of floats, colours, 3D and 2D vectors and rim
// vertices (the rim vertex type belongs to the mesh library, so its pool is a template the mesh code
// instantiates). Exact requests reuse an array of exactly the length asked for; the float capacity
// request serves any array of at least max(capacity, 500) elements. Arrays are moved in and out: a taker
// owns its array until it gives it back with Recycle_Small, once. Any thread may call every operation
// but the warm-up, which runs on the main thread at start-up.
#include <type_traits>
#include <vector>

#include "core/jobs/locked_array_pool.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORCore::QORMemory {

class Recycler {
public:
    static constexpr int RIMVERTEX_CAPACITY = 50;
    static constexpr int LEAVE_COUNT_CAPACITY = 6;
    static constexpr int LEAVE_COUNT_EXACT = 20;
    static constexpr int MIN_SMALL_CAPACITY = 500;
    static constexpr int warmedArrayCapacities[7] = {2, 4, 8, 10, 16, 20, 64};
    static constexpr int storedArrayCountsPerSizeGroup[7] = {40, 20, 20, 10, 20, 20, 10};

    // Fills the 2D-vector, 3D-vector, colour and float pools (140 arrays each) unless the colour pool
    // already holds an array. The template form also fills the rim-vertex pool of TRimVertex.
    static void Warmup() { WarmupPools(static_cast<LockedArrayPool<engine::Color>*>(nullptr)); }
    template <class TRimVertex>
    static void Warmup() {
        WarmupPools(&Pool<TRimVertex>());
    }

    static std::vector<float> GetFloatArray_Small(int capacity) {
        return Pool<float>().GetExact(capacity, LEAVE_COUNT_EXACT);
    }
    static std::vector<float> GetFloatArray_Small_Capacity(int capacity) {
        if (capacity < MIN_SMALL_CAPACITY) capacity = MIN_SMALL_CAPACITY;
        return Pool<float>().GetAtLeast(capacity, LEAVE_COUNT_CAPACITY);
    }
    static std::vector<engine::Color> GetColorArray_Small(int capacity) {
        return Pool<engine::Color>().GetExactNoTrim(capacity);
    }
    static std::vector<engine::Vector3> GetVector3Array_Small(int capacity) {
        return Pool<engine::Vector3>().GetExact(capacity, LEAVE_COUNT_EXACT);
    }
    static std::vector<engine::Vector2> GetVector2Array_Small(int capacity) {
        return Pool<engine::Vector2>().GetExact(capacity, LEAVE_COUNT_EXACT);
    }
    template <class TRimVertex>
    static std::vector<TRimVertex> GetRimVertexArray(int capacity) {
        return Pool<TRimVertex>().GetExact(capacity, LEAVE_COUNT_EXACT);
    }

    // Gives an array back to its element type's pool; an empty array is ignored.
    template <class T>
    static void Recycle_Small(std::vector<T>&& array) {
        Pool<T>().Recycle(std::move(array));
    }

    // The pool of one element type (exposed for the warm-up of other element types and for tests).
    template <class T>
    static LockedArrayPool<T>& Pool() {
        // Never destroyed: arrays may be given back during exit.
        static auto* pool = new LockedArrayPool<T>(ListCapacityFor<T>());
        return *pool;
    }

private:
    template <class T>
    static constexpr int ListCapacityFor() {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, engine::Color> ||
                      std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector2>)
            return MIN_SMALL_CAPACITY;
        else
            return RIMVERTEX_CAPACITY;
    }

    template <class TRimPool>
    static void WarmupPools(TRimPool* rimPool) {
        if (Pool<engine::Color>().PooledCount() > 0) return;
        for (int g = 0; g < 7; ++g) {
            for (int n = 0; n < storedArrayCountsPerSizeGroup[g]; ++n) {
                int length = warmedArrayCapacities[g];
                Pool<engine::Vector2>().AppendNewUnlocked(length);
                Pool<engine::Vector3>().AppendNewUnlocked(length);
                Pool<engine::Color>().AppendNewUnlocked(length);
                Pool<float>().AppendNewUnlocked(length);
                if (rimPool != nullptr) rimPool->AppendNewUnlocked(length);
            }
        }
    }
};

}  // namespace QORCore::QORMemory
