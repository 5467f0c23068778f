#pragma once
// A random 3D vector that stays the same for an interval of real time and is then drawn anew
// (each component uniform in -vecRadius..vecRadius, from the engine's random generator). The surplus
// time past an interval carries over to the next one.
#include <memory>

#include "engine/math/vector3.h"

namespace QORMaths::QORPaths {

class LazyValues {
public:
    class LazyVector3 {
    public:
        float interval = 0.3f;
        float vecRadius = 1.0f;

        // Reads the engine's unscaled real time.
        engine::Vector3 GetValue();
        // The same at a given real time in seconds (0 or less before the first call means "never").
        engine::Vector3 GetValue(float realTimeSinceStartup);
        void createNewRandom();

    private:
        float lazyTimer = 0.0f;
        float lastRealTimeSinceStartup = 0.0f;
        engine::Vector3 curValue;
    };

    static std::unique_ptr<LazyVector3> GetLazyVector3() { return std::make_unique<LazyVector3>(); }
};

}  // namespace QORMaths::QORPaths
