#pragma once
// Installs a recording mesh backend for the duration of a test.
#include <gtest/gtest.h>

#include "engine/render/recording_mesh.h"

namespace mesh_test {

class RecordingBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
    }
    void TearDown() override { engine::MeshBackend::SetCurrent(previous); }

    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
};

}  // namespace mesh_test
