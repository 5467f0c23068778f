#pragma once
// Item_DemoBall: a ball of 23 volume lasers on a spiral at the far cursor, its locator wobbling across
// the section. Its lasers go back to the laser manager with it.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "objects/level_object_neighbours.h"
#include "objects/setpieces/item_base.h"

namespace Helixor {

class Item_DemoBall : public PooledItem<Item_DemoBall> {
public:
    static constexpr int laserCount = 23;
    static constexpr float sphereScale = 1.4f;
    static constexpr float laserLength = 0.4f;

    Item_DemoBall() {
        lasers.reserve(laserCount);
        rots.reserve(laserCount);
    }

    // One standing locator at the far cursor, ticked once; null without a world.
    static Item_DemoBall* CreateLaserVolume();
    // CreateLaserVolume, then the ball of lasers.
    static Item_DemoBall* CreateBall();
    void CallEvaluate(Locator_Mover* myMover, float tick) override;

    std::vector<VolumeLaserID> lasers;
    std::vector<engine::Vector3> spiralPos;
    std::vector<engine::Quaternion> rots;

protected:
    void clean() override;

private:
    void createBall();
};

}  // namespace Helixor
