// The game manager's screen effects: which animator each effect type fires, the centre that Damage and
// Health take from the viewport position (pulled to within 0.28 of the middle), and the level objects'
// call reaching it through the services bridge.
#include <gtest/gtest.h>

#include <memory>

#include "effects/overlays/screen_effect_animator.h"
#include "effects/overlays/screen_effect_setups.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "scenes/play_level_objects.h"
#include "tests/game/player_test_support.h"

namespace Helixor {
namespace {

using engine::Vector2;
using Type = GameManager::EffectType;

class ScreenEffects : public player_test::PlayerFixture {
protected:
    void SetUp() override {
        // The base class resets the world, so it has to run before the rig is created. The
        // overlays are then added to the camera before BindScreenEffects, which gets nothing but
        // the camera's transform to find them by.
        PlayerFixture::SetUp();
        rig = std::make_unique<player_test::Rig>();
        engine::Camera& camera = rig->camObject->AddComponent<engine::Camera>();
        ScreenEffectSetups::AddTo(camera, ScreenEffectSetups::OverlayScale(0.2f, 80.0f));
        manager = std::make_unique<GameManager>(*rig->player, nullptr);
        manager->BindScreenEffects(&rig->camObject->transform());
    }
    void TearDown() override {
        // The manager was built on the rig's player, so it goes before the rig and before the base
        // class resets the world that holds that player.
        manager.reset();
        rig.reset();
        PlayerFixture::TearDown();
    }
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> manager;
};

TEST_F(ScreenEffects, EachTypeFiresItsAnimatorAndOnlyDamageAndHealthTakeTheCentre) {
    struct Case {
        Type type;
        // A pointer to member lets the table name a handle of the manager before any manager is
        // involved; the loop applies it to the fixture's manager.
        engine::Handle<ScreenEffectAnimator> GameManager::*field;
        bool takesCentre;
    };
    const Case cases[] = {
        {Type::Damage, &GameManager::effectDamage, true},
        {Type::Health, &GameManager::effectHealth, true},
        {Type::ChargeRight, &GameManager::effectCharge, false},
        {Type::ChargeLeft, &GameManager::effectChargeLeft, false},
        {Type::ShootRight, &GameManager::effectShoot, false},
        {Type::ShootLeft, &GameManager::effectShootLeft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ScreenEffectAnimator* animator = (manager.get()->*c.field).Get();
        ASSERT_NE(animator, nullptr);
        const Vector2 before = animator->centerLocation;
        // Viewport (0.5, 0.9) lies (0, 0.8) from the middle once the 0 to 1 range is mapped to -1
        // to 1. That is longer than 0.28, so the centre becomes (0, 0.28).
        manager->CreateScreenEffect(c.type, {0.5f, 0.9f});
        EXPECT_TRUE(animator->active());
        EXPECT_EQ(animator->lerp(), 0.0f);
        if (c.takesCentre) {
            EXPECT_NEAR(animator->centerLocation.x, 0.0f, 1e-6f);
            EXPECT_NEAR(animator->centerLocation.y, 0.28f, 1e-6f);
        } else {
            EXPECT_EQ(animator->centerLocation, before);
        }
        // Only that one runs.
        for (const Case& other : cases) {
            if (other.field != c.field) {
                EXPECT_FALSE((manager.get()->*other.field)->active());
            }
        }
        // Run to its end before the next type fires: an animator still active would fail the next
        // round's check that the others are idle.
        animator->Shoot();
        while (animator->active()) animator->OnUpdate();
    }
    // The value 6 matches none of the six animators, so the call is ignored and all of them stay
    // idle.
    manager->CreateScreenEffect(static_cast<Type>(6), {0.5f, 0.5f});
    for (const Case& c : cases) EXPECT_FALSE((manager.get()->*c.field)->active());
}

TEST_F(ScreenEffects, TheCentreIsPulledToWithin028OfTheMiddle) {
    struct Case {
        Vector2 viewport;
        Vector2 centre;
    };
    const Case cases[] = {
        {{0.9f, 0.5f}, {0.28f, 0.0f}},          {{0.5f, 0.5f}, {0.0f, 0.0f}}, {{0.55f, 0.45f}, {0.1f, -0.1f}},
        {{0.0f, 0.0f}, {-0.19799f, -0.19799f}}, {{0.5f, 0.6f}, {0.0f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y);
        // The direction is kept and only the length is limited. (0.55, 0.45) maps to (0.1, -0.1),
        // length 0.141, and passes unchanged; (0, 0) maps to (-1, -1), length 1.414, and is scaled
        // by 0.28 / 1.414 to -0.19799 on both axes.
        const Vector2 centre = GameManager::ScreenEffectCenter(c.viewport);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-5f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-5f);
        EXPECT_LE(centre.magnitude(), 0.28f + 1e-6f);
    }
}

TEST_F(ScreenEffects, TheLevelObjectsHealthCallReachesTheManagersAnimator) {
    // Constructing the bridge is enough to put it behind LevelObjectNeighbours::Get(); no Install
    // call is needed here.
    helixor_scenes::PlayLevelObjects bridge(*manager, *rig->player);
    LevelObjectNeighbours::Get().CreateScreenEffect(ScreenEffectType::Health, {0.9f, 0.5f});
    ScreenEffectAnimator* health = manager->effectHealth.Get();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->active());
    EXPECT_NEAR(health->centerLocation.x, 0.28f, 1e-6f);
    EXPECT_NEAR(health->centerLocation.y, 0.0f, 1e-6f);
    LevelObjectNeighbours::Get().CreateScreenEffect(ScreenEffectType::Damage, {0.5f, 0.5f});
    EXPECT_TRUE(manager->effectDamage->active());
}

TEST_F(ScreenEffects, AManagerWithoutOverlaysShowsNothing) {
    GameManager bare(*rig->player, nullptr);
    bare.BindScreenEffects(nullptr);
    // Passes for a handle that was not set as well as for one that is set but refers to nothing.
    EXPECT_FALSE(bare.effectHealth.IsSet() && bare.effectHealth);
    bare.CreateScreenEffect(Type::Health, {0.9f, 0.5f});
    bare.CreateScreenEffect(Type::ShootLeft, {0.9f, 0.5f});
    // The fixture's manager shares the player with the bare one, so this also shows that the calls
    // did not spill over to its overlays.
    EXPECT_FALSE(manager->effectHealth->active());
}

}  // namespace
}  // namespace Helixor
