#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Diagnostics/DiagnosticsWatcher.h"
#include "QRVCommon/Diagnostics/EventThreadPing.h"
#include "QRVCommon/Diagnostics/TimingDiagnostics.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <string>

namespace {

TEST(DiagnosticsTextTest, DurationsNameEveryUnitPresentAndTimesArePadded)
{
    const struct
    {
        long mMilliseconds;
        const char* mText;
    } cases[] = {
        {250, "250ms"},
        {60000 + 1000 + 1, "1min 1sec 1ms"},
        {604800000, "1weeks 0ms"},
        {86400000 + 3600000 + 60000 + 1000 + 1, "1days 1hours 1min 1sec 1ms"},
        {2 * 604800000L + 3 * 3600000, "2weeks 3hours 0ms"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(cDiagnosticsWatcher::ConvertLongTimeToString(test.mMilliseconds).toStdString(), test.mText);
    EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(9, 5, 3, 7)).toStdString(), "09:05:03-007");
}

TEST(EventThreadPingTest, OnlySlowDeliveriesAreReportedAndOnePingIsOutAtATime)
{
    const QTime start(10, 0);
    cEventThreadPing ping(start);
    EXPECT_EQ(ping.TakeSlowDelivery(), -1) << "nothing caught yet";
    ASSERT_TRUE(ping.Send(start));
    EXPECT_FALSE(ping.Send(start.addMSecs(100))) << "the first is still out";
    EXPECT_TRUE(ping.IsActive());
    EXPECT_EQ(ping.ElapsedMs(start.addMSecs(300)), 300);
    EXPECT_EQ(ping.ElapsedMs(start.addMSecs(900)), 900) << "an undelivered ping keeps growing";

    ping.Catch(start.addMSecs(249));
    EXPECT_FALSE(ping.IsActive());
    EXPECT_EQ(ping.ElapsedMs(start.addMSecs(5000)), 249) << "the last delivery";
    EXPECT_EQ(ping.TakeSlowDelivery(), -1);

    const QTime second = start.addSecs(20);
    ASSERT_TRUE(ping.Send(second));
    ping.Catch(second.addMSecs(250));
    EXPECT_EQ(ping.TakeSlowDelivery(), 250);
    EXPECT_EQ(ping.TakeSlowDelivery(), -1) << "each delivery is evaluated once";
    EXPECT_EQ(ping.SentTime(), second);
}

TEST(DiagnosticsWatcherTest, APingCrossesTheWatchedEventLoopAndTheWatcherStopsAtOnce)
{
    auto watcher = std::make_unique<cDiagnosticsWatcher>(false);
    EXPECT_EQ(watcher->objectName(), "MessPoolUsageWatcherThread");
    EXPECT_TRUE(watcher->GetLogFileName().isEmpty());
    // The watched loop is this thread's: the ping stays out until this thread runs its events.
    QElapsedTimer timer;
    timer.start();
    while (!watcher->GetEventThreadHealth().startsWith("Active EventThread ping has taken: ") && timer.elapsed() < 5000)
        QThread::msleep(1);
    while (!watcher->GetEventThreadHealth().startsWith("Last EventThread ping took: ") && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(QRegularExpression("^Last EventThread ping took: \\d+ms  ping called at \\d\\d:\\d\\d:\\d\\d-\\d{3}$")
                    .match(watcher->GetEventThreadHealth())
                    .hasMatch())
        << watcher->GetEventThreadHealth().toStdString();

    cDiagnosticsWatcher quiet(true);
    EXPECT_TRUE(quiet.GetLogFileName().startsWith("MessPoolLog:"));
    testing::internal::CaptureStdout();
    watcher->LogEvent("slow");
    quiet.LogEvent("not printed");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QRegularExpression("^\\*&\\* LogEvent:  \\d\\d:\\d\\d:\\d\\d-\\d{3}  --  slow\n$")
                    .match(QString::fromStdString(printed))
                    .hasMatch())
        << printed;

    // Stopping waits for the thread, which must not sleep out its twenty seconds first.
    timer.restart();
    watcher.reset();
    EXPECT_LT(timer.elapsed(), qint64(cDiagnosticsWatcher::kPingPeriodMs));
}

TEST(DiagnosticsWatcherTest, LinkPerformanceShowsTheBuildersCountersAndItsCurrentRequest)
{
    cKVNetTestSystem system;
    EXPECT_EQ(cDiagnosticsWatcher::GetLinkPerformance().toStdString(),
              "\r\nLinkPerformance:-  Requested: 0   Made: 0   Queued: 0   Busy: False");

    sParameterLinkingCommand command;
    command.mSourceParam = 0x1000;
    command.mDestParam = 0x1003;
    command.SetSourcePath("Nowhere");
    command.SetDestinationPath("Rack/Elsewhere");
    command.mSync = 1;
    gSystemBuilder.Load()->AddLinkCommandToList(command, false);
    EXPECT_EQ(cDiagnosticsWatcher::GetLinkPerformance().toStdString(),
              "\r\nLinkPerformance:-  Requested: 1   Made: 0   Queued: 1   Busy: True"
              "\nHead: mSourcePath: \"Nowhere\", mDestinationPath:\"Rack/Elsewhere\""
              "\nSourceParam: 4096,  DestParam: 4099,  Remove: False,  Sync: True,  Bidirect: False,  DataGram: False");
}

TEST(TimingDiagnosticsTest, ElapsedTimeCountsFromTheLastReset)
{
    cTimingDiagnostics::ResetStartTime();
    EXPECT_LT(cTimingDiagnostics::GetTimeFromStartTime(), 1000);
    testing::internal::CaptureStdout();
    cTimingDiagnostics::LogElapsedTime("Show.cpp", 42);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(QRegularExpression("^Elapsed = \\d+ms\t\\(Show.cpp:42\\)\n$").match(printed).hasMatch())
        << printed.toStdString();
}

} // namespace
