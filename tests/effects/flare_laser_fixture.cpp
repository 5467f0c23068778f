/*
 * Gives each test a known starting state for the static stores of the effects and renderer, and
 * steps frames by hand. SetUp clears before it builds and TearDown clears again, so a test does
 * not rely on the previous one having cleaned up. In between, static holders point at the
 * fixture's own camera and mesh backend.
 */
#include "tests/effects/flare_laser_fixture.h"

#include "core/tick.h"
#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/bone_laser_helper.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "helpers/engine/engine_material_recycler.h"
#include "maths/geometry/view_services.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"

namespace effects_test {

// The loop takes index 0 each time and ends only because Recycle shrinks the active list.
void ResetFlaresAndRendering() {
    // Lasers still taken go back first (their groups with them), while their objects exist.
    while (Helixor::VolumeLaser::ActiveCount() > 0) Helixor::VolumeLaser::Active(0)->Recycle();
    Helixor::Flares::FlareGroups::ResetForTests();
    Helixor::Flares::FlareManager::ResetForTests();
    Helixor::VolumeLaserManager::ResetForTests();
    Helixor::Flares::FlareGenerator::ResetForTests();
    Helixor::BoneLaserHelper::ResetForTests();
    // The view services hold a plain pointer to a camera owned by a World object, so it is dropped
    // before the World is reset.
    QORMaths::ViewServices::SetGameCamera(nullptr);
    engine::World::Instance().Reset();
    QORRendering::RenderManager::ResetForTests();
    QORRendering::LumoMaterialSetups::ResetForTests();
    QORRendering::TextureGenerator::ResetForTests();
    QORRendering::ForgetAllCurveStores();
    QORHelpers::EngineMaterialRecycler::ResetForTests();
    engine::Resources::ClearRegistry();
    engine::Log::ResetOnce();
}

void FlareLaserTest::SetUp() {
    ResetFlaresAndRendering();
    engine::Time::Reset();
    QORCore::Tick::Reset();
    // A fixed seed makes random streak lengths repeat from run to run.
    engine::Random::InitState(7);
    previous = engine::MeshBackend::Current();
    // The backend is a member of this fixture, so TearDown must put the previous one back before
    // the fixture is destroyed.
    engine::MeshBackend::SetCurrent(&backend);
    helixor_scenes::RenderHooks::Install();
    engine::Screen::SetSize(540, 960);
    QORRendering::LumoMaterialSetups::Warmup();
    cameraObject = engine::GameObject::Create("ViewCamera");
    camera_ = &cameraObject->AddComponent<engine::Camera>();
    camera_->fieldOfView = 80.0f;
    camera_->nearClipPlane = 0.2f;
    camera_->farClipPlane = 500.0f;
    QORMaths::ViewServices::SetGameCamera(camera_);
    Helixor::VolumeLaserManager::SetProjectionCamera(camera_);
}

void FlareLaserTest::TearDown() {
    ResetFlaresAndRendering();
    helixor_scenes::RenderHooks::Uninstall();
    engine::MeshBackend::SetCurrent(previous);
    engine::Screen::SetSize(1280, 720);
}

// Does not advance engine::Time; the step is only the argument, so 60 default calls make one
// second.
void FlareLaserTest::Ticks(float tick) {
    Helixor::Flares::FlareGroups::DoUpdateTickAllGroups(tick, tick);
    Helixor::Flares::FlareManager::TickAllFlares(tick, tick);
    QORRendering::RenderManager::UpdateAllMaterials(tick);
}

}  // namespace effects_test
