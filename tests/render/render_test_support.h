#pragma once
// The rendering tests' shared set-up: a clean World, every static store of the renderer forgotten, fixture
// curve stores and lookup-texture settings registered under the stores' template paths (small profiles
// written for the tests, not the game's authored data), and a recording mesh backend for the tests that
// need no GPU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/recording_mesh.h"
#include "engine/scene/log.h"

namespace render_test {

// Forgets the hub, store, generator, curve stores, pool, families and rim groups, and resets the World.
void ResetRendering();
// Registers the fixture templates of the five curve stores and of the lookup-texture generator.
void RegisterFixtureCurves();
// The JSON text of a fixture store (its fields in the store's order).
std::string FixtureCurveJson(const std::vector<std::string>& fields);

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
