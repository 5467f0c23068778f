// The network clock against a Daytime server on 127.0.0.1: a reply in the NIST layout read as UTC,
// short, malformed and endless replies ignored, refused connections retried quietly, nothing valid
// before a reply, and a worker in its wait that never holds up the end of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/services/internet_time.h"
#include "app/services/service_settings.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "tests/engine/loopback_server.h"

namespace helixor::testing {
namespace {

using namespace std::chrono;
using QORCore::InternetTime;
using QORCore::ServiceSettings;

// The leading newline counts as a character: newline, five digits and a space fill indexes 0 to 6,
// so the date starts at index 7 and the time ends at index 23.
const char* const kNistLine = "\n60389 24-03-14 15:09:26 50 0 0  89.6 UTC(NIST) * \n";

// The clock, its settings and the log sink are static and shared by the whole test program, so
// each test starts from a reset clock and puts back what it found.
class InternetTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InternetTime::ResetForTests();
        savedHost_ = ServiceSettings::daytimeHost;
        savedPort_ = ServiceSettings::daytimePort;
        savedRetry_ = ServiceSettings::daytimeRetryMilliseconds;
        // Only the host is replaced for every test. A test that queries sets its own port before
        // the worker starts.
        ServiceSettings::daytimeHost = "127.0.0.1";
        // The sink writes into this fixture's log_, so TearDown has to put the previous one back
        // before the fixture is destroyed.
        previousSink_ = engine::Log::SetSink(
            [this](engine::LogLevel, engine::LogChannel, std::string_view l) { log_.emplace_back(l); });
    }
    void TearDown() override {
        InternetTime::ResetForTests();
        ServiceSettings::daytimeHost = savedHost_;
        ServiceSettings::daytimePort = savedPort_;
        ServiceSettings::daytimeRetryMilliseconds = savedRetry_;
        engine::Log::SetSink(std::move(previousSink_));
    }
    // Polls up to 5000 times with a sleep of at least 1 ms, so it gives up after five seconds or a
    // little more. Refused and invalid queries count as finished too, and a count already past the
    // wanted one is accepted.
    static bool WaitForQueries(int count) {
        for (int i = 0; i < 5000 && InternetTime::queriesFinished() < count; ++i)
            std::this_thread::sleep_for(milliseconds(1));
        return InternetTime::queriesFinished() >= count;
    }

    std::vector<std::string> log_;

private:
    std::string savedHost_;
    int savedPort_ = 13;
    int savedRetry_ = 7000;
    engine::Log::Sink previousSink_;
};

TEST_F(InternetTimeTest, RepliesAreReadFromIndexSevenAsUtc) {
    // Builds the expected value from calendar parts with no time zone step, so a reply shifted to
    // local time would not match.
    const auto at = [](int y, unsigned mo, unsigned d, int h, int mi, int s) {
        return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
    };
    // The limit is the length, not the last digit: 7 characters before the date and 17 of date and
    // time make 24, and the space makes 25, which is still refused. One more character gives 26
    // and is read. Two-digit years count from 2000, so 31 becomes 2031.
    const struct {
        const char* name;
        std::string reply;
        std::optional<InternetTime::UtcTime> expected;
    } cases[] = {
        {"NIST layout", kNistLine, at(2024, 3, 14, 15, 9, 26)},
        {"exactly 26 characters", "\n61000 31-12-31 23:59:59 x", at(2031, 12, 31, 23, 59, 59)},
        {"25 characters", "\n61000 31-12-31 23:59:59 ", std::nullopt},
        {"garbage", "HTTP/1.1 400 Bad Request\r\n\r\n", std::nullopt},
        {"no real date", "\n60389 24-02-30 15:09:26 50 0 0", std::nullopt},
        {"hour 24", "\n60389 24-03-14 24:00:00 50 0 0", std::nullopt},
        {"signs in the digits", "\n60389 +4-03-14 15:09:26 50 0 0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InternetTime::ParseReply(c.reply), c.expected);
    }
}

TEST_F(InternetTimeTest, BeforeAnyReplyTheClockIsInvalidWithTheMinimumDate) {
    ServiceSettings::daytimePort = LoopbackServer::ClosedPort();
    // Starts from a date other than the minimum, to show that the call overwrites its argument
    // even when it returns false.
    InternetTime::UtcTime got = sys_days{year{2000} / 1 / 1};
    EXPECT_FALSE(InternetTime::GetInternetUTCDateTime(got));
    EXPECT_EQ(got, InternetTime::MinDate());
    EXPECT_EQ(InternetTime::MinDate(), sys_days{year{1} / January / 1});
    // No Warmup was called here: asking for the time is enough to start the worker.
    EXPECT_TRUE(InternetTime::isWorkerRunning());
}

TEST_F(InternetTimeTest, AReplyInTheNistLayoutIsTakenOverAsUtcAndTheWorkerEnds) {
    LoopbackServer server(LoopbackServer::Mode::Reply, kNistLine);
    // The server picks the port, so it has to exist first, and the setting must be in place before
    // Warmup starts the worker.
    ServiceSettings::daytimePort = server.port();
    InternetTime::Warmup();
    ASSERT_TRUE(WaitForQueries(1));
    InternetTime::UtcTime got;
    EXPECT_TRUE(InternetTime::GetInternetUTCDateTime(got));
    EXPECT_EQ(got, sys_days{year{2024} / 3 / 14} + hours{15} + minutes{9} + seconds{26});
    EXPECT_EQ(InternetTime::lastServerUsed(), "127.0.0.1");
    // The query is counted before the worker has quite ended, so its end is waited for separately.
    for (int i = 0; i < 1000 && InternetTime::isWorkerRunning(); ++i)
        std::this_thread::sleep_for(milliseconds(1));
    EXPECT_FALSE(InternetTime::isWorkerRunning()) << "a valid time ends the worker";
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(InternetTimeTest, ShortEndlessOrRefusedRepliesLeaveItInvalidAndAreRetriedQuietly) {
    // With the usual 7000 ms between tries, three queries would need two waits, 14 seconds, and
    // WaitForQueries would give up first.
    ServiceSettings::daytimeRetryMilliseconds = 30;
    const struct {
        const char* name;
        LoopbackServer::Mode mode;
        std::string reply;
    } cases[] = {{"25 characters", LoopbackServer::Mode::Reply, "\n61000 31-12-31 23:59:59 "},
                 {"malformed", LoopbackServer::Mode::Reply, "\n61000 31/12/31 23.59.59 50 0 0 UTC(NIST) *\n"},
                 {"endless", LoopbackServer::Mode::Endless, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a fresh count and no time, so the three queries waited for below
        // belong to this case's server.
        InternetTime::ResetForTests();
        LoopbackServer server(c.mode, c.reply);
        ServiceSettings::daytimePort = server.port();
        InternetTime::Warmup();
        ASSERT_TRUE(WaitForQueries(3));
        EXPECT_FALSE(InternetTime::IsValid());
        EXPECT_TRUE(InternetTime::isWorkerRunning());
        EXPECT_GE(server.connections(), 3);
        // Stops the worker while the server still exists, as the server goes at the end of this
        // pass.
        InternetTime::Shutdown();
    }
    InternetTime::ResetForTests();
    ServiceSettings::daytimePort = LoopbackServer::ClosedPort();
    InternetTime::Warmup();
    ASSERT_TRUE(WaitForQueries(3));
    EXPECT_FALSE(InternetTime::IsValid());
    // The log was not cleared between cases, so this covers the three bad replies as well as the
    // refused connections.
    EXPECT_TRUE(log_.empty()) << "failures are quiet";
}

TEST_F(InternetTimeTest, TheProgramEndsWithinASecondWhileTheWorkerWaits) {
    ServiceSettings::daytimePort = LoopbackServer::ClosedPort();  // a refused query, then the 7 s wait
    engine::AppConfig config;
    config.headless = true;
    config.fixedStep = 1.0 / 60.0;
    config.frames = 3;
    config.dataFolder = (std::filesystem::temp_directory_path() / "helixor_internet_time_test").string();
    steady_clock::time_point waiting;
    bool midWait = false;
    const int code = engine::Application::Run(config, [&] {
        InternetTime::Warmup();
        // One finished query and a worker still alive mean that it is now in its wait before the
        // next try.
        midWait = WaitForQueries(1) && InternetTime::isWorkerRunning();
        // Taken after the first query, so the time measured is only the rest of the three frames
        // and the shutdown.
        waiting = steady_clock::now();
    });
    const auto took = steady_clock::now() - waiting;
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(midWait);
    EXPECT_FALSE(InternetTime::isWorkerRunning()) << "the shutdown joined the worker";
    EXPECT_LT(took, seconds(1));
    // Still one: the worker was woken out of its wait and ended without trying again.
    EXPECT_EQ(InternetTime::queriesFinished(), 1);
}

}  // namespace
}  // namespace helixor::testing
