#pragma once
// The program's start-up chain run from its first scene on the engine's fixed step, frame by frame,
// with what each frame ended with: the loaded scenes, the engine's frame rate and the profile's, the
// settings and players loaded, the current logic. Restart gives a new start over the same save folder.
#include <string>
#include <vector>

#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {

struct FrameSeen {
    std::vector<std::string> scenes;
    int targetRate = 0;
    int vSync = 0;
    int rate = 0;  // the device profile's current rate
    bool settingsLoaded = false;
    bool playersLoaded = false;
    std::string logic;
};

class StartupChainFixture : public StartupTestFixture {
protected:
    // Frames the menu logic runs before a run of the chain counts as settled.
    static constexpr int kSettledMenuFrames = 120;

    void SetUp() override;
    void TearDown() override;

    // One start of the program: the chain from its first scene (frame 0 is what the first frame
    // starts with), until the menu has run kSettledMenuFrames frames or maxFrames is reached.
    std::vector<FrameSeen> RunChain(int maxFrames = 4000);
    void Restart();

    static bool Has(const FrameSeen& frame, const std::string& scene);
    // The first frame holding the scene, or -1.
    static int FirstFrameWith(const std::vector<FrameSeen>& frames, const std::string& scene);

private:
    static void ResetChain();
    bool settingsLoaded_ = false;
};

}  // namespace helixor::testing
