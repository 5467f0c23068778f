// Once-only reports: a LogOnce flag is one per place in the code, a LogOncePerName one line per
// distinct name, both come back after Log::ResetOnce, and neither allocates once it has reported.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/log.h"
#include "tests/support/allocation_counter.h"

using engine::Log;
using engine::LogChannel;
using engine::LogLevel;

namespace {

void WarnFromTheFirstPlace() {
    static engine::LogOnce once;
    once.Warning(LogChannel::Render, "same text");
}

void WarnFromTheSecondPlace() {
    static engine::LogOnce once;
    once.Warning(LogChannel::Render, "same text");
}

void ErrorForName(std::string_view name) {
    static engine::LogOncePerName reported;
    if (reported.First(name)) Log::Error(LogChannel::Objects, "no kind \"" + std::string(name) + "\"");
}

class LogOnceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetOnce();
        previous_ = Log::SetSink([this](LogLevel level, LogChannel, std::string_view text) {
            lines.push_back((level == LogLevel::Error ? "E " : "W ") + std::string(text));
        });
    }
    void TearDown() override {
        Log::SetSink(std::move(previous_));
        Log::ResetOnce();
    }
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

TEST_F(LogOnceTest, EachCallSiteReportsOnceAndTwoSitesWithTheSameTextEachReport) {
    for (int i = 0; i < 3; ++i) WarnFromTheFirstPlace();
    for (int i = 0; i < 2; ++i) WarnFromTheSecondPlace();
    EXPECT_EQ(lines, (std::vector<std::string>{"W same text", "W same text"}));
}

TEST_F(LogOnceTest, PerNameReportsEveryDistinctNameOnce) {
    for (const char* name : {"wall_square", "practice", "wall_square", "practice", "wall_hexagon"})
        ErrorForName(name);
    EXPECT_EQ(lines, (std::vector<std::string>{"E no kind \"wall_square\"", "E no kind \"practice\"",
                                               "E no kind \"wall_hexagon\""}));
}

TEST_F(LogOnceTest, ResetOnceAndForgetLetThemReportAgain) {
    WarnFromTheFirstPlace();
    ErrorForName("a");
    Log::ResetOnce();
    WarnFromTheFirstPlace();
    ErrorForName("a");
    EXPECT_EQ(lines.size(), 4u);

    engine::LogOnce flag;
    engine::LogOncePerName names;
    EXPECT_TRUE(flag.First());
    EXPECT_FALSE(flag.First());
    EXPECT_TRUE(names.First("x"));
    EXPECT_FALSE(names.First("x"));
    flag.Forget();
    names.Forget();
    EXPECT_TRUE(flag.First());
    EXPECT_TRUE(names.First("x"));
}

TEST_F(LogOnceTest, AReportedSiteOrNameAllocatesNothingWhenAskedAgain) {
    WarnFromTheFirstPlace();
    ErrorForName("known");
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 50; ++i) {
        WarnFromTheFirstPlace();
        ErrorForName("known");
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
