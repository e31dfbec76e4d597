#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/TraceOutputLimiter.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

namespace {

using sDropped = cTraceOutputLimiter::sDropped;

struct sOutputFlood
{
    const char* mName;
    int64_t mPeriodMs;
    int mTracesPerPeriod;
    bool mAllWritten;
};

// What a flood costs over an hour: the lines written, one count a second at most, and every line
// written or counted.
TEST(TraceOutputLimiter, AFloodWritesABoundedFewLinesAndCountsTheRest)
{
    const sOutputFlood floods[] = {
        {"a tight loop", 250, 100, false},
        {"a steady flood", 10, 1, false},
        {"bursts of a thousand a minute", 60000, 1000, true},
        {"a trickle", 500, 1, true},
    };
    constexpr int64_t kHourMs = 3600 * 1000;
    const char* const kFile = "Flood.cpp";
    for (const sOutputFlood& flood : floods) {
        SCOPED_TRACE(flood.mName);
        cTraceOutputLimiter limiter;
        ULONG traced = 0;
        ULONG written = 0;
        ULONG counted = 0;
        int countLines = 0;
        const auto said = [&](const sDropped& dropped) {
            if (dropped.mCount == 0)
                return;
            ++countLines;
            counted += dropped.mCount;
            EXPECT_EQ(dropped.mFile, kFile);
        };
        for (int64_t now = 0; now < kHourMs; now += flood.mPeriodMs) {
            for (int trace = 0; trace < flood.mTracesPerPeriod; ++trace, ++traced) {
                sDropped before;
                written += limiter.Admit(kFile, 7, now, before) ? 1 : 0;
                said(before);
            }
            if (now % 1000 == 0)
                said(limiter.TakeDropped(now));
        }
        said(limiter.TakeDropped(kHourMs, true));
        EXPECT_EQ(written + counted, traced);
        EXPECT_LE(countLines, int(kHourMs / cTraceOutputLimiter::kDropCountIntervalMs) + 1);
        if (flood.mAllWritten) {
            EXPECT_EQ(written, traced);
        } else {
            // The hour's store and what it gains back in the hour.
            EXPECT_LE(written, ULONG(2 * cTraceOutputLimiter::kLinesPerHour));
            EXPECT_GE(written, ULONG(cTraceOutputLimiter::kLinesPerHour));
        }
    }
}

TEST(TraceOutputLimiter, TheCountIsSaidOnceASecondWithTheLastPlace)
{
    cTraceOutputLimiter limiter;
    sDropped before;
    for (int trace = 0; trace < cTraceOutputLimiter::kBurstLines; ++trace)
        ASSERT_TRUE(limiter.Admit("a.cpp", 1, 0, before));
    EXPECT_FALSE(limiter.Admit("a.cpp", 2, 0, before));
    EXPECT_FALSE(limiter.Admit("b.cpp", 3, 10, before));
    EXPECT_EQ(before.mCount, 0u);
    EXPECT_EQ(limiter.TakeDropped(999).mCount, 0u) << "not a second yet";
    // A second after the first drop: said before the next line, which the refill lets out.
    EXPECT_TRUE(limiter.Admit("c.cpp", 4, 1000, before));
    EXPECT_EQ(before.mCount, 2u);
    EXPECT_STREQ(before.mFile, "b.cpp");
    EXPECT_EQ(before.mLine, 3);
    EXPECT_EQ(limiter.TakeDropped(5000).mCount, 0u) << "said once";

    // Off, every line goes out.
    limiter.SetLimited(false);
    for (int trace = 0; trace < 3 * cTraceOutputLimiter::kBurstLines; ++trace)
        ASSERT_TRUE(limiter.Admit("a.cpp", 1, 6000, before));
}

std::atomic<int64_t> gOutputClockMs{0};
int64_t OutputTestClock()
{
    return gOutputClockMs.load();
}

int CountOutputLines(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

TEST(TraceOutputLimiter, TracesInATightLoopPrintTheBoundAndTheCountOfTheRest)
{
    cRecordingEventLogger log;
    gOutputClockMs = 5000000;
    ErrorTraceRateLimiter().SetClock(&OutputTestClock);
    constexpr int kTraces = 20000;
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < kTraces; ++trace)
        DebugErrTrace("Flood.cpp", 10 + trace % 3, "f", "Method 0x100B refused: payload length 1, expected 2");
    gOutputClockMs += 1000;
    DebugNotifTrace("Calm.cpp", 4, "f", "after the flood");
    const std::string printed = testing::internal::GetCapturedStdout();
    ErrorTraceRateLimiter().SetClock(nullptr);

    EXPECT_EQ(CountOutputLines(printed, "refused: payload length"), cTraceOutputLimiter::kBurstLines);
    EXPECT_EQ(CountOutputLines(printed, "trace lines dropped"), 1);
    const std::string count = "... " + std::to_string(kTraces - cTraceOutputLimiter::kBurstLines) +
                              " trace lines dropped, the last\t(Flood.cpp:" + std::to_string(10 + (kTraces - 1) % 3) +
                              ")\n";
    EXPECT_NE(printed.find(count + "Notification: after the flood\t(Calm.cpp:4)\n"), std::string::npos) << count;
    // Lines keep their form.
    EXPECT_EQ(printed.find("ERROR: Method 0x100B refused: payload length 1, expected 2\t(Flood.cpp:10)\n"), 0u);
    EXPECT_EQ(log.CountEntries(cRecordingEventLogger::eLevel::Notification, "after the flood"), 1)
        << "the event log has its own limits";
}

TEST(TraceOutputLimiter, AFloodEndedIsCountedByTheLoggersTimerAndTheLastFlush)
{
    cRecordingEventLogger log;
    gOutputClockMs = 9000000;
    ErrorTraceRateLimiter().SetClock(&OutputTestClock);
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < cTraceOutputLimiter::kBurstLines + 30; ++trace)
        DebugTrace("Flood.cpp", 5, "f", "busy");
    ReportSuppressedTraces(log);
    gOutputClockMs += 1000;
    ReportSuppressedTraces(log);
    for (int trace = 0; trace < cTraceOutputLimiter::kBurstLines; ++trace)
        DebugTrace("Flood.cpp", 6, "f", "busy");
    ReportAllSuppressedTraces(log);
    const std::string printed = testing::internal::GetCapturedStdout();
    ErrorTraceRateLimiter().SetClock(nullptr);
    EXPECT_EQ(CountOutputLines(printed, "... 30 trace lines dropped, the last\t(Flood.cpp:5)"), 1);
    // The second's refill let 50 out; the last flush says the rest at once.
    EXPECT_EQ(CountOutputLines(printed,
                         "... " + std::to_string(cTraceOutputLimiter::kBurstLines - cTraceOutputLimiter::kLinesPerSecond) +
                             " trace lines dropped, the last\t(Flood.cpp:6)"),
              1);
    EXPECT_EQ(CountOutputLines(printed, "busy"), cTraceOutputLimiter::kBurstLines + cTraceOutputLimiter::kLinesPerSecond);
}

TEST(TraceOutputLimiter, LowRateTracesAllAppearAndAMissingLoggerIsSaidWithinTheBound)
{
    // Without a logger each trace also says so on standard error: that is bounded with them.
    gOutputClockMs = 12000000;
    ErrorTraceRateLimiter().SetClock(&OutputTestClock);
    ErrorTraceRateLimiter().SetLinesPerSecond(0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int trace = 0; trace < 5000; ++trace)
        DebugErrTrace("Alone.cpp", trace, "f", "alone");
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string printed = testing::internal::GetCapturedStdout();
    ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    EXPECT_EQ(CountOutputLines(printed, "alone") + CountOutputLines(errors, "Event Logger has not been created yet!"),
              cTraceOutputLimiter::kBurstLines);

    // A calm spell later, a few traces a second all appear, and the count of the flood first.
    TraceOutputLimiter().Reset();
    cRecordingEventLogger log;
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < 100; ++trace) {
        gOutputClockMs += 100;
        DebugNotifTrace("Calm.cpp", trace, "f", "calm %d", trace);
    }
    const std::string calm = testing::internal::GetCapturedStdout();
    ErrorTraceRateLimiter().SetClock(nullptr);
    EXPECT_EQ(CountOutputLines(calm, "Notification: calm "), 100);
    EXPECT_EQ(CountOutputLines(calm, "dropped"), 0);
}

} // namespace
