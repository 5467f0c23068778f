// The 3D marker HUD's pools and per-frame markers: instances made up front, last in first out; a target
// marker asked for every frame shrinks from 6 to 0.4, hides after its lifetime and goes back to its pool
// in the first frame it is not asked for; markers behind the near plane hide but stay; the floating
// origin moves them all in the frame it happens; a 51st owner makes one instance that stays; run start
// and end free everything but the crosshair; the beam's dots belong to no owner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "gui/hud/hud_setup_shapes.h"
#include "objects/level_object_base.h"
#include "render/lumo_material.h"
#include "render/mesh_setup_families.h"
#include "tests/gui/hud_markers_fixture.h"

namespace gui_test {
namespace {

using engine::Vector3;
using Helixor::LevelObject;

constexpr std::string_view kLockable = HUDSetups::Name_LockableTarget;
constexpr std::string_view kLocked = HUDSetups::Name_LockedTarget;
constexpr std::string_view kDot = HUDSetups::Name_DotSmall;
constexpr std::string_view kCountdown = HUDSetups::Name_Countdown;
constexpr std::string_view kCross = HUDSetups::Name_FlyNoseDirectionCenterCross;

using HudMarkers = HudMarkersTest;

TEST_F(HudMarkers, PoolsHoldTheWarmUpCountsUpFrontWithTheCrosshairApartAllHiddenOnTheRootsLayer) {
    struct Case {
        std::string_view type;
        int pooled;
    };
    for (const Case& c :
         {Case{kLockable, 50}, Case{kLocked, 10}, Case{kDot, 50}, Case{kCountdown, 50}, Case{kCross, 0}}) {
        SCOPED_TRACE(std::string(c.type));
        EXPECT_EQ(HUDController::PooledCount(c.type), c.pooled);
        EXPECT_EQ(HUDController::ActiveCount(c.type), 0);
    }
    ASSERT_NE(HUDController::crosshair(), nullptr);
    EXPECT_EQ(rootObject->transform().childCount(), 50 + 10 + 50 + 50 + 1);
    for (int i = 0; i < rootObject->transform().childCount(); ++i) {
        const engine::GameObject& marker = rootObject->transform().GetChild(i)->gameObject();
        const auto* item = marker.GetComponent<HUDItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsShown());
        ASSERT_EQ(item->clonedMaterials.size(), 1u);
        // Each instance draws with its own clone of the HUD material (its one slot).
        const auto* renderer = marker.GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->materialSlots().size(), 1u);
        EXPECT_EQ(marker.layer, kRootLayer);
    }
    EXPECT_DOUBLE_EQ(HUDController::DistanceToHUDLayer(), kLayer);
    EXPECT_EQ(HUDController::viewCamera(), camera);
}

TEST_F(HudMarkers, AMarkerCopiesItsTypesLookFromTheShapesFirstGroup) {
    struct Case {
        std::string_view type;
        QORHelpers::ColorSet color;
    };
    // The shipped shapes' groups: the README's colours.
    for (const Case& c :
         {Case{kLockable, QORHelpers::ColorSet::Yellow}, Case{kLocked, QORHelpers::ColorSet::Red},
          Case{kCountdown, QORHelpers::ColorSet::Aqua}}) {
        SCOPED_TRACE(std::string(c.type));
        LevelObject& owner = Owner({0, 0, 10});
        HUDItem* item = HUDController::CreateOrUpdateHUDItem(c.type, &owner);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->color, c.color);
        EXPECT_EQ(item->curve, QORRendering::LightningCurveType::Laser2);
        EXPECT_FLOAT_EQ(item->brightness, 0.8f);
        const auto* material = static_cast<const engine::RecordingMaterial*>(item->clonedMaterials.front());
        EXPECT_FLOAT_EQ(material->floats.at(std::string(QORRendering::LumoMaterial::Property_LightingScale)),
                        0.8f);
    }
    EXPECT_EQ(HUDController::crosshair()->color, QORHelpers::ColorSet::Green);
}

TEST_F(HudMarkers,
       ATargetAskedForEveryFrameAt20ShrinksFrom6To04HidesAfterASecondAndIsPooledWhenNoLongerAsked) {
    LevelObject& owner = Owner({0.0f, 0.0f, 10.0f});
    std::vector<float> scales;
    std::vector<bool> shown;
    for (int f = 0; f < 70; ++f) {
        Frame([&] { HUDController::IamTargetable(&owner); });
        HUDItem* item = HUDController::ActiveItem(kLockable, &owner);
        ASSERT_NE(item, nullptr) << "frame " << f;
        EXPECT_FLOAT_EQ(item->maxLifetime, 1.0f);
        scales.push_back(ScaleOf(item));
        shown.push_back(item->IsShown());
    }
    // Shrinking over the first 15 % of its second: 0.15 s, nine frames; from then on 0.4.
    EXPECT_LT(scales[0], 6.0f);
    EXPECT_GT(scales[0], 5.0f);
    for (int f = 1; f < 8; ++f) EXPECT_LT(scales[f], scales[f - 1]) << f;
    for (int f = 9; f < 58; ++f) EXPECT_FLOAT_EQ(scales[f], 0.4f) << f;
    // Shown for its second, give or take the frame at exactly 1 s.
    for (int f = 0; f < 59; ++f) EXPECT_TRUE(shown[f]) << f;
    for (int f = 60; f < 70; ++f) EXPECT_FALSE(shown[f]) << f;
    EXPECT_EQ(HUDController::ActiveCount(kLockable), 1) << "hidden, but still asked for";
    EXPECT_EQ(HUDController::PooledCount(kLockable), 49);
    Frame();
    EXPECT_EQ(HUDController::ActiveItem(kLockable, &owner), nullptr);
    EXPECT_EQ(HUDController::PooledCount(kLockable), 50);
}

TEST_F(HudMarkers, AMarkerStandsOnTheHudLayerWhereItsObjectIsSeen) {
    LevelObject& owner = Owner({2.0f, -1.0f, 10.0f});
    Frame([&] { HUDController::IamTargetable(&owner); });
    const HUDItem* item = HUDController::ActiveItem(kLockable, &owner);
    ASSERT_NE(item, nullptr);
    const Vector3 at = item->_myTform->position();
    EXPECT_NEAR(at.x, 0.2f, 1e-5f);
    EXPECT_NEAR(at.y, -0.1f, 1e-5f);
    EXPECT_NEAR(at.z, kLayer, 1e-5f);
}

TEST_F(HudMarkers, AMarkerBehindTheNearPlaneHidesButStaysActive) {
    LevelObject& behind = Owner({0.0f, 0.0f, -5.0f});
    LevelObject& tooNear = Owner({0.0f, 0.0f, 0.1f});
    for (int f = 0; f < 3; ++f)
        Frame([&] {
            HUDController::IamTargetable(&behind);
            HUDController::IamTargetable(&tooNear);
        });
    for (LevelObject* o : {&behind, &tooNear}) {
        const HUDItem* item = HUDController::ActiveItem(kLockable, o);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsShown());
    }
    EXPECT_EQ(HUDController::ActiveCount(kLockable), 2);
}

TEST_F(HudMarkers, TheFloatingOriginMovesEveryActiveMarkerInTheFrameItHappens) {
    LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
    LevelObject& b = Owner({1.0f, 1.0f, 20.0f});
    LevelObject& c = Owner({-1.0f, 0.0f, 30.0f});
    Frame([&] {
        HUDController::IamTargetable(&a);
        HUDController::IamLockedTarget(&b);
        HUDController::IamPoweringUp(&c, {-1.0f, 0.0f, 30.0f}, 0.5f);
    });
    const Vector3 offset(0.0f, 0.0f, -25.0f);
    HUDController::Realign2World(offset);
    EXPECT_EQ(HUDController::ActiveItem(kLockable, &a)->wantedWPos, Vector3(0.0f, 0.0f, -15.0f));
    EXPECT_EQ(HUDController::ActiveItem(kLocked, &b)->wantedWPos, Vector3(1.0f, 1.0f, -5.0f));
    EXPECT_EQ(HUDController::ActiveItem(kCountdown, &c)->wantedWPos, Vector3(-1.0f, 0.0f, 5.0f));
}

TEST_F(HudMarkers, AnOwnerNotAskedForIsFreedAfterItsTypesPassAndTheOthersAreStillPlaced) {
    LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
    LevelObject& b = Owner({0.0f, 1.0f, 10.0f});
    LevelObject& c = Owner({0.0f, 2.0f, 10.0f});
    Frame([&] {
        for (LevelObject* o : {&a, &b, &c}) HUDController::IamTargetable(o);
    });
    // a stops asking: its entry goes, and b and c (walked after it) still age and show this frame.
    Frame([&] {
        HUDController::IamTargetable(&b);
        HUDController::IamTargetable(&c);
    });
    EXPECT_EQ(HUDController::ActiveItem(kLockable, &a), nullptr);
    for (LevelObject* o : {&b, &c}) {
        const HUDItem* item = HUDController::ActiveItem(kLockable, o);
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->lifeTime, 2.0f * kTick);
        EXPECT_TRUE(item->IsShown());
    }
}

TEST_F(HudMarkers, PoolsAreLastInFirstOut) {
    LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
    LevelObject& b = Owner({0.0f, 1.0f, 10.0f});
    HUDItem* first = HUDController::CreateOrUpdateHUDItem(kLocked, &a);
    HUDItem* second = HUDController::CreateOrUpdateHUDItem(kLocked, &b);
    ASSERT_NE(first, second);
    HUDController::RemoveLockFromTarget(&b);
    HUDController::RemoveLockFromTarget(&a);
    // a's marker went back last: the next owner gets it.
    LevelObject& c = Owner({0.0f, 2.0f, 10.0f});
    EXPECT_EQ(HUDController::CreateOrUpdateHUDItem(kLocked, &c), first);
}

TEST_F(HudMarkers, A51stOwnerMakesOneInstanceThatStaysInThePool) {
    std::vector<LevelObject*> owners;
    for (int i = 0; i < 51; ++i) owners.push_back(&Owner({0.0f, 0.0f, 10.0f + static_cast<float>(i)}));
    const int children = rootObject->transform().childCount();
    Frame([&] {
        for (LevelObject* o : owners) HUDController::IamTargetable(o);
    });
    EXPECT_EQ(HUDController::ActiveCount(kLockable), 51);
    EXPECT_EQ(rootObject->transform().childCount(), children + 1);
    Frame();
    EXPECT_EQ(HUDController::ActiveCount(kLockable), 0);
    EXPECT_EQ(HUDController::PooledCount(kLockable), 51);
    Frame([&] {
        for (LevelObject* o : owners) HUDController::IamTargetable(o);
    });
    EXPECT_EQ(rootObject->transform().childCount(), children + 1) << "the extra one is reused";
}

TEST_F(HudMarkers, RunStartAndEndFreeEveryMarkerAndTheBeamButKeepTheCrosshair) {
    for (void (*reset)() : {&HUDController::Reset4NewGame, &HUDController::Reset4GameOver}) {
        LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
        LevelObject& b = Owner({1.0f, 0.0f, 10.0f});
        Frame([&] {
            HUDController::UpdateCrosshair({0, 0, 0}, {0, 0, 0});
            HUDController::IamTargetable(&a);
            HUDController::IamLockedTarget(&b);
            HUDController::IamPoweringUp(&a, {0, 0, 10}, 0.2f);
            HUDController::SetParticleBeam(0, {0, 0, 5}, {0, 0, 50});
        });
        ASSERT_EQ(HUDController::activeBeamDots().size(), 14u);
        reset();
        EXPECT_TRUE(HUDController::activeBeamDots().empty());
        for (std::string_view type : {kLockable, kLocked, kCountdown, kDot}) {
            EXPECT_EQ(HUDController::ActiveCount(type), 0) << type;
            EXPECT_EQ(HUDController::PooledCount(type), HUDController::WarmupCount(type)) << type;
        }
        for (int i = 0; i < rootObject->transform().childCount(); ++i) {
            const auto* item = rootObject->transform().GetChild(i)->gameObject().GetComponent<HUDItem>();
            EXPECT_EQ(item->IsShown(), item == HUDController::crosshair());
        }
        EXPECT_EQ(HUDController::PooledCount(kCross), 0) << "the crosshair never joins its pool";
    }
}

TEST_F(HudMarkers, FreeingAnObjectsMarkersLeavesOtherOwnersAlone) {
    LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
    LevelObject& b = Owner({1.0f, 0.0f, 10.0f});
    Frame([&] {
        HUDController::IamTargetable(&a);
        HUDController::IamLockedTarget(&a);
        HUDController::IamPoweringUp(&a, {0, 0, 10}, 0.0f);
        HUDController::IamTargetable(&b);
    });
    HUDController::FreeAllHUDItemsForThisObject(&a);
    for (std::string_view type : {kLockable, kLocked, kCountdown})
        EXPECT_EQ(HUDController::ActiveItem(type, &a), nullptr) << type;
    EXPECT_NE(HUDController::ActiveItem(kLockable, &b), nullptr);
    EXPECT_EQ(HUDController::LockedCount(), 0);
}

TEST_F(HudMarkers, TheQueriesListTheOwnersOfLockAndTargetMarkers) {
    LevelObject& a = Owner({0.0f, 0.0f, 10.0f});
    LevelObject& b = Owner({1.0f, 0.0f, 10.0f});
    HUDController::IamTargetable(&a);
    HUDController::IamTargetable(&b);
    HUDController::IamLockedTarget(&b);
    EXPECT_EQ(HUDController::LockedCount(), 1);
    EXPECT_EQ(HUDController::GetAllLockedTargets_Refs(), std::vector<Helixor::LevelObjectBase*>{&b});
    EXPECT_EQ(HUDController::GetActiveTargets_Refs().size(), 2u);
    HUDController::ClearAllLocksAfterShot();
    EXPECT_EQ(HUDController::LockedCount(), 0);
    EXPECT_EQ(HUDController::PooledCount(kLocked), 10);
}

TEST_F(HudMarkers, ACountdownMarksItsOwnerSeenAndShrinksFlatWithItsFraction) {
    struct Case {
        float fraction;
        float scale;
    };
    for (const Case& c : {Case{0.0f, 0.3f}, Case{0.5f, 0.2f}, Case{1.0f, 0.1f}}) {
        LevelObject& o = Owner({0.0f, 0.0f, 10.0f});
        ASSERT_FALSE(o.HasBecomeVisibleOnce);
        Frame([&] { HUDController::IamPoweringUp(&o, {0.0f, 0.0f, 10.0f}, c.fraction); });
        EXPECT_TRUE(o.HasBecomeVisibleOnce);
        const HUDItem* item = HUDController::ActiveItem(kCountdown, &o);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->_myTform->localScale().x, c.scale, 1e-6f);
        EXPECT_NEAR(item->_myTform->localScale().y, c.scale, 1e-6f);
        EXPECT_EQ(item->_myTform->localScale().z, 0.0f);
    }
}

TEST_F(HudMarkers, ATargetsLifetimeFollowsTheCraftsSpeed) {
    struct Case {
        float speed;
        float seconds;
    };
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{20.0f, 1.0f}, Case{85.0f, 0.575f}, Case{150.0f, 0.15f}, Case{400.0f, 0.15f}})
        EXPECT_NEAR(HUDItem::TARGETABLE_LIFETIME(c.speed), c.seconds, 1e-6f) << c.speed;
    Helixor::CameraController::setSpeedByChangeSpeed(150.0f, Helixor::CameraController::IMMEDIATE_RATE);
    LevelObject& o = Owner({0.0f, 0.0f, 10.0f});
    HUDController::IamTargetable(&o);
    EXPECT_FLOAT_EQ(HUDController::ActiveItem(kLockable, &o)->maxLifetime, 0.15f);
}

TEST_F(HudMarkers, TheBeamsDotsRunFromStartToEndFadingAndBelongToNoOwner) {
    HUDController::SetParticleBeam(0, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 50.0f});
    const auto& dots = HUDController::activeBeamDots();
    ASSERT_EQ(dots.size(), 14u);
    EXPECT_EQ(HUDController::ActiveCount(kDot), 0);
    EXPECT_EQ(HUDController::PooledCount(kDot), 36);
    float previous = 1.0f;
    for (const auto& handle : dots) {
        const HUDItem* dot = handle.Get();
        ASSERT_NE(dot, nullptr);
        EXPECT_TRUE(dot->IsShown());
        EXPECT_EQ(dot->color, QORHelpers::ColorSet::Yellow);
        EXPECT_LT(ScaleOf(dot), previous);
        EXPECT_FLOAT_EQ(dot->brightness, ScaleOf(dot));
        previous = ScaleOf(dot);
        // On the HUD layer, on the view's axis where the beam runs.
        EXPECT_NEAR(dot->_myTform->position().z, kLayer, 1e-5f);
    }
    // The first dot: t is the scroll phase (one step), so just under 0.8.
    EXPECT_NEAR(ScaleOf(dots.front().Get()), 0.8f + (0.04f - 0.8f) / 280.0f, 1e-6f);
    HUDController::SetParticleBeam(0, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 50.0f});
    EXPECT_EQ(dots.size(), 28u);
    HUDController::RemoveParticleBeam();
    EXPECT_TRUE(dots.empty());
    EXPECT_EQ(HUDController::PooledCount(kDot), 50);
}

TEST_F(HudMarkers, TheCrosshairStandsAtTheNoseUnderTheRootAndKeepsItsViewportPoint) {
    HUDController::UpdateCrosshair({0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const HUDItem* cross = HUDController::crosshair();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->IsShown());
    EXPECT_EQ(cross->_myTform->localPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(HUDController::GetDirectCrosshairVPos(), Vector3(0.1f, 0.0f, 0.0f));
    const Vector3 v = HUDController::GetNoseCrosshairVPos();
    EXPECT_NEAR(v.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v.y, 0.5f, 1e-6f);
    EXPECT_NEAR(v.z, kLayer, 1e-6f);
    Frame();
    EXPECT_TRUE(cross->IsShown()) << "the marker update leaves the crosshair alone";
}

// --- what goes wrong ---

class HudWithoutRoot : public HudMarkersTest {
protected:
    bool WithRoot() override { return false; }
};

TEST_F(HudWithoutRoot, ARequestBeforeTheRootIsSetMakesNoMarkerAndWarnsOnce) {
    LevelObject& o = Owner({0.0f, 0.0f, 10.0f});
    for (int f = 0; f < 3; ++f)
        Frame([&] {
            HUDController::IamTargetable(&o);
            HUDController::UpdateCrosshair({}, {});
        });
    EXPECT_EQ(HUDController::ActiveItem(kLockable, &o), nullptr);
    EXPECT_EQ(HUDController::crosshair(), nullptr);
    EXPECT_EQ(Mentions("before the HUD root was set"), 1);
    MakeRoot();
    Frame([&] { HUDController::IamTargetable(&o); });
    EXPECT_NE(HUDController::ActiveItem(kLockable, &o), nullptr);
}

// A store of the target marker only: no crosshair type.
class HudWithoutCrosshairShape : public HudMarkersTest {
protected:
    void BeforeStore() override {
        engine::Resources::RegisterTemplate(HUDSetups::kTemplatePath, [](engine::GameObject& root) {
            std::string setupClass;
            auto hierarchy = Helixor::ReadShapeSetupFile("Helixor/HUDSetups/lockable", setupClass);
            ASSERT_TRUE(hierarchy);
            engine::Handle<engine::GameObject> child = engine::GameObject::Create("lockable");
            child->transform().SetParent(&root.transform(), false);
            Helixor::AddHUDShapeSetup(*child, setupClass).shape = std::move(hierarchy);
            root.AddComponent<HUDSetups>();
        });
    }
};

TEST_F(HudWithoutCrosshairShape, NoCrosshairOneWarningAndTheOtherMarkersStillWork) {
    EXPECT_EQ(HUDSetups::StoredCount(), 1);
    LevelObject& o = Owner({0.0f, 0.0f, 10.0f});
    for (int f = 0; f < 5; ++f)
        Frame([&] {
            HUDController::UpdateCrosshair({}, {});
            HUDController::IamTargetable(&o);
        });
    EXPECT_EQ(HUDController::crosshair(), nullptr);
    EXPECT_EQ(Mentions("'centercross'"), 1);
    const HUDItem* target = HUDController::ActiveItem(kLockable, &o);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsShown());
    // A type the store lacks gives no marker either, with one warning of its own.
    HUDController::IamLockedTarget(&o);
    HUDController::IamLockedTarget(&o);
    EXPECT_EQ(HUDController::LockedCount(), 0);
    EXPECT_EQ(Mentions("'locked'"), 1);
}

}  // namespace
}  // namespace gui_test
