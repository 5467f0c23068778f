#pragma once
// Memory requests the game makes of the engine: a full garbage collection and unloading unused
// assets. C++ frees an object when its owner lets go, so there is no collector to run: a collection
// request is counted (so callers can be tested) and does nothing else. Assets are released when they
// are destroyed; the engine never unloads one behind the game's back, because game code reaches assets
// through handles, which do not keep them alive.
namespace engine {

class Memory {
public:
    static void RequestFullCollection() { ++collectionRequests_; }
    static int collectionRequests() { return collectionRequests_; }
    // Returns the number of assets released: always 0 (see above).
    static int UnloadUnusedAssets() {
        ++unloadRequests_;
        return 0;
    }
    static int unloadRequests() { return unloadRequests_; }
    static void ResetCounters() { collectionRequests_ = unloadRequests_ = 0; }

private:
    static inline int collectionRequests_ = 0;
    static inline int unloadRequests_ = 0;
};

}  // namespace engine
