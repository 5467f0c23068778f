#pragma once
// Locator_Mover: the holder of up to four locators of one level object. Each update it ages and moves
// them, turns a riding locator free when its cursor is lost, applies the lifetime rules and reports to
// its owner through one callback: Evaluate, then LerperKilled per lost cursor (slot order), then
// Finished. A slot once killed stays killed; the mover is killed when every slot is. Pooled (locked
// pool; release returns the locators). Owns its locators.
#include <array>
#include <cstdint>

#include "core/memory/object_pool.h"
#include "engine/math/vector3.h"
#include "objects/locator.h"

namespace Helixor {
class LevelObjectBase;
}

namespace Helixor::Locators {

class Locator_Mover {
public:
    static constexpr int MAX_COUNT = 4;
    // The squared distances of the far and behind rules (210 m and 10 m).
    static constexpr float DIE_FAR_SQR = 44100.0f;
    static constexpr float DIE_BEHIND_SQR = 100.0f;

    enum class LocatorCallbackEvent : std::int32_t {
        Evaluate = 0,
        Finished = 1,
        LerperKilled = 2,
        CollisionTestWithPlayer = 3,
        Terminated = 4,
        ReAlign = 5
    };
    // A plain function shared by every owner, so taking a mover never allocates a closure.
    using Callback = void (*)(LocatorCallbackEvent mode, Locator_Mover* mover, float tick);

    LevelObjectBase* owner = nullptr;
    std::array<Locator*, MAX_COUNT> locs{};
    std::array<bool, MAX_COUNT> killed{};
    std::int32_t activeLocatorsSet = 0;
    Callback callback = nullptr;
    float lifeTime = 0.0f;

    static Locator_Mover* GetLocatorMove(LevelObjectBase* owner, Callback callback, Locator* loc0);
    static Locator_Mover* GetLocatorMove(LevelObjectBase* owner, Callback callback, Locator* loc0,
                                         Locator* loc1);
    void Recycle();
    static void Warmup(int elementsCount);
    static int PooledCount();

    int LocCount();
    bool IsKilled();
    void MarkLocatorsDead();
    void SetLifetime(std::int32_t flags, float dieTime);
    void TickAll_CallEvents_MarkKilled(float gameTick);
    void reAlign2World_NonAutoLerpersOnly(engine::Vector3 posOffset);
    void Invoke(LocatorCallbackEvent e, float tick) {
        if (callback != nullptr) callback(e, this, tick);
    }

private:
    static QORCore::ObjectPool_SAFE<Locator_Mover>& pooled();
    static void recycle(Locator_Mover* m);
};

}  // namespace Helixor::Locators
