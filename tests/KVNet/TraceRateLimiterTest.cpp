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
        {900, 7, 2, 0},     // the allowance of five is used up, five are kept out
        {1000, 10, 0, 5},   // the window ended above the allowance: the burst goes on
        {2100, 400, 0, 10}, // and on, as long as every window stays above it
        {3100, 4, 0, 400},  // four is within the allowance: the burst ends with this window
        {4100, 6, 5, 4},
        {9000, 2, 2, 1},    // after a long silence the site starts afresh
    };
    cTraceRateLimiter limiter;
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mAtMs);
        int logged = 0;
        for (int trace = 0; trace < step.mTraces; ++trace) {
            ULONG before = 0;
            logged += limiter.Admit(kFile, 12, step.mAtMs, before) ? 1 : 0;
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
        limiter.Admit(kFile, 12, 0, before);
    EXPECT_FALSE(limiter.Admit(kFile, 12, 10, before));
    EXPECT_TRUE(limiter.Admit(kFile, 13, 10, before));
    EXPECT_TRUE(limiter.Admit(kOtherFile, 12, 10, before));

    // Many more sites than are ever busy at once find a place, each with its own allowance.
    for (int line = 1000; line < 1600; ++line) {
        for (int trace = 0; trace < 5; ++trace)
            ASSERT_TRUE(limiter.Admit(kFile, line, 20, before)) << line;
        EXPECT_FALSE(limiter.Admit(kFile, line, 20, before)) << line;
    }

    // A trace without a file is never limited, nor taken for a free place of the table.
    int withoutFile = 0;
    for (int trace = 0; trace < 50; ++trace)
        withoutFile += limiter.Admit(nullptr, 0, 20, before) ? 1 : 0;
    EXPECT_EQ(withoutFile, 50);

    limiter.SetLinesPerSecond(0);
    EXPECT_TRUE(limiter.Admit(kFile, 12, 30, before)) << "limiting off";
}

TEST(TraceRateLimiter, EndedWindowsAreTakenOnceWithTheirCounts)
{
    cTraceRateLimiter limiter;
    ULONG before = 0;
    for (int trace = 0; trace < 8; ++trace)
        limiter.Admit(kFile, 12, 0, before);
    limiter.Admit(kFile, 40, 0, before);
    cTraceRateLimiter::sSuppressedSite sites[4];
    EXPECT_EQ(limiter.TakeEndedSuppressions(999, sites, 4), 0) << "the window has not ended";
    ASSERT_EQ(limiter.TakeEndedSuppressions(1000, sites, 4), 1);
    EXPECT_EQ(sites[0].mFile, kFile);
    EXPECT_EQ(sites[0].mLine, 12);
    EXPECT_EQ(sites[0].mCount, 3u);
    EXPECT_EQ(limiter.TakeEndedSuppressions(1500, sites, 4), 0);

    // Said already: the site's next trace brings no count, and its burst still goes on.
    EXPECT_FALSE(limiter.Admit(kFile, 12, 1200, before));
    EXPECT_EQ(before, 0u);
}

TEST(TraceRateLimiter, ErrorTracesPrintEveryLineAndLogAFewThenTheirCount)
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
    // Other levels are not limited.
    testing::internal::CaptureStdout();
    for (int trace = 0; trace < 20; ++trace)
        DebugNotifTrace(kFile, 78, "f", "noted");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.CountEntries(cRecordingEventLogger::eLevel::Notification, "noted"), 20);

    // Once the second has passed the count is said, once per site, in the form of the site's lines.
    ReportSuppressedErrorTraces(log);
    EXPECT_EQ(log.CountErrors("similar traces suppressed"), 0);
    QThread::msleep(cTraceRateLimiter::kWindowMs + 50);
    ReportSuppressedErrorTraces(log);
    ReportSuppressedErrorTraces(log);
    EXPECT_EQ(log.CountErrors("ERROR: 15 similar traces suppressed\t(Connection.cpp:77)"), 1);
    EXPECT_EQ(log.CountErrors("ERROR: 15 similar traces suppressed\t(Registry.cpp:5)"), 1);
    EXPECT_EQ(log.CountErrors("similar traces suppressed"), 2);
}

} // namespace
