// The main() of every test binary: puts the headless environment in place before any test runs,
// so a test behaves the same under ctest, from a shell or in a debugger.
#include <gtest/gtest.h>

#include <cstdlib>

#ifndef HELIXOR_SOURCE_DIR
#error "HELIXOR_SOURCE_DIR must name the source tree"
#endif

// The Mesa EGL driver that SDL's offscreen video loads keeps a few once-only allocations after the
// driver is unloaded (an init-once block inside the driver, 128 bytes per platform start-up). They are
// not ours. The driver's frames carry no frame pointers, so LeakSanitizer needs the slow unwinder to
// see the EGL frame the suppression names. They live here, beside main(), because every test binary
// links this object: a file of its own in a static library would never be linked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for these names.
extern "C" const char* __lsan_default_suppressions() { return "leak:libEGL_mesa\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }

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
