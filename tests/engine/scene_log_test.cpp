// The one log: every line carries its channel to the sink, the default sink names the channel, counts
// of warnings and errors are kept per channel, once-only warnings are once per channel and text, and
// lines written from many threads arrive whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/log.h"
#include "tests/support/log_capture.h"

using engine::Log;
using engine::LogChannel;
using engine::LogLevel;

namespace {

// One log line as the sink received it.
struct Line {
    LogLevel level;
    LogChannel channel;
    std::string text;
    // The defaulted comparison lets a test compare whole vectors, which checks level, channel,
    // text and order in one step.
    bool operator==(const Line&) const = default;
};

// The sink and the memory of once-only warnings belong to the log, not to a test, so the fixture
// saves and restores the one and clears the other around each test. A test starts with the default
// sink and calls Keep when it wants the lines in memory.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces, and an empty one selects the default.
        previous_ = Log::SetSink(nullptr);
        Log::ResetOnce();
    }
    void TearDown() override {
        // The sink from Keep writes into this fixture, so it has to be replaced before the fixture
        // is destroyed.
        Log::SetSink(std::move(previous_));
        Log::ResetOnce();
    }
    // Installs a sink that keeps every line.
    void Keep() {
        // The returned sink is dropped here because previous_ already holds the one to restore.
        Log::SetSink([this](LogLevel level, LogChannel channel, std::string_view text) {
            // The text arrives as a view, so it is copied into a string that can outlast the call.
            lines.push_back({level, channel, std::string(text)});
        });
    }
    std::vector<Line> lines;

private:
    Log::Sink previous_;
};

// What is written to a standard stream (1 or 2) while `write` runs.
std::string WrittenTo(int fd, const std::function<void()>& write) {
    // Text buffered earlier has to go out to the real stream first, or it would end up in the
    // captured file.
    std::fflush(nullptr);
    std::FILE* file = std::tmpfile();
    // Keeps a second descriptor for the real stream, since the next call makes fd refer to the
    // temporary file.
    const int saved = dup(fd);
    dup2(fileno(file), fd);
    write();
    // Flushed while fd still leads to the file; later, the buffered text would go to the restored
    // stream and be missing from the result.
    std::fflush(nullptr);
    dup2(saved, fd);
    close(saved);
    // The duplicated descriptor shares its position with the file, which now stands at the end of
    // what was written.
    std::rewind(file);
    std::string text;
    // The character is held as an int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

TEST_F(LogTest, EachChannelHasItsShortName) {
    struct Case {
        LogChannel channel;
        const char* name;
    };
    const Case cases[] = {
        {LogChannel::Engine, "engine"},
        {LogChannel::Core, "core"},
        {LogChannel::Helpers, "helpers"},
        {LogChannel::Maths, "maths"},
        {LogChannel::Mesh, "mesh"},
        {LogChannel::Shapes, "shapes"},
        {LogChannel::Objects, "objects"},
        {LogChannel::Game, "game"},
        {LogChannel::Persistence, "persistence"},
        {LogChannel::Services, "services"},
        {LogChannel::Render, "render"},
        {LogChannel::Ui, "ui"},
        {LogChannel::Audio, "audio"},
    };
    // Ties the table to the enum's count: a channel added without a row here fails the test.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(engine::LogChannelCount));
    for (const Case& c : cases) EXPECT_EQ(engine::LogChannelName(c.channel), c.name);
}

TEST_F(LogTest, TheDefaultSinkPrintsTheChannelBeforeTheText) {
    std::string infoOnStderr;
    // The captures are nested, the inner one on stderr and the outer one on stdout, so one write
    // shows both where the note goes and where it does not.
    const std::string out = WrittenTo(
        1, [&] { infoOnStderr = WrittenTo(2, [] { Log::Info(LogChannel::Maths, "a plain note"); }); });
    EXPECT_EQ(out, "[maths] a plain note\n");
    EXPECT_EQ(infoOnStderr, "");
    // Warnings and errors go to stderr instead, in the order they were written.
    const std::string err = WrittenTo(2, [] {
        Log::Warning(LogChannel::Shapes, "a refusal");
        Log::Error(LogChannel::Persistence, "a failure");
    });
    EXPECT_EQ(err, "[shapes] a refusal\n[persistence] a failure\n");
}

TEST_F(LogTest, AnEmptySinkRestoresTheDefault) {
    Keep();
    const std::string err = WrittenTo(2, [] {
        Log::Error(LogChannel::Core, "kept");
        // The sink changes halfway through the capture, so "kept" appears only in the vector and
        // "printed" only on stderr.
        Log::SetSink(nullptr);
        Log::Error(LogChannel::Core, "printed");
    });
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Error, LogChannel::Core, "kept"}}));
    EXPECT_EQ(err, "[core] printed\n");
}

TEST_F(LogTest, TheSinkReceivesLevelChannelAndText) {
    Keep();
    Log::Info(LogChannel::Services, "one");
    Log::Warning(LogChannel::Helpers, "two");
    Log::Error(LogChannel::Mesh, "three");
    Log::Write(LogLevel::Warning, LogChannel::Objects, "four");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, LogChannel::Services, "one"},
                                        {LogLevel::Warning, LogChannel::Helpers, "two"},
                                        {LogLevel::Error, LogChannel::Mesh, "three"},
                                        {LogLevel::Warning, LogChannel::Objects, "four"}}));
}

TEST_F(LogTest, CountsWarningsAndErrorsOfEachChannelApart) {
    Keep();
    // Earlier tests may already have raised the counts, so only the differences are compared.
    std::uint64_t before[engine::LogChannelCount];
    for (int c = 0; c < engine::LogChannelCount; ++c) before[c] = Log::Count(static_cast<LogChannel>(c));
    Log::Info(LogChannel::Maths, "not counted");
    Log::Warning(LogChannel::Maths, "counted");
    Log::Error(LogChannel::Maths, "counted");
    Log::Error(LogChannel::Mesh, "counted");
    for (int c = 0; c < engine::LogChannelCount; ++c) {
        const auto channel = static_cast<LogChannel>(c);
        // Maths gets one warning and one error, which makes 2, as its info line does not count.
        // Mesh gets one error, and the other channels must stay at 0.
        const std::uint64_t expected = channel == LogChannel::Maths ? 2 : channel == LogChannel::Mesh ? 1 : 0;
        EXPECT_EQ(Log::Count(channel) - before[c], expected) << engine::LogChannelName(channel);
    }
}

TEST_F(LogTest, TheDefaultSinkCountsToo) {
    const std::uint64_t before = Log::Count(LogChannel::Objects);
    // The captured text is not needed; the capture only keeps the line off the real stderr.
    WrittenTo(2, [] { Log::Error(LogChannel::Objects, "to stderr"); });
    EXPECT_EQ(Log::Count(LogChannel::Objects), before + 1);
}

TEST_F(LogTest, AWarningOnceIsWrittenOncePerChannelAndText) {
    Keep();
    const std::uint64_t maths = Log::Count(LogChannel::Maths);
    Log::WarningOnce(LogChannel::Maths, "no curve 'x'");
    Log::WarningOnce(LogChannel::Maths, "no curve 'x'");
    // The same text on another channel is a new warning, because the memory is keyed by both.
    Log::WarningOnce(LogChannel::Mesh, "no curve 'x'");
    Log::WarningOnce(LogChannel::Maths, "no curve 'y'");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Warning, LogChannel::Maths, "no curve 'x'"},
                                        {LogLevel::Warning, LogChannel::Mesh, "no curve 'x'"},
                                        {LogLevel::Warning, LogChannel::Maths, "no curve 'y'"}}));
    // Four calls gave three lines, two of them on Maths: the suppressed repeat is not counted
    // either.
    EXPECT_EQ(Log::Count(LogChannel::Maths), maths + 2);
    Log::ResetOnce();
    Log::WarningOnce(LogChannel::Maths, "no curve 'x'");
    // After the reset the known text is written again, so the three lines become four.
    EXPECT_EQ(lines.size(), 4u);
}

// The sink keeps lines in a plain vector: only the log's own serialisation keeps it whole.
TEST_F(LogTest, LinesFromManyThreadsArriveWholeAndCounted) {
    Keep();
    constexpr int threadCount = 8;
    constexpr int linesEach = 400;
    const std::uint64_t before = Log::Count(LogChannel::Core);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The thread number is captured by value, because the loop changes its variable while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < linesEach; ++i) {
                Log::Error(LogChannel::Core, "thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    // All writers must have finished before the vector is read, as the test itself takes no lock.
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threadCount * linesEach));
    std::set<std::string> distinct;
    for (const Line& line : lines) distinct.insert(line.text);
    // Each text is unique by thread and line number, so 3200 distinct texts out of 3200 lines mean
    // none was doubled, mixed or overwritten.
    EXPECT_EQ(distinct.size(), lines.size());
    EXPECT_TRUE(distinct.count("thread 7 line 399"));
    EXPECT_EQ(Log::Count(LogChannel::Core) - before, static_cast<std::uint64_t>(threadCount * linesEach));
}

TEST_F(LogTest, ACaptureOfOneChannelPassesTheOthersOn) {
    Keep();
    {
        // Placed on top of the sink from Keep: it takes the Helpers lines and hands the others
        // down. The braces end its life, after which Helpers lines reach the vector again.
        helixor::testing::LogCapture helpers(LogChannel::Helpers);
        Log::Warning(LogChannel::Helpers, "mine");
        Log::Warning(LogChannel::Engine, "not mine");
        EXPECT_EQ(helpers.Lines(), (std::vector<std::string>{"mine"}));
    }
    Log::Error(LogChannel::Helpers, "after");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Warning, LogChannel::Engine, "not mine"},
                                        {LogLevel::Error, LogChannel::Helpers, "after"}}));
}

TEST_F(LogTest, ACaptureFromALevelPassesLowerLinesOn) {
    Keep();
    {
        // The level is a lower bound, so the warning on the same channel falls through to the sink
        // below.
        helixor::testing::LogCapture coreErrors(LogChannel::Core, LogLevel::Error);
        Log::Warning(LogChannel::Core, "a warning");
        Log::Error(LogChannel::Core, "an error");
        EXPECT_EQ(coreErrors.Lines(), (std::vector<std::string>{"an error"}));
    }
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Warning, LogChannel::Core, "a warning"}}));
}

TEST_F(LogTest, ACaptureOfEveryChannelKeepsEveryLine) {
    // Without arguments the capture filters neither by channel nor by level, so even an info line
    // is held.
    helixor::testing::LogCapture all;
    Log::Info(LogChannel::Game, "a");
    Log::Error(LogChannel::Shapes, "b");
    EXPECT_EQ(all.Lines(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
