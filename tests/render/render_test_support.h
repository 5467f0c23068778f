#pragma once
// The rendering tests' shared set-up: a clean World, every static store of the renderer forgotten, the
// fixture curve stores registered (fixture_data.h), and a recording mesh backend for the tests that need
// no GPU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/recording_mesh.h"
#include "tests/render/fixture_data.h"
#include "tests/support/log_capture.h"

namespace render_test {

class RecordingRenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    // Every line written while the test runs.
    helixor::testing::LogCapture logs;
};

}  // namespace render_test
