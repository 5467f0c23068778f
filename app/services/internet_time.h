#pragma once
// InternetTime: a network clock. A worker thread asks a Daytime server (RFC 867, TCP; host and
// port from ServiceSettings, port 13 by default) for the time, and retries every 7 s until one
// reply parses; the main thread takes the received time over in IsValid. A reply is read to its end
// with a 3000 ms receive time-out and a 1 KiB cap; one shorter than 26 characters is ignored, and
// otherwise the 17 characters from index 7 are read as "yy-MM-dd HH:mm:ss" in UTC (the NIST layout:
// a line feed, the five-digit modified Julian day, a space, then the date and time). Failures of any
// kind end a query quietly.
//
// The worker's wait between queries is interruptible: Shutdown (run by the app's shutdown hooks,
// and at process exit as a last resort) wakes it, cancels a query in progress and joins it, so the
// program never ends with the thread still running. Every t_ field is read and written under one
// lock; finalTimeValid and finalInternetDateTime belong to the main thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QORCore {

class InternetTime {
public:
    using UtcTime = std::chrono::sys_seconds;
    // The earliest date-time: what the clock answers before a time has been received.
    static UtcTime MinDate();

    static inline std::int32_t timeoutReceive = 3000;
    static constexpr std::size_t kMaxReplyBytes = 1024;
    static constexpr std::size_t kMinReplyLength = 26;

    static void Warmup() { init(); }
    // Starts the worker once; then takes a received time over. True once a time is known.
    static bool IsValid();
    static bool GetInternetUTCDateTime(UtcTime& dateTime);
    // Ends the subscription to the worker; the worker itself runs on.
    static void stopInternetDate();

    // Stops and joins the worker (the app's shutdown).
    static void Shutdown();

    // "yy-MM-dd HH:mm:ss" at index 7 of a Daytime reply of at least 26 characters; two-digit years
    // are years 2000 to 2099.
    static std::optional<UtcTime> ParseReply(std::string_view reply);

    // Worker state for tests and tools, read under the lock.
    static bool isWorkerRunning();
    static int queriesFinished();
    static std::string lastServerUsed();
    // Shuts the worker down and forgets everything, as at process start.
    static void ResetForTests();

private:
    static void init();
};

}  // namespace QORCore
