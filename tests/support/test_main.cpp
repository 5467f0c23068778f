// The main() of every test binary: puts the headless environment in place before any test runs,
// so a test behaves the same under ctest, from a shell or in a debugger.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifndef HELIXOR_SOURCE_DIR
#error "HELIXOR_SOURCE_DIR must name the source tree"
#endif

// The Mesa EGL driver that SDL's offscreen video loads keeps a few once-only allocations (an
// init-once block inside the driver, 128 bytes per platform start-up). Once SDL unloads the driver
// (and with it the software GPU's DRI module) they look leaked, and the driver's frames carry no
// frame pointers, so LeakSanitizer's fast unwinder cannot name it. Pinning both in memory keeps
// those blocks reachable; the suppression stays for a driver that cannot be pinned. (The slow
// unwinder is no way out: it deadlocks inside the unwinder while the software GPU compiles
// shaders.) This lives beside main() because every test binary links this object: a file of its
// own in a static library would not be linked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libEGL_mesa\n"; }

// AddressSanitizer follows the dynamic TLS blocks that __tls_get_addr hands out so that LeakSanitizer
// can scan them. Here it recorded a nonsense range for one of them (a module the GL driver loads:
// "DTLS 29 at 0x2911-0x1800003a13"), and LeakSanitizer's exit check, reading it, crashed ("Tracer
// caught signal 11") in processes that drew. Without that tracking the check runs clean; it still
// scans every thread's stack and static TLS.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {
void PinTheEGLDriver() {
    // A missing driver (no Mesa, another layout) is fine: the suppression then covers it.
    dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    const char* folder = std::getenv("LIBGL_DRIVERS_PATH");
    const std::string drivers =
        folder != nullptr && *folder != '\0' ? folder : "/usr/lib/x86_64-linux-gnu/dri";
    dlopen((drivers + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
}
// ctest runs every test case as a process of its own, many at once, and several fixtures keep their
// files under a fixed name in the temporary folder: each test process gets a temporary folder of its
// own (children it starts share it), removed when it ends, with the save folder inside it.
void UseATemporaryFolderOfOurOwn() {
    if (std::getenv("HELIXOR_TEST_TMPDIR") != nullptr) return;  // a child of a test process
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    static const std::filesystem::path own = base / ("helixor-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(own, error);
    if (error) return;
    setenv("TMPDIR", own.c_str(), 1);
    setenv("HELIXOR_TEST_TMPDIR", own.c_str(), 1);
    // Save files too: a test that starts the save layer without choosing a folder must not write into
    // the user's own (the system's per-user folder).
    setenv("HELIXOR_DATA_DIR", (own / "data").c_str(), 0);
    static const pid_t owner = ::getpid();
    std::atexit([] {
        if (::getpid() != owner) return;  // a forked child ending: the folder is still the parent's
        std::error_code ignored;
        std::filesystem::remove_all(own, ignored);
    });
}
}  // namespace

int main(int argc, char** argv) {
    // No display and no sound card: offscreen GL, silent audio. A value set by the caller wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The software GPU rasterises on the calling thread: with worker threads alive at exit,
    // LeakSanitizer's stop-the-world tracer crashed now and then ("Tracer caught signal 11").
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("HELIXOR_SOURCE_DIR", HELIXOR_SOURCE_DIR, 0);
    PinTheEGLDriver();
    UseATemporaryFolderOfOurOwn();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
