// A live hexagon wall array (77 looping, bouncing hexagons with their turrets) runs its frames without
// allocating once warmed up.
#include <gtest/gtest.h>

#include "objects/behaviours/ai_setup.h"
#include "tests/objects/setpiece_test_support.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::objects_test {
namespace {

class SetPieceFrames : public SetPieceFixture {};

TEST_F(SetPieceFrames, ThousandFramesOfAHexagonArrayAllocateNothing) {
    SetPieceKinds kinds;
    LevelObject::Warmup(200);
    AISetup::Warmup(200);
    Locators::Locator::Warmup(200);
    Locators::Locator_Mover::Warmup(200);
    SetDifficulties(50, 5);
    P().onHexagonWallArray(EventType::Event, Me());
    const std::size_t objects = AllObjects().size();
    ASSERT_GT(objects, 90u);
    for (int f = 0; f < 60; ++f) {
        services.targetable.clear();
        NextFrame();
        RunPasses(1.0f / 60.0f);
    }
    helixor::testing::AllocationScope scope;
    for (int f = 0; f < 1000; ++f) {
        // The recorder notes every targetable turret; its list keeps its storage.
        services.targetable.clear();
        NextFrame();
        RunPasses(1.0f / 60.0f);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(AllObjects().size(), objects);
}

}  // namespace
}  // namespace Helixor::objects_test
