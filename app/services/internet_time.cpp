/*
 * A worker thread queries a time server until one reply parses, and the main thread copies the
 * result out once. init fills the host list, settings and randomizer and then starts WorkerLoop,
 * which calls Query and sleeps between failed attempts. IsValid is the hand-over point: it moves
 * the t_ result into the main thread's own fields under the lock. Stop raises a flag, wakes the
 * worker and joins it, and can be reached from the shutdown hook, the test reset and the
 * destructor of the state.
 */
#include "app/services/internet_time.h"

#include <atomic>
#include <thread>

#include "app/services/service_settings.h"
#include "engine/platform/application.h"
#include "engine/platform/tcp_client.h"
#include "maths/random/mother_state.h"

namespace QORCore {

namespace {

using UtcTime = InternetTime::UtcTime;

struct ClockState {
    // Main thread (the host list and randomizer: the worker's once started).
    bool initialized = false;
    bool subscribed = false;
    bool finalTimeValid = false;
    UtcTime finalInternetDateTime = InternetTime::MinDate();
    int shutdownHook = 0;
    QORMaths::QORRandomStates::MotherState randomizer;
    std::vector<std::string> nistTimeServers;

    // Shared with the worker, under locker.
    std::mutex locker;
    std::condition_variable wake;
    bool t_isRunning = false;
    UtcTime t_currentGETStartedAt = InternetTime::MinDate();
    UtcTime t_lastInternetTime = InternetTime::MinDate();
    bool t_internetTimeValid = false;
    std::string t_debugLastServerUsed;
    int t_queriesFinished = 0;
    int t_port = 13;
    int t_retryMilliseconds = 7000;
    int t_receiveTimeout = 3000;

    // Atomic because the TCP client is given its address as the cancel flag, so it is read outside
    // locker during a query.
    std::atomic<bool> stop{false};
    std::thread worker;

    ~ClockState() { Stop(); }

    void Stop() {
        {
            // The flag changes under the lock although it is atomic: otherwise the worker could
            // test it, miss the notification and sleep out the whole retry delay.
            std::lock_guard lock(locker);
            stop = true;
        }
        wake.notify_all();
        // joinable makes a repeated Stop harmless, as well as one before any worker was started.
        if (worker.joinable()) worker.join();
    }
};

ClockState& State() {
    static ClockState state;
    return state;
}

UtcTime NowUtc() {
    return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

// minimum + (a 32-bit draw modulo the range's width), both bounds included; the modulo in 64 bits.
int RandomRange(QORMaths::QORRandomStates::MotherState& generator, int minimum, int maximum) {
    // Widened before the subtraction so that a full int range does not overflow. For 0 to 0 the
    // width is 1 and the result is 0; for an empty host list the bounds are 0 and -1, the width is
    // 0 and minimum comes back.
    const std::int64_t width = static_cast<std::int64_t>(maximum) - minimum + 1;
    if (width <= 0) return minimum;
    return minimum + static_cast<int>(static_cast<std::int64_t>(generator.NextUInt32()) % width);
}

void Query(ClockState& s, const std::string& host) {
    int port = 13;
    int receiveTimeout = 3000;
    {
        // The lock covers only the copying of settings. The network call below runs without it, so
        // IsValid on the main thread does not wait for a slow server.
        std::lock_guard lock(s.locker);
        s.t_currentGETStartedAt = NowUtc();
        port = s.t_port;
        receiveTimeout = s.t_receiveTimeout;
    }
    engine::TcpClient::Options options;
    options.connectTimeoutMs = receiveTimeout;
    options.receiveTimeoutMs = receiveTimeout;
    options.maxBytes = InternetTime::kMaxReplyBytes;
    options.cancel = &s.stop;
    std::string reply;
    const auto status = engine::TcpClient::ReadToEnd(host, static_cast<std::uint16_t>(port), options, reply);
    std::optional<UtcTime> parsed;
    // A reply cut short by a time-out, a cancel or another failure is not parsed, even if enough
    // characters had arrived.
    if (status == engine::TcpClient::Status::Complete) parsed = InternetTime::ParseReply(reply);
    std::lock_guard lock(s.locker);
    if (parsed) {
        s.t_lastInternetTime = *parsed;
        s.t_internetTimeValid = true;
    }
    // Failed queries count too.
    ++s.t_queriesFinished;
}

// The host list and the randomizer are set before the thread starts and then used only here.
void WorkerLoop(ClockState& s) {
    for (;;) {
        const int pick = RandomRange(s.randomizer, 0, static_cast<int>(s.nistTimeServers.size()) - 1);
        const std::string host = s.nistTimeServers[pick];
        {
            std::lock_guard lock(s.locker);
            s.t_debugLastServerUsed = host;
        }
        Query(s, host);
        std::unique_lock lock(s.locker);
        // The lock taken here is held through the test and into the wait, which releases it while
        // sleeping. A valid time ends the worker for good; t_isRunning is cleared in the same
        // locked section.
        if (s.t_internetTimeValid || s.stop) {
            s.t_isRunning = false;
            return;
        }
        // The predicate looks at stop alone, so a spurious wake-up goes back to sleep for the rest
        // of the delay.
        s.wake.wait_for(lock, std::chrono::milliseconds(s.t_retryMilliseconds),
                        [&s] { return s.stop.load(); });
        if (s.stop) {
            s.t_isRunning = false;
            return;
        }
    }
}

// value is written only on success, and an index too near the end is refused before any character
// is read.
bool TwoDigits(std::string_view text, std::size_t at, int& value) {
    if (at + 2 > text.size()) return false;
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

UtcTime InternetTime::MinDate() {
    using namespace std::chrono;
    return sys_days{year{1} / January / 1};
}

std::optional<UtcTime> InternetTime::ParseReply(std::string_view reply) {
    using namespace std::chrono;
    // The minimum of 26 exceeds 7 + 17 = 24, so the part below has its full 17 characters and the
    // fixed indices used on it are in range.
    if (reply.size() < kMinReplyLength) return std::nullopt;
    const std::string_view text = reply.substr(7, 17);
    int yy = 0, mo = 0, dd = 0, hh = 0, mi = 0, ss = 0;
    const bool digits = TwoDigits(text, 0, yy) && TwoDigits(text, 3, mo) && TwoDigits(text, 6, dd) &&
                        TwoDigits(text, 9, hh) && TwoDigits(text, 12, mi) && TwoDigits(text, 15, ss);
    const bool separators =
        text[2] == '-' && text[5] == '-' && text[8] == ' ' && text[11] == ':' && text[14] == ':';
    // A leap second written as 60 is refused like any other bad value, and the worker then asks
    // again after the delay.
    if (!digits || !separators || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
    const year_month_day date{year{2000 + yy}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(dd)}};
    // The calendar check catches what the digit tests let through: "23-02-29" has valid digits but
    // no such day exists in 2023.
    if (!date.ok()) return std::nullopt;
    return sys_days{date} + hours{hh} + minutes{mi} + seconds{ss};
}

void InternetTime::init() {
    ClockState& s = State();
    // Runs once per process or test reset. Shutdown leaves initialized set, so later calls of
    // IsValid do not start a new worker.
    if (s.initialized) return;
    s.initialized = true;
    s.subscribed = true;
    s.nistTimeServers = {ServiceSettings::daytimeHost};
    {
        std::lock_guard lock(s.locker);
        s.t_isRunning = true;
        s.t_port = ServiceSettings::daytimePort;
        s.t_retryMilliseconds = ServiceSettings::daytimeRetryMilliseconds;
        s.t_receiveTimeout = timeoutReceive;
        s.stop = false;
    }
    s.randomizer.initSeed(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Started last: from here the worker uses the host list and randomizer without a lock, so they
    // must not be touched until it has been joined.
    s.worker = std::thread(WorkerLoop, std::ref(s));
    s.shutdownHook = engine::Application::AddShutdownHook(&Shutdown);
}

bool InternetTime::IsValid() {
    init();
    ClockState& s = State();
    // Once taken over, the time is kept and later calls skip the lock.
    if (!s.finalTimeValid) {
        std::lock_guard lock(s.locker);
        if (s.t_internetTimeValid) {
            s.finalInternetDateTime = s.t_lastInternetTime;
            s.finalTimeValid = true;
            s.subscribed = false;
        }
    }
    return s.finalTimeValid;
}

bool InternetTime::GetInternetUTCDateTime(UtcTime& dateTime) {
    const bool valid = IsValid();
    // Written even when the result is false; dateTime is then MinDate, 1 January of year 1.
    dateTime = State().finalInternetDateTime;
    return valid;
}

void InternetTime::stopInternetDate() { State().subscribed = false; }

void InternetTime::Shutdown() { State().Stop(); }

bool InternetTime::isWorkerRunning() {
    ClockState& s = State();
    std::lock_guard lock(s.locker);
    return s.t_isRunning;
}

int InternetTime::queriesFinished() {
    ClockState& s = State();
    std::lock_guard lock(s.locker);
    return s.t_queriesFinished;
}

std::string InternetTime::lastServerUsed() {
    ClockState& s = State();
    std::lock_guard lock(s.locker);
    return s.t_debugLastServerUsed;
}

void InternetTime::ResetForTests() {
    ClockState& s = State();
    // Joining comes first, because the host list cleared below is read by the worker without the
    // lock.
    s.Stop();
    if (s.shutdownHook != 0) engine::Application::RemoveShutdownHook(s.shutdownHook);
    s.shutdownHook = 0;
    s.initialized = false;
    s.subscribed = false;
    s.finalTimeValid = false;
    s.finalInternetDateTime = MinDate();
    s.nistTimeServers.clear();
    std::lock_guard lock(s.locker);
    s.t_isRunning = false;
    s.t_currentGETStartedAt = MinDate();
    s.t_lastInternetTime = MinDate();
    s.t_internetTimeValid = false;
    s.t_debugLastServerUsed.clear();
    s.t_queriesFinished = 0;
    s.stop = false;
}

}  // namespace QORCore
