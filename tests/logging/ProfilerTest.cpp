#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "logging/AiLogger.h"
#include "logging/LogFile.h"
#include "logging/Profiler.h"

namespace {

// A logger with a fixed clock writing to a temporary file.
class ProfilerTest : public ::testing::Test {
protected:
    ProfilerTest() : logger([] {
          std::tm t{};
          t.tm_hour = 23;
          t.tm_min = 59;
          t.tm_sec = 1;
          return t;
      }) {
        file = std::tmpfile();
        logger.enable(file);
    }

    // Runs one span of the label's timer that takes exactly `ticks`.
    static Timer* span(Profiler& profiler, const std::string& label, std::int32_t ticks) {
        Timer* timer = profiler.startTimer(label);
        timer->startAt(0);
        timer->stopAt(ticks);
        return timer;
    }

    static std::string reportLine(const std::string& label, const char* milliseconds) {
        return "23:59:01 -- " + label + " - longest timespan: " + milliseconds + " milliseconds\n";
    }

    std::FILE* file;
    AiLogger logger;
};

TEST_F(ProfilerTest, ReportsLabelsInByteOrderCapitalsFirst) {
    {
        Profiler profiler(&logger);
        for (const char* label : {"onFrame", "addAgent_onUnitCreate", "Environment refresh", "Adjuntant process"})
            span(profiler, label, 0);
    }
    EXPECT_EQ(test::contentsOf(file), reportLine("Adjuntant process", "0.000") +
                                          reportLine("Environment refresh", "0.000") +
                                          reportLine("addAgent_onUnitCreate", "0.000") +
                                          reportLine("onFrame", "0.000"));
}

TEST_F(ProfilerTest, ReportsTheLongestSpanInMilliseconds) {
    {
        Profiler profiler(&logger);
        span(profiler, "onFrame", CLOCKS_PER_SEC * 3 / 2);
        span(profiler, "onFrame", CLOCKS_PER_SEC / 2);
    }
    EXPECT_EQ(test::contentsOf(file), reportLine("onFrame", "1500.000"));
}

TEST_F(ProfilerTest, TwoUsersOfOneLabelShareOneTimer) {
    {
        Profiler profiler(&logger);
        Timer* first = span(profiler, "Generate RecollectMinTask", CLOCKS_PER_SEC / 1000);
        Timer* second = span(profiler, "Generate RecollectMinTask", CLOCKS_PER_SEC / 100);
        EXPECT_EQ(first, second);
        span(profiler, "Generate RecollectMinTask", CLOCKS_PER_SEC / 1000);
        EXPECT_EQ(second->longest, CLOCKS_PER_SEC / 100);
    }
    EXPECT_EQ(test::contentsOf(file), reportLine("Generate RecollectMinTask", "10.000"));
}

TEST_F(ProfilerTest, ATimerStillRunningReportsItsCompletedSpansOnly) {
    {
        Profiler profiler(&logger);
        span(profiler, "stepAgents", CLOCKS_PER_SEC / 250);
        profiler.startTimer("stepAgents");
        profiler.startTimer("evaluateStatus");
    }
    EXPECT_EQ(test::contentsOf(file), reportLine("evaluateStatus", "0.000") + reportLine("stepAgents", "4.000"));
}

TEST_F(ProfilerTest, WithoutALoggerThereIsNoReport) {
    {
        Profiler profiler(nullptr);
        span(profiler, "onFrame", CLOCKS_PER_SEC);
    }
    EXPECT_EQ(test::contentsOf(file), "");
}

TEST_F(ProfilerTest, FindsOnlyLabelsThatWereStarted) {
    Profiler profiler(nullptr);
    Timer* timer = profiler.startTimer("onFrame");
    EXPECT_EQ(profiler.findTimer("onFrame"), timer);
    EXPECT_EQ(profiler.findTimer("Environment refresh"), nullptr);
}

TEST_F(ProfilerTest, ALiteralLabelAndTheSameLabelAsAStringShareOneTimer) {
    Profiler profiler(nullptr);
    Timer* literal = profiler.startTimer("Adjuntant process");
    EXPECT_EQ(profiler.startTimer(std::string("Adjuntant process")), literal);
    EXPECT_EQ(profiler.startTimer("Adjuntant process"), literal);
    EXPECT_NE(profiler.startTimer("Adjuntant"), literal);
}

TEST(TimerTest, StartingClearsTheLastSpanButKeepsTheLongest) {
    Timer timer;
    timer.startAt(100);
    timer.stopAt(600);
    EXPECT_EQ(timer.last, 500);
    timer.startAt(700);
    EXPECT_EQ(timer.last, 0);
    timer.stopAt(800);
    EXPECT_EQ(timer.last, 100);
    EXPECT_EQ(timer.longest, 500);
}

TEST(TimerTest, ASpanAcrossTheClockWrapIsMeasuredCorrectly) {
    Timer timer;
    timer.startAt(INT32_MAX - 9);
    timer.stopAt(INT32_MIN + 10);
    EXPECT_EQ(timer.last, 20);
    EXPECT_EQ(timer.longest, 20);
}

}  // namespace
