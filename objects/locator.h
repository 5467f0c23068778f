#pragma once
// Locator: one position source of a level object. A riding locator owns a private copy of a tunnel
// cursor (registered with the floating origin) and a cross-section position in that cursor's frame; a
// free locator holds a world pose. Lifetime flags tell the mover when the locator dies. Pooled (locked
// pool, release resets every field and returns the cursor copy).
#include <cstdint>

#include "core/memory/object_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"

namespace Helixor {
class Lerper;
}

namespace Helixor::Locators {

class Locator {
public:
    enum InteractionMode : std::int32_t {
        None = 0,
        DieWhenFar = 1,
        DieBehindCamera = 2,
        NeverDie = 8,
        DieAfterTime = 536870912
    };
    static constexpr InteractionMode defaultFlags = DieWhenFar;

    std::int32_t flags = DieWhenFar;
    float lifeTime = 0.0f;
    float endTime = 0.0f;
    engine::Vector2 currentUV{0.0f, 0.0f};
    float zSpeed = 0.0f;
    Lerper* lerper = nullptr;
    engine::Vector3 freePos{0.0f, 0.0f, 0.0f};
    TunnelSize freeTunnelDim = TunnelSize::zero();
    engine::Quaternion freeOrientation = engine::Quaternion::identity();
    double freeRealMeters_NOTUSED = 0.0;

    static Locator* GetAutoLerped(const Lerper& lerper);
    static Locator* GetStatic(const Lerper& lerper);
    static Locator* GetStatic(engine::Vector3 lastFreePos, engine::Quaternion lastFreeRot,
                              TunnelSize lastTunnelSize, double lastFreeRealMeter_NOTUSED);
    void Recycle();
    static void Warmup(int elementsCount);
    static int PooledCount();

    bool IsValid() const;
    engine::Vector3 CalcWPos4UV(engine::Vector2 uv) const;
    engine::Vector3 CalcWPos() const { return CalcWPos4UV(currentUV); }
    engine::Vector3 GetPos() const;
    engine::Quaternion GetRot() const;

private:
    static QORCore::ObjectPool_SAFE<Locator>& pooled();
    static void recycle(Locator* l);
    void recordPose(const Lerper& lerper);
};

inline bool HasMask(std::int32_t me, std::int32_t mask) { return (me & mask) != 0; }

}  // namespace Helixor::Locators
