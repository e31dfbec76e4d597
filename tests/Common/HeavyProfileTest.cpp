#include "Common/Qt/HeavyProfile.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QThread>

#include <limits>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A standard thread, whose join the thread sanitizer sees (QThread::wait() it cannot).
template <typename Function>
void RunOnOtherThread(Function function)
{
    std::thread thread(function);
    thread.join();
}

TEST(HeavyProfile, WritesMillisecondsAsTheUnitsTheyReach)
{
    const std::vector<std::pair<long, QString>> cases = {
        {86400000L + 3600000L + 60000L + 1000L + 1L, "1days 1hours 1min 1sec 1ms"},
        {999, "999ms"},
        {0, "0ms"},
        {2 * 604800000L + 5, "2weeks 5ms"},
        {604800000L + 86400000L - 1, "1weeks 23hours 59min 59sec 999ms"},
        {60000, "1min 0ms"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(entry.first), entry.second) << entry.first;
}

TEST(HeavyProfile, WritesNanosecondsAsTheUnitsTheyReach)
{
    const std::vector<std::pair<qint64, QString>> cases = {
        {1500, "1us 500ns"},
        {0, "0ns"},
        {61000000000LL + 2000003LL, "1min 1sec 2ms 3ns"},
        {180000000000LL, "3min 0ns"},
        {999, "999ns"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(cHeavyProfile::ConvertNanoSecondTimeToString(entry.first), entry.second) << entry.first;
}

TEST(HeavyProfile, RemembersTheFirstThreadMarkedAsMain)
{
    cHeavyProfile::DeleteInstance();
    cHeavyProfile* profile = cHeavyProfile::Instance();
    EXPECT_EQ(cHeavyProfile::Instance(), profile);
    EXPECT_FALSE(profile->IsMainThread());

    profile->SetMainThread();
    bool mainOnOtherThread = true;
    RunOnOtherThread([&] {
        cHeavyProfile::Instance()->SetMainThread();
        mainOnOtherThread = cHeavyProfile::Instance()->IsMainThread();
    });

    EXPECT_FALSE(mainOnOtherThread);
    EXPECT_TRUE(profile->IsMainThread());
    cHeavyProfile::DeleteInstance();
    EXPECT_FALSE(cHeavyProfile::Instance()->IsMainThread());
    cHeavyProfile::DeleteInstance();
}

TEST(HeavyProfileEntry, KeepsShortestLongestAndTotalDuration)
{
    cHeavyProfileEntry entry;
    EXPECT_EQ(entry.GetMinimum(), std::numeric_limits<qint64>::max());

    const qint64 firstBefore = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(entry.Start());
    const qint64 firstAfter = QDateTime::currentMSecsSinceEpoch();
    entry.End(firstAfter + 100);
    const qint64 first = entry.GetTotal();
    EXPECT_GE(first, 100);
    EXPECT_LE(first, 100 + firstAfter - firstBefore);

    const qint64 secondBefore = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(entry.Start());
    const qint64 secondAfter = QDateTime::currentMSecsSinceEpoch();
    entry.End(secondAfter + 300);
    const qint64 second = entry.GetTotal() - first;
    EXPECT_GE(second, 300);
    EXPECT_LE(second, 300 + secondAfter - secondBefore);

    EXPECT_EQ(entry.GetMinimum(), first);
    EXPECT_EQ(entry.GetMaximum(), second);
    EXPECT_EQ(entry.GetCallCount(), 2);
    EXPECT_EQ(entry.GetThreadCallCount(QThread::currentThread()), 2);
    EXPECT_EQ(entry.GetOverlapCount(), 0);
    EXPECT_EQ(entry.GetCallsInside(), 0);
}

TEST(HeavyProfileEntry, EndWithoutStartIsReportedAndChangesNothing)
{
    cRecordingEventLogger log;
    cHeavyProfileEntry entry;

    entry.End(QDateTime::currentMSecsSinceEpoch());

    EXPECT_EQ(log.CountErrors("End called before start"), 1);
    EXPECT_EQ(entry.GetTotal(), 0);
    EXPECT_EQ(entry.GetMaximum(), 0);
    EXPECT_EQ(entry.GetMinimum(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(entry.GetCallCount(), 0);
}

TEST(HeavyProfileEntry, AStartWhileAnotherThreadIsInsideCountsAsOverlap)
{
    cRecordingEventLogger log;
    cHeavyProfileEntry entry;
    EXPECT_TRUE(entry.Start());

    bool otherAlone = true;
    QThread* other = nullptr;
    RunOnOtherThread([&] {
        other = QThread::currentThread();
        otherAlone = entry.Start();
        entry.End(QDateTime::currentMSecsSinceEpoch());
    });
    entry.End(QDateTime::currentMSecsSinceEpoch());

    EXPECT_FALSE(otherAlone);
    EXPECT_EQ(entry.GetOverlapCount(), 1);
    EXPECT_EQ(entry.GetCallCount(), 2);
    EXPECT_EQ(entry.GetThreadCallCount(QThread::currentThread()), 1);
    EXPECT_EQ(entry.GetThreadCallCount(other), 1);
    EXPECT_EQ(entry.GetCallsInside(), 0);
    EXPECT_TRUE(entry.Start());
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A thread keeps one start time: a second start overwrites it, so the first end closes the call
// and the next end finds nothing to close.
TEST(HeavyProfileEntry, ASecondStartOfOneThreadReplacesItsStartTime)
{
    cRecordingEventLogger log;
    cHeavyProfileEntry entry;

    EXPECT_TRUE(entry.Start());
    EXPECT_FALSE(entry.Start());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    entry.End(now + 10);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(entry.GetCallsInside(), 1);

    entry.End(now + 20);
    EXPECT_EQ(log.CountErrors("End called before start"), 1);
    EXPECT_EQ(entry.GetTotal(), entry.GetMaximum()) << "one duration only";
    EXPECT_EQ(entry.GetCallsInside(), 1);
    EXPECT_EQ(entry.GetOverlapCount(), 1);
}

} // namespace
