/*
 * Starts this same test binary again as a child process that runs one driver, and follows it until
 * it ends. The constructor builds the arguments and environment and spawns the child; Signal and
 * Wait then act on the stored pid, and Output reads back the file that took the child's output.
 * The pid is the shared state: it is positive only while there is a child left to reap, and Wait
 * clears it once it has collected the status. The free functions serve the two sides of such a
 * test, waiting for a file to appear and giving up root inside the driver.
 */
#include "tests/app/child_test.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace helixor::testing {

namespace fs = std::filesystem;

ChildTest::ChildTest(const std::string& driver, const Environment& given, const fs::path& outputFile)
    : outputFile_(outputFile) {
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=Driver." + driver};
    Environment environment = given;
    environment.emplace_back(kDriverVariable, driver);
    std::vector<std::string> variables;
    // Inherited variables that the caller replaces are left out, so the child finds one value for
    // each of those names.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&](const auto& extra) { return extra.first == name; });
        if (!replaced) variables.emplace_back(variable);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);

    std::vector<char*> argv;
    // The arrays hold pointers into the strings, so both string vectors have to be complete before
    // this point: a later push_back could move the text.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added. Standard output must already be the file when
    // standard error is copied from it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    // An ignored signal stays ignored across exec and the blocked mask is inherited, so both are
    // reset here. Neither setting takes effect without its flag below.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // posix_spawn returns an error number, not -1. On failure pid_ keeps its -1 and started() is
    // false.
    if (posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ChildTest::~ChildTest() {
    // The guard matters because kill with pid -1 would signal every process this one may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // The blocking wait returns soon after SIGKILL and leaves no zombie behind.
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

bool ChildTest::Signal(int signal) const { return pid_ > 0 && ::kill(pid_, signal) == 0; }

// Polls every 10 ms. The child is asked before the clock is, so a zero time-out still checks once.
// A second call after success gives none, as the status can be collected only once.
std::optional<int> ChildTest::Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // The system may reuse a reaped pid, so it is forgotten at once; Signal and the
            // destructor then leave it alone.
            pid_ = -1;
            return status;
        }
        if (done < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ChildTest::ExitedCleanly(const std::optional<int>& status) {
    // A time-out (no status) and a death by signal both count as failure; the exit code has
    // meaning only after WIFEXITED.
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

std::string ChildTest::Output() const {
    std::ifstream in(outputFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WaitForFile(const fs::path& file, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::error_code error;
    // With the error code given, a failed look-up reads as "not there yet" instead of throwing.
    while (!fs::exists(file, error)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

uid_t UnprivilegedUid() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

gid_t UnprivilegedGid() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_gid : 65534;
}

bool DropRootForGood() {
    if (::geteuid() == 0) {
        const gid_t gid = UnprivilegedGid();
        // The order is fixed: once setuid has given up root, the process may no longer change its
        // groups or gid.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(UnprivilegedUid()) != 0)
            return false;
    }
    // Root would read a file of mode 000: this proves the rights are gone.
    return ::geteuid() != 0 && ::setuid(0) != 0;
}

}  // namespace helixor::testing
