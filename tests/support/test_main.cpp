// The main() of every test binary: puts the headless environment in place before any test runs,
// so a test behaves the same under ctest, from a shell or in a debugger.
#include <gtest/gtest.h>

#include <cstdlib>

#ifndef HELIXOR_SOURCE_DIR
#error "HELIXOR_SOURCE_DIR must name the source tree"
#endif

int main(int argc, char** argv) {
    // No display and no sound card: offscreen GL, silent audio. A value set by the caller wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("HELIXOR_SOURCE_DIR", HELIXOR_SOURCE_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
