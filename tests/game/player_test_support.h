/*
 * Puts a real Player on a small camera rig and captures what it asks of its surroundings, so tests
 * can check call counts and last arguments. PlayerFixture installs the recorder before the test
 * body runs, and the craft's calls through PlayerNeighbours then land in the recorder's public
 * fields. Two hooks also feed answers back, the view aspect and the game record, which a test sets
 * through fields. The engine world, the tunnel's statics and the installed neighbours are shared
 * by the whole process, so the fixture resets them before and after a test.
 */
#pragma once
// The craft's neighbours as recorders, and a fixture that builds the camera rig (rig object with
// CameraController and Player, a view camera child) with a default player record of its own.
#include <gtest/gtest.h>

#include <vector>

#include "app/persistent/player_helixor.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/player/player.h"
#include "game/player/player_neighbours.h"
#include "game/tunnel_manager.h"

namespace Helixor::player_test {

class RecordingPlayerNeighbours : public PlayerNeighbours {
public:
    // Room for 16 ids up front, so that recording a sound inside an allocation-counting test does
    // not itself allocate; a 17th id would.
    RecordingPlayerNeighbours() { sounds.reserve(16); }

    void SetGameMode(bool playing) override { gameModes.push_back(playing); }
    void UpdateCrosshair(engine::Vector2 uv, float depth) override {
        ++crosshairs;
        crosshairUV = uv;
        crosshairDepth = depth;
    }
    void UpdateActionButtons() override { ++actionButtons; }
    void UpdateRushTimer(float lerp) override { rushLerp = lerp; }
    void UpdateShieldTimer(float lerp) override { shieldLerp = lerp; }
    void CreatePlayerHudObject() override { ++hudObjects; }
    void PlaySound(int id) override { sounds.push_back(id); }
    void SkyboxAlignToCamera() override { ++skyAligns; }
    void SkyboxUpdateInfiniteScroller() override { ++skyScrolls; }
    void SkyboxFakeOffset(engine::Vector3) override { ++skyOffsets; }
    void ApplyViewCamera(float nearClip, float farClip, float fov) override {
        ++cameraSets;
        cameraNear = nearClip;
        cameraFar = farClip;
        cameraFov = fov;
    }
    float ViewAspect() override { return aspect; }
    void SetLaserProjectionCamera(engine::Transform* camera) override { laserCamera = camera; }
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        // The pointer leads to this recorder's own member: what the craft writes shows up in
        // record, and the pointer is valid only while the recorder lives.
        return hasRecord ? &record : nullptr;
    }

    QORPersistent::PlayerDataPersistent::Player_Helixor record;
    bool hasRecord = true;
    float aspect = 0.5f;
    std::vector<bool> gameModes;
    std::vector<int> sounds;
    int crosshairs = 0;
    engine::Vector2 crosshairUV{};
    float crosshairDepth = 0.0f;
    int actionButtons = 0;
    // Starts below zero, so a timer that was not updated reads differently from one updated with
    // 0.
    float rushLerp = -1.0f;
    float shieldLerp = -1.0f;
    int hudObjects = 0;
    int skyAligns = 0;
    int skyScrolls = 0;
    int skyOffsets = 0;
    int cameraSets = 0;
    float cameraNear = 0.0f;
    float cameraFar = 0.0f;
    float cameraFov = 0.0f;
    engine::Transform* laserCamera = nullptr;
};

// The rig: one object holding CameraController and Player, the view camera as its child.
struct Rig {
    Rig() {
        rigObject = engine::GameObject::Create("CameraRig");
        camObject = engine::GameObject::Create("ViewCamera");
        camObject->transform().SetParent(&rigObject->transform(), false);
        CameraController& rig = rigObject->AddComponent<CameraController>();
        // The camera is handed over before Player is added, because the craft already wakes while
        // its component is being added.
        rig.viewCamTransform = &camObject->transform();
        controller = &rig;
        player = &rigObject->AddComponent<Player>();
    }
    engine::Handle<engine::GameObject> rigObject;
    engine::Handle<engine::GameObject> camObject;
    // Borrowed from rigObject: neither pointer may be used after that object is destroyed or the
    // world is reset.
    CameraController* controller = nullptr;
    Player* player = nullptr;
};

// Starts from a clean engine world, a standing speed and the recorder installed.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        TunnelManager::StopTheTunnelSystem();
        PlayerNeighbours::Install(&neighbours);
    }
    void TearDown() override {
        // The world goes first, while the recorder is still installed, so calls made by components
        // on their way out still reach it.
        engine::World::Instance().Reset();
        TunnelManager::StopTheTunnelSystem();
        PlayerNeighbours::Install(nullptr);
    }

    RecordingPlayerNeighbours neighbours;
};

}  // namespace Helixor::player_test
