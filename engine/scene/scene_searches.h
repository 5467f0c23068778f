#pragma once
// A count of the searches over the scene graph: FindObjectOfType, FindObjectsOfType and Find over the
// whole World, and GetComponentInChildren, GetComponentsInChildren and the name search FindInChildren
// over a subtree. Each is a walk whose cost grows with the scene, so none belongs on a per-frame path;
// benchmarks read the count over steady frames (it must not grow). Main thread only.
#include <cstdint>

namespace engine {

class SceneSearches {
public:
    static std::uint64_t count() { return count_; }
    static void Count() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine
