#pragma once
// The rendering tests' shared set-up: a clean World, every static store of the renderer forgotten, the
// fixture curve stores registered (fixture_data.h), and a recording mesh backend for the tests that need
// no GPU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/recording_mesh.h"
#include "engine/scene/log.h"
#include "tests/render/fixture_data.h"

namespace render_test {

class RecordingRenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    std::vector<std::string> logLines;
    engine::Log::Sink previousSink;
};

}  // namespace render_test
