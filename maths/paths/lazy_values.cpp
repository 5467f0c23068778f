#include "maths/paths/lazy_values.h"

#include <cmath>

#include "engine/scene/time.h"
#include "maths/random/qor_randoms.h"

namespace QORMaths::QORPaths {

engine::Vector3 LazyValues::LazyVector3::GetValue() { return GetValue(engine::Time::realtimeSinceStartup()); }

engine::Vector3 LazyValues::LazyVector3::GetValue(float now) {
    if (lastRealTimeSinceStartup <= 0.0f) {
        lastRealTimeSinceStartup = now;
        createNewRandom();
        return curValue;
    }
    lazyTimer += now - lastRealTimeSinceStartup;
    lastRealTimeSinceStartup = now;
    if (lazyTimer >= interval) {
        lazyTimer = std::fmod(lazyTimer, interval);
        createNewRandom();
    }
    return curValue;
}

void LazyValues::LazyVector3::createNewRandom() { curValue = QORRandoms::RandomVector3(vecRadius); }

}  // namespace QORMaths::QORPaths
