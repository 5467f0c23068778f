// The network clock's exit test runs the app shell, whose offscreen video loads the Mesa EGL driver;
// that driver keeps a few once-only allocations after it is unloaded (128 bytes per platform
// start-up). They are not ours. The driver's frames carry no frame pointers, so LeakSanitizer needs
// the slow unwinder to see the EGL frame the suppression names. (The same as the engine tests'.)
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for these names.
extern "C" const char* __lsan_default_suppressions() { return "leak:libEGL_mesa\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
