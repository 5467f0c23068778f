#pragma once
// The flare and volume-laser tests' shared set-up: a clean World with every static store of the renderer
// and the effects forgotten, the shipped curve stores, flare records and flare curves (assets/), a
// recording mesh backend (no GPU), the render hooks, and a view camera at the origin looking along +z
// (80 degrees, near plane 0.2) on a 540 x 960 screen, which is both the flares' view camera and the
// lasers' projection camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "tests/support/log_capture.h"

namespace effects_test {

// Forgets every static store the flares, lasers and renderer keep, then the World.
void ResetFlaresAndRendering();

class FlareLaserTest : public ::testing::Test {
protected:
    static constexpr float kTick = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // The two ticks of a frame, group tick first, then the render hub's material update.
    void Ticks(float tick = kTick);
    engine::Camera& camera() { return *camera_; }

    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    helixor::testing::LogCapture logs;
    engine::Handle<engine::GameObject> cameraObject;

private:
    engine::Camera* camera_ = nullptr;
};

}  // namespace effects_test
