#pragma once
// The 3D marker HUD in a clean world on the recording renderer: the shipped marker shapes in the store
// (its warm-up), a view camera looking along +z from the origin (80 degrees, near 0.2) with the HUD root
// 1 m in front of it, and level objects as owners, each at a world position of its own. Frames are the
// game clock's: Frame() advances its frame number; the marker update is given 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "gui/hud/hud_control_root.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setups.h"
#include "helpers/engine/engine_material_recycler.h"
#include "objects/level_object.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "tests/support/log_capture.h"

namespace gui_test {

using Helixor::HUDController;
using Helixor::HUDItem;
using Helixor::HUDSetups;

class HudMarkersTest : public ::testing::Test {
protected:
    static constexpr float kTick = 1.0f / 60.0f;
    static constexpr float kLayer = 1.0f;
    static constexpr int kRootLayer = 9;

    void SetUp() override {
        ResetAll();
        engine::Screen::SetSize(270, 480);
        previousBackend_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        helixor_scenes::RenderHooks::Install();
        Helixor::CameraController::setSpeedByChangeSpeed(20.0f, Helixor::CameraController::IMMEDIATE_RATE);
        QORRendering::LumoMaterialSetups::Warmup();
        BeforeStore();
        HUDSetups::Warmup();
        cameraObject = engine::GameObject::Create("ViewCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 80.0f;
        camera->nearClipPlane = 0.2f;
        camera->farClipPlane = 200.0f;
        if (WithRoot()) MakeRoot();
    }
    void TearDown() override {
        ResetAll();
        helixor_scenes::RenderHooks::Uninstall();
        engine::MeshBackend::SetCurrent(previousBackend_);
        Helixor::CameraController::ResetSpeed();
        engine::Screen::SetSize(1280, 720);
    }
    static void ResetAll() {
        owners_.clear();
        engine::World::Instance().Reset();
        engine::Time::Reset();
        QORCore::Tick::Reset();
        HUDController::ResetForTests();
        HUDSetups::ResetStore();
        QORRendering::RenderManager::ResetForTests();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::Resources::ClearRegistry();
        engine::Log::ResetOnce();
    }

    // What a test puts in place before the store is built (its own template), and whether the HUD root
    // is made at the start.
    virtual void BeforeStore() {}
    virtual bool WithRoot() { return true; }

    void MakeRoot() {
        rootObject = engine::GameObject::Create("HUDControlRoot");
        rootObject->layer = kRootLayer;
        rootObject->transform().SetParent(&cameraObject->transform(), false);
        rootObject->transform().SetLocalPosition({0.0f, 0.0f, kLayer});
        rootObject->AddComponent<Helixor::HUDControlRoot>();
    }

    // A level object standing at a world point (its last known position).
    Helixor::LevelObject& Owner(engine::Vector3 at) {
        owners_.push_back(std::make_unique<Helixor::LevelObject>());
        Helixor::LevelObject& o = *owners_.back();
        MoveOwner(o, at);
        return o;
    }
    static void MoveOwner(Helixor::LevelObject& o, engine::Vector3 at) {
        Helixor::LevelObjectBase::PreviousFrameData record;
        record.frameNum = QORCore::Tick::FrameNumber() + 1;
        record.lastEvaluatedWPos = at;
        record.lastOrientation = engine::Quaternion::identity();
        o.previousLocations.Set(record);
    }

    // The next frame of the game clock, then the given requests, then the markers' update.
    template <class Requests>
    static void Frame(Requests&& requests) {
        QORCore::Tick::OnTimeUpdate();
        requests();
        HUDController::UpdateAllHUDIcons(kTick, kTick);
    }
    static void Frame() {
        Frame([] {});
    }

    // Warnings and errors of the UI channel that mention the text.
    int Mentions(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    static float ScaleOf(const HUDItem* item) { return item->_myTform->localScale().x; }

    engine::RecordingMeshBackend backend;
    engine::Handle<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
    engine::Handle<engine::GameObject> rootObject;
    // Keeps the other channels' lines (the recording renderer's) off the output.
    helixor::testing::LogCapture quiet;
    helixor::testing::LogCapture logs{engine::LogChannel::Ui, engine::LogLevel::Warning};

private:
    engine::MeshBackend* previousBackend_ = nullptr;
    static inline std::vector<std::unique_ptr<Helixor::LevelObject>> owners_;
};

}  // namespace gui_test
