#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <string>

namespace {

const char* const kFile = "Connection.cpp";
const char* const kOtherFile = "Registry.cpp";

struct sStep
{
    int64_t mAtMs;
    int mTraces;
    // Of those traces, how many go to the log, and the count said before the first of them.
    int mLogged;
    ULONG mSuppressedBefore;
};

TEST(TraceRateLimiter, ASiteLogsAFewLinesASecondAndStaysQuietWhileItsBurstLasts)
{
    const sStep steps[] = {
        {0, 3, 3, 0},
        {900, 7, 2, 0},       // the allowance of five is used up, five are kept out
        {1000, 10, 0, 5},     // the window ended above the allowance: the burst goes on, 10 s
        {5000, 400, 0, 0},    // inside that window nothing is said
        {11000, 3, 0, 410},   // said once the 10 s have passed; the next window is a minute
        {70900, 1, 0, 0},
        {71000, 6, 5, 4},     // four is within the allowance: the burst ended with that window
        {72000, 2, 0, 1},     // six was not: a new burst
        {200000, 2, 2, 2},    // after a long silence the site starts afresh
    };
    cTraceRateLimiter limiter;
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mAtMs);
        int logged = 0;
        for (int trace = 0; trace < step.mTraces; ++trace) {
            ULONG before = 0;
            logged += limiter.Admit(kFile, 12, false, step.mAtMs, before) ? 1 : 0;
            EXPECT_EQ(before, trace == 0 ? step.mSuppressedBefore : 0u);
        }
        EXPECT_EQ(logged, step.mLogged);
    }
}

TEST(TraceRateLimiter, SitesAreKeptApartByFileAndLine)
{
    cTraceRateLimiter limiter;
    ULONG before = 0;
    for (int trace = 0; trace < 50; ++trace)
        limiter.Admit(kFile, 12, false, 0, before);
    EXPECT_FALSE(limiter.Admit(kFile, 12, false, 10, before));
    EXPECT_TRUE(limiter.Admit(kFile, 13, false, 10, before));
    EXPECT_TRUE(limiter.Admit(kOtherFile, 12, false, 10, before));

    // Many more sites than are ever busy at once find a place, each with its own allowance.
    for (int line = 1000; line < 1600; ++line) {
        for (int trace = 0; trace < 5; ++trace)
            ASSERT_TRUE(limiter.Admit(kFile, line, false, 20, before)) << line;
        EXPECT_FALSE(limiter.Admit(kFile, line, false, 20, before)) << line;
    }

    // A trace without a file is never limited, nor taken for a free place of the table.
    int withoutFile = 0;
    for (int trace = 0; trace < 50; ++trace)
        withoutFile += limiter.Admit(nullptr, 0, false, 20, before) ? 1 : 0;
    EXPECT_EQ(withoutFile, 50);

    limiter.SetLinesPerSecond(0);
    EXPECT_TRUE(limiter.Admit(kFile, 12, false, 30, before)) << "limiting off";
}

TEST(TraceRateLimiter, EndedWindowsAreTakenOnceWithTheirCounts)
{
    cTraceRateLimiter limiter;
    ULONG before = 0;
    for (int trace = 0; trace < 8; ++trace)
        limiter.Admit(kFile, 12, false, 0, before);
    limiter.Admit(kFile, 40, false, 0, before);
    cTraceRateLimiter::sSuppressedSite sites[4];
    EXPECT_EQ(limiter.TakeEndedSuppressions(999, sites, 4), 0) << "the window has not ended";
    ASSERT_EQ(limiter.TakeEndedSuppressions(1000, sites, 4), 1);
    EXPECT_EQ(sites[0].mFile, kFile);
    EXPECT_EQ(sites[0].mLine, 12);
    EXPECT_EQ(sites[0].mCount, 3u);
    EXPECT_EQ(limiter.TakeEndedSuppressions(1500, sites, 4), 0);

    // Said already: the site's next trace brings no count, and its burst still goes on.
    EXPECT_FALSE(limiter.Admit(kFile, 12, false, 1200, before));
    EXPECT_EQ(before, 0u);
}

// An hour of outside input of one shape: every period, `sites` sites trace `traces` times each.
struct sFlood
{
    const char* mName;
    int64_t mPeriodMs;
    int mSites;
    int mTraces;
};

TEST(TraceRateLimiter, OutsideInputOfAnyBreadthAndLengthCostsABoundedFewLinesAnHour)
{
    const sFlood floods[] = {
        {"wide and lasting", 100, 210, 3},
        {"one site, fast", 10, 1, 1},
        {"a trickle under the allowance", 2000, 1, 1},
        {"a trickle over many sites", 10000, 50, 1},
    };
    constexpr int64_t kHourMs = 3600 * 1000;
    // The store, one line per refill, and the one count the last flush says.
    constexpr int kBound = cTraceRateLimiter::kOutsideInputLines + int(kHourMs / cTraceRateLimiter::kOutsideInputRefillMs) + 1;
    static const char* const kFiles[] = {"Registry.cpp", "NetObject.cpp"};
    for (const sFlood& flood : floods) {
        SCOPED_TRACE(flood.mName);
        cTraceRateLimiter limiter;
        int lines = 0;
        ULONG traced = 0;
        ULONG accounted = 0;
        cTraceRateLimiter::sSuppressedSite said[8];
        int64_t nextTimerMs = 0;
        for (int64_t now = 0; now < kHourMs; now += flood.mPeriodMs) {
            for (int site = 0; site < flood.mSites; ++site) {
                for (int trace = 0; trace < flood.mTraces; ++trace) {
                    ULONG before = 0;
                    const bool logged = limiter.Admit(kFiles[site % 2], site, true, now, before);
                    ++traced;
                    lines += (logged ? 1 : 0) + (before > 0 ? 1 : 0);
                    accounted += (logged ? 1 : 0) + before;
                }
            }
            // The logger's timer, once a second.
            for (; nextTimerMs <= now; nextTimerMs += 1000) {
                for (int count = limiter.TakeEndedSuppressions(nextTimerMs, said, 8); count > 0; --count) {
                    EXPECT_TRUE(said[count - 1].mOutsideInput);
                    ++lines;
                    accounted += said[count - 1].mCount;
                }
            }
        }
        for (int count = limiter.TakeEndedSuppressions(kHourMs + 60000, said, 8, true); count > 0; --count) {
            ++lines;
            accounted += said[count - 1].mCount;
        }
        EXPECT_LE(lines, kBound);
        EXPECT_GE(lines, 2);
        EXPECT_EQ(accounted, traced) << "every trace is logged or counted";
    }

    // Outside input has no allowance of its own per site: it does not use up an inside site's.
    cTraceRateLimiter limiter;
    ULONG before = 0;
    for (int trace = 0; trace < 100; ++trace)
        limiter.Admit(kFile, 12, true, 0, before);
    EXPECT_TRUE(limiter.Admit(kFile, 12, false, 0, before));
}

TEST(TraceRateLimiter, TracesPrintEveryLineAndLogAFewThenTheirCount)
{
    cRecordingEventLogger log;
    ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < 20; ++trace) {
        DebugErrTrace(kFile, 77, "f", "refused %d", trace);
        DebugErrTrace(kOtherFile, 5, "f", "other");
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 40);
    EXPECT_EQ(log.CountErrors("refused"), 5);
    EXPECT_EQ(log.CountErrors("ERROR: refused 4\t(Connection.cpp:77)"), 1);
    EXPECT_EQ(log.CountErrors("other"), 5);
    // Every level that logs is limited the same way, and printed whole where it prints.
    using eLevel = cRecordingEventLogger::eLevel;
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < 20; ++trace) {
        DebugNotifTrace(kFile, 78, "f", "noted");
        DebugHistoryTrace(kFile, 79, "f", "kept");
        DebugDiagnosticTrace(kFile, 80, "f", "attempt %d", trace);
        DebugExplicitErrTrace(kFile, 81, "f", "shown");
    }
    const std::string printedOthers = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printedOthers.begin(), printedOthers.end(), '\n'), 40) << "notifications and history";
    EXPECT_EQ(log.CountEntries(eLevel::Notification, "noted"), 5);
    EXPECT_EQ(log.CountEntries(eLevel::History, "kept"), 5);
    EXPECT_EQ(log.CountEntries(eLevel::Event, "attempt"), 5);
    EXPECT_EQ(log.CountEntries(eLevel::ExplicitError, "shown"), 5);

    // Once the second has passed the count is said, once per site, in the form of the site's lines.
    ReportSuppressedTraces(log);
    EXPECT_EQ(log.CountErrors("similar traces suppressed"), 0);
    QThread::msleep(cTraceRateLimiter::kWindowMs + 50);
    ReportSuppressedTraces(log);
    ReportSuppressedTraces(log);
    EXPECT_EQ(log.CountErrors("ERROR: 15 similar traces suppressed\t(Connection.cpp:77)"), 1);
    EXPECT_EQ(log.CountErrors("ERROR: 15 similar traces suppressed\t(Registry.cpp:5)"), 1);
    EXPECT_EQ(log.CountErrors("similar traces suppressed"), 2);
    // Each other site's count at its own level, so a flood of notes raises no error.
    EXPECT_EQ(log.CountEntries(eLevel::Notification, "15 similar traces suppressed\t(Connection.cpp:78)"), 1);
    EXPECT_EQ(log.CountEntries(eLevel::History, "15 similar traces suppressed\t(Connection.cpp:79)"), 1);
    EXPECT_EQ(log.CountEntries(eLevel::Event, "15 similar traces suppressed\t(Connection.cpp:80)"), 1);
    EXPECT_EQ(log.CountEntries(eLevel::ExplicitError, "15 similar traces suppressed\t(Connection.cpp:81)"), 1);

    // Traces of outside input, of any level, are counted together, naming the last site. Its
    // errors are refusals, plain events, and so is their count: a peer's flood raises no error.
    static int64_t sNowMs = 0;
    ErrorTraceRateLimiter().SetClock([] { return sNowMs; });
    const auto burstOfOutsideInput = [&](int firstLine, bool withExplicitError) {
        ErrorTraceRateLimiter().Reset();
        testing::internal::CaptureStdout();
        {
            const cOutsideInputTraceScope outsideInput;
            for (int trace = 0; trace < 20; ++trace) {
                if (trace % 4 == 3)
                    DebugDiagnosticTrace(kOtherFile, firstLine + trace, "f", "input attempt %d", trace);
                else if (withExplicitError && trace == 18)
                    DebugExplicitErrTrace(kOtherFile, firstLine + trace, "f", "told input %d", trace);
                else
                    DebugErrTrace(trace % 2 == 0 ? kFile : kOtherFile, firstLine + trace, "f", "refused input %d", trace);
            }
        }
        return testing::internal::GetCapturedStdout();
    };
    log.Clear();
    const std::string printedRefusals = burstOfOutsideInput(90, false);
    EXPECT_EQ(std::count(printedRefusals.begin(), printedRefusals.end(), '\n'), 15);
    EXPECT_EQ(log.CountRefusals("refused input") + log.CountEntries(eLevel::Event, "input attempt"), 5);
    sNowMs += cTraceRateLimiter::kWindowMs;
    ReportSuppressedTraces(log);
    EXPECT_EQ(log.CountEntries(eLevel::Event, "15 traces of outside input suppressed, the last\t(Registry.cpp:109)"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);

    // An explicit error is said to the person whoever caused it, and makes its count an error.
    log.Clear();
    burstOfOutsideInput(190, true);
    sNowMs += cTraceRateLimiter::kWindowMs;
    ReportSuppressedTraces(log);
    EXPECT_EQ(log.CountErrors("ERROR: 15 traces of outside input suppressed, the last\t(Registry.cpp:209)"), 1);
    ErrorTraceRateLimiter().SetClock(nullptr);
}

} // namespace
