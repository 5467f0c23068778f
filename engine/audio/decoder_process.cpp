#include "engine/audio/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// Defined only by the sanitizers' run-time (and then set by a fuzzer, which saves the input it
// was given as a crash when a sanitizer report ends the process).
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// What the child sends: this header, the error text, the warning text, then the samples.
struct ResultHeader {
    std::uint32_t magic = 0;
    std::int32_t channels = 0;
    std::int32_t frequency = 0;
    std::uint32_t errorBytes = 0;
    std::uint32_t warningBytes = 0;
    std::uint64_t sampleCount = 0;
};
constexpr std::uint32_t kMagic = 0x48584144;  // "HXAD"
constexpr std::uint32_t kLongestText = 4096;

DecodedAudio Fail(std::string why) {
    DecodedAudio result;
    result.error = std::move(why);
    return result;
}

// ---- the child ------------------------------------------------------------------------------------

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t wrote = ::write(fd, at, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        at += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

void SendResult(int fd, const DecodedAudio& result) {
    ResultHeader header;
    header.magic = kMagic;
    header.channels = result.channels;
    header.frequency = result.frequency;
    const std::string error = result.error.substr(0, kLongestText);
    const std::string warning = result.warning.substr(0, kLongestText);
    header.errorBytes = static_cast<std::uint32_t>(error.size());
    header.warningBytes = static_cast<std::uint32_t>(warning.size());
    header.sampleCount = result.samples.size();
    if (WriteAll(fd, &header, sizeof header) && WriteAll(fd, error.data(), error.size()) &&
        WriteAll(fd, warning.data(), warning.size()))
        WriteAll(fd, result.samples.data(), result.samples.size() * sizeof(std::int16_t));
}

// ---- the caller -----------------------------------------------------------------------------------

enum class Received { All, Ended, Late, Broken };

// Exactly `size` bytes from the pipe, unless it ends, breaks or the deadline passes first.
Received ReadAll(int fd, void* out, std::size_t size, Clock::time_point deadline) {
    auto* at = static_cast<std::uint8_t*>(out);
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Received::Late;
        pollfd wanted{fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Received::Broken;
        if (ready == 0) continue;
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Received::Broken;
        if (got == 0) return Received::Ended;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return Received::All;
}

// The result the child sent; anything but All when it sent none, or none whole (`garbled`: its
// header does not add up).
Received ReceiveResult(int fd, Clock::time_point deadline, DecodedAudio& result, bool& garbled) {
    ResultHeader header;
    Received received = ReadAll(fd, &header, sizeof header, deadline);
    if (received != Received::All) return received;
    const bool decoded = header.errorBytes == 0;
    garbled = header.magic != kMagic || header.errorBytes > kLongestText ||
              header.warningBytes > kLongestText ||
              header.sampleCount > static_cast<std::uint64_t>(kMaxAudioFrames) * 2 ||
              (decoded && (header.channels < 1 || header.channels > 2 || header.frequency < 1 ||
                           header.sampleCount % static_cast<std::uint64_t>(header.channels) != 0)) ||
              (!decoded && header.sampleCount != 0);
    if (garbled) return Received::Broken;
    result.channels = header.channels;
    result.frequency = header.frequency;
    result.error.resize(header.errorBytes);
    result.warning.resize(header.warningBytes);
    result.samples.resize(static_cast<std::size_t>(header.sampleCount));
    received = ReadAll(fd, result.error.data(), result.error.size(), deadline);
    if (received == Received::All)
        received = ReadAll(fd, result.warning.data(), result.warning.size(), deadline);
    if (received == Received::All)
        received = ReadAll(fd, result.samples.data(), result.samples.size() * sizeof(std::int16_t), deadline);
    return received;
}

}  // namespace

std::chrono::milliseconds DecoderProcessDeadline(std::size_t bytes) {
    return std::chrono::milliseconds(2000 + static_cast<std::int64_t>(bytes / 65536) * 1000);
}

DecodedAudio DecodeInChildProcess(std::span<const std::uint8_t> bytes, DecodeFunction decode,
                                  std::chrono::milliseconds deadline) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Fail(std::string("no pipe for the decoder process (") + std::strerror(errno) + ")");
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        return Fail(std::string("the decoder process could not start (") + std::strerror(error) + ")");
    }
    if (child == 0) {
        // The child decodes, sends and ends at once: no exit handlers, no stdio flushed twice. It
        // says nothing itself: what a library or a sanitizer prints about a file it faults on is
        // not the game's log; the caller reports how the child ended.
        ::close(ends[0]);
        if (const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC); quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        // It dies of its own faults, with no core file: the caller's handlers for them (a crash
        // reporter, a sanitizer, a fuzzer's death callback) would report the caller's crash.
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
            ::signal(fault, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(nullptr);
        SendResult(ends[1], decode(bytes));
        ::_exit(0);
    }
    ::close(ends[1]);
    DecodedAudio result;
    bool garbled = false;
    const Received received = ReceiveResult(ends[0], Clock::now() + deadline, result, garbled);
    ::close(ends[0]);
    // A child that sent no whole result is done or of no more use: a late one may still be running.
    if (received != Received::All) ::kill(child, SIGKILL);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);

    if (received == Received::Late) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(deadline.count()) / 1000.0);
        return Fail(std::string("the decoder ran past its ") + seconds + " s and was stopped");
    }
    // A result that does not add up was cut off here, so the child may have died of the closed pipe.
    if (garbled) return Fail("the decoder sent a result that does not add up");
    if (waited == child && WIFSIGNALED(status)) {
        return Fail("the decoder stopped on it (signal " + std::to_string(WTERMSIG(status)) + ", " +
                    ::strsignal(WTERMSIG(status)) + ")");
    }
    if (received != Received::All || (waited == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)) {
        return Fail("the decoder ended without a result");
    }
    return result;
}

}  // namespace engine
