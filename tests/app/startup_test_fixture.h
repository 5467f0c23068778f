#pragma once
// The save layer's scratch folder plus what start-up sets going: the framework's frame loop on a
// manual engine clock, the start-up hooks installed (the real gate, device profile and frame rate),
// a screen of the test's size and density, the device as the test describes it, and an engine that
// starts at 60 frames per second without vertical sync. Frames advance by a fixed step.
#include <vector>

#include "engine/platform/app_config.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {

class StartupTestFixture : public SaveTestFixture {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // The screen the next profile (and the next screen measurement) sees.
    static void UseScreen(int width, int height, float dpi);
    // The device the next profile sees (unset values: the desktop defaults of the shell).
    static void UseDevice(const engine::DeviceProfileOverride& device);
    static void Frames(int count, double step = kStep);
    // Everything as a new start of the program finds it, over the same data folder.
    void Restart();
};

}  // namespace helixor::testing
