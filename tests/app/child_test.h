#pragma once
// One driver test of this test binary run in a child process: the binary again, filtered to that
// one driver, with the given environment and its output in a file. Drivers do what a test cannot
// do inside its own process: run the app shell until a signal ends it, or give up root's
// privileges for good. A driver reports through its own assertions, so the child exits 0 only
// when they all held. A driver is registered only in the child started for it, so a normal run
// never lists it.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace helixor::testing {

inline constexpr const char* kDriverVariable = "HELIXOR_TEST_DRIVER";

// Registers the test class Driver as "Driver.<name>" when this process was started to run it.
// Call it from a namespace-scope initialiser.
template <class Driver>
bool RegisterDriver(const char* name) {
    const char* wanted = std::getenv(kDriverVariable);
    if (wanted == nullptr || std::string(wanted) != name) return false;
    ::testing::RegisterTest("Driver", name, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new Driver; });
    return true;
}

class ChildTest {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts the driver registered under that name, with this process's environment and these
    // variables added or replaced.
    // SIGINT, SIGTERM and SIGHUP start at their defaults, whatever this process does with them.
    ChildTest(const std::string& driver, const Environment& environment,
              const std::filesystem::path& outputFile);
    // A child still running is killed and reaped.
    ~ChildTest();
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    bool started() const { return pid_ > 0; }
    bool Signal(int signal) const;
    // The wait status once the child ended within the time-out; none while it still runs.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // True when the child exited with code 0.
    static bool ExitedCleanly(const std::optional<int>& status);
    // What the child wrote, for a failure message.
    std::string Output() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path outputFile_;
};

// Waits until the file exists (a driver's "ready" mark) or the time-out passes.
bool WaitForFile(const std::filesystem::path& file, std::chrono::milliseconds timeout);

// The uid and gid of "nobody" (or 65534), for drivers that give up root.
uid_t UnprivilegedUid();
gid_t UnprivilegedGid();
// In a driver: when running as root, becomes the unprivileged user for good; true when this
// process then lacks root's right to read any file.
bool DropRootForGood();

}  // namespace helixor::testing
